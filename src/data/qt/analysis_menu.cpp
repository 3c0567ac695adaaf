// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/qt/analysis_menu.h"

#include "data/qt/data_window_dialogs.h"

namespace lobirex::data {

// Connects each menu item to its command through the window's own action lookup; the dialogs are
// taken once from the window's dialog set and handed to every command context built later.
AnalysisMenus::AnalysisMenus(frmData& window, const core::FormEnvironment& context,
                             core::AnalysisResults& results)
    : QObject(&window),
      m_window(window),
      m_ctx(context),
      m_results(results),
      m_dialogs(window.dialogs().analysis()) {
  // `on` finds an action by its object name and connects its triggered signal to `run`, with this
  // object as receiver so the connection goes when this object does.
  auto on = [this](const char* item, auto run) {
    connect(m_window.action(item), &QAction::triggered, this, run);
  };
  on("mnuAnaSet", [this] {
    auto c = commandContext();
    EditAnalysisSettings(c);
  });
  // Both items run the same pattern report, over the selection read at the moment of the click.
  for (const char* item : {"mnuAnalysis2", "mnuAnalysisP"}) {
    on(item, [this] {
      auto c = commandContext();
      ShowPatternAnalysis(c, selection());
    });
  }
  on("mnuTilt", [this] {
    auto c = commandContext();
    ShowBeamTilt(c, selection());
  });
  on("mnuXPDA", [this] {
    auto c = commandContext();
    ShowXpdAnalysis(c, selection());
  });
  // Each conversion item maps to one Conversion value, and all of them share the convert path
  // below.
  const std::pair<const char*, Conversion> conversions[] = {
      {"mnuPM180", Conversion::PlusMinus180},     {"mnuTraLR", Conversion::LeftRight},
      {"mnuTraSmth", Conversion::Smoothing},      {"mnuXPDAXR", Conversion::XpdToAxialRatio},
      {"mnuAXRXPD", Conversion::AxialRatioToXpd}, {"mnuRLVSWR", Conversion::RlToVswr},
      {"mnuVSWRRL", Conversion::VswrToRl},        {"mnuReimLogMag", Conversion::ReImToLogMag}};
  // `kind` is copied into each lambda through an init-capture, because a structured binding cannot
  // be captured by name before C++20.
  for (const auto& [item, kind] : conversions) {
    on(item, [this, kind = kind] { convert(kind); });
  }
}

// Rebuilt at each command from the grid's current row, the multi-select flag compared against
// core::kTrue, and the selection's start and end rows.
GridSelection AnalysisMenus::selection() const {
  const ui::GridAdapter& g = m_window.grid();
  return {g.row(), m_ctx.flags.MultiSelect == core::kTrue, g.selStartRow(), g.selEndRow()};
}

DataCommandContext AnalysisMenus::commandContext() {
  return {m_ctx.doc.traceTable(),
          m_ctx.doc.analysisSettings(),
          m_ctx.work,
          m_results,
          m_ctx.flags,
          m_ctx.messages,
          m_dialogs};
}

void AnalysisMenus::convert(Conversion kind) {
  auto c = commandContext();
  const GridSelection grid = selection();
  // The window shows the trace row only when ConvertTrace reports true; the row is the one read
  // before the conversion ran.
  if (ConvertTrace(c, kind, grid)) m_window.showTraceRow(grid.row);
}

}  // namespace lobirex::data
