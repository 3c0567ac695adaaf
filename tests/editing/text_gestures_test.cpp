// SPDX-License-Identifier: GPL-3.0-or-later
// Texts: a new one placed and typed, and a selected one moved by its turned box.
#include <gtest/gtest.h>

#include "editing/page_modes.h"
#include "page_editor_fixture.h"

namespace lobirex::editing::testing {
namespace {

using core::kTrue;

// The queued answer stands in for the text dialog. port.asked records what the dialog was opened
// with, here the empty initial text and direction 0.
TEST_F(PageEditorTest, TextCreationAskForTheTextAndPlacesItUpward) {
  addRectAxis(150, 20, 100, 80);
  armDrawing(page, DrawMode::Text);
  TextInpValues answer;
  answer.rtxTextInp = "AB";
  answer.cmbDirect = "90";
  port.answers.push_back(answer);
  clickAt(50, 60);
  ASSERT_EQ(port.asked.size(), 1u);
  EXPECT_EQ(port.asked[0], "ﾃｷｽﾄの入力||0");
  ASSERT_EQ(doc.TextCount, 1);
  const core::TextObject& t = doc.texts[1];
  // The anchor lands 0.1 mm off the click in both x and y.
  EXPECT_FLOAT_EQ(t.TextX1, 49.9f);
  EXPECT_FLOAT_EQ(t.TextY1, 60.1f);
  EXPECT_EQ(t.TextDirection, 90);
  EXPECT_NEAR(t.TextX4, t.TextX1, 1e-4);  // corner 4 straight above the anchor
  EXPECT_GT(t.TextY4, t.TextY1);
  EXPECT_GT(t.TextX3, t.TextX1);  // corner 3 to its right
  EXPECT_EQ(doc.GraphModified, kTrue);
  // Placing one text ends text placement, so a second click needs the mode armed again.
  EXPECT_EQ(page.TextPlaceMode, 0);
}

TEST_F(PageEditorTest, ATextOfSeveralLinesMeasuresItsWidestLineAndAllLines) {
  addRectAxis(150, 20, 100, 80);
  armDrawing(page, DrawMode::Text);
  doc.DefaultFontSize = 2.0f;
  TextInpValues answer;
  answer.rtxTextInp = "AB\r\nCDEF";
  // The first click uses one of the two queued answers, and the list is then replaced before the
  // single-line text is placed.
  port.answers = {answer, answer};
  clickAt(50, 60);
  armDrawing(page, DrawMode::Text);
  answer.rtxTextInp = "CDEF";
  port.answers = {answer};
  clickAt(50, 60);
  ASSERT_EQ(doc.TextCount, 2);
  const core::TextObject& two = doc.texts[1];
  const core::TextObject& one = doc.texts[2];
  // The box width comes from the widest line ("CDEF" in both texts), while the depth below the
  // anchor grows with the line count: two lines give twice one.
  EXPECT_FLOAT_EQ(two.TextBoxRight, one.TextBoxRight);  // the widest line, with the margin
  EXPECT_NEAR(two.TextY1 - two.TextBoxBottom, 2 * (one.TextY1 - one.TextBoxBottom), 1e-4);
}

TEST_F(PageEditorTest, CancelledTextDialogCreatesNothingAndEndsTheMode) {
  addRectAxis(150, 20, 100, 80);
  armDrawing(page, DrawMode::Text);
  // A nullopt answer is a cancelled dialog. Nothing is added, nothing is redrawn, the document
  // stays unmodified and the mode still ends.
  port.answers.push_back(std::nullopt);
  const int before = port.redraws;
  clickAt(50, 60);
  EXPECT_EQ(doc.TextCount, 0);
  EXPECT_EQ(port.redraws, before);
  EXPECT_EQ(doc.GraphModified, 0);
  EXPECT_EQ(page.TextPlaceMode, 0);
}

TEST_F(PageEditorTest, TextMoveShowsItsTurnedBoxAndMovesAllFivePoints) {
  addRectAxis(150, 20, 100, 80);
  doc.TextCount = 1;
  core::TextObject& t = doc.texts[1];
  t.TextString = "t";
  t.TextX1 = 10, t.TextY1 = 30, t.TextX3 = 10, t.TextY3 = 25;  // a 20 x 5 box
  t.TextX2 = 30, t.TextY2 = 25, t.TextX4 = 30, t.TextY4 = 30;
  t.TextBoxRight = 30, t.TextBoxBottom = 25;
  // The click at (20, 27) falls inside the 20 × 5 box, which selects the text.
  clickAt(20, 27);
  ASSERT_EQ(page.TextSelected, kTrue);
  editor.press(at(20, 27));
  editor.move(at(30, 32));
  EXPECT_EQ(port.shown.size(), 4u);
  EXPECT_EQ(port.shown[Feedback::TextLine3].style, BorderStyle::Dotted);
  // Feedback coordinates run at 50 units a millimetre: the anchor at 10 mm moved by 10 mm gives 20
  // × 50 = 1000.
  EXPECT_FLOAT_EQ(port.shown[Feedback::TextLine0].x1, 20 * 50);  // anchor + 10 mm
  editor.release(at(30, 32));
  // The release alone moves nothing visible here; the move is checked after the following click.
  // Each point then shifts by the drag of (10, 5): X1 goes 10→20, Y3 25→30, X2 30→40, Y4 30→35,
  // and the box edges move the same way.
  editor.click();
  EXPECT_FLOAT_EQ(t.TextX1, 20);
  EXPECT_FLOAT_EQ(t.TextY3, 30);
  EXPECT_FLOAT_EQ(t.TextX2, 40);
  EXPECT_FLOAT_EQ(t.TextY4, 35);
  EXPECT_FLOAT_EQ(t.TextBoxRight, 40);
  EXPECT_FLOAT_EQ(t.TextBoxBottom, 30);
  EXPECT_EQ(doc.GraphModified, kTrue);
}

}  // namespace
}  // namespace lobirex::editing::testing
