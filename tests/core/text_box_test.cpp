// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text_box.h"

#include <gtest/gtest.h>

namespace lobirex::core {
namespace {

// 56.7 window units a millimetre both ways: a 3.7044 mm font is 10.5 points, and each CP932
// byte of the fixed-pitch stand-in is half of 3.7044 mm wide and a line 3.7044 mm high.
PageView screenView() {
  PageView v;
  v.ViewScreenWidth = 14175.0f;
  v.ViewWidthMm = 250.0f;
  v.ViewScreenHeight = -9000.0f;
  v.ViewHeightMm = 9000.0f / 56.7f;
  return v;
}

TextObject textAt(std::string s, std::int16_t direction) {
  TextObject t;
  t.TextString = std::move(s);
  t.TextX1 = 100.0f;
  t.TextY1 = 50.0f;
  t.TextFontSize = 3.7044f;
  t.TextDirection = direction;
  return t;
}

TEST(RecomputeTextBox, CornersTurnWithTheDirectionAboutTheAnchor) {
  const gdi::FixedPitchMeasurer measurer;
  constexpr float u = 3.7044f;
  struct Case {
    std::int16_t direction;
    float x2, y2, x3, y3, x4, y4;  // offsets from the anchor, W = 2u, H = u
  };
  const Case cases[] = {
      {0, 2 * u, -u, 0, -u, 2 * u, 0},
      {90, u, 2 * u, u, 0, 0, 2 * u},
      {180, -2 * u, u, 0, u, -2 * u, 0},
      {270, -u, -2 * u, -u, 0, 0, -2 * u},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.direction);
    TextObject t = textAt("ABCD", c.direction);
    RecomputeTextBox(t, screenView(), measurer);
    EXPECT_NEAR(t.TextBoxRight, 100.0f + 2 * u, 1e-3);
    EXPECT_NEAR(t.TextBoxBottom, 50.0f - u, 1e-3);
    EXPECT_NEAR(t.TextX2 - t.TextX1, c.x2, 1e-3);
    EXPECT_NEAR(t.TextY2 - t.TextY1, c.y2, 1e-3);
    EXPECT_NEAR(t.TextX3 - t.TextX1, c.x3, 1e-3);
    EXPECT_NEAR(t.TextY3 - t.TextY1, c.y3, 1e-3);
    EXPECT_NEAR(t.TextX4 - t.TextX1, c.x4, 1e-3);
    EXPECT_NEAR(t.TextY4 - t.TextY1, c.y4, 1e-3);
  }
}

TEST(RecomputeTextBox, SeveralLinesTakeTheWidestAndAllHeightsAndTheMarginWidens) {
  const gdi::FixedPitchMeasurer measurer;
  TextObject t = textAt("AB\r\nABCDEF\r\nA", 0);
  RecomputeTextBox(t, screenView(), measurer);
  EXPECT_NEAR(t.TextBoxRight - t.TextX1, 3 * 3.7044f, 1e-3);
  EXPECT_NEAR(t.TextY1 - t.TextBoxBottom, 3 * 3.7044f, 1e-3);

  TextObject created = t;
  RecomputeTextBox(created, screenView(), measurer, 1.02f);
  EXPECT_NEAR(created.TextBoxRight - created.TextX1, 1.02f * 3 * 3.7044f, 1e-3);
  EXPECT_FLOAT_EQ(created.TextBoxBottom, t.TextBoxBottom);

  // A tiny font is measured at one point at least; an empty text has an empty box.
  TextObject tiny = textAt("AB", 0);
  tiny.TextFontSize = 0.01f;
  RecomputeTextBox(tiny, screenView(), measurer);
  EXPECT_NEAR(tiny.TextBoxRight - tiny.TextX1, 20.0f / 56.7f, 1e-4);
  TextObject empty = textAt("", 90);
  RecomputeTextBox(empty, screenView(), measurer);
  EXPECT_FLOAT_EQ(empty.TextX2, empty.TextX1);
  EXPECT_FLOAT_EQ(empty.TextY4, empty.TextY1);
}

}  // namespace
}  // namespace lobirex::core
