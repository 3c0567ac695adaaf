// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/wizard/grad_box.h"

#include <gtest/gtest.h>

namespace lobirex::setup {
namespace {

constexpr gdi::ColorRef kBlue = 0xFF0000;
constexpr gdi::ColorRef kBlack = 0;

TEST(GradBands, BackgroundHeightGivesBandsOfTwoAndARestInTheEndColour) {
  const auto bands = gradBands(490, 298, kBlue, kBlack, 128, TGradDirection::gdVertical);
  ASSERT_EQ(bands.size(), 131u);
  for (int i = 0; i < 130; ++i) {
    EXPECT_EQ(bands[i].top, 2 * i);
    EXPECT_EQ(bands[i].bottom, 2 * i + 2);
    EXPECT_EQ(bands[i].right, 490);
  }
  EXPECT_EQ(bands[0].color, kBlue);
  EXPECT_EQ(bands[129].color, kBlack);
  // Halfway the blue is 255 - round(255 / 129 * 64) = 255 - 127 (126.5 rounds to even).
  EXPECT_EQ(bands[64].color, gdi::rgb(0, 0, 255 - 127));
  EXPECT_EQ(bands[130], (GradBand{0, 260, 490, 298, kBlack}));
}

TEST(GradBands, EdgeSizesAndSteps) {
  struct Case {
    int height;
    int step;
    int thickness;
    std::size_t painted;  // rectangles the algorithm fills
    std::size_t visible;  // of them inside the box
  };
  const Case cases[] = {
      {298, 0, 298, 2, 1},       // one band fills the box, the end colour lies below it
      {1024, 128, 8, 130, 128},  // the last two bands lie below the box
      {10, 255, 1, 257, 10},     // thickness rounds to 0 and becomes 1
      {3, 1, 2, 3, 2},           // 1.5 rounds to 2
      {5, 1, 2, 3, 3},           // 2.5 rounds to 2 as well
      {34, 9, 3, 11, 11},        // 11 bands reach 33; the last pixel row stays unpainted
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.height << " px, step " << c.step);
    const auto bands = gradBands(20, c.height, kBlue, kBlack, static_cast<std::uint8_t>(c.step),
                                 TGradDirection::gdVertical);
    ASSERT_EQ(bands.size(), c.painted);
    EXPECT_EQ(bands[0].bottom - bands[0].top, c.thickness);
    EXPECT_EQ(bands[0].color, kBlue);
    EXPECT_EQ(bands.back().color, kBlack);
    const auto visible = clippedBands(bands, 20, c.height);
    EXPECT_EQ(visible.size(), c.visible);
    EXPECT_EQ(visible.back().bottom, c.height == 34 ? 33 : c.height);
  }
}

TEST(GradBands, HorizontalBandsRunLeftToRight) {
  const auto bands = gradBands(10, 7, 0xFFFFFF, kBlack, 3, TGradDirection::gdHorizontal);
  ASSERT_EQ(bands.size(), 5u);  // thickness 2 (2.5 to even): 4 bands to 8, nothing more
  EXPECT_EQ(bands[1], (GradBand{2, 0, 4, 7, gdi::rgb(191, 191, 191)}));
  EXPECT_EQ(bands[4].left, 8);
}

TEST(GradBoxProperties, ColoursAndStepAlwaysReportDirectionOnlyOnAChange) {
  GradBoxProperties box;
  EXPECT_EQ(box.StartColor(), 0xFFFFFFu);
  EXPECT_EQ(box.EndColor(), 0u);
  EXPECT_EQ(box.GradStep(), 128);
  EXPECT_EQ(box.Direction(), TGradDirection::gdVertical);
  std::string events;
  box.setRepaint([&] { events += "p"; });
  box.setOnChange([&] { events += "c"; });
  box.setStartColor(box.StartColor());
  box.setEndColor(box.EndColor());
  box.setGradStep(box.GradStep());
  EXPECT_EQ(events, "pcpcpc");
  events.clear();
  box.setDirection(TGradDirection::gdVertical);
  EXPECT_EQ(events, "");
  box.setDirection(TGradDirection::gdHorizontal);
  EXPECT_EQ(events, "pc");
}

}  // namespace
}  // namespace lobirex::setup
