// SPDX-License-Identifier: GPL-3.0-or-later
// Pastes of a copied object, the Ctrl-press duplicate, and their refusal at a full table.
#include <gtest/gtest.h>

#include "editing/page_modes.h"
#include "page_editor_fixture.h"

namespace lobirex::editing::testing {
namespace {

using core::kTrue;

// A Ctrl press on the selected object of a full table duplicates nothing: the kind's
// message, the object no longer selected, and no drag from that press.
TEST_F(PageEditorTest, DuplicateRefusedAtOneHundredObjectsOfEachKind) {
  // Pointers to members let one loop drive every kind: the count in Document, the selection flag
  // and index in PageState, and the message that kind must show.
  struct Case {
    const char* kind;
    std::int16_t core::Document::*count;
    std::int16_t PageState::*selected;
    std::int16_t PageState::*index;
    const char* message;
  };
  const Case cases[] = {
      {"text", &core::Document::TextCount, &PageState::TextSelected, &PageState::SelectedText,
       "ﾃｷｽﾄｺﾋﾟｰｴﾗｰ|ﾃｷｽﾄ総数は、100個までです。"},
      {"rectangle", &core::Document::RectCount, &PageState::RectSelected, &PageState::SelectedRect,
       "長方形ｺﾋﾟｰｴﾗｰ|長方形総数は、100個までです。"},
      {"ellipse", &core::Document::EllipseCount, &PageState::EllipseSelected,
       &PageState::SelectedEllipse, "楕円ｺﾋﾟｰｴﾗｰ|楕円総数は、100個までです。"},
      {"line", &core::Document::LineCount, &PageState::LineSelected, &PageState::SelectedLine,
       "ﾗｲﾝｺﾋﾟｰｴﾗｰ|ﾗｲﾝ総数は、100本までです。"},
  };
  addRectAxis(150, 20, 100, 80);
  // One object of each kind over (10..50, 10..40), the line along its diagonal.
  core::TextObject& t = doc.texts[1];
  // The text's corners cover the same 10..50 by 10..40 area as the rect, ellipse and diagonal
  // line, so the press at (30, 25) lands on the object of each kind.
  t.TextX1 = 10, t.TextY1 = 40, t.TextX2 = 50, t.TextY2 = 10, t.TextX3 = 10, t.TextY3 = 10;
  t.TextX4 = 50, t.TextY4 = 40, t.TextBoxRight = 50, t.TextBoxBottom = 10;
  doc.rects[1] = {10, 10, 50, 40};
  doc.ellipses[1] = {10, 10, 50, 40};
  doc.lines[1].LineX1 = 10, doc.lines[1].LineY1 = 10, doc.lines[1].LineX2 = 50;
  doc.lines[1].LineY2 = 40;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    // All counts are zeroed and only the kind under test is filled to 100, so the refusal must
    // come from that kind's own limit. GraphModified is cleared so any change would show.
    doc.TextCount = doc.RectCount = doc.EllipseCount = doc.LineCount = 0;
    doc.*c.count = 100;
    doc.GraphModified = 0;
    port.messages.clear();
    page.*c.selected = kTrue;
    page.*c.index = 1;
    // The last argument marks the press as Ctrl-held, the duplicate gesture, on the selected
    // object.
    editor.press(at(30, 25, MouseButton::Left, true));
    EXPECT_EQ(port.messages, std::vector<std::string>{c.message});
    EXPECT_EQ(doc.*c.count, 100);
    EXPECT_EQ(page.*c.selected, 0);
    EXPECT_EQ(page.DragActive, 0);
    EXPECT_EQ(page.TextMoveDrag | page.RectMoveDrag | page.EllipseMoveDrag | page.LineMoveDrag |
                  page.RectCornerDrag | page.EllipseCornerDrag | page.LineEndDrag,
              0);
    // The move, release and click after the refused press must drag nothing: every object's first
    // x stays at 10 and GraphModified stays 0.
    editor.move(at(60, 60));
    editor.release(at(60, 60));
    editor.click();
    EXPECT_FLOAT_EQ(doc.rects[1].RectX1, 10);  // nothing was moved
    EXPECT_FLOAT_EQ(doc.lines[1].LineX1, 10);
    EXPECT_FLOAT_EQ(doc.texts[1].TextX1, 10);
    EXPECT_EQ(doc.GraphModified, 0);
  }
}

TEST_F(PageEditorTest, PasteRefusedAtOneHundredTextsOnEveryPress) {
  addRectAxis(20, 20, 100, 80);
  doc.TextCount = 100;
  page.copiedText.ClipTextString = "abc";
  armPaste(page, DrawMode::Text);
  // Two presses give two messages, so the refusal repeats on each press while paste mode stays
  // armed.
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
  // The copy spans 10..30 by 10..20 (20 wide, 10 high). Pasted at the press point (50, 60), it
  // runs 50..70 by 60..70, keeping its size and 0.7 line width, and it is owned by axis 1.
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
  // endModesForDrawing runs before armDrawing, so the armed paste is dropped and the drag adds a
  // line but no rectangle.
  endModesForDrawing(page, DrawMode::Line);
  armDrawing(page, DrawMode::Line, 0);
  drag(30, 30, 60, 40);
  EXPECT_EQ(doc.RectCount, 0);
  EXPECT_EQ(doc.LineCount, 1);
}

TEST_F(PageEditorTest, AnUnfilledCopyIsNeverPasted) {
  addRectAxis(20, 20, 100, 80);
  // Paste mode is set with no copied text filled in, so the press adds no text and leaves paste
  // mode.
  page.PasteMode = kTrue;
  page.TextPlaceMode = kTrue;
  editor.press(at(50, 50));
  EXPECT_EQ(doc.TextCount, 0);
  EXPECT_EQ(page.PasteMode, 0);
}

}  // namespace
}  // namespace lobirex::editing::testing
