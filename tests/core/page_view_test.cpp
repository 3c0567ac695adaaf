// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/page_view.h"

#include <gtest/gtest.h>

#include "core/gdi_selection.h"

namespace lobirex::core {
namespace {

constexpr float kA4W = 200.0f;  // an A4 portrait printable area, roughly
constexpr float kA4H = 287.0f;

// The 420-unit toolbar sits above the draw area, so a main view set from this area has its bottom
// edge at height + 420.
PageView viewWithArea(float w, float h) {
  PageView v;
  v.DrawAreaWidth = w;
  v.DrawAreaHeight = h;
  v.ToolbarHeight = 420.0f;
  return v;
}

// At 56.7 units to the mm, the 14175-unit width is 250 mm and the 9000-unit height is 158.73 mm.
// The window 10..260 by 20..178.73 therefore maps onto the area exactly, with page y = 20 on the
// bottom row.
TEST(PageViewTest, WorldWindowAndTransformRoundTrip) {
  PageView v = viewWithArea(14175, 9000);
  setMainViewRect(v);
  SetWorldWindow(v, 10, 20, 260, 178.7301f);
  EXPECT_FLOAT_EQ(v.ViewWidthMm, 250.0f);
  EXPECT_FLOAT_EQ(v.ViewScreenTop, 9420.0f);  // below the toolbar, bottom edge
  EXPECT_FLOAT_EQ(toDeviceX(v, 10), 0.0f);
  EXPECT_FLOAT_EQ(toDeviceY(v, 20), 9420.0f);  // page origin row lies at the bottom
  EXPECT_NEAR(toDeviceX(v, 260), 14175.0f, 1e-2);
  EXPECT_NEAR(toPageX(v, toDeviceX(v, 123.4f)), 123.4f, 1e-3);
  EXPECT_NEAR(toPageY(v, toDeviceY(v, 77.7f)), 77.7f, 1e-3);
  EXPECT_FLOAT_EQ(viewUnitsPerMm(v), 56.7f);
}

// With one unit to the mm and no offset, device coordinates equal page ones. 2.5 rounds to 2 and
// 3.5 to 4, halves going to the even integer, and points beyond the int range are held at its
// limits.
TEST(PageViewTest, DevicePointsRoundHalvesToEvenAndPinFarPoints) {
  PageView v;
  SetWorldWindow(v, 0, 0, 1, 1);
  v.ViewScreenLeft = 0;
  v.ViewScreenTop = 0;
  v.ViewScreenWidth = 1;
  v.ViewScreenHeight = 1;
  EXPECT_EQ(toDevicePoint(v, 2.5f, 3.5f).x, 2);
  EXPECT_EQ(toDevicePoint(v, 2.5f, 3.5f).y, 4);
  EXPECT_EQ(toDevicePoint(v, 1e12f, -1e12f).x, 2147483647);
  EXPECT_EQ(toDevicePoint(v, 1e12f, -1e12f).y, -2147483647 - 1);
}

// Modes 3 to 10 are fixed percentages from 25 to 1000, whatever ZoomPercent holds. Each view is
// the area in mm divided by the percent and centred where the window was, so mode 3 gives 250 x 4
// = 1000 mm. ScaleY is negative because page y grows upward.
TEST(PageViewTest, PercentModesUseTheirScaleAndCenter) {
  struct Case {
    std::int16_t mode;
    float percent;
  };
  for (Case c : {Case{3, 25}, Case{4, 50}, Case{5, 75}, Case{6, 100}, Case{7, 150}, Case{8, 200},
                 Case{9, 400}, Case{10, 1000}}) {
    PageView v = viewWithArea(14175, 9000);
    v.ZoomPercent = 1000;
    SetWorldWindow(v, 100, 100, 200, 150);  // centre (150, 125)
    EXPECT_EQ(computeMainView(v, 2000, 2000, c.mode, {}), c.mode);
    EXPECT_NEAR(v.ViewWidthMm, 14175 / 56.7f * 100 / c.percent, 1e-3) << c.mode;
    EXPECT_NEAR(v.ViewHeightMm, 9000 / 56.7f * 100 / c.percent, 1e-3) << c.mode;
    EXPECT_NEAR(v.ViewOriginX + v.ViewWidthMm / 2, 150.0f, 1e-3) << c.mode;
    EXPECT_NEAR(v.ViewOriginY + v.ViewHeightMm / 2, 125.0f, 1e-3) << c.mode;
    EXPECT_NEAR(v.ViewScaleX, v.ViewWidthMm / 14175, 1e-7);
    EXPECT_LT(v.ViewScaleY, 0.0f);
  }
}

// A view that does not fit the paper plus 20 mm on each side is centred on the paper: origin 100 -
// 125 = -25 mm.
TEST(PageViewTest, HundredPercentWiderThanScrollRangeCentersOnPaper) {
  PageView v = viewWithArea(14175, 9000);
  SetWorldWindow(v, 0, 0, 10, 10);
  computeMainView(v, kA4W, kA4H, 6, {});
  EXPECT_FLOAT_EQ(v.ViewWidthMm, 250.0f);  // 2*20 + 200 - 250 = -10 < 1
  EXPECT_FLOAT_EQ(v.ViewOriginX, kA4W / 2 - 125.0f);
  // The height (158.7 mm) fits in 287 + 40: the old centre stays.
  EXPECT_NEAR(v.ViewOriginY + v.ViewHeightMm / 2, 5.0f, 1e-4);
}

// The height limits here because the area is wider than the paper's aspect. s is mm per unit,
// chosen so that 287 mm fill 90 % of 5000 units, and the width follows at the same scale, all
// centred on the paper.
TEST(PageViewTest, WholePaperFillsNinetyPercentOfTheLimitingSide) {
  PageView v = viewWithArea(20000, 5000);  // a wide window: the height decides
  computeMainView(v, kA4W, kA4H, kZoomWholePaper, {});
  const float s = kA4H / 5000 / 0.9f;
  EXPECT_FLOAT_EQ(v.ViewHeightMm, s * 5000);
  EXPECT_FLOAT_EQ(v.ViewWidthMm, s * 20000);
  EXPECT_FLOAT_EQ(v.ViewOriginX + v.ViewWidthMm / 2, kA4W / 2);
  EXPECT_FLOAT_EQ(v.ViewOriginY + v.ViewHeightMm / 2, kA4H / 2);
  EXPECT_NEAR(kA4H / v.ViewHeightMm, 0.9f, 1e-6);
}

// 100 mm plus 5 % on each side is 110 mm starting at 45. The extent's 110 x 44 mm is wider than
// 4:3, so the width decides, and the height becomes 110 x 3/4 = 82.5 mm, centred on y = 120.
TEST(PageViewTest, WholeGraphFitsTheExtentPlusFivePercent) {
  PageView v = viewWithArea(4000, 3000);  // aspect 4:3, the width decides
  GraphExtents e{50, 150, 100, 140};
  EXPECT_EQ(computeMainView(v, kA4W, kA4H, kZoomWholeGraph, e), kZoomWholeGraph);
  EXPECT_FLOAT_EQ(v.ViewOriginX, 45.0f);
  EXPECT_FLOAT_EQ(v.ViewWidthMm, 110.0f);
  EXPECT_FLOAT_EQ(v.ViewOriginY, 120.0f - 41.25f);
  EXPECT_FLOAT_EQ(v.ViewHeightMm, 82.5f);

  // 100 mm tall plus 5 % on each side is 110 mm starting at -5, and the width of 146.7 mm follows,
  // centred on x = 100.
  GraphExtents tall{90, 110, 0, 100};  // the height decides
  computeMainView(v, kA4W, kA4H, kZoomWholeGraph, tall);
  EXPECT_FLOAT_EQ(v.ViewOriginY, -5.0f);
  EXPECT_FLOAT_EQ(v.ViewHeightMm, 110.0f);
  EXPECT_FLOAT_EQ(v.ViewWidthMm, 110.0f * 4 / 3);
  EXPECT_FLOAT_EQ(v.ViewOriginX + v.ViewWidthMm / 2, 100.0f);
}

// An empty extent or a single point falls back to the whole paper and returns kZoomWholePaper,
// giving the same view as asking for it directly.
TEST(PageViewTest, WholeGraphOfNothingOrOnePointShowsThePaper) {
  PageView paper = viewWithArea(4000, 3000);
  computeMainView(paper, kA4W, kA4H, kZoomWholePaper, {});
  for (GraphExtents e : {GraphExtents{}, GraphExtents{10, 10, 20, 20}}) {
    PageView v = viewWithArea(4000, 3000);
    EXPECT_EQ(computeMainView(v, kA4W, kA4H, kZoomWholeGraph, e), kZoomWholePaper);
    EXPECT_FLOAT_EQ(v.ViewWidthMm, paper.ViewWidthMm);
    EXPECT_FLOAT_EQ(v.ViewOriginY, paper.ViewOriginY);
    EXPECT_GT(v.ViewHeightMm, 0.0f);
  }
  // A single line still gives a view: only its other side decides.
  PageView v = viewWithArea(4000, 3000);
  EXPECT_EQ(computeMainView(v, kA4W, kA4H, kZoomWholeGraph, GraphExtents{50, 150, 70, 70}),
            kZoomWholeGraph);
  EXPECT_FLOAT_EQ(v.ViewWidthMm, 110.0f);
}

TEST(PageViewTest, KeepModeKeepsScaleAndPositionAfterAZoom) {
  PageView v = viewWithArea(14175, 9000);
  SetWorldWindow(v, 0, 0, 50, 50);
  computeMainView(v, 400, 400, 8, {});  // 200 %: 125 x 79.4 mm, fits a 440 mm range
  const PageView zoomed = v;
  computeMainView(v, 400, 400, kZoomKeep, {});
  EXPECT_FLOAT_EQ(v.ViewOriginX, zoomed.ViewOriginX);
  EXPECT_FLOAT_EQ(v.ViewOriginY, zoomed.ViewOriginY);
  EXPECT_FLOAT_EQ(v.ViewWidthMm, zoomed.ViewWidthMm);
  EXPECT_FLOAT_EQ(v.ViewHeightMm, zoomed.ViewHeightMm);

  // A scroll moves the origin; the keep mode keeps it, and a resize keeps the scale.
  v.ViewOriginX = -20;
  v.DrawAreaWidth = 7087.5f;
  // The new 62.5 mm view keeps the old centre, -20 + 125/2 = 42.5 mm, rather than the old origin.
  computeMainView(v, 400, 400, -1, {});
  EXPECT_FLOAT_EQ(v.ViewWidthMm, 62.5f);
  EXPECT_FLOAT_EQ(v.ViewOriginX + v.ViewWidthMm / 2, -20 + 125.0f / 2);
}

// The extent -200..200 plus 5 % on each side is 440 mm starting at -220. The keep mode finds 440
// mm wider than the 100 mm paper plus its 20 mm margins and centres the view on the paper: 50 -
// 220 = -170.
TEST(PageViewTest, KeepModeAfterWholeGraphRecentersAViewWiderThanTheRange) {
  PageView v = viewWithArea(4000, 3000);
  computeMainView(v, 100, 100, kZoomWholeGraph, GraphExtents{-200, 200, 0, 10});
  EXPECT_FLOAT_EQ(v.ViewOriginX, -220.0f);  // mode 1 itself does not re-centre
  computeMainView(v, 100, 100, kZoomKeep, {});
  EXPECT_FLOAT_EQ(v.ViewOriginX, 50.0f - 220.0f);
}

// A fresh view has no scale to keep, so the keep mode falls back to the whole paper and reports
// that in its return value.
TEST(PageViewTest, KeepModeWithoutAScaleShowsThePaper) {
  PageView v = viewWithArea(4000, 3000);
  EXPECT_EQ(computeMainView(v, kA4W, kA4H, kZoomKeep, {}), kZoomWholePaper);
  EXPECT_GT(v.ViewScaleX, 0.0f);
}

// A side of 0, of 0.5, or below zero means no area, while 1 by 1 is enough.
TEST(PageViewTest, NoDrawAreaMeansNoView) {
  EXPECT_FALSE(hasDrawArea(viewWithArea(0, 100)));
  EXPECT_FALSE(hasDrawArea(viewWithArea(100, 0.5f)));
  EXPECT_FALSE(hasDrawArea(viewWithArea(-30, 100)));
  EXPECT_TRUE(hasDrawArea(viewWithArea(1, 1)));
}

// The preview rectangle takes 90 % of the limiting side and is centred in the area without the
// toolbar offset. 300 x 200 gives 9000 by 6000 units, left 500 and bottom 2000 + 6000 = 8000, with
// a negative height running up from that edge.
TEST(PageViewTest, TargetViewRectangles) {
  PageView v = viewWithArea(10000, 10000);
  setScreenPaperViewRect(v, 300, 200);  // the width limits
  EXPECT_FLOAT_EQ(v.ViewScreenWidth, 9000.0f);
  EXPECT_FLOAT_EQ(v.ViewScreenHeight, -6000.0f);
  EXPECT_FLOAT_EQ(v.ViewScreenLeft, 500.0f);
  EXPECT_FLOAT_EQ(v.ViewScreenTop, 8000.0f);
  setScreenPaperViewRect(v, 200, 300);  // the height limits
  EXPECT_FLOAT_EQ(v.ViewScreenHeight, -9000.0f);
  EXPECT_FLOAT_EQ(v.ViewScreenWidth, 6000.0f);
  EXPECT_FLOAT_EQ(v.ViewScreenTop, 9500.0f);

  // The printer rectangle starts at the left edge and fills the given size, with its bottom at the
  // full height.
  setPrinterViewRect(v, 11338, 16271);
  EXPECT_FLOAT_EQ(v.ViewScreenLeft, 0.0f);
  EXPECT_FLOAT_EQ(v.ViewScreenTop, 16271.0f);
  EXPECT_FLOAT_EQ(v.ViewScreenHeight, -16271.0f);

  // The metafile rectangle is the size plus 10 % at 56.69 units to the mm. metafileWindowExt
  // rounds 9353.9 to 9354 and 6235.9 to 6236.
  setMetafileViewRect(v, 150, 100);
  EXPECT_NEAR(v.ViewScreenWidth, 150 * 1.1 * 56.69, 0.01);
  EXPECT_NEAR(v.ViewScreenTop, 100 * 1.1 * 56.69, 0.01);
  EXPECT_EQ(metafileWindowExt(150, 100), (gdi::Size{9354, 6236}));
}

}  // namespace
}  // namespace lobirex::core
