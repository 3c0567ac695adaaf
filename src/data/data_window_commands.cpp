// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/data_window_commands.h"

#include <utility>

namespace lobirex::data {

// Only the analysis context is copied in; the io, list and window objects are held by reference,
// so each must outlive this object and every handler it attaches.
DataWindowCommands::DataWindowCommands(DataCommands& io, TraceListCommands& list,
                                       DataCommandContext analysis, DataMenuPort& window)
    : m_io(io), m_list(list), m_analysis(analysis), m_window(window) {}

// Every handler captures this, so the table must not run a handler after this object is gone. The
// selection is fetched inside each handler, at the moment the item is chosen, never at attach
// time.
void DataWindowCommands::attach(ui::CommandTable& table) {
  // Input and output.
  for (const char* item : {"mnuDataInput", "mnuDataInput2"}) {
    // Each pair of names is a menu-bar item and its popup twin, and both get an identical handler.
    table.attach(item, [this] { m_io.dataInput(); });
  }
  table.attach("mnuDragDropInp", [this] { m_io.dragDropInput(); });
  table.attach("mnuDataPaste", [this] { m_io.clipboardInput(); });
  for (const char* item : {"mnuReinput", "mnuREinput2"}) {
    // Which part of the selection a command gets differs by item: reinput, text save, insert and
    // move take the current row; copy and cut take the first selected row; delete and the analyses
    // take the whole selection.
    table.attach(item, [this] { m_io.reinput(m_window.selection().row); });
  }
  table.attach("mnuTextSave", [this] { m_io.textSave(m_window.selection().row); });
  table.attach("mnuExit", [this] { m_window.exitToMain(); });

  // The list.
  table.attach("mnuDataCopy2", [this] { m_list.copy(m_window.selection().first); });
  table.attach("mnuDataCut", [this] { m_list.cut(m_window.selection().first); });
  table.attach("mnuDataIns", [this] { m_list.insert(m_window.selection().row); });
  for (const char* item : {"mnuDataDel", "mnuDataDel2"}) {
    table.attach(item, [this] { m_list.remove(m_window.selection()); });
  }
  for (const char* item : {"mnuDmove", "mnuDataMove"}) {
    table.attach(item, [this] { m_list.move(m_window.selection().row); });
  }
  for (const char* item : {"mnuDoffset", "mnuOffsetP"}) {
    table.attach(item, [this] { m_window.setTraceOffsets(); });
  }
  table.attach("mnuDedit", [this] { m_window.editPoints(); });

  // Analyses and conversions.
  table.attach("mnuAnaSet", [this] { EditAnalysisSettings(m_analysis); });
  for (const char* item : {"mnuAnalysis2", "mnuAnalysisP"}) {
    table.attach(item, [this] { ShowPatternAnalysis(m_analysis, m_window.selection()); });
  }
  table.attach("mnuTilt", [this] { showBeamTilt(m_analysis, m_window.selection()); });
  table.attach("mnuXPDA", [this] { showXpdAnalysis(m_analysis, m_window.selection()); });
  const std::pair<const char*, Conversion> conversions[] = {
      {"mnuPM180", Conversion::PlusMinus180},     {"mnuTraLR", Conversion::LeftRight},
      {"mnuTraSmth", Conversion::Smoothing},      {"mnuXPDAXR", Conversion::XpdToAxialRatio},
      {"mnuAXRXPD", Conversion::AxialRatioToXpd}, {"mnuRLVSWR", Conversion::RlToVswr},
      {"mnuVSWRRL", Conversion::VswrToRl},        {"mnuReimLogMag", Conversion::ReImToLogMag}};
  for (const auto& [item, kind] : conversions) {
    // The init-capture copies the bound conversion into the lambda, so each handler keeps its own
    // kind after the array goes out of scope.
    table.attach(item, [this, kind = kind] { convert(kind); });
  }
}

void DataWindowCommands::convert(Conversion kind) {
  // The selection is read once, so the row redrawn is the same row convertTrace worked on.
  const GridSelection grid = m_window.selection();
  // When convertTrace returns false the grid row is left as it was.
  if (convertTrace(m_analysis, kind, grid)) m_window.showTraceRow(grid.row);
}

}  // namespace lobirex::data
