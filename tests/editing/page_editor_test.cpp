// SPDX-License-Identifier: GPL-3.0-or-later
// Scenarios of the page editor as a whole: an event script in, the tables and the port's
// calls out. Each gesture's own scenarios stand in the test file named after its source
// (text_gestures_test.cpp and so on).
#include <gtest/gtest.h>

#include <string>

#include "editing/page_modes.h"
#include "page_editor_fixture.h"

namespace lobirex::editing::testing {
namespace {

using core::kTrue;

// With no axis on the page, the whole click is ignored: the press point, the status text and the
// redraw count keep their preset values.
TEST_F(PageEditorTest, PressWithoutAnAxisChangesNothing) {
  page.PressX = 7.0f;
  state.PageStatusText = "kept";
  editor.press(at(50, 50));
  editor.release(at(50, 50));
  editor.click();
  EXPECT_EQ(page.PressX, 7.0f);
  EXPECT_EQ(state.PageStatusText, "kept");
  EXPECT_EQ(port.redraws, 0);
}

// When moved is false, the release comes at the press point and no move event is sent.
struct DrawCase {
  DrawMode mode;
  bool moved;
};

class DrawEachKind : public PageEditorTest, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(DrawEachKind, OneCommandDrawsOneObjectFromThePressPoint) {
  const DrawCase c = GetParam();
  addRectAxis(20, 20, 100, 80);
  // A previous drag left its shape behind: a release without a move must not reuse it.
  page.DragX1 = page.DragY1 = 1.0f;
  page.DragX2 = page.DragY2 = 2.0f;
  // The line case checks that the new line gets arrow kind 1 and axis 1.
  armDrawing(page, c.mode, 1);
  // Unmoved, the release comes at (40, 60), so the object is zero-sized: X1 = X2 = 40 and Y1 = Y2
  // = 60.
  const float x2 = c.moved ? 90.0f : 40.0f;
  const float y2 = c.moved ? 30.0f : 60.0f;
  editor.press(at(40, 60));
  if (c.moved) editor.move(at(x2, y2));
  editor.release(at(x2, y2));
  // The document is marked modified at the release, before the click arrives.
  EXPECT_EQ(doc.GraphModified, kTrue);
  editor.click();
  float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  switch (c.mode) {
    case DrawMode::Line:
      ASSERT_EQ(doc.LineCount, 1);
      X1 = doc.lines[1].LineX1, Y1 = doc.lines[1].LineY1;
      X2 = doc.lines[1].LineX2, Y2 = doc.lines[1].LineY2;
      EXPECT_EQ(doc.lines[1].LineArrowKind, 1);
      EXPECT_EQ(doc.lines[1].LineAxis, 1);
      EXPECT_EQ(page.LineDrawMode, 0);
      break;
    case DrawMode::Rect:
      ASSERT_EQ(doc.RectCount, 1);
      X1 = doc.rects[1].RectX1, Y1 = doc.rects[1].RectY1;
      X2 = doc.rects[1].RectX2, Y2 = doc.rects[1].RectY2;
      EXPECT_EQ(page.RectDrawMode, 0);
      break;
    case DrawMode::Ellipse:
      ASSERT_EQ(doc.EllipseCount, 1);
      X1 = doc.ellipses[1].EllipseX1, Y1 = doc.ellipses[1].EllipseY1;
      X2 = doc.ellipses[1].EllipseX2, Y2 = doc.ellipses[1].EllipseY2;
      EXPECT_EQ(page.EllipseDrawMode, 0);
      break;
    case DrawMode::Text:
      break;
  }
  EXPECT_FLOAT_EQ(X1, 40);
  EXPECT_FLOAT_EQ(Y1, 60);
  EXPECT_FLOAT_EQ(X2, x2);
  EXPECT_FLOAT_EQ(Y2, y2);
  // No drag feedback remains after the object is committed.
  EXPECT_TRUE(port.shown.empty());
  // The mode is spent: a second drag draws nothing.
  drag(40, 60, 80, 70);
  // The counts still add up to the single object from the first gesture.
  EXPECT_EQ(doc.LineCount + doc.RectCount + doc.EllipseCount, 1);
}

// Gives names such as "LineDragged" or "RectReleasedWhereItWasPressed".
std::string drawCaseName(const ::testing::TestParamInfo<DrawCase>& info) {
  std::string name;
  switch (info.param.mode) {
    case DrawMode::Line:
      name = "Line";
      break;
    case DrawMode::Rect:
      name = "Rect";
      break;
    case DrawMode::Ellipse:
      name = "Ellipse";
      break;
    case DrawMode::Text:
      name = "Text";
      break;
  }
  return name + (info.param.moved ? "Dragged" : "ReleasedWhereItWasPressed");
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, DrawEachKind,
    ::testing::Values(DrawCase{DrawMode::Line, true}, DrawCase{DrawMode::Line, false},
                      DrawCase{DrawMode::Rect, true}, DrawCase{DrawMode::Rect, false},
                      DrawCase{DrawMode::Ellipse, true}, DrawCase{DrawMode::Ellipse, false}),
    drawCaseName);

// A move with no press before it shows no feedback and causes no redraw.
TEST_F(PageEditorTest, MovesWithoutADragShowNothing) {
  addRectAxis(20, 20, 100, 80);
  editor.move(at(50, 50));
  EXPECT_TRUE(port.shown.empty());
  EXPECT_EQ(port.redraws, 0);
}

// The right-button press falls outside the axis, which spans x 150..250. After its release no drag
// is active, so a later move shows no rectangle feedback.
TEST_F(PageEditorTest, AStaleDragIsNotCommittedByALaterRelease) {
  addRectAxis(150, 20, 100, 80);
  armDrawing(page, DrawMode::Rect);
  editor.press(at(10, 10, MouseButton::Right));
  editor.release(at(20, 20, MouseButton::Right));
  EXPECT_EQ(page.DragActive, 0);
  editor.move(at(30, 30));
  EXPECT_TRUE(port.shown.empty());
}

}  // namespace
}  // namespace lobirex::editing::testing
