// SPDX-License-Identifier: GPL-3.0-or-later
// The series window without widgets: the series being edited, the copy taken at each
// opening that Cancel writes back, the fields of the current series, the copy buffer of the
// list edits and the states of their popup items. The form mirrors the fields into its
// controls and back; every store first runs the fields' checks and stops at a refusal.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/document.h"
#include "core/path_text.h"
#include "platform/ui/message_service.h"
#include "series/series_list_ops.h"
#include "series/series_values.h"

namespace lobirex::series {

class SeriesWindowState {
 public:
  explicit SeriesWindowState(core::Document& doc) : m_doc(doc) {}

  // Each opening: takes the copy, shows series 1, empties the buffer's items.
  void activate();

  int CurrentSeries() const { return m_current; }
  const SeriesTable& SeriesBackup() const { return m_backup; }
  // The fields of the current series as the controls hold them.
  ScatterValues& fields() { return m_fields; }
  const ScatterValues& fields() const { return m_fields; }
  // The marker fill's controls: set by the stored type when a series is shown and by a
  // type chosen from the list, never by a typed one.
  bool fillEnabled() const { return m_fillEnabled; }
  void markerTypeChosen(const std::string& name);

  // Stores the fields into the current series and shows series n.
  std::optional<FieldError> select(int n);
  // Stores the fields into the current series.
  std::optional<FieldError> ok();
  // Writes the copy back over all series.
  void cancel();

  // The list edits; Copy and Cut read the fields, Insert stores them.
  std::optional<FieldError> copy();
  std::optional<FieldError> cut();
  std::optional<FieldError> insert();
  void paste();
  // Asks first; true when the series was deleted.
  bool del(ui::MessageService& messages);
  // mnuIns and mnuPaste (mnuCut, mnuCopy and mnuDel are always enabled).
  bool bufferFilled() const { return m_bufferFilled; }

 private:
  void show(int n);
  void reloadCopied();

  core::Document& m_doc;
  int m_current = 1;
  SeriesTable m_backup{};
  ScatterValues m_fields;
  bool m_fillEnabled = true;
  SeriesCopyBuffer m_buffer;
  bool m_bufferFilled = false;
};

// One row of the reference grid: the shortened file path and the two source columns.
struct TraceListRow {
  std::string file;
  std::string ica;
  std::string icr;
  bool operator==(const TraceListRow&) const = default;
};

// Rows 1..TraceCount of the grid, each path shortened to fit `width`.
std::vector<TraceListRow> traceListRows(const core::TraceTable& traces,
                                        const core::TextWidthMeasure& measure, double width);

}  // namespace lobirex::series
