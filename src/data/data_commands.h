// SPDX-License-Identifier: GPL-3.0-or-later
// The input and output commands of the data window, widget-free: data-file, clipboard and
// drag-and-drop input, re-input of a trace, and the trace text output. They talk to the
// user through the platform services and to the data window through DataWindowPort, so
// tests drive them with scripted services and a fake window.
//
// Nothing in the store changes before the last check has passed: every ending but success
// leaves the trace table as it was.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/dialog_transfer.h"
#include "core/records.h"
#include "core/work_buffers.h"
#include "data/data_input_values.h"
#include "platform/ui/busy_service.h"
#include "platform/ui/clipboard_service.h"
#include "platform/ui/file_dialog_service.h"
#include "platform/ui/message_service.h"

namespace lobirex::data {

// The path handed between the commands and their dialogs, and the name the window's file
// dialogs start with.
struct DataInputState {
  std::string SelectedFileName;
  std::string lastDialogName;  // the name last chosen in a file dialog of the data window
};

// The data window and its dialogs as the commands use them.
class DataWindowPort {
 public:
  virtual ~DataWindowPort() = default;
  // frmDataLoc over the preview lines; `columns` (re-input) are written into the column
  // fields first. nullopt on Cancel, else the fields as typed.
  virtual std::optional<DataLocValues> showDataLoc(
      const std::vector<std::string>& lines, const std::optional<std::pair<int, int>>& columns) = 0;
  // frmDataPnum with the count text; true on OK.
  virtual bool showDataPnum(const std::string& countText) = 0;
  // frmDragDropInp; the box's text after 読み込み, nullopt on Cancel.
  virtual std::optional<std::string> showDragDropInp() = 0;
  // frmDataInputFname starting with `path`; the box's text after 読み込み, nullopt on Cancel.
  virtual std::optional<std::string> showDataInputFname(const std::string& path) = 0;
  // Writes grid row k from trace k (path shortened to the column).
  virtual void showTraceRow(int k) = 0;
  // Makes row k the only selected row and the current one (forgetting a held Shift), and
  // enables the trace items.
  virtual void selectNewRow(int k) = 0;
};

struct DataServices {
  ui::MessageService& messages;
  ui::FileDialogService& files;
  ui::ClipboardService& clipboard;
  ui::BusyService& busy;
};

class DataCommands {
 public:
  DataCommands(core::TraceTable& table, core::WorkBuffers& work, core::DialogFlags& flags,
               DataInputState& state, DataServices services, DataWindowPort& window);

  // mnuDataInput / mnuDataInput2.
  void dataInput();
  // mnuDataPaste.
  void clipboardInput();
  // mnuDragDropInp.
  void dragDropInput();
  // mnuReinput / mnuREinput2 on the grid's current row.
  void reinput(int row);
  // mnuTextSave on the grid's current row.
  void textSave(int row);

  // The open-file request of the data-file input (title, filter, start name).
  ui::FileDialogRequest openRequest() const;

 private:
  // Preview, read-position dialog, reading, point-count dialog, limit checks. True when
  // the points are in the work buffers and may be stored; `choice` receives the columns.
  bool readSteps(const std::string& path, const std::optional<std::pair<int, int>>& columns,
                 bool reinput, DataLocChoice& choice);
  bool pathAccepted(const std::string& path, bool lengthLimited);
  void appendAndShow(const std::string& path, const DataLocChoice& choice);

  core::TraceTable& m_table;
  core::WorkBuffers& m_work;
  core::DialogFlags& m_flags;
  DataInputState& m_state;
  DataServices m_services;
  DataWindowPort& m_window;
};

}  // namespace lobirex::data
