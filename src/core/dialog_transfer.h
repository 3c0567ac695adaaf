// SPDX-License-Identifier: GPL-3.0-or-later
// Values handed between the main window and its modal dialogs.
#pragma once

#include <cstdint>
#include <string>

#include "core/limits.h"

namespace lobirex::core {

// Start values of the small style dialogs (line, fill, font, arrowhead). The caller fills
// them before the show; after OK it reads the dialog's controls, not these.
struct DialogTransfer {
  ColorRef DlgLineColor = kBlack;
  float DlgLineWidth = 0.3f;
  ColorRef DlgFillColor = kWhite;
  std::int16_t DlgFillOn = kFalse;
  std::string DlgFontName;
  float DlgFontSize = 3.7044f;
  ColorRef DlgFontColor = kBlack;
  std::int16_t DlgFontBold = kFalse;
  std::int16_t DlgFontItalic = kFalse;
  float DlgArrowheadLength = 3.0f;
  float DlgArrowheadAngle = 40.0f;
};

// The shared flags of the modal dialogs and list windows.
struct DialogFlags {
  std::int16_t EditAxisIndex = 1;      // the axis slot a dialog builds or edits
  std::int16_t DialogAccepted = 0;     // -1 OK, 0 Cancel
  std::int16_t DataDialogChanged = 0;  // set -1 by the data, legend and limit-line windows
  std::int16_t CurrentTrace = 1;       // current row of the data window
  // -1 while the selection of the list window in use spans more than one row; one flag for
  // every list window, so a range left in one is still in force when another opens.
  std::int16_t MultiSelect = 0;
  std::int16_t SelFirst = 1;  // first and last selected rows, set by the range commands
  std::int16_t SelLast = 1;
  // What the limit-line window hands its dialogs: the line the input dialog enters or
  // changes, the line setting 1..9 being edited, the line or range whose offsets are set.
  std::int16_t SpecEditLineNo = 1;
  std::int16_t SpecEditSetNo = 1;
  std::int16_t SpecOffsetRow = 1;
  std::int16_t SpecOffsetFirst = 1;
  std::int16_t SpecOffsetLast = 1;
  std::int16_t EditLegendNo = 1;  // the legend entry the legend window's last command worked on
};

}  // namespace lobirex::core
