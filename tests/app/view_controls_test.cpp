// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/view_controls.h"

#include <gtest/gtest.h>

namespace lobirex::app {
namespace {

core::PageView viewOf(float x, float y, float w, float h) {
  core::PageView v;
  v.ViewOriginX = x;
  v.ViewOriginY = y;
  v.ViewWidthMm = w;
  v.ViewHeightMm = h;
  return v;
}

TEST(ScrollBars, RangesThumbsAndSteps) {
  // A4 portrait, a view of 100 x 80 mm at (30, 50).
  const ScrollBars b = scrollBarsFor(viewOf(30, 50, 100, 80), 200, 287);
  EXPECT_EQ(b.horizontal, (ScrollBarSettings{1, 140, 50, 10, 90}));
  EXPECT_EQ(b.vertical, (ScrollBarSettings{1, 247, 70, 8, 72}));
}

TEST(ScrollBars, PageNarrowerThanTheViewAndMarginCorner) {
  // A view wider than paper plus margins: the range is 1 and the thumb sits at 1.
  const ScrollBars wide = scrollBarsFor(viewOf(-45, -20, 250, 100), 200, 287);
  EXPECT_EQ(wide.horizontal.maximum, 1);
  EXPECT_EQ(wide.horizontal.value, 1);
  // A view at the margin's corner puts both thumbs at their first value, which scrolls back
  // to within a millimetre of that corner (the thumb and the origin differ by the margin).
  const core::PageView corner = viewOf(-20, -20, 100, 80);
  const ScrollBars atCorner = scrollBarsFor(corner, 200, 287);
  EXPECT_EQ(atCorner.horizontal.value, 1);
  EXPECT_EQ(atCorner.vertical.value, 1);
  EXPECT_FLOAT_EQ(viewOriginForScrollValue(corner, 1), -19.0f);
  // The last value shows the far margin's edge.
  const core::PageView far = viewOf(120, 227, 100, 80);
  const ScrollBars atFar = scrollBarsFor(far, 200, 287);
  EXPECT_EQ(atFar.horizontal.value, 140);
  EXPECT_FLOAT_EQ(viewOriginForScrollValue(far, atFar.horizontal.maximum) + 100.0f, 220.0f);
  // A thumb beyond the range is held to it.
  EXPECT_EQ(scrollBarsFor(viewOf(500, 500, 100, 80), 200, 287).horizontal.value, 140);
  // Tiny views still step.
  const ScrollBars tiny = scrollBarsFor(viewOf(0, 0, 2, 2), 200, 287);
  EXPECT_EQ(tiny.horizontal.smallChange, 1);
  EXPECT_EQ(tiny.horizontal.largeChange, 2);
}

TEST(ScrollBars, ValueAndOriginRoundTripSoAStepMovesExactly) {
  // At 1000 % the view is a few mm wide; one small step must move it by exactly that step.
  const core::PageView v = viewOf(57.0f, 100.0f, 25.0f, 20.0f);
  const ScrollBars b = scrollBarsFor(v, 200, 287);
  EXPECT_FLOAT_EQ(viewOriginForScrollValue(v, b.horizontal.value), 57.0f);
  EXPECT_FLOAT_EQ(viewOriginForScrollValue(v, b.horizontal.value + b.horizontal.smallChange),
                  57.0f + static_cast<float>(b.horizontal.smallChange));
}

TEST(ZoomPercentDialog, AcceptsTenToThousand) {
  struct Case {
    const char* text;
    bool accepted;
    std::int16_t stored;
  };
  const Case cases[] = {{"9", false, 9},      {"1001", false, 1001}, {"10", true, 10},
                        {"1000", true, 1000}, {" 250 ", true, 250},  {"10.5", true, 10},
                        {"11.5", true, 12},   {"5", false, 5},       {"abc", false, 77},
                        {"40000", false, 77}, {"", false, 77},       {"-20", false, -20}};
  for (const auto& c : cases) {
    std::int16_t percent = 77;
    EXPECT_EQ(acceptZoomPercentText(c.text, percent), c.accepted) << c.text;
    EXPECT_EQ(percent, c.stored) << c.text;
  }
  EXPECT_EQ(zoomPercentText(5), "5");
}

TEST(ZoomModes, FixedPercentages) {
  core::PageView view;
  view.ZoomPercent = 333;
  EXPECT_EQ(core::zoomPercentOf(view, 3), 25);
  EXPECT_EQ(core::zoomPercentOf(view, 9), 400);
  EXPECT_EQ(core::zoomPercentOf(view, 2), 0);
  EXPECT_EQ(core::zoomPercentOf(view, core::kZoomPercentN), 333);
}

}  // namespace
}  // namespace lobirex::app
