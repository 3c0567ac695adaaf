// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/data_window_model.h"

#include <algorithm>
#include <cmath>

namespace lobirex::data {

SelectionResult selectionChange(int first, int last, int current, bool shiftHeld, int traceCount) {
  // The grid may report first and last in either order, so they are sorted first. For example,
  // rows 5..3 with Shift give first 3, last 5 and MultiSelect -1.
  SelectionResult r;
  r.first = std::min(first, last);
  r.last = std::max(first, last);
  if (!shiftHeld) {
    r.last = r.first;
    r.MultiSelect = 0;
  } else {
    r.MultiSelect = r.first != r.last ? -1 : 0;
  }
  // Several rows put the current row on the first one. A single row keeps the grid's current row
  // only when it lies inside the selection: 3..5, current 4, no Shift becomes 3..3, and 4 then
  // moves to 3.
  r.currentRow = r.MultiSelect != 0 ? r.first : current;
  if (r.MultiSelect == 0 && (r.currentRow < r.first || r.currentRow > r.last)) {
    r.currentRow = r.first;
  }
  // A row past traceCount holds no trace, so the trace items go off there.
  const bool within = r.currentRow <= traceCount;
  if (r.MultiSelect == 0) {
    const ItemState s = within ? ItemState::Enabled : ItemState::Disabled;
    r.delOffset = r.singleOnly = r.xpdTilt = s;
  } else {
    r.delOffset = within ? ItemState::Enabled : ItemState::Disabled;
    r.singleOnly = ItemState::Disabled;
    r.xpdTilt = ItemState::Unchanged;
  }
  return r;
}

bool traceItemsEnabled(int currentTrace, int traceCount) {
  return currentTrace <= traceCount;
}

PopupStates popupStates(std::int16_t multiSelect, int currentRow, int traceCount) {
  const bool within = currentRow <= traceCount;
  return {within && multiSelect == 0, within};
}

// Worked example: gridWidth 9000, newWidth 10000 gives base 8685, narrow 386, offset 723.75 → 724,
// and column 1 6079.5 + 1000 = 7079.5 → 7080. nearbyint rounds half to even in the default
// rounding mode.
std::array<int, kGridCols> columnWidths(double gridWidth, double newWidth) {
  const double base = gridWidth * 0.965;
  const auto round = [](double v) { return static_cast<int>(std::nearbyint(v)); };
  const int narrow = round(base * 4 / 90);
  const int offset = round(base * 7.5 / 90);
  return {narrow, round(base * 63 / 90 + (newWidth - gridWidth)), narrow, narrow, offset, offset};
}

}  // namespace lobirex::data
