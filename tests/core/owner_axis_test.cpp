// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/owner_axis.h"

#include <gtest/gtest.h>

#include <memory>

namespace lobirex::core {
namespace {

// Each test starts from a fresh default Document. The helpers fill one axis slot, chosen by its
// number, with a rectangle frame or with a circle of the given kind.
class OwnerAxisTest : public ::testing::Test {
 protected:
  std::unique_ptr<Document> doc = std::make_unique<Document>();

  // The frame is given by its lower-left corner and size, so its centre is (left + width/2, bottom
  // + height/2): 20, 20, 100, 80 gives (70, 60).
  void rectAxis(int a, float left, float bottom, float width, float height) {
    Axis& ax = doc->axes[static_cast<std::size_t>(a)];
    ax.AxisKind = stored(AxisKind::Rect);
    ax.RectFrameLeft = left;
    ax.RectFrameBottom = bottom;
    ax.RectFrameWidth = width;
    ax.RectFrameHeight = height;
  }
  void circleAxis(int a, std::int16_t kind, float cx, float cy, float r) {
    Axis& ax = doc->axes[static_cast<std::size_t>(a)];
    ax.AxisKind = kind;
    ax.PolarCenterX = cx;
    ax.PolarCenterY = cy;
    ax.PolarRadius = r;
  }
};

// With AxisCount 0 or 1 the line goes to axis 1 although no axis geometry was set, so no distance
// is compared.
TEST_F(OwnerAxisTest, OneAxisOrNoneOwnsEverything) {
  doc->lines[1] = LineObject{500, 500, 600, 600};
  for (std::int16_t count : {0, 1}) {
    doc->AxisCount = count;
    EXPECT_EQ(NearestAxisForLine(*doc, 1), 1);
  }
}

// Each object is placed by the middle of its two corner points and goes to the axis whose
// reference point lies nearest. The rectangle's middle (155, 65) is 7.1 mm from axis 2, and the
// text's middle (70, 200) is axis 4's centre itself.
TEST_F(OwnerAxisTest, NearestCenterWinsForEveryObjectKind) {
  rectAxis(1, 20, 20, 100, 80);                             // centre (70, 60)
  circleAxis(2, stored(AxisKind::Polar), 150, 60, 40);      // centre (150, 60)
  circleAxis(3, stored(AxisKind::HalfPolar), 250, 50, 40);  // reference (250, 70)
  circleAxis(4, stored(AxisKind::Smith), 70, 200, 50);
  doc->AxisCount = 4;

  doc->lines[1] = LineObject{10, 10, 30, 10};  // middle (20, 10): 70.7 vs 139.3
  EXPECT_EQ(NearestAxisForLine(*doc, 1), 1);
  doc->rects[2].RectX1 = 140;
  doc->rects[2].RectY1 = 50;
  doc->rects[2].RectX2 = 170;
  doc->rects[2].RectY2 = 80;
  EXPECT_EQ(NearestAxisForRect(*doc, 2), 2);
  doc->ellipses[3].EllipseX1 = doc->ellipses[3].EllipseX2 = 250;
  doc->ellipses[3].EllipseY1 = doc->ellipses[3].EllipseY2 = 69;  // nearer the half disc than
  EXPECT_EQ(NearestAxisForEllipse(*doc, 3), 3);                  // the diameter's middle
  doc->texts[4].TextX1 = 60;
  doc->texts[4].TextY1 = 210;
  doc->texts[4].TextX2 = 80;
  doc->texts[4].TextY2 = 190;
  EXPECT_EQ(NearestAxisForText(*doc, 4), 4);
}

// All three centres lie at y = 0, so at x = 150 the text is equally far from axes 2 and 3 whatever
// its height. The tie goes to the lower number, and hiding axis 2 changes nothing because
// visibility plays no part in ownership.
TEST_F(OwnerAxisTest, OfEquallyNearAxesTheLowerNumberWins) {
  circleAxis(1, stored(AxisKind::Polar), 0, 0, 10);
  circleAxis(2, stored(AxisKind::Polar), 100, 0, 10);
  circleAxis(3, stored(AxisKind::Polar), 200, 0, 10);
  doc->AxisCount = 3;
  doc->texts[1].TextX1 = doc->texts[1].TextX2 = 150;  // halfway between axes 2 and 3
  EXPECT_EQ(NearestAxisForText(*doc, 1), 2);
  doc->axes[2].AxisShown = kFalse;  // hidden axes count too
  EXPECT_EQ(NearestAxisForText(*doc, 1), 2);
}

// Measured from the circle's centre (100, 50) instead, the point at y = 71 would be 21 mm away and
// axis 2, at 19 mm, would win. This pair of lines therefore tells the two reference points apart.
TEST_F(OwnerAxisTest, HalfPolarReferenceLiesHalfARadiusAboveTheDiameter) {
  circleAxis(1, stored(AxisKind::HalfPolar), 100, 50, 40);
  circleAxis(2, stored(AxisKind::Polar), 100, 90, 10);
  doc->AxisCount = 2;
  // A point at y = 71 is 1 mm from (100, 70) and 19 mm from axis 2's centre.
  doc->lines[1] = LineObject{100, 71, 100, 71};
  EXPECT_EQ(NearestAxisForLine(*doc, 1), 1);
  doc->lines[1] = LineObject{100, 81, 100, 81};  // 11 mm against 9 mm
  EXPECT_EQ(NearestAxisForLine(*doc, 1), 2);
}

}  // namespace
}  // namespace lobirex::core
