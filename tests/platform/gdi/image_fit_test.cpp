// SPDX-License-Identifier: GPL-3.0-or-later
// The image a picture is drawn into: a picture within the budget keeps its pixels, a larger
// one is shrunk as a whole, its proportions kept, to an image within the budget and the side.
#include "platform/gdi/image_fit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace lobirex::gdi {
namespace {

constexpr std::int32_t kIntMax = std::numeric_limits<std::int32_t>::max();

TEST(ImageFitTest, PicturesWithinTheLimitsKeepTheirSize) {
  const std::vector<Size> kept = {
      {1040, 806},            // an A4 page's picture at 96 dpi
      {3493, 2470},           // an A3 page's at 192 dpi
      {4096, 4096},           // the budget exactly
      {kImageMaxSide, 1000},  // the longest side, within the budget
      {1, kImageMaxSide},    {1, 1},
  };
  for (const Size& px : kept) {
    SCOPED_TRACE(::testing::Message() << px.cx << " x " << px.cy);
    const ImageFit fit = fitImage(px);
    EXPECT_EQ(fit.px, px);
    EXPECT_EQ(fit.scale, 1.0);
  }
  // No side below one pixel.
  EXPECT_EQ(fitImage({0, -5}).px, (Size{1, 1}));
  EXPECT_EQ(fitImage({0, -5}).scale, 1.0);
}

TEST(ImageFitTest, LargerPicturesShrinkWithinTheBudgetKeepingTheirShape) {
  struct Case {
    Size picture;
    std::int64_t budget;
    std::int32_t maxSide;
    Size expected;  // {0, 0}: only the limits and the shape are checked
  };
  const std::vector<Case> cases = {
      // A line object 4 m off the paper: square, by the budget.
      {{16600, 16600}, kImagePixelBudget, kImageMaxSide, {4096, 4096}},
      {{4097, 4096}, kImagePixelBudget, kImageMaxSide, {0, 0}},
      {{17876, 830}, kImagePixelBudget, kImageMaxSide, {0, 0}},
      // A direction arrow 45 m long: by the side before the budget.
      {{8461, 187000}, kImagePixelBudget, kImageMaxSide, {741, 16384}},
      {{100000, 5000}, kImagePixelBudget, kImageMaxSide, {16384, 819}},
      // Very thin pictures keep a row of one pixel.
      {{kIntMax, 1}, kImagePixelBudget, kImageMaxSide, {16384, 1}},
      {{3, kIntMax}, kImagePixelBudget, kImageMaxSide, {1, 16384}},
      {{kIntMax, kIntMax}, kImagePixelBudget, kImageMaxSide, {4096, 4096}},
      // Other limits.
      {{1000, 1000}, 100, 50, {10, 10}},
      {{1000, 10}, 1000, 50, {50, 1}},
      {{999, 333}, 3000, kImageMaxSide, {94, 31}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.picture.cx << " x " << c.picture.cy);
    const ImageFit fit = fitImage(c.picture, c.budget, c.maxSide);
    if (c.expected.cx != 0) {
      EXPECT_EQ(fit.px, c.expected);
    }
    EXPECT_GT(fit.scale, 0.0);
    EXPECT_LT(fit.scale, 1.0);
    EXPECT_GE(fit.px.cx, 1);
    EXPECT_GE(fit.px.cy, 1);
    EXPECT_LE(fit.px.cx, c.maxSide);
    EXPECT_LE(fit.px.cy, c.maxSide);
    EXPECT_LE(std::int64_t{fit.px.cx} * fit.px.cy, c.budget);
    // One scale both ways: each side is the picture's shrunk by it, to the pixel.
    EXPECT_NEAR(fit.px.cx, std::max(1.0, c.picture.cx * fit.scale), 1.0);
    EXPECT_NEAR(fit.px.cy, std::max(1.0, c.picture.cy * fit.scale), 1.0);
    // And it is the largest such scale: the image fills the budget or reaches the side.
    const double fill = c.picture.cx * fit.scale * c.picture.cy * fit.scale;
    const bool atSide = std::lround(c.picture.cx * fit.scale) >= c.maxSide ||
                        std::lround(c.picture.cy * fit.scale) >= c.maxSide;
    EXPECT_TRUE(atSide || fill > 0.999 * static_cast<double>(c.budget));
  }
}

}  // namespace
}  // namespace lobirex::gdi
