// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis and conversion items of the data window (its "解析" and "ﾃﾞｰﾀ変換" menus, the
// XPD and tilt items and the list popup's analysis item), connected to their commands. A
// child of the window: it lives and goes with it.
#pragma once

#include <QObject>

#include "core/records.h"
#include "data/analysis_commands.h"
#include "data/qt/frm_data.h"
#include "data/qt/qt_analysis_dialogs.h"

namespace lobirex::data {

class AnalysisMenus final : public QObject {
  Q_OBJECT
 public:
  // `context` is the one the window was made with; `results` outlives the window.
  AnalysisMenus(frmData& window, const core::FormEnvironment& context,
                core::AnalysisResults& results);

 private:
  GridSelection selection() const;
  DataCommandContext commandContext();
  void convert(Conversion kind);

  frmData& m_window;
  core::FormEnvironment m_ctx;
  core::AnalysisResults& m_results;
  QtAnalysisDialogs& m_dialogs;  // the window's, which outlive it
};

}  // namespace lobirex::data
