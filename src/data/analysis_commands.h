// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis and conversion commands of the data window: what happens between the menu
// click and the message box, with the dialogs and the grid reached through ports so that
// the commands run without widgets. The data window passes its selection and, after a
// conversion, refreshes the file-name cell of the converted row.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "core/dialog_transfer.h"
#include "core/records.h"
#include "core/work_buffers.h"
#include "platform/ui/message_service.h"

namespace lobirex::data {

enum class PairDialog { Tilt, Xpd };  // frmTiltnum, frmXPDnum

// The dialogs the commands open.
class AnalysisDialogs {
 public:
  virtual ~AnalysisDialogs() = default;
  // frmAnaSet on the settings; true after OK, which stored them.
  virtual bool editAnalysisSettings(core::AnalysisSettings& settings) = 0;
  // frmTiltnum or frmXPDnum offering 1..count with n1 and n2 chosen; the pair after OK.
  virtual std::optional<std::pair<int, int>> choosePair(PairDialog which, int count, int n1,
                                                        int n2) = 0;
  // frmSmthNo for trace k; the averaging count after OK (the form accepts only whole
  // numbers of at least 1).
  virtual std::optional<int> askSmoothingCount(int k) = 0;
  // frmReimLogmag for trace k; true after OK.
  virtual bool confirmReimLogmag(int k) = 0;
};

// The data window's grid as the commands see it.
struct GridSelection {
  int row = 1;              // current row: row k shows trace k
  bool multiple = false;    // several rows selected
  int first = 1, last = 1;  // SelStartRow, SelEndRow
};

// What the commands act on.
struct DataCommandContext {
  core::TraceTable& traces;
  core::AnalysisSettings& settings;
  core::WorkBuffers& work;
  core::AnalysisResults& results;
  core::DialogFlags& flags;
  ui::MessageService& messages;
  AnalysisDialogs& dialogs;
};

// mnuAnaSet: after OK the data window counts as changed.
void EditAnalysisSettings(DataCommandContext& c);
// mnuAnalysis2, mnuAnalysisP.
void ShowPatternAnalysis(DataCommandContext& c, const GridSelection& grid);
// mnuTilt, mnuXPDA.
void showBeamTilt(DataCommandContext& c, const GridSelection& grid);
void showXpdAnalysis(DataCommandContext& c, const GridSelection& grid);

enum class Conversion {
  PlusMinus180,     // mnuPM180
  LeftRight,        // mnuTraLR
  Smoothing,        // mnuTraSmth
  XpdToAxialRatio,  // mnuXPDAXR
  AxialRatioToXpd,  // mnuAXRXPD
  RlToVswr,         // mnuRLVSWR
  VswrToRl,         // mnuVSWRRL
  ReImToLogMag,     // mnuReimLogMag
};

// The marker of a converted trace's path.
inline constexpr std::string_view kConvertedMark = " _*";

// Converts the trace of the current row in place. True when the trace's path got (or
// kept) the conversion marker: the data window then shows the path again.
bool convertTrace(DataCommandContext& c, Conversion kind, const GridSelection& grid);

}  // namespace lobirex::data
