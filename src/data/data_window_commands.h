// SPDX-License-Identifier: GPL-3.0-or-later
// The data window's menu bar and list popup, item by item: the handler of each item, attached
// to the window's command table. The input and output items run DataCommands, the list items
// TraceListCommands, the analysis and conversion items the analysis commands, each on the
// grid's selection at the moment of the choice; what needs the window's own widgets goes
// through DataMenuPort.
#pragma once

#include "data/analysis_commands.h"
#include "data/data_commands.h"
#include "data/trace_list_commands.h"
#include "platform/ui/command_table.h"

namespace lobirex::data {

// The data window as its menu items reach it beyond the ports of the commands they run.
class DataMenuPort {
 public:
  virtual ~DataMenuPort() = default;
  // The grid's current row and selection.
  virtual GridSelection selection() const = 0;
  // Writes grid row k from trace k (a conversion marks the trace's path).
  virtual void showTraceRow(int k) = 0;
  // frmDoffset over the selected traces, their offset cells after OK.
  virtual void setTraceOffsets() = 0;
  // frmDedit on the current row's trace.
  virtual void editPoints() = 0;
  // Back to the main window.
  virtual void exitToMain() = 0;
};

class DataWindowCommands {
 public:
  DataWindowCommands(DataCommands& io, TraceListCommands& list, DataCommandContext analysis,
                     DataMenuPort& window);

  // Attaches every item of the menu bar and the popup.
  void attach(ui::CommandTable& table);

 private:
  void convert(Conversion kind);

  DataCommands& m_io;
  TraceListCommands& m_list;
  DataCommandContext m_analysis;
  DataMenuPort& m_window;
};

}  // namespace lobirex::data
