// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/hit_test.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace lobirex::core {
namespace {

class OutlineTest : public ::testing::Test {
 protected:
  std::unique_ptr<Document> doc = std::make_unique<Document>();
  Axis& axis(int a) { return doc->axes[static_cast<std::size_t>(a)]; }
};

TEST_F(OutlineTest, RectangularFrameBands) {
  axis(1).AxisKind = stored(AxisKind::Rect);
  axis(1).RectFrameLeft = 20;
  axis(1).RectFrameBottom = 30;
  axis(1).RectFrameWidth = 100;
  axis(1).RectFrameHeight = 80;
  struct Case {
    float x, y;
    std::int16_t hit;
  };
  for (Case c : {Case{20.5f, 50, -1}, Case{120, 110.9f, -1}, Case{60, 70, 0}, Case{18.9f, 50, 0},
                 Case{19, 29, -1}, Case{121, 111, -1}, Case{70, 29.2f, -1}, Case{70, 111.1f, 0},
                 Case{121.1f, 50, 0}}) {
    EXPECT_EQ(PointOnAxisOutline(*doc, c.x, c.y, 1.0f, 1), c.hit) << c.x << "," << c.y;
  }
}

TEST_F(OutlineTest, CircleAndSmithRing) {
  for (std::int16_t kind : {stored(AxisKind::Polar), stored(AxisKind::Smith)}) {
    axis(2).AxisKind = kind;
    axis(2).PolarCenterX = 100;
    axis(2).PolarCenterY = 100;
    axis(2).PolarRadius = 50;
    EXPECT_EQ(PointOnAxisOutline(*doc, 149, 100, 1, 2), -1);
    EXPECT_EQ(PointOnAxisOutline(*doc, 100, 49, 1, 2), -1);
    EXPECT_EQ(PointOnAxisOutline(*doc, 100 + 48.9f, 100, 1, 2), 0);
    EXPECT_EQ(PointOnAxisOutline(*doc, 100, 100, 1, 2), 0);
  }
}

TEST_F(OutlineTest, RingDistanceIsWorkedInDoublePrecisionThroughout) {
  // A point on the ring's outer bound (98.3 mm), off-centre enough that its x difference
  // does not fit a float: rounded first, the distance would come out one step beyond it.
  axis(2).AxisKind = stored(AxisKind::Polar);
  axis(2).PolarCenterX = 100.1f;
  axis(2).PolarCenterY = 100.3f;
  axis(2).PolarRadius = 97.3f;
  EXPECT_EQ(PointOnAxisOutline(*doc, 36.0995903f, 174.911255f, 1, 2), -1);
}

TEST_F(OutlineTest, HalfCircleArcAndDiameter) {
  axis(3).AxisKind = stored(AxisKind::HalfPolar);
  axis(3).PolarCenterX = 100;
  axis(3).PolarCenterY = 50;
  axis(3).PolarRadius = 40;
  EXPECT_EQ(PointOnAxisOutline(*doc, 100, 90.5f, 1, 3), -1);  // top of the arc
  EXPECT_EQ(PointOnAxisOutline(*doc, 80, 49, 1, 3), -1);      // 1 mm below the diameter
  EXPECT_EQ(PointOnAxisOutline(*doc, 59, 49, 1, 3), -1);      // end extended by 1 mm
  EXPECT_EQ(PointOnAxisOutline(*doc, 58.8f, 50, 1, 3), 0);
  EXPECT_EQ(PointOnAxisOutline(*doc, 100, 10, 1, 3), 0);  // lower half of the full circle
  EXPECT_EQ(PointOnAxisOutline(*doc, 100, 70, 1, 3), 0);  // inside
}

TEST_F(OutlineTest, UnknownKindsAndAxisNumbersMissEverything) {
  axis(4).AxisKind = 7;
  EXPECT_EQ(PointOnAxisOutline(*doc, 0, 0, 1000, 4), 0);
  EXPECT_EQ(PointOnAxisOutline(*doc, 0, 0, 1000, 0), 0);  // slot 0 is never built
  EXPECT_EQ(PointOnAxisOutline(*doc, 0, 0, 1000, 11), 0);
  EXPECT_EQ(PointOnAxisOutline(*doc, 0, 0, 1000, -3), 0);
}

TEST(PointSegmentDistanceTest, FootInsideOutsideAndDegenerate) {
  EXPECT_FLOAT_EQ(PointSegmentDistance(5, 5, 0, 0, 10, 0), 5.0f);
  EXPECT_NEAR(PointSegmentDistance(5, 5, 10, 0, 20, 0), std::sqrt(50.0f), 1e-5);
  EXPECT_NEAR(PointSegmentDistance(5, 5, 3, 1, 3, 1), std::sqrt(20.0f), 1e-5);
  EXPECT_FLOAT_EQ(PointSegmentDistance(10, 0, 0, 0, 10, 0), 0.0f);                 // on an end
  EXPECT_NEAR(PointSegmentDistance(0, 10, 0, 0, 10, 10), std::sqrt(50.0f), 1e-5);  // diagonal
  EXPECT_NEAR(PointSegmentDistance(5, 3, 10, 0, 0, 0), 3.0f, 1e-6);  // either direction
  // Squares and their sum are single-precision values before the root is taken.
  EXPECT_EQ(PointSegmentDistance(0, 0, 0.1f, 0.2f, 0.1f, 0.2f), 0.22360681f);
}

class PolygonTest : public ::testing::Test {
 protected:
  PolygonTable poly;
  void square(bool clockwise) {
    const float xs[] = {0, 1, 1, 0};
    const float ys[] = {0, 0, 1, 1};
    for (int i = 0; i < 4; ++i) {
      const int k = clockwise ? 3 - i : i;
      poly.PolygonX[static_cast<std::size_t>(i + 1)] = xs[k];
      poly.PolygonY[static_cast<std::size_t>(i + 1)] = ys[k];
    }
  }
};

TEST_F(PolygonTest, CounterClockwiseSquare) {
  square(false);
  EXPECT_EQ(PointInPolygon(poly, 0.5f, 0.5f, 4), 1);
  EXPECT_EQ(PointInPolygon(poly, 2, 0.5f, 4), -1);
  EXPECT_EQ(PointInPolygon(poly, 0.5f, 0, 4), 0);  // on an edge
  EXPECT_EQ(PointInPolygon(poly, 0, 0, 4), 0);     // a vertex
  EXPECT_EQ(PointInPolygon(poly, 1, 1, 4), 0);
}

TEST_F(PolygonTest, ClockwiseSquareIsInsideTooWithoutAnyMessage) {
  square(true);
  EXPECT_EQ(PointInPolygon(poly, 0.5f, 0.5f, 4), 1);
  EXPECT_EQ(PointInPolygon(poly, -0.5f, 0.5f, 4), -1);
}

TEST_F(PolygonTest, NoVerticesAndTooManyVertices) {
  EXPECT_EQ(PointInPolygon(poly, 0.5f, 0.5f, 0), -1);
  EXPECT_EQ(PointInPolygon(poly, 0.5f, 0.5f, -2), -1);
  // 100 vertices on a circle round the point; a count past the table is taken as 100.
  for (int i = 1; i <= PolygonTable::kMaxVertices; ++i) {
    const double a = 2 * M_PI * (i - 1) / PolygonTable::kMaxVertices;
    poly.PolygonX[static_cast<std::size_t>(i)] = static_cast<float>(5 * std::cos(a));
    poly.PolygonY[static_cast<std::size_t>(i)] = static_cast<float>(5 * std::sin(a));
  }
  EXPECT_EQ(PointInPolygon(poly, 0, 0, 100), 1);
  EXPECT_EQ(PointInPolygon(poly, 0, 0, 300), 1);
  EXPECT_EQ(PointInPolygon(poly, 6, 0, 100), -1);
}

TEST_F(PolygonTest, DoublyWoundOutlineIsNotAHit) {
  // The square traced twice sums to 4 pi: no longer a plain polygon, and no hit.
  square(false);
  for (int i = 1; i <= 4; ++i) {
    poly.PolygonX[static_cast<std::size_t>(i + 4)] = poly.PolygonX[static_cast<std::size_t>(i)];
    poly.PolygonY[static_cast<std::size_t>(i + 4)] = poly.PolygonY[static_cast<std::size_t>(i)];
  }
  EXPECT_EQ(PointInPolygon(poly, 0.5f, 0.5f, 8), -1);
}

}  // namespace
}  // namespace lobirex::core
