// SPDX-License-Identifier: GPL-3.0-or-later
// Rectangles and ellipses: the rubber band, a corner drag and a Ctrl press on a grip.
#include <gtest/gtest.h>

#include "editing/page_modes.h"
#include "page_editor_fixture.h"

namespace lobirex::editing::testing {
namespace {

using core::kTrue;

TEST_F(PageEditorTest, RubberBandShowsAProperBoxInTheDefaultPen) {
  addRectAxis(20, 20, 100, 80);
  doc.DefaultLineWidth = 0.5f;  // 25 window units: 1.67 px at 15 per pixel, so 2
  doc.DefaultLineColor = 0x123456;
  armDrawing(page, DrawMode::Rect);
  editor.press(at(60, 60));
  editor.move(at(40, 70));
  ASSERT_EQ(port.shown.count(Feedback::shpRect), 1u);
  const FeedbackShape s = port.shown[Feedback::shpRect];
  EXPECT_FLOAT_EQ(s.x1, 2000);
  EXPECT_FLOAT_EQ(s.x2, 3000);
  EXPECT_FLOAT_EQ(s.y1, 10000 - 3500);
  EXPECT_FLOAT_EQ(s.y2, 10000 - 3000);
  EXPECT_EQ(s.widthPx, 2);
  EXPECT_EQ(s.color, 0x123456u);
  EXPECT_EQ(s.style, BorderStyle::Solid);
  // A redraw does not hide it; the release does.
  port.fullRedraw();
  EXPECT_EQ(port.shown.count(Feedback::shpRect), 1u);
  editor.release(at(40, 70));
  EXPECT_TRUE(port.shown.empty());
}

TEST_F(PageEditorTest, CornerDragAcrossTheFixedCornerKeepsItAsCornerOne) {
  addRectAxis(150, 20, 100, 80);
  doc.RectCount = 1;
  doc.rects[1] = {10, 10, 50, 40};
  clickAt(30, 25);  // inside: selects it
  ASSERT_EQ(page.RectSelected, kTrue);
  editor.press(at(50, 40));  // grip 3 at (X2, Y2)
  ASSERT_EQ(page.RectCornerDrag, kTrue);
  editor.move(at(5, 5));
  const FeedbackShape s = port.shown[Feedback::shpRect];
  EXPECT_LT(s.x1, s.x2);
  EXPECT_LT(s.y1, s.y2);
  EXPECT_FLOAT_EQ(s.x1, 250);  // the pointer's side
  editor.release(at(5, 5));
  editor.click();
  EXPECT_FLOAT_EQ(doc.rects[1].RectX1, 10);
  EXPECT_FLOAT_EQ(doc.rects[1].RectY1, 10);
  EXPECT_FLOAT_EQ(doc.rects[1].RectX2, 5);
  EXPECT_FLOAT_EQ(doc.rects[1].RectY2, 5);
  EXPECT_EQ(doc.GraphModified, kTrue);
}

TEST_F(PageEditorTest, CtrlPressOnGripThreeDuplicatesAndDragsTheSelectedCorner) {
  addRectAxis(150, 20, 100, 80);
  doc.RectCount = 1;
  doc.rects[1] = {10, 10, 50, 40};
  doc.rects[1].RectAxis = 1;
  clickAt(30, 25);
  drag(50, 40, 70, 60, MouseButton::Left, true);
  ASSERT_EQ(doc.RectCount, 2);
  EXPECT_FLOAT_EQ(doc.rects[2].RectX2, 50);  // the copy stays
  EXPECT_FLOAT_EQ(doc.rects[1].RectX1, 10);
  EXPECT_FLOAT_EQ(doc.rects[1].RectX2, 70);
  EXPECT_FLOAT_EQ(doc.rects[1].RectY2, 60);
  EXPECT_EQ(doc.GraphModified, kTrue);
}

}  // namespace
}  // namespace lobirex::editing::testing
