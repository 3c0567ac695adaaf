// SPDX-License-Identifier: GPL-3.0-or-later
// Segment intersection and cutting a segment at a rectangle.
#include "core/clip.h"

#include <gtest/gtest.h>

namespace lobirex::core {
namespace {

constexpr float kTol = 1e-4f;

TEST(ClipSegment, IntersectionsParallelsAndPointsOffTheSegments) {
  struct Case {
    const char* name;
    float a[4];
    float b[4];
    std::int16_t found;
    bool pointWritten;
    float px, py;
  } cases[] = {
      {"crossing diagonals", {0, 0, 10, 10}, {0, 10, 10, 0}, -1, true, 5, 5},
      // The lines meet at (5, 5), beyond the end of A: the point is written, not found.
      {"meeting beyond A", {0, 0, 4, 4}, {0, 10, 10, 0}, 0, true, 5, 5},
      {"A vertical", {3, -5, 3, 5}, {0, 0, 10, 2}, -1, true, 3, 0.6f},
      {"B vertical", {0, 0, 10, 2}, {3, -5, 3, 5}, -1, true, 3, 0.6f},
      {"both vertical", {1, 0, 1, 5}, {2, 0, 2, 5}, 0, false, 0, 0},
      {"collinear overlap", {0, 0, 10, 10}, {5, 5, 15, 15}, 0, false, 0, 0},
      // Within sqrt(1e-7) of an end counts as on the segment.
      {"touching an end", {0, 0, 10, 0}, {10, -5, 10, 5}, -1, true, 10, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClipResults r;
    r.ClipPointX = -99.0f;
    r.ClipPointY = -99.0f;
    ClipSegment(r, c.a[0], c.a[1], c.a[2], c.a[3], c.b[0], c.b[1], c.b[2], c.b[3]);
    EXPECT_EQ(r.ClipFound, c.found);
    if (c.pointWritten) {
      EXPECT_NEAR(r.ClipPointX, c.px, kTol);
      EXPECT_NEAR(r.ClipPointY, c.py, kTol);
    } else {
      EXPECT_EQ(r.ClipPointX, -99.0f);
      EXPECT_EQ(r.ClipPointY, -99.0f);
    }
  }
}

// Frame 0..100 x 0..50.
TEST(ClipSegmentToRect, CutsTheOutsideEndAndKeepsTheOrderOfTheEnds) {
  struct Case {
    const char* name;
    float seg[4];
    float out[4];
  } cases[] = {
      {"horizontal leaving right", {50, 25, 150, 25}, {50, 25, 100, 25}},
      {"vertical leaving below", {50, 25, 50, -25}, {50, 25, 50, 0}},
      {"outside end first", {150, 25, 50, 25}, {100, 25, 50, 25}},
      {"leaving top", {10, 10, 30, 90}, {10, 10, 20, 50}},
      {"leaving left", {20, 10, -20, 30}, {20, 10, 0, 20}},
      // Through a corner: the first edge in order finds it, the second finds the moved end
      // at its own end and puts the same point back.
      {"through the corner", {50, 25, 150, 75}, {50, 25, 100, 50}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClipResults r;
    EXPECT_TRUE(ClipSegmentToRect(r, 0, 0, 100, 50, c.seg[0], c.seg[1], c.seg[2], c.seg[3]));
    EXPECT_NEAR(r.ClipX1, c.out[0], kTol);
    EXPECT_NEAR(r.ClipY1, c.out[1], kTol);
    EXPECT_NEAR(r.ClipX2, c.out[2], kTol);
    EXPECT_NEAR(r.ClipY2, c.out[3], kTol);
  }
}

TEST(ClipSegmentToRect, NoCrossingReportsNothingAndLeavesThePreviousResults) {
  ClipResults r;
  ASSERT_TRUE(ClipSegmentToRect(r, 0, 0, 100, 50, 50, 25, 150, 25));
  const ClipResults before = r;
  struct Case {
    const char* name;
    float seg[4];
  } cases[] = {
      {"both inside", {10, 10, 90, 40}},
      {"both outside, missing", {-10, 60, 110, 80}},
      {"both outside, same side", {120, 10, 150, 40}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(ClipSegmentToRect(r, 0, 0, 100, 50, c.seg[0], c.seg[1], c.seg[2], c.seg[3]));
    EXPECT_EQ(r.ClipFound, 0);
    EXPECT_EQ(r.ClipX1, before.ClipX1);
    EXPECT_EQ(r.ClipY1, before.ClipY1);
    EXPECT_EQ(r.ClipX2, before.ClipX2);
    EXPECT_EQ(r.ClipY2, before.ClipY2);
  }
}

// ClipFound ends as the left edge's answer, so a cut at another edge still leaves it at 0;
// the return value is what tells the caller a piece was found.
TEST(ClipSegmentToRect, ClipFoundIsTheLeftEdgeResult) {
  ClipResults r;
  EXPECT_TRUE(ClipSegmentToRect(r, 0, 0, 100, 50, 50, 25, 150, 25));
  EXPECT_EQ(r.ClipFound, 0);
  EXPECT_TRUE(ClipSegmentToRect(r, 0, 0, 100, 50, 50, 25, -50, 25));
  EXPECT_EQ(r.ClipFound, -1);
  EXPECT_NEAR(r.ClipX2, 0.0f, kTol);
}

}  // namespace
}  // namespace lobirex::core
