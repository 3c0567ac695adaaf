// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/formula_line_points.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace lobirex::core {
namespace {

class LimitLinePointsTest : public ::testing::Test {
 protected:
  std::unique_ptr<Document> doc = std::make_unique<Document>();

  SpecLine& addLine(std::int16_t func, float x1, float x2, float a, float b) {
    SpecLine& line = doc->specLines[static_cast<std::size_t>(++doc->SpecLineCount)];
    line.SpecLineFunc = func;
    line.SpecLineX1 = x1;
    line.SpecLineX2 = x2;
    line.SpecLineA = a;
    line.SpecLineB = b;
    return line;
  }
  float x(int k, int j) {
    return doc->SpecLinePointX[static_cast<std::size_t>(k)][static_cast<std::size_t>(j)];
  }
  float y(int k, int j) {
    return doc->SpecLinePointY[static_cast<std::size_t>(k)][static_cast<std::size_t>(j)];
  }
};

TEST_F(LimitLinePointsTest, SamplesTheFourFunctions) {
  // Linear is a * x + b: y(1,1) = 0.1 * -90 - 20 = -29, the step is (90 - (-90)) / 500 = 0.36, and
  // the end is 9 - 20 = -11.
  addLine(kLimitLinear, -90, 90, 0.1f, -20);
  addLine(kLimitQuadratic, -10, 10, 0.5f, 1);
  addLine(kLimitLog, -50, 50, 10, -3);
  // The two-point line runs from (x1, a) to (x2, b), moved by DeltaA in x and DeltaR in y: start
  // (0 + 5, -10 + 2) = (5, -8), end (95, -38).
  SpecLine& twoPoint = addLine(kLimitTwoPoint, 0, 90, -10, -40);
  twoPoint.SpecLineDeltaA = 5;
  twoPoint.SpecLineDeltaR = 2;
  // Hidden and with x2 below x1, this line is still sampled, from 90 down to -90.
  addLine(kLimitLinear, 90, -90, 1, 0).SpecLineShown = 0;  // descending, hidden

  BuildSpecLinePoints(*doc);

  EXPECT_EQ(doc->SpecLineSegments, 500);
  EXPECT_FLOAT_EQ(x(1, 1), -90);
  EXPECT_FLOAT_EQ(y(1, 1), -29);
  EXPECT_NEAR(x(1, 2) - x(1, 1), 0.36f, 1e-5);
  EXPECT_NEAR(x(1, 501), 90, 1e-3);
  EXPECT_NEAR(y(1, 501), -11, 1e-3);

  EXPECT_FLOAT_EQ(y(2, 1), 51);     // 0.5 * 100 + 1
  EXPECT_NEAR(y(2, 251), 1, 1e-5);  // x = 0

  EXPECT_NEAR(x(3, 251), 0, 1e-4);  // through x = 0: log10(1e-8) = -8
  EXPECT_NEAR(y(3, 251), -3 - 80, 1e-3);
  EXPECT_NEAR(y(3, 501), 10 * std::log10(50.0) - 3, 1e-4);

  EXPECT_FLOAT_EQ(x(4, 1), 5);
  EXPECT_FLOAT_EQ(y(4, 1), -8);
  EXPECT_NEAR(x(4, 501), 95, 1e-3);
  EXPECT_NEAR(y(4, 501), -38, 1e-3);

  EXPECT_FLOAT_EQ(x(5, 1), 90);
  EXPECT_NEAR(x(5, 501), -90, 1e-3);
}

TEST_F(LimitLinePointsTest, ALineWithNoWidthLiesAtItsStart) {
  addLine(kLimitLinear, 30, 30, 2, 1);
  addLine(kLimitQuadratic, 30, 30, 0.5f, 1);
  addLine(kLimitLog, 100, 100, 10, 0);
  addLine(kLimitTwoPoint, 30, 30, -10, -40).SpecLineDeltaR = 1;

  BuildSpecLinePoints(*doc);

  // Index 0 is unused; with x1 = x2 every point sits at x1: 2 * 30 + 1 = 61, 0.5 * 900 + 1 = 451,
  // 10 * log10(100) = 20, and the two-point start -10 + 1 = -9.
  const float expected[] = {0, 61, 451, 20, -9};
  for (int k = 1; k <= 4; ++k) {
    for (int j : {1, 250, 501}) {
      EXPECT_EQ(x(k, j), k == 3 ? 100.0f : 30.0f) << k << "/" << j;
      EXPECT_NEAR(y(k, j), expected[k], 1e-4) << k << "/" << j;
    }
  }
}

// x2 - x1 is 1e-40, so a slope taken from the two ends would not be finite; every point must stay
// finite and within the range from -10 to -40, give or take a little.
TEST_F(LimitLinePointsTest, AnAlmostVerticalTwoPointLineStaysFinite) {
  addLine(kLimitTwoPoint, 1e-40f, 2e-40f, -10, -40);
  BuildSpecLinePoints(*doc);
  EXPECT_FLOAT_EQ(y(1, 1), -10);
  for (int j = 1; j <= 501; ++j) {
    ASSERT_TRUE(std::isfinite(y(1, j))) << j;
    ASSERT_LE(y(1, j), -9.9f) << j;
    ASSERT_GE(y(1, j), -40.5f) << j;
  }
}

TEST_F(LimitLinePointsTest, UnknownFunctionsAndLinesPastTheCountKeepTheirPoints) {
  addLine(7, 0, 10, 1, 1);
  doc->specLines[2] = SpecLine{};
  doc->SpecLinePointX[1][1] = 123;
  doc->SpecLinePointY[1][501] = 456;
  doc->SpecLinePointY[2][1] = 789;

  BuildSpecLinePoints(*doc);

  EXPECT_EQ(x(1, 1), 123);
  EXPECT_EQ(y(1, 501), 456);
  EXPECT_EQ(y(2, 1), 789);
}

// The floor of the logarithm is 1e-8 itself: 1e-8f lies just below it and is raised to it,
// which shows once b puts the sum where single precision resolves the difference.
TEST_F(LimitLinePointsTest, LogarithmFloorIsComparedAsADouble) {
  const float b = 8.0f + 0x1p-20f;
  // With a = 1, y(1,1) is the floor's logarithm plus b: -8 + 8 + 2^-20 = 2^-20.
  addLine(kLimitLog, 1e-8f, 1, 1, b);
  BuildSpecLinePoints(*doc);
  EXPECT_EQ(y(1, 1), 0x1p-20f);  // log10(1e-8) = -8 exactly
}

}  // namespace
}  // namespace lobirex::core
