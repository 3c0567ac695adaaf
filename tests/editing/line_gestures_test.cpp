// SPDX-License-Identifier: GPL-3.0-or-later
// Lines: an end dragged by its grip, and the tolerance of a press that moves the line.
#include <gtest/gtest.h>

#include "page_editor_fixture.h"

namespace lobirex::editing::testing {
namespace {

using core::kTrue;

TEST_F(PageEditorTest, LineEndDragsKeepTheOtherEnd) {
  addRectAxis(150, 20, 100, 80);
  doc.LineCount = 1;
  doc.lines[1].LineX1 = 10, doc.lines[1].LineY1 = 10;
  doc.lines[1].LineX2 = 50, doc.lines[1].LineY2 = 10;
  clickAt(30, 10);
  ASSERT_EQ(page.LineSelected, kTrue);
  drag(50, 10, 60, 30);  // grip 2: the end point follows
  EXPECT_FLOAT_EQ(doc.lines[1].LineX1, 10);
  EXPECT_FLOAT_EQ(doc.lines[1].LineX2, 60);
  EXPECT_FLOAT_EQ(doc.lines[1].LineY2, 30);
  clickAt(10.5f, 10.2f);  // the click after the drag picked again; select it once more
  ASSERT_EQ(page.LineSelected, kTrue);
  drag(10, 10, 0, 0);  // grip 1: the start point follows
  EXPECT_FLOAT_EQ(doc.lines[1].LineX1, 0);
  EXPECT_FLOAT_EQ(doc.lines[1].LineY1, 0);
  EXPECT_FLOAT_EQ(doc.lines[1].LineX2, 60);
}

TEST_F(PageEditorTest, PressOnASelectedLineStartsAMoveOnlyInsideTheTolerance) {
  addRectAxis(150, 20, 100, 80);
  doc.LineCount = 1;
  doc.lines[1].LineX1 = 10, doc.lines[1].LineY1 = 10;
  doc.lines[1].LineX2 = 50, doc.lines[1].LineY2 = 10;
  clickAt(30, 10);
  ASSERT_FLOAT_EQ(page.PickTolerance, 1.0f);
  editor.press(at(30, 11));  // exactly the tolerance away
  EXPECT_EQ(page.LineMoveDrag, 0);
  editor.release(at(30, 11));
  editor.click();
  EXPECT_EQ(page.LineSelected, 0);  // nothing there at exactly the tolerance
  clickAt(30, 10);
  editor.press(at(30, 10.9f));
  EXPECT_EQ(page.LineMoveDrag, kTrue);
}

}  // namespace
}  // namespace lobirex::editing::testing
