// SPDX-License-Identifier: GPL-3.0-or-later
// Scenarios of the page editor: an event script in, the tables and the port's calls out.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "editing/page_modes.h"
#include "page_editor_fixture.h"

namespace lobirex::editing::testing {
namespace {

using core::kTrue;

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
  armDrawing(page, c.mode, 1);
  const float x2 = c.moved ? 90.0f : 40.0f;
  const float y2 = c.moved ? 30.0f : 60.0f;
  editor.press(at(40, 60));
  if (c.moved) editor.move(at(x2, y2));
  editor.release(at(x2, y2));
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
  EXPECT_TRUE(port.shown.empty());
  // The mode is spent: a second drag draws nothing.
  drag(40, 60, 80, 70);
  EXPECT_EQ(doc.LineCount + doc.RectCount + doc.EllipseCount, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, DrawEachKind,
    ::testing::Values(DrawCase{DrawMode::Line, true}, DrawCase{DrawMode::Line, false},
                      DrawCase{DrawMode::Rect, true}, DrawCase{DrawMode::Rect, false},
                      DrawCase{DrawMode::Ellipse, true}, DrawCase{DrawMode::Ellipse, false}));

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

TEST_F(PageEditorTest, MovesWithoutADragShowNothing) {
  addRectAxis(20, 20, 100, 80);
  editor.move(at(50, 50));
  EXPECT_TRUE(port.shown.empty());
  EXPECT_EQ(port.redraws, 0);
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

TEST_F(PageEditorTest, PasteRefusedAtOneHundredTextsOnEveryPress) {
  addRectAxis(20, 20, 100, 80);
  doc.TextCount = 100;
  page.copiedText.ClipTextString = "abc";
  armPaste(page, DrawMode::Text);
  for (int k = 0; k < 2; ++k) {
    editor.press(at(50, 50));
    editor.release(at(50, 50));
  }
  ASSERT_EQ(port.messages.size(), 2u);
  EXPECT_EQ(port.messages[0], "ﾃｷｽﾄｺﾋﾟｰｴﾗｰ|ﾃｷｽﾄ総数は、各軸で100個までです。");
  EXPECT_EQ(doc.TextCount, 100);
  EXPECT_EQ(page.PasteMode, kTrue);
  // Another button leaves paste mode without pasting.
  editor.press(at(50, 50, MouseButton::Right));
  EXPECT_EQ(page.PasteMode, 0);
  EXPECT_EQ(port.messages.size(), 2u);
}

TEST_F(PageEditorTest, PasteKeepsTheCopysShapeAtThePressPoint) {
  addRectAxis(20, 20, 100, 80);
  page.copiedRect = {10, 10, 30, 20, 0.7f, 0x00FF00, core::kTrue, 0x0000FF};
  armPaste(page, DrawMode::Rect);
  editor.press(at(50, 60));
  ASSERT_EQ(doc.RectCount, 1);
  const core::RectObject& r = doc.rects[1];
  EXPECT_FLOAT_EQ(r.RectX1, 50);
  EXPECT_FLOAT_EQ(r.RectX2, 70);
  EXPECT_FLOAT_EQ(r.RectY2, 70);
  EXPECT_FLOAT_EQ(r.RectLineWidth, 0.7f);
  EXPECT_EQ(r.RectAxis, 1);
  EXPECT_EQ(page.PasteMode, 0);
  EXPECT_EQ(doc.GraphModified, kTrue);
}

TEST_F(PageEditorTest, DrawingCommandAfterACopyDrawsInsteadOfPasting) {
  addRectAxis(20, 20, 100, 80);
  page.copiedRect = {10, 10, 30, 20, 0.7f, 0x00FF00, core::kTrue, 0x0000FF};
  armPaste(page, DrawMode::Rect);
  endModesForDrawing(page, DrawMode::Line);
  armDrawing(page, DrawMode::Line, 0);
  drag(30, 30, 60, 40);
  EXPECT_EQ(doc.RectCount, 0);
  EXPECT_EQ(doc.LineCount, 1);
}

TEST_F(PageEditorTest, AnUnfilledCopyIsNeverPasted) {
  addRectAxis(20, 20, 100, 80);
  page.PasteMode = kTrue;
  page.TextPlaceMode = kTrue;
  editor.press(at(50, 50));
  EXPECT_EQ(doc.TextCount, 0);
  EXPECT_EQ(page.PasteMode, 0);
}

TEST_F(PageEditorTest, HalfCircleIsPlacedWithThePressPointInTheMiddleOfItsBox) {
  const int a = addRoundAxis(3, 10, 10, 40);
  axis(a).ScaleLabelCount = 1;
  axis(a).scaleLabels[1].ScaleLabelX = 10;
  axis(a).scaleLabels[1].ScaleLabelY = 5;
  armAxisPlacement(page, a);
  editor.move(at(90, 70));
  ASSERT_EQ(port.shown.count(Feedback::shpRect), 1u);
  editor.press(at(100, 80, MouseButton::Right));
  EXPECT_FLOAT_EQ(axis(a).PolarCenterX, 100);
  EXPECT_FLOAT_EQ(axis(a).PolarCenterY, 60);
  EXPECT_FLOAT_EQ(axis(a).scaleLabels[1].ScaleLabelX, 100);
  EXPECT_FLOAT_EQ(axis(a).scaleLabels[1].ScaleLabelY, 55);
  EXPECT_EQ(doc.GraphModified, kTrue);
  EXPECT_TRUE(port.shown.empty());
  editor.release(at(100, 80, MouseButton::Right));
  editor.click();
  // A right press places the axis; its click then takes the popup path.
  ASSERT_EQ(port.popups.size(), 1u);
  EXPECT_EQ(port.popups[0].rfind("mnuDisplay:", 0), 0u);
}

struct AxisMoveCase {
  const char* name;
  core::AxisKind kind;
  float grabX, grabY;  // a point on the outline
};

void PrintTo(const AxisMoveCase& c, std::ostream* os) {
  *os << c.name;
}

class AxisMove : public PageEditorTest, public ::testing::WithParamInterface<AxisMoveCase> {};

TEST_P(AxisMove, MovesTheAxisItsLabelsAndOwnedObjectsOnly) {
  const AxisMoveCase c = GetParam();
  const bool rect = c.kind == core::AxisKind::Rect;
  const int a = rect ? addRectAxis(50, 50, 60, 40) : addRoundAxis(core::stored(c.kind), 80, 70, 30);
  addRectAxis(200, 20, 50, 50);
  axis(a).ScaleLabelCount = 1;
  axis(a).scaleLabels[1].ScaleLabelX = 60;
  doc.LineCount = 2;
  doc.lines[1].LineAxis = 1;
  doc.lines[2].LineAxis = 2;
  doc.TextCount = 1;
  doc.texts[1].TextAxis = 1;
  doc.texts[1].TextBoxRight = 30;
  clickAt(c.grabX, c.grabY);
  ASSERT_EQ(page.AxisSelected, kTrue);
  drag(c.grabX, c.grabY, c.grabX + 5, c.grabY - 3);
  if (rect) {
    EXPECT_FLOAT_EQ(axis(a).RectFrameLeft, 55);
    EXPECT_FLOAT_EQ(axis(a).RectFrameBottom, 47);
  } else {
    EXPECT_FLOAT_EQ(axis(a).PolarCenterX, 85);
    EXPECT_FLOAT_EQ(axis(a).PolarCenterY, 67);
  }
  EXPECT_FLOAT_EQ(axis(a).scaleLabels[1].ScaleLabelX, 65);
  EXPECT_FLOAT_EQ(doc.lines[1].LineX2, 5);
  EXPECT_FLOAT_EQ(doc.lines[1].LineY1, -3);
  EXPECT_FLOAT_EQ(doc.lines[2].LineX2, 0);
  EXPECT_FLOAT_EQ(doc.texts[1].TextBoxRight, 35);
  EXPECT_EQ(axis(2).RectFrameLeft, 200);
  EXPECT_EQ(doc.GraphModified, kTrue);
}

INSTANTIATE_TEST_SUITE_P(Kinds, AxisMove,
                         ::testing::Values(AxisMoveCase{"Rect", core::AxisKind::Rect, 50, 70},
                                           AxisMoveCase{"Polar", core::AxisKind::Polar, 110, 70},
                                           AxisMoveCase{"HalfPolar", core::AxisKind::HalfPolar, 110,
                                                        70},
                                           AxisMoveCase{"Smith", core::AxisKind::Smith, 80, 100}),
                         [](const ::testing::TestParamInfo<AxisMoveCase>& info) {
                           return std::string(info.param.name);
                         });

struct LabelCase {
  std::int16_t alignH, alignV;
  float x, y;  // the reference point after moving the box by (10, 5)
};

class LabelMove : public PageEditorTest, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(LabelMove, TheReferencePointFollowsTheBoxByAlignment) {
  const LabelCase c = GetParam();
  const int a = addRectAxis(150, 20, 100, 80);
  core::ScaleLabel& l = axis(a).scaleLabels[1];
  core::ScaleLabelBox& box = state.hits[a].labelBox(1);
  axis(a).ScaleLabelCount = 1;
  l.ScaleLabelAlignH = c.alignH;
  l.ScaleLabelAlignV = c.alignV;
  box.ScaleLabelBoxLeft = 20, box.ScaleLabelBoxRight = 30;
  box.ScaleLabelBoxBottom = 40, box.ScaleLabelBoxTop = 44;
  clickAt(25, 42);
  ASSERT_EQ(page.LabelSelected, kTrue);
  drag(25, 42, 35, 47);
  EXPECT_FLOAT_EQ(box.ScaleLabelBoxLeft, 30);
  EXPECT_EQ(doc.GraphModified, kTrue);
  EXPECT_NEAR(l.ScaleLabelX, c.x, 1e-4);
  EXPECT_NEAR(l.ScaleLabelY, c.y, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Alignments, LabelMove,
                         ::testing::Values(LabelCase{0, 0, 30, 49}, LabelCase{1, 1, 35, 47},
                                           LabelCase{2, 2, 40, 45}));

TEST_F(PageEditorTest, LabelReleasedWithoutAMoveTakesItsBoxWidened) {
  const int a = addRectAxis(150, 20, 100, 80);
  axis(a).ScaleLabelCount = 2;
  for (int k = 1; k <= 2; ++k) {
    core::ScaleLabel& l = axis(a).scaleLabels[static_cast<std::size_t>(k)];
    core::ScaleLabelBox& box = state.hits[a].labelBox(k);
    l.ScaleLabelAlignH = static_cast<std::int16_t>(k == 1 ? 0 : 1);
    box.ScaleLabelBoxLeft = 20, box.ScaleLabelBoxRight = 30;
    box.ScaleLabelBoxBottom = 40.0f * static_cast<float>(k);
    box.ScaleLabelBoxTop = 40.0f * static_cast<float>(k) + 4;
    l.ScaleLabelX = k == 1 ? 20.0f : 25.0f;
  }
  for (int k = 1; k <= 2; ++k) {
    clickAt(25, 40.0f * k + 2);
    ASSERT_EQ(page.LabelIndex, k);
    clickAt(25, 40.0f * k + 2);  // press and release on the selected label, no move
  }
  const core::ScaleLabel& left = axis(a).scaleLabels[1];
  const core::ScaleLabel& centred = axis(a).scaleLabels[2];
  EXPECT_NEAR(state.hits[a].labelBox(1).ScaleLabelBoxLeft, 19.9f, 1e-5);
  EXPECT_NEAR(state.hits[a].labelBox(1).ScaleLabelBoxTop, 44.1f, 1e-5);
  EXPECT_NEAR(left.ScaleLabelX, 19.9f, 1e-5);
  EXPECT_NEAR(centred.ScaleLabelX, 25.0f, 1e-5);
}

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
  EXPECT_FLOAT_EQ(t.TextX1, 49.9f);
  EXPECT_FLOAT_EQ(t.TextY1, 60.1f);
  EXPECT_EQ(t.TextDirection, 90);
  EXPECT_NEAR(t.TextX4, t.TextX1, 1e-4);  // corner 4 straight above the anchor
  EXPECT_GT(t.TextY4, t.TextY1);
  EXPECT_GT(t.TextX3, t.TextX1);  // corner 3 to its right
  EXPECT_EQ(doc.GraphModified, kTrue);
  EXPECT_EQ(page.TextPlaceMode, 0);
}

TEST_F(PageEditorTest, ATextOfSeveralLinesMeasuresItsWidestLineAndAllLines) {
  addRectAxis(150, 20, 100, 80);
  armDrawing(page, DrawMode::Text);
  doc.DefaultFontSize = 2.0f;
  TextInpValues answer;
  answer.rtxTextInp = "AB\r\nCDEF";
  port.answers = {answer, answer};
  clickAt(50, 60);
  armDrawing(page, DrawMode::Text);
  answer.rtxTextInp = "CDEF";
  port.answers = {answer};
  clickAt(50, 60);
  ASSERT_EQ(doc.TextCount, 2);
  const core::TextObject& two = doc.texts[1];
  const core::TextObject& one = doc.texts[2];
  EXPECT_FLOAT_EQ(two.TextBoxRight, one.TextBoxRight);  // the widest line, with the margin
  EXPECT_NEAR(two.TextY1 - two.TextBoxBottom, 2 * (one.TextY1 - one.TextBoxBottom), 1e-4);
}

TEST_F(PageEditorTest, CancelledTextDialogCreatesNothingAndEndsTheMode) {
  addRectAxis(150, 20, 100, 80);
  armDrawing(page, DrawMode::Text);
  port.answers.push_back(std::nullopt);
  const int before = port.redraws;
  clickAt(50, 60);
  EXPECT_EQ(doc.TextCount, 0);
  EXPECT_EQ(port.redraws, before);
  EXPECT_EQ(doc.GraphModified, 0);
  EXPECT_EQ(page.TextPlaceMode, 0);
}

TEST_F(PageEditorTest, APlacementOutlineGoesWhenTheDocumentDropsThePlacement) {
  const int a = addRectAxis(20, 20, 100, 80);
  armAxisPlacement(page, a);
  editor.move(at(100, 100));
  ASSERT_EQ(port.shown.count(Feedback::shpRect), 1u);
  EXPECT_EQ(port.shown[Feedback::shpRect].style, BorderStyle::Solid);
  clearSelection(page);  // a new graph
  editor.move(at(110, 100));
  EXPECT_TRUE(port.shown.empty());
}

TEST_F(PageEditorTest, TextMoveShowsItsTurnedBoxAndMovesAllFivePoints) {
  addRectAxis(150, 20, 100, 80);
  doc.TextCount = 1;
  core::TextObject& t = doc.texts[1];
  t.TextString = "t";
  t.TextX1 = 10, t.TextY1 = 30, t.TextX3 = 10, t.TextY3 = 25;  // a 20 x 5 box
  t.TextX2 = 30, t.TextY2 = 25, t.TextX4 = 30, t.TextY4 = 30;
  t.TextBoxRight = 30, t.TextBoxBottom = 25;
  clickAt(20, 27);
  ASSERT_EQ(page.TextSelected, kTrue);
  editor.press(at(20, 27));
  editor.move(at(30, 32));
  EXPECT_EQ(port.shown.size(), 4u);
  EXPECT_EQ(port.shown[Feedback::TextLine3].style, BorderStyle::Dotted);
  EXPECT_FLOAT_EQ(port.shown[Feedback::TextLine0].x1, 20 * 50);  // anchor + 10 mm
  editor.release(at(30, 32));
  editor.click();
  EXPECT_FLOAT_EQ(t.TextX1, 20);
  EXPECT_FLOAT_EQ(t.TextY3, 30);
  EXPECT_FLOAT_EQ(t.TextX2, 40);
  EXPECT_FLOAT_EQ(t.TextY4, 35);
  EXPECT_FLOAT_EQ(t.TextBoxRight, 40);
  EXPECT_FLOAT_EQ(t.TextBoxBottom, 30);
  EXPECT_EQ(doc.GraphModified, kTrue);
}

TEST_F(PageEditorTest, TitleDragMovesItsOffsetAndTheArrowDoesNotMove) {
  const int a = addRoundAxis(2, 100, 100, 40);
  core::setHitRect(state.hits[a].MainTitleHitRect, 80, 40, 120, 50);
  core::setHitRect(state.hits[a].DirArrowHitRect, 150, 40, 160, 50);
  axis(a).PolarDirArrowShown = kTrue;
  clickAt(100, 45);
  ASSERT_EQ(page.PickedElement, 4);
  editor.press(at(100, 45));
  editor.move(at(105, 42));
  EXPECT_EQ(port.shown[Feedback::shpRect].style, BorderStyle::Dotted);
  editor.release(at(105, 42));
  editor.click();
  EXPECT_FLOAT_EQ(axis(a).MainTitleOffsetX, 5);
  EXPECT_FLOAT_EQ(axis(a).MainTitleOffsetY, -3);
  EXPECT_EQ(doc.GraphModified, kTrue);

  clickAt(155, 45);
  ASSERT_EQ(page.PickedElement, 7);
  editor.press(at(155, 45));
  EXPECT_EQ(page.DragActive, 0);
  EXPECT_EQ(page.ElementMoveDrag, 0);
}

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
