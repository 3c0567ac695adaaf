// SPDX-License-Identifier: GPL-3.0-or-later
// The data window's selection and enabling rules, widget-free: what a selection change,
// an activation and the popup make of the selected rows and the trace items, and the grid's
// column widths. The window only applies the results.
#pragma once

#include <array>
#include <cstdint>

namespace lobirex::data {

inline constexpr int kGridRows = 101;  // the header row and one row per trace
inline constexpr int kGridCols = 6;

enum class ItemState { Enabled, Disabled, Unchanged };

// After a selection change by the user.
struct SelectionResult {
  int first = 1;  // the rows selected afterwards (whole rows)
  int last = 1;
  std::int16_t MultiSelect = 0;
  int currentRow = 1;                          // the current cell goes to column 0 of this row
  ItemState delOffset = ItemState::Disabled;   // mnuDataDel, mnuDoffset
  ItemState singleOnly = ItemState::Disabled;  // mnuDmove, mnuDedit, mnuTextSave, mnuAnalysisd,
                                               // mnuDataCut, mnuDataTrans, mnuReinput
  ItemState xpdTilt = ItemState::Disabled;     // mnuXPDA, mnuTilt
};

// `first`..`last` are the rows the grid selected, `current` its current row. Without Shift
// the selection is cut back to its first row.
SelectionResult selectionChange(int first, int last, int current, bool shiftHeld, int traceCount);

// The ten trace items after an activation or an input: enabled while the current trace is
// one of the traces.
bool traceItemsEnabled(int currentTrace, int traceCount);

// The popup's trace items.
struct PopupStates {
  bool singleItems = false;   // mnuDataMove, mnuDataCut, mnuDataCopy2, mnuAnalysisP, mnuREinput2
  bool offsetDelete = false;  // mnuOffsetP, mnuDataDel2
};
PopupStates popupStates(std::int16_t multiSelect, int currentRow, int traceCount);

// Column widths (1/1440 inch) for a grid `gridWidth` wide that is made `newWidth` wide: the
// fixed shares of 96.5 % of the old width, column 1 taking the difference besides. Rounded
// half to even.
std::array<int, kGridCols> columnWidths(double gridWidth, double newWidth);

}  // namespace lobirex::data
