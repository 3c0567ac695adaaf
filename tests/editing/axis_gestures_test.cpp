// SPDX-License-Identifier: GPL-3.0-or-later
// The axes: a new one placed, one moved with what it owns, a title and a scale label dragged.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "editing/page_modes.h"
#include "page_editor_fixture.h"

namespace lobirex::editing::testing {
namespace {

using core::kTrue;

TEST_F(PageEditorTest, HalfCircleIsPlacedWithThePressPointInTheMiddleOfItsBox) {
  // The half circle has centre (10, 10) and radius 40, so its box is 80 wide and 40 high above the
  // centre.
  const int a = addRoundAxis(core::AxisKind::HalfPolar, 10, 10, 40);
  axis(a).ScaleLabelCount = 1;
  axis(a).scaleLabels[1].ScaleLabelX = 10;
  axis(a).scaleLabels[1].ScaleLabelY = 5;
  armAxisPlacement(page, a);
  // A move before any press shows the placement outline at the pointer.
  editor.move(at(90, 70));
  ASSERT_EQ(port.shown.count(Feedback::shpRect), 1u);
  editor.press(at(100, 80, MouseButton::Right));
  // Pressing at (100, 80) puts the box's middle there: centre x = 100 and centre y = 80 - 40 / 2 =
  // 60. The label moves by the same (90, 50), from (10, 5) to (100, 55).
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

TEST_F(PageEditorTest, APlacementOutlineGoesWhenTheDocumentDropsThePlacement) {
  const int a = addRectAxis(20, 20, 100, 80);
  armAxisPlacement(page, a);
  editor.move(at(100, 100));
  ASSERT_EQ(port.shown.count(Feedback::shpRect), 1u);
  EXPECT_EQ(port.shown[Feedback::shpRect].style, BorderStyle::Solid);
  // Dropping the placement leaves the outline on screen until the next move, which erases it.
  clearSelection(page);  // a new graph
  editor.move(at(110, 100));
  EXPECT_TRUE(port.shown.empty());
}

// The outline of an axis being placed follows its kind: a circle round a full circle or a
// Smith chart, a box round a rectangular frame or a half circle.
TEST_F(PageEditorTest, APlacedAxisShowsTheOutlineOfItsKind) {
  const std::pair<core::AxisKind, Feedback> cases[] = {
      {core::AxisKind::Rect, Feedback::shpRect},
      {core::AxisKind::Polar, Feedback::shpEllip},
      {core::AxisKind::HalfPolar, Feedback::shpRect},
      {core::AxisKind::Smith, Feedback::shpEllip},
  };
  for (const auto& [kind, shape] : cases) {
    // The trace is named by the stored kind code.
    SCOPED_TRACE(core::stored(kind));
    const int a = kind == core::AxisKind::Rect ? addRectAxis(20, 20, 100, 80)
                                               : addRoundAxis(kind, 100, 100, 40);
    armAxisPlacement(page, a);
    editor.move(at(100, 100));
    EXPECT_EQ(port.shown.size(), 1u);
    EXPECT_EQ(port.shown.count(shape), 1u);
    // Clearing before the next kind keeps each case to one placement, and the move after it must
    // erase that outline.
    clearSelection(page);
    editor.move(at(110, 100));
    EXPECT_TRUE(port.shown.empty());
  }
}

// Gives the axis kind and a point on its outline where the press grabs it.
struct AxisMoveCase {
  core::AxisKind kind;
  // Rect (50, 70) is on the left edge of the 50..110 by 50..90 frame. Polar and half circle (110,
  // 70) is centre (80, 70) plus radius 30. Smith (80, 100) is the top of its circle.
  float grabX, grabY;  // a point on the outline
};

class AxisMove : public PageEditorTest, public ::testing::WithParamInterface<AxisMoveCase> {};

TEST_P(AxisMove, MovesTheAxisItsLabelsAndOwnedObjectsOnly) {
  const AxisMoveCase c = GetParam();
  const bool rect = c.kind == core::AxisKind::Rect;
  const int a = rect ? addRectAxis(50, 50, 60, 40) : addRoundAxis(c.kind, 80, 70, 30);
  // A second axis at 200 must not move, and nor must anything bound to it.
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

// Entry 0 is empty, so the stored code of Rect must map to entry 1 for the names to line up.
std::string axisKindName(const ::testing::TestParamInfo<AxisMoveCase>& info) {
  static const char* const kKinds[] = {"", "Rectangular", "PolarCircle", "HalfCircle",
                                       "SmithChart"};
  return kKinds[core::stored(info.param.kind)];
}

INSTANTIATE_TEST_SUITE_P(Kinds, AxisMove,
                         ::testing::Values(AxisMoveCase{core::AxisKind::Rect, 50, 70},
                                           AxisMoveCase{core::AxisKind::Polar, 110, 70},
                                           AxisMoveCase{core::AxisKind::HalfPolar, 110, 70},
                                           AxisMoveCase{core::AxisKind::Smith, 80, 100}),
                         axisKindName);

TEST_F(PageEditorTest, TitleDragMovesItsOffsetAndTheArrowDoesNotMove) {
  const int a = addRoundAxis(core::AxisKind::Polar, 100, 100, 40);
  // The title occupies 80..120 by 40..50 and the direction arrow 150..160 by the same height, so a
  // click at (100, 45) picks only the title.
  core::setHitRect(state.hits[a].MainTitleHitRect, 80, 40, 120, 50);
  core::setHitRect(state.hits[a].DirArrowHitRect, 150, 40, 160, 50);
  axis(a).PolarDirArrowShown = kTrue;
  clickAt(100, 45);
  ASSERT_EQ(page.PickedElement, 4);
  editor.press(at(100, 45));
  // While dragging, the title's box outline is dotted. The drag of (+5, -3) becomes the title
  // offset after the click.
  editor.move(at(105, 42));
  EXPECT_EQ(port.shown[Feedback::shpRect].style, BorderStyle::Dotted);
  editor.release(at(105, 42));
  editor.click();
  EXPECT_FLOAT_EQ(axis(a).MainTitleOffsetX, 5);
  EXPECT_FLOAT_EQ(axis(a).MainTitleOffsetY, -3);
  EXPECT_EQ(doc.GraphModified, kTrue);

  clickAt(155, 45);
  ASSERT_EQ(page.PickedElement, 7);
  // Pressing on the arrow starts neither a drag nor an element move.
  editor.press(at(155, 45));
  EXPECT_EQ(page.DragActive, 0);
  EXPECT_EQ(page.ElementMoveDrag, 0);
}

struct LabelCase {
  std::int16_t alignH, alignV;
  // The box starts at 20..30 by 40..44, so after the (10, 5) move it spans 30..40 by 45..49.
  float x, y;  // the reference point after moving the box by (10, 5); it starts at (24, 41)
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
  l.ScaleLabelX = 24;
  l.ScaleLabelY = 41;
  box.ScaleLabelBoxLeft = 20, box.ScaleLabelBoxRight = 30;
  box.ScaleLabelBoxBottom = 40, box.ScaleLabelBoxTop = 44;
  clickAt(25, 42);
  ASSERT_EQ(page.LabelSelected, kTrue);
  // Horizontal codes 0, 1 and 2 take the box's left, centre or right (30, 35, 40). Vertical codes
  // 0, 1 and 2 take its top, middle or bottom (49, 47, 45).
  drag(25, 42, 35, 47);
  EXPECT_FLOAT_EQ(box.ScaleLabelBoxLeft, 30);
  EXPECT_EQ(doc.GraphModified, kTrue);
  EXPECT_NEAR(l.ScaleLabelX, c.x, 1e-4);
  EXPECT_NEAR(l.ScaleLabelY, c.y, 1e-4);
}

// "LeftTop", "CenterMiddle", ...; a code outside 0..2 is named by the coordinate it keeps.
std::string alignmentName(const ::testing::TestParamInfo<LabelCase>& info) {
  static const char* const kH[] = {"Left", "Center", "Right"};
  static const char* const kV[] = {"Top", "Middle", "Bottom"};
  const int h = info.param.alignH;
  const int v = info.param.alignV;
  // For example, alignH 0 with alignV 3 is named "LeftKeptY".
  return std::string(h >= 0 && h <= 2 ? kH[h] : "KeptX") + (v >= 0 && v <= 2 ? kV[v] : "KeptY");
}

INSTANTIATE_TEST_SUITE_P(Alignments, LabelMove,
                         ::testing::Values(LabelCase{0, 0, 30, 49}, LabelCase{1, 1, 35, 47},
                                           LabelCase{2, 2, 40, 45},
                                           // A code outside 0..2 keeps its own coordinate
                                           // only: the other still follows the box.
                                           LabelCase{0, 3, 30, 41}, LabelCase{-1, 2, 24, 45}),
                         alignmentName);

TEST_F(PageEditorTest, LabelReleasedWithoutAMoveTakesItsBoxWidened) {
  const int a = addRectAxis(150, 20, 100, 80);
  axis(a).ScaleLabelCount = 2;
  for (int k = 1; k <= 2; ++k) {
    core::ScaleLabel& l = axis(a).scaleLabels[static_cast<std::size_t>(k)];
    core::ScaleLabelBox& box = state.hits[a].labelBox(k);
    l.ScaleLabelAlignH = static_cast<std::int16_t>(k == 1 ? 0 : 1);
    // Both boxes are 20..30 wide; label 1 is left-aligned at x 20 and label 2 centred at x 25.
    box.ScaleLabelBoxLeft = 20, box.ScaleLabelBoxRight = 30;
    box.ScaleLabelBoxBottom = 40.0f * static_cast<float>(k);
    box.ScaleLabelBoxTop = 40.0f * static_cast<float>(k) + 4;
    l.ScaleLabelX = k == 1 ? 20.0f : 25.0f;
  }
  for (int k = 1; k <= 2; ++k) {
    // The first click selects the label; the second presses and releases on it without moving.
    clickAt(25, 40.0f * k + 2);
    ASSERT_EQ(page.LabelIndex, k);
    clickAt(25, 40.0f * k + 2);  // press and release on the selected label, no move
  }
  const core::ScaleLabel& left = axis(a).scaleLabels[1];
  const core::ScaleLabel& centred = axis(a).scaleLabels[2];
  // A release without a move widens the box by 0.1 on each side, so left becomes 19.9 and top
  // 44.1. The left-aligned label follows the new left edge, while the centred label keeps 25
  // because the centre does not change.
  EXPECT_NEAR(state.hits[a].labelBox(1).ScaleLabelBoxLeft, 19.9f, 1e-5);
  EXPECT_NEAR(state.hits[a].labelBox(1).ScaleLabelBoxTop, 44.1f, 1e-5);
  EXPECT_NEAR(left.ScaleLabelX, 19.9f, 1e-5);
  EXPECT_NEAR(centred.ScaleLabelX, 25.0f, 1e-5);
}

}  // namespace
}  // namespace lobirex::editing::testing
