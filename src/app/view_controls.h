// SPDX-License-Identifier: GPL-3.0-or-later
// The arithmetic of the main window's scroll bars and of the N % zoom dialog.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/page_view.h"
#include "editing/data_cursor_keys.h"

namespace lobirex::app {

// One scroll bar in page millimetres shifted by the margin: value v shows the view whose
// origin is v - margin. The vertical bar runs from `maximum` at its top end down to 1 at its
// bottom end, so that moving it up shows higher parts of the page (y points up).
struct ScrollBarSettings {
  int minimum = 1;
  int maximum = 1;
  int value = 1;
  int smallChange = 1;
  int largeChange = 1;
  bool operator==(const ScrollBarSettings&) const = default;
};

// The vertical bar as the page keys step it: its top end is the largest value.
inline editing::VerticalBar keyStepBar(const ScrollBarSettings& bar) {
  return {bar.value, bar.maximum, bar.minimum, bar.smallChange, bar.largeChange};
}

struct ScrollBars {
  ScrollBarSettings horizontal;
  ScrollBarSettings vertical;
  bool operator==(const ScrollBars&) const = default;
};

// The ranges, steps and thumbs for the current view: the range of each bar is the paper plus
// both margins less the view (at least 1), the thumb is the view's origin plus the margin,
// held inside the range. Steps are 10 % and 90 % of the view, at least 1.
ScrollBars scrollBarsFor(const core::PageView& view, float paperWidthMm, float paperHeightMm);

// The view origin a scroll-bar value stands for (the inverse of the thumb position).
float viewOriginForScrollValue(const core::PageView& view, int value);

// Limits of the N % zoom.
inline constexpr int kMinZoomPercent = 10;
inline constexpr int kMaxZoomPercent = 1000;

// OK of the N % dialog: a number is rounded to a whole number (halves to even) and stored in
// zoomPercent at once; true when it lies in 10..1000. Text that is no number, or a number
// outside the 16-bit range, changes nothing and gives false.
bool acceptZoomPercentText(std::string_view text, std::int16_t& zoomPercent);

// The text the dialog shows on every opening.
std::string zoomPercentText(std::int16_t zoomPercent);

// frmDispSizeN: the percentage as typed.
struct DispSizeNValues {
  std::string txtDispSizeN;

  // The field on every opening.
  static DispSizeNValues shown(std::int16_t zoomPercent) { return {zoomPercentText(zoomPercent)}; }
  // OK stores a number at once, in range or not; true when the form may close (10..1000).
  // A refused value keeps the form open without a message.
  bool apply(std::int16_t& zoomPercent) const {
    return acceptZoomPercentText(txtDispSizeN, zoomPercent);
  }
};

}  // namespace lobirex::app
