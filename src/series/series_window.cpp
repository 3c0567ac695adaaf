// SPDX-License-Identifier: GPL-3.0-or-later
#include "series/series_window.h"

#include <algorithm>

#include "core/name_tables.h"

namespace lobirex::series {

void SeriesWindowState::activate() {
  // The copy is taken before anything can change, so Cancel also undoes the list edits made during
  // this opening.
  m_backup = m_doc.series;
  show(1);
  // A buffer from an earlier opening is not offered: Insert and Paste stay disabled until a Copy
  // or Cut.
  m_bufferFilled = false;
}

// Takes `n` unchecked. select clamps it first.
void SeriesWindowState::show(int n) {
  m_current = n;
  const core::SeriesStyle& s = m_doc.series[static_cast<std::size_t>(n)];
  m_fields = ScatterValues::ShowSeries(s);
  m_fillEnabled = ScatterValues::fillEnabled(s.SeriesMarkerType);
}

// The copied fields of the current series come back into the fields; smoothing, its count
// and the conversions keep what the controls show.
void SeriesWindowState::reloadCopied() {
  const core::SeriesStyle& s = m_doc.series[static_cast<std::size_t>(m_current)];
  // Only the copied fields were moved by the list edit, so the others come from the controls and
  // not from the series.
  ScatterValues shown = ScatterValues::ShowSeries(s);
  shown.chkSmoothing = m_fields.chkSmoothing;
  shown.cmbSmNum = m_fields.cmbSmNum;
  shown.chkdblin = m_fields.chkdblin;
  shown.chkraddeg = m_fields.chkraddeg;
  m_fields = shown;
  m_fillEnabled = ScatterValues::fillEnabled(s.SeriesMarkerType);
}

void SeriesWindowState::markerTypeChosen(const std::string& name) {
  m_fillEnabled = ScatterValues::fillEnabled(core::MarkerTypeCode(name));
}

std::optional<FieldError> SeriesWindowState::select(int n) {
  // The current series is stored first. On a refusal the window stays on it and shows nothing new.
  if (auto e = ok()) return e;
  // An out-of-range request lands on the nearest end: 0 shows series 1.
  show(std::clamp(n, 1, core::kMaxSeries));
  return std::nullopt;
}

std::optional<FieldError> SeriesWindowState::ok() {
  if (auto e = m_fields.check()) return e;
  m_fields.StoreSeries(m_doc.series[static_cast<std::size_t>(m_current)]);
  return std::nullopt;
}

void SeriesWindowState::cancel() {
  // Only the series come back. The fields are not reloaded here.
  m_doc.series = m_backup;
}

std::optional<FieldError> SeriesWindowState::copy() {
  if (auto e = m_fields.check()) return e;
  // Stores into a scratch record, so copying leaves the document unchanged. The buffer holds the
  // rounded texts, not the stored values.
  core::SeriesStyle read;
  m_fields.StoreSeries(read);
  m_buffer = copiedFields(read);
  m_bufferFilled = true;
  return std::nullopt;
}

std::optional<FieldError> SeriesWindowState::cut() {
  // When copy's check refuses, nothing moves.
  if (auto e = copy()) return e;
  cutSeries(m_doc.series, m_current);
  reloadCopied();
  return std::nullopt;
}

std::optional<FieldError> SeriesWindowState::insert() {
  if (auto e = m_fields.check()) return e;
  core::SeriesStyle read;
  m_fields.StoreSeries(read);
  // The shown edits of the copied fields go into the current series first, so they move down with
  // it to current+1.
  setCopiedFields(m_doc.series[static_cast<std::size_t>(m_current)], copiedFields(read));
  insertSeries(m_doc.series, m_current, m_buffer);
  reloadCopied();
  return std::nullopt;
}

void SeriesWindowState::paste() {
  // No check runs. Unstored edits of the copied fields are replaced by what reloadCopied brings
  // back.
  pasteSeries(m_doc.series, m_current, m_buffer);
  reloadCopied();
}

bool SeriesWindowState::del(ui::MessageService& messages) {
  // Any answer but OK leaves every series as it was.
  if (messages.show(deleteQuestion(m_current)) != ui::MsgResult::Ok) return false;
  cutSeries(m_doc.series, m_current);
  reloadCopied();
  return true;
}

std::vector<TraceListRow> traceListRows(const core::TraceTable& traces,
                                        const core::TextWidthMeasure& measure, double width) {
  std::vector<TraceListRow> rows;
  // The count is clamped to 0..kMaxTraces, so a stored count never reads past the table. Rows
  // start at trace 1.
  const int count = std::clamp<int>(traces.TraceCount, 0, core::kMaxTraces);
  for (int t = 1; t <= count; ++t) {
    const core::TraceRecord& r = traces.traces[static_cast<std::size_t>(t)];
    rows.push_back({core::FitPathToWidth(measure, r.TraceFile, width),
                    std::to_string(r.TraceAngleCol), std::to_string(r.TraceAmpCol)});
  }
  return rows;
}

}  // namespace lobirex::series
