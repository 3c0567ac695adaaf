// SPDX-License-Identifier: GPL-3.0-or-later
// Pastes of a copied object and their refusal at a full table.
#include <gtest/gtest.h>

#include "editing/page_modes.h"
#include "page_editor_fixture.h"

namespace lobirex::editing::testing {
namespace {

using core::kTrue;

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

}  // namespace
}  // namespace lobirex::editing::testing
