// SPDX-License-Identifier: GPL-3.0-or-later
// The click's pick pass on preset hit rectangles, its marks, the popups of a selection and
// the double click on an axis.
#include <gtest/gtest.h>

#include "page_editor_fixture.h"

namespace lobirex::editing::testing {
namespace {

using core::kTrue;

// PickTest adds helpers: picked() turns the last pick pass into one comparable string, and addText
// and addRect append an object at the next slot of its table.
class PickTest : public PageEditorTest {
 protected:
  // What the last pass selected, as "kind index".
  std::string picked() const {
    // The flags are tested in a fixed order and the first one set wins, so if several were set
    // only the first in this order is reported, with the index its selection field holds.
    if (page.TextSelected == kTrue) return "text " + std::to_string(page.SelectedText);
    if (page.RectSelected == kTrue) return "rect " + std::to_string(page.SelectedRect);
    if (page.EllipseSelected == kTrue) return "ellipse " + std::to_string(page.SelectedEllipse);
    if (page.LineSelected == kTrue) return "line " + std::to_string(page.SelectedLine);
    // Elements and labels are reported with their axis too, read from PickAxis and LabelAxis,
    // because a bare index does not say which axis it belongs to.
    if (page.ElementSelected == kTrue) {
      return "element " + std::to_string(page.PickedElement) + " of " +
             std::to_string(page.PickAxis);
    }
    if (page.LabelSelected == kTrue) {
      return "label " + std::to_string(page.LabelIndex) + " of " + std::to_string(page.LabelAxis);
    }
    if (page.AxisSelected == kTrue) return "axis " + std::to_string(page.PickAxis);
    return "nothing";
  }
  void addText(float x, float y, float w, float h) {
    // TextCount is raised before it is used as the slot, so the first text added lands in slot 1
    // and the count always equals the highest filled slot.
    core::TextObject& t = doc.texts[static_cast<std::size_t>(++doc.TextCount)];
    // The corners form a box that hangs down and to the right of (x, y): corners 1 and 4 lie on y,
    // 2 and 3 on y - h, and 2 and 4 on x + w. For example, addText(35, 50, 10, 5) covers 35..45 by
    // 45..50.
    t.TextX1 = x, t.TextY1 = y;
    t.TextX3 = x, t.TextY3 = y - h;
    t.TextX2 = x + w, t.TextY2 = y - h;
    t.TextX4 = x + w, t.TextY4 = y;
    t.TextString = "t";
  }
  void addRect(float x1, float y1, float x2, float y2) {
    // The corners are stored in the order given, and RectCount is raised first, as with texts, so
    // slots start at 1.
    doc.rects[static_cast<std::size_t>(++doc.RectCount)] = {x1, y1, x2, y2};
  }
};

TEST_F(PickTest, PriorityOrderAndLowestIndexWithinAKind) {
  const int a = addRectAxis(10, 10, 100, 80);
  // The main title's hit rect is 40..80 by 95..105, apart from every object, so a click at (60,
  // 100) can only hit the title, which is reported as element 4.
  core::setHitRect(state.hits[a].MainTitleHitRect, 40, 95, 80, 105);
  // Rect 1 (20..60) and rect 2 (30..70) overlap on 30..60. The text (35..45 by 45..50) and the
  // ellipse's box (30..50) lie inside that overlap, so one click can land on several objects.
  addRect(20, 20, 60, 60);
  addRect(30, 30, 70, 70);
  addText(35, 50, 10, 5);
  doc.EllipseCount = 1;
  doc.ellipses[1] = {30, 30, 50, 50};
  // This counts calls of the nothing-picked callback. Only the last case misses everything, so
  // exactly one call is expected over the six clicks.
  int nothing = 0;
  editor.setNothingPicked([&] { ++nothing; });
  const struct {
    float x, y;
    const char* expect;
  } cases[] = {
      {40, 48, "text 1"},          {32, 32, "rect 1"},    {65, 65, "rect 2"},
      {60, 100, "element 4 of 1"}, {10.5f, 50, "axis 1"}, {50, 80, "nothing"},
  };
  for (const auto& c : cases) {
    clickAt(c.x, c.y);
    // The click point is streamed after a failed check, so the failing case can be told apart.
    EXPECT_EQ(picked(), c.expect) << c.x << "," << c.y;
  }
  EXPECT_EQ(nothing, 1);
  // After the click that picks nothing, PickedElement is back at 0, so the title's element index
  // from an earlier case does not linger.
  EXPECT_EQ(page.PickedElement, 0);
}

TEST_F(PickTest, EllipseBoxCornerAndLineToleranceAndHiddenOwner) {
  addRectAxis(150, 10, 100, 80);
  // Hiding the owner axis shows that ellipses and lines are still picked when their axis is not
  // shown.
  axis(1).AxisShown = 0;  // objects are picked whatever their owner's visibility
  doc.EllipseCount = 1;
  // The ellipse's box spans 10..30 both ways. (10.05, 29.95) sits in the box's top-left corner,
  // well off the curve, and still picks the ellipse, so ellipses are hit by their box.
  doc.ellipses[1] = {10, 10, 30, 30};
  doc.ellipses[1].EllipseAxis = 1;
  doc.LineCount = 1;
  // The line is vertical at x = 50 from y 10 to 40. A click 1 mm to the side misses and one 0.9 mm
  // away hits, so a distance equal to the tolerance does not count.
  doc.lines[1].LineX1 = 50, doc.lines[1].LineY1 = 10;
  doc.lines[1].LineX2 = 50, doc.lines[1].LineY2 = 40;
  clickAt(10.05f, 29.95f);  // the box's corner, outside the curve
  EXPECT_EQ(picked(), "ellipse 1");
  clickAt(51, 20);  // exactly PickTolerance away
  EXPECT_EQ(picked(), "nothing");
  clickAt(50.9f, 20);
  EXPECT_EQ(picked(), "line 1");
}

TEST_F(PickTest, AxisBodyZonesByKind) {
  // Per the case comments, a half-polar axis is picked only on a strip just below its diameter and
  // on its arc band, not across its inside. The rect axis's inside away from its sides picks
  // nothing.
  addRectAxis(10, 10, 100, 80);
  addRoundAxis(core::AxisKind::HalfPolar, 200, 50, 40);
  const struct {
    float x, y;
    const char* expect;
  } cases[] = {
      {60, 50, "nothing"},     // inside the frame, away from the sides
      {60, 90.9f, "axis 1"},   // top strip
      {200, 49.1f, "axis 2"},  // below the diameter, within 1 mm
      {200, 45, "nothing"},    // below it, farther away (within the ring distance? no)
      {200, 90.5f, "axis 2"},  // the arc band
      {161, 48, "nothing"},    // the ring distance, but below the diameter strip
  };
  for (const auto& c : cases) {
    clickAt(c.x, c.y);
    EXPECT_EQ(picked(), c.expect) << c.x << "," << c.y;
  }
}

TEST_F(PickTest, AxisBodyBecomesCurrentWithItsStatusAndMark) {
  addRectAxis(10, 10, 50, 50);
  addRoundAxis(core::AxisKind::Polar, 200, 100, 40);
  // CurrentAxis starts at 11 so the change is visible. Menu items count from 0, so axis 11 is item
  // (10) and axis 2 is item (1), and the check must move from the first to the second.
  doc.CurrentAxis = 11;
  // x = 240.5 is 0.5 mm beyond the 40 mm radius from x = 200 at the centre's height, so it lies on
  // the ring of the second axis.
  clickAt(240.5f, 100);
  EXPECT_EQ(picked(), "axis 2");
  EXPECT_EQ(doc.CurrentAxis, 2);
  EXPECT_TRUE(state.menus.checked("mnuAxCurNo(1)"));
  EXPECT_FALSE(state.menus.checked("mnuAxCurNo(10)"));
  // The status line gives the axis number followed by the fixed hint text for a pick on an axis
  // body.
  EXPECT_EQ(port.status, "Axis 2（ドラッグで座標軸全体を移動）");
  // A dotted red circle of radius R + 1.2 mm: 41.2 mm at 50 units per mm.
  const std::vector<std::string> ellipses = port.marks.log(gdi::Op::Ellipse);
  // Exactly one ellipse is drawn as the mark; the next check looks for a value in its recorded
  // arguments.
  ASSERT_EQ(ellipses.size(), 1u);
  EXPECT_NE(ellipses[0].find("7940"), std::string::npos) << ellipses[0];
}

TEST_F(PickTest, SmithTitlesAreNeverPickedAndTheArrowOnlyOnPolarAxes) {
  addRoundAxis(core::AxisKind::Smith, 100, 100, 40);
  addRoundAxis(core::AxisKind::Polar, 250, 100, 30);
  // Axis 1 is the Smith axis, with title and arrow hit rects stacked at y 0..20, 30..50 and
  // 60..80. Axis 2 gets the same arrow rect, so the click at (10, 70) hits both arrows.
  core::setHitRect(state.hits[1].AmpTitleHitRect, 0, 0, 20, 20);
  core::setHitRect(state.hits[1].AngleTitleHitRect, 0, 30, 20, 50);
  core::setHitRect(state.hits[1].DirArrowHitRect, 0, 60, 20, 80);
  // The arrow is marked shown on the Smith axis too, so its arrow is passed over because of the
  // axis kind, not a hidden arrow, and only the Polar axis answers as element 7.
  axis(1).PolarDirArrowShown = kTrue;
  core::setHitRect(state.hits[2].DirArrowHitRect, 0, 60, 20, 80);
  axis(2).PolarDirArrowShown = kTrue;
  clickAt(10, 10);
  EXPECT_EQ(picked(), "nothing");
  clickAt(10, 40);
  EXPECT_EQ(picked(), "nothing");
  clickAt(10, 70);
  EXPECT_EQ(picked(), "element 7 of 2");
}

TEST_F(PickTest, GripsAndMarksOfARectangle) {
  addRectAxis(150, 10, 100, 80);
  addRect(10, 10, 30, 20);
  clickAt(20, 15);
  // The rect spans 10..30 by 10..20. Grip 3 sits at the corner (30, 20) and reaches 1 mm each way
  // (29..31, 19..21). The dotted outline starts 0.1 mm outside, at 9.9.
  EXPECT_FLOAT_EQ(page.Handle3MinX, 29);
  EXPECT_FLOAT_EQ(page.Handle3MaxY, 21);
  EXPECT_FLOAT_EQ(page.PickBoxMinX, 9.9f);
  const std::vector<std::string> boxes = port.marks.log(gdi::Op::Rectangle);
  EXPECT_EQ(boxes.size(), 5u);  // four grips and the dotted outline
  // The marks are drawn in at least one batch on the mark device.
  EXPECT_GE(port.markBatches, 1);
  // Menu visibility follows the kind picked: the fill setting is shown for a rectangle and text
  // editing is hidden.
  EXPECT_TRUE(state.menus.visible("mnuSetFill"));
  EXPECT_FALSE(state.menus.visible("mnuTextEdit"));
}

// ---- popups

TEST_F(PickTest, RightClickOnTheSelectionShowsItsPopupItems) {
  addRectAxis(150, 10, 100, 80);
  doc.LineCount = 2;
  doc.lines[1].LineX1 = 10, doc.lines[1].LineX2 = 50,
  doc.lines[1].LineY1 = doc.lines[1].LineY2 = 10;
  doc.lines[2] = doc.lines[1];
  doc.lines[2].LineY1 = doc.lines[2].LineY2 = 30;
  doc.lines[2].LineArrowKind = 1;
  // The text spans 10..30 by 55..60, so (15, 58) lands on it and on no line.
  addText(10, 60, 20, 5);
  const struct {
    float x, y;
    const char* items;
  } cases[] = {
      {30, 10, "mnuFigm: mnuFigDel mnuFigCopy mnuSetLine "},
      {30, 30, "mnuFigm: mnuFigDel mnuFigCopy mnuSetLine mnuSetArhead "},
      {15, 58, "mnuFigm: mnuFigDel mnuFigCopy mnuTextEdit mnuSetFont "},
  };
  for (const auto& c : cases) {
    // Each case left-clicks to select the object, clears earlier popups, then right-clicks on it.
    // The popup string names the menu and lists each shown item followed by a space.
    clickAt(c.x, c.y);
    port.popups.clear();
    clickAt(c.x, c.y, MouseButton::Right);
    ASSERT_EQ(port.popups.size(), 1u);
    EXPECT_EQ(port.popups[0], c.items);
  }
}

TEST_F(PickTest, DeleteEndsTheClickAndNoCommandPicksAgain) {
  addRectAxis(150, 10, 100, 80);
  addRect(10, 10, 30, 20);
  clickAt(20, 15);
  // A popup closed without a command leaves the rectangle selected.
  port.onPopup = [&](const std::string&) {};  // closed without a command
  clickAt(20, 15, MouseButton::Right);
  EXPECT_EQ(picked(), "rect 1");
  // This popup stands for a delete command: it removes the rectangle, drops the selection and
  // raises RectPopupDone.
  port.onPopup = [&](const std::string&) {
    --doc.RectCount;
    page.RectSelected = 0;
    page.RectPopupDone = kTrue;
  };
  const int before = port.redraws;
  clickAt(20, 15, MouseButton::Right);
  // With the done flag raised, the right click ends with no further redraw. The flag is then
  // cleared, so it cannot affect the next popup.
  EXPECT_EQ(port.redraws, before);
  EXPECT_EQ(page.RectPopupDone, 0);
  EXPECT_EQ(picked(), "nothing");
}

TEST_F(PickTest, LegendOpensAtOnceAndTheDisplayPopupShowsAllTitles) {
  const int a = addRectAxis(150, 10, 100, 80);
  axis(a).LegendShown = kTrue;
  core::setHitRect(state.hits[a].LegendHitRect, 10, 10, 40, 30);
  clickAt(20, 20);
  // The legend's hit rect is picked as element 6.
  ASSERT_EQ(picked(), "element 6 of 1");
  clickAt(20, 20, MouseButton::Right);
  // A right click on the legend calls mnuExplNo(0) directly instead of showing a popup, and the
  // element selection is dropped.
  EXPECT_EQ(port.calls, std::vector<std::string>{"mnuExplNo(0)"});
  EXPECT_TRUE(port.popups.empty());
  EXPECT_EQ(page.ElementSelected, 0);
  // Nothing selected: the display menu with its popup-only item, hidden again after.
  clickAt(100, 150, MouseButton::Right);
  ASSERT_EQ(port.popups.size(), 1u);
  EXPECT_NE(port.popups[0].find("mnuAtitlDisp"), std::string::npos);
  EXPECT_FALSE(state.menus.visible("mnuAtitlDisp"));
}

TEST_F(PickTest, RightClickOffTheSelectionOnlyMovesIt) {
  addRectAxis(150, 10, 100, 80);
  addRect(10, 10, 30, 20);
  addRect(50, 10, 70, 20);
  clickAt(20, 15);
  // A right click on an object other than the selection selects that object and shows no popup.
  clickAt(60, 15, MouseButton::Right);
  EXPECT_TRUE(port.popups.empty());
  EXPECT_EQ(picked(), "rect 2");
}

TEST_F(PickTest, PopupOnAStaleSelectionActsOnNothing) {
  addRectAxis(150, 10, 100, 80);
  addRect(10, 10, 30, 20);
  clickAt(20, 15);
  // The selected index now points past RectCount, so the right click on the old spot shows no
  // popup.
  doc.RectCount = 0;  // gone behind the selection's back
  clickAt(20, 15, MouseButton::Right);
  EXPECT_TRUE(port.popups.empty());
}

// ---- double click

TEST_F(PickTest, DoubleClickOpensTheSettingsOfTheAxisUnderIt) {
  addRectAxis(10, 10, 100, 80);
  addRoundAxis(core::AxisKind::HalfPolar, 200, 50, 40);
  const struct {
    float x, y;
    const char* call;  // empty: nothing opens
  } cases[] = {
      {60, 50, "mnuAxisNo(0)"},
      {200, 60, "mnuAxisNo(1)"},
      {200, 45, ""},  // below the half circle's diameter
  };
  for (const auto& c : cases) {
    // Each case clears the calls first, then clicks, double-clicks and releases in the order the
    // window delivers them, so only that case's first call is checked.
    port.calls.clear();
    clickAt(c.x, c.y);
    editor.doubleClick();
    editor.release(at(c.x, c.y));
    EXPECT_EQ(port.calls.empty() ? "" : port.calls[0], std::string(c.call)) << c.x;
  }
}

TEST_F(PickTest, DoubleClickOnASelectedObjectDoesNothing) {
  addRectAxis(10, 10, 100, 80);
  // The rectangle, already selected by the click, takes the double click, and no call is made at
  // all.
  addRect(20, 20, 40, 40);
  clickAt(30, 30);
  editor.doubleClick();
  EXPECT_TRUE(port.calls.empty());
}

}  // namespace
}  // namespace lobirex::editing::testing
