// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commands/draw_commands.h"

#include <gtest/gtest.h>

#include "command_doubles.h"

namespace lobirex::app {
namespace {

using testing::CommandsFixture;

// Each row holds a drawing command, a pointer to the PageState flag it arms, its arrow kind (the
// three line commands share LineDrawMode), the title of its refusal box, and its status prompt.
struct DrawRow {
  const char* command;
  std::int16_t editing::PageState::*mode;
  int arrowKind;  // -1: not a line
  const char* title;
  const char* prompt;
};

const DrawRow kRows[] = {
    {"mnuDline", &editing::PageState::LineDrawMode, 0, "ﾗｲﾝ描画ｴﾗｰ",
     "　直線(矢印なし)の始点をクリックし終点までドラッグして下さい（矢印はつきません）"},
    {"mnuDsarrow", &editing::PageState::LineDrawMode, 1, "ﾗｲﾝ描画ｴﾗｰ",
     "　直線(片矢印)の始点をクリックし終点までドラッグして下さい（終点に矢印がつきます）"},
    {"mnuDwarrow", &editing::PageState::LineDrawMode, 2, "ﾗｲﾝ描画ｴﾗｰ",
     "　直線(両矢印)の始点をクリックし終点までドラッグして下さい（始点と終点の両方に矢印がつきま"
     "す）"},
    {"mnuDrect", &editing::PageState::RectDrawMode, -1, "長方形描画エラー",
     "　長方形の始点をクリックし終点までドラッグして下さい"},
    {"mnuDellip", &editing::PageState::EllipseDrawMode, -1, "楕円描画エラー",
     "　楕円の始点をクリックし終点までドラッグして下さい"},
    {"mnuDtext", &editing::PageState::TextPlaceMode, -1, "ﾃｷｽﾄ描画ｴﾗｰ",
     "　文字列を囲む長方形の左上点をクリックして下さい"},
};

// An armed flag holds kTrue (-1), so negating the sum counts the armed modes. One armed mode gives
// -(-1) = 1.
int armedModes(const editing::PageState& p) {
  return -(p.LineDrawMode + p.RectDrawMode + p.EllipseDrawMode + p.TextPlaceMode);
}

TEST(DrawCommands, EachDrawCommandArmsOneModeWithItsPrompt) {
  for (const DrawRow& row : kRows) {
    SCOPED_TRACE(row.command);
    CommandsFixture f;
    f.openGraph({core::AxisKind::Rect});
    // An earlier command's mode and a selection give way.
    f.run("mnuDellip");
    // The ellipse mode armed just above, a rectangle selection and a line-end drag are all in
    // place before the row's command runs.
    f.page().RectSelected = core::kTrue;
    f.page().LineEndDrag = core::kTrue;
    f.run(row.command);
    EXPECT_EQ(f.page().*row.mode, core::kTrue);
    // Only the row's own mode is armed and the rectangle selection is cleared. Line rows also set
    // the arrow kind and end the line-end drag.
    EXPECT_EQ(armedModes(f.page()), 1);
    EXPECT_EQ(f.page().RectSelected, 0);
    if (row.arrowKind >= 0) {
      EXPECT_EQ(f.page().NewLineArrowKind, row.arrowKind);
      EXPECT_EQ(f.page().LineEndDrag, 0);
    }
    EXPECT_EQ(f.h.window.status, row.prompt);
    // The prompt goes only to the window status. PageStatusText stays empty and no box is shown.
    EXPECT_TRUE(f.h.state.PageStatusText.empty());
    EXPECT_TRUE(f.h.messages.shown().empty());
  }
}

TEST(DrawCommands, ToolbarButtonsRunTheDrawCommands) {
  CommandsFixture f;
  f.openGraph({core::AxisKind::Rect});
  // The toolbar button names reach the same commands: tblDwarrow arms a line with arrow kind 2,
  // and tblDtext then replaces it with text mode.
  f.h.controller->toolbarClicked("tblDwarrow");
  EXPECT_EQ(f.page().LineDrawMode, core::kTrue);
  EXPECT_EQ(f.page().NewLineArrowKind, 2);
  f.h.controller->toolbarClicked("tblDtext");
  EXPECT_EQ(f.page().TextPlaceMode, core::kTrue);
  EXPECT_EQ(armedModes(f.page()), 1);
}

TEST(DrawCommands, AFullTableRefusesItsKindOnlyWhateverAxesOwnTheObjects) {
  CommandsFixture f;
  f.openGraph({core::AxisKind::Rect, core::AxisKind::Polar});
  // One hundred lines in total refuse every line command with one box titled for that row. The
  // rectangle, ellipse and text commands still arm, because only their own kind is full.
  f.doc().LineCount = 100;  // spread over both axes
  for (const DrawRow& row : kRows) {
    f.h.messages.clear();
    // Modes are cleared before each row, so an earlier row's armed mode does not count.
    f.page().clearDrawModes();
    f.run(row.command);
    const bool line = row.arrowKind >= 0;
    SCOPED_TRACE(row.command);
    EXPECT_EQ(f.page().*row.mode, line ? 0 : core::kTrue);
    ASSERT_EQ(f.h.messages.shown().size(), line ? 1u : 0u);
    if (line) {
      EXPECT_EQ(f.h.messages.shown()[0].text, "ﾗｲﾝ総数は各座標軸で100本までです。");
      EXPECT_EQ(f.h.messages.shown()[0].title, row.title);
    }
  }
  // At 100 texts, the text command is refused in the same way.
  f.doc().TextCount = 100;
  f.h.messages.clear();
  f.run("mnuDtext");
  EXPECT_EQ(f.h.messages.shown().at(0).text, "ﾃｷｽﾄ総数は各座標軸で100個までです。");
}

// Three rectangles 1, 2, 3 (told apart by width) on one axis.
void threeRects(CommandsFixture& f) {
  // Three rectangles on axis 1 are told apart by line width 1, 2 and 3, with RectX1 at 10 times
  // the index.
  f.openGraph({core::AxisKind::Rect});
  f.doc().RectCount = 3;
  for (int i = 1; i <= 3; ++i) {
    core::RectObject& r = f.doc().rects[static_cast<std::size_t>(i)];
    r.RectLineWidth = static_cast<float>(i);
    r.RectX1 = 10.0f * static_cast<float>(i);
    r.RectAxis = 1;
  }
}

TEST(DrawCommands, DeleteAndCopyTakeTheSelectedObject) {
  CommandsFixture f;
  threeRects(f);
  f.page().RectSelected = core::kTrue;
  f.page().SelectedRect = 2;
  // Copying rectangle 2 puts its X1 of 20 and width of 2 into copiedRect. It arms paste with the
  // rectangle mode, drops the selection, and writes the prompt to both status texts.
  f.run("mnuFigCopy");
  EXPECT_EQ(f.page().copiedRect.ClipRectX1, 20.0f);
  EXPECT_EQ(f.page().copiedRect.ClipRectLineWidth, 2.0f);
  EXPECT_EQ(f.page().PasteMode, core::kTrue);
  EXPECT_EQ(f.page().RectDrawMode, core::kTrue);
  EXPECT_EQ(armedModes(f.page()), 1);
  EXPECT_EQ(f.page().RectSelected, 0);
  EXPECT_EQ(f.h.state.PageStatusText, "コピー先の点をクリックして下さい");
  EXPECT_EQ(f.h.window.status, "コピー先の点をクリックして下さい");
  EXPECT_EQ(f.doc().GraphModified, core::kTrue);

  f.page().RectSelected = core::kTrue;
  // SelectedRect is still 2, so rectangle 2 is deleted and rectangle 3 (width 3) moves into slot
  // 2.
  f.run("mnuFigDel");
  ASSERT_EQ(f.doc().RectCount, 2);
  EXPECT_EQ(f.doc().rects[2].RectLineWidth, 3.0f);
  EXPECT_EQ(f.page().RectSelected, 0);
  EXPECT_EQ(f.page().RectPopupDone, core::kTrue);

  // Nothing selected: only the redraw and the mark.
  CommandsFixture g;
  // With nothing selected, delete and copy change no object and arm no paste, but the graph is
  // still marked modified.
  threeRects(g);
  g.run("mnuFigDel");
  g.run("mnuFigCopy");
  EXPECT_EQ(g.doc().RectCount, 3);
  EXPECT_EQ(g.page().PasteMode, 0);
  EXPECT_EQ(g.doc().GraphModified, core::kTrue);
}

TEST(DrawCommands, ADrawingCommandEndsAWaitingPasteOrAxisPlacement) {
  CommandsFixture f;
  threeRects(f);
  f.page().RectSelected = core::kTrue;
  f.page().SelectedRect = 1;
  f.run("mnuFigCopy");
  // The paste armed by the copy is ended by the line command.
  f.run("mnuDline");
  EXPECT_EQ(f.page().PasteMode, 0);
  EXPECT_EQ(f.page().LineDrawMode, core::kTrue);
  EXPECT_EQ(armedModes(f.page()), 1);

  // A placement waiting for its press gives way too; the axis keeps its place.
  f.page().AxisPlacePending = f.page().PasteMode = f.page().DragActive = core::kTrue;
  // A waiting axis placement, paste and drag are all cleared by the rectangle command.
  f.run("mnuDrect");
  EXPECT_EQ(f.page().AxisPlacePending, 0);
  EXPECT_EQ(f.page().PasteMode, 0);
  EXPECT_EQ(f.page().DragActive, 0);
  EXPECT_EQ(f.page().RectDrawMode, core::kTrue);
}

TEST(DrawCommands, DeletingTheOnlyTextReportsIt) {
  CommandsFixture f;
  f.openGraph({core::AxisKind::Rect});
  // Deleting the only text brings TextCount to 0 and sets TextPopupDone.
  f.doc().TextCount = 1;
  f.page().TextSelected = core::kTrue;
  f.page().SelectedText = 1;
  f.run("mnuFigDel");
  EXPECT_EQ(f.doc().TextCount, 0);
  EXPECT_EQ(f.page().TextPopupDone, core::kTrue);
}

// One object of each kind, selected by the test.
void oneOfEach(CommandsFixture& f) {
  // One object of each kind is given distinct colours, and label 1 of axis 1 has the font "Label".
  // Every Selected index points at 1, but no Selected flag is set, so each test picks the object
  // it edits.
  f.openGraph({core::AxisKind::Rect});
  core::Document& d = f.doc();
  d.LineCount = d.RectCount = d.EllipseCount = d.TextCount = 1;
  d.lines[1].LineColor = 0x11;
  d.lines[1].LineWidth = 0.7f;
  d.lines[1].LineArrowLength = 4.0f;
  d.lines[1].LineArrowAngle = 30.0f;
  d.rects[1].RectLineColor = 0x22;
  d.rects[1].RectFillColor = 0x23;
  d.ellipses[1].EllipseLineColor = 0x33;
  d.ellipses[1].EllipseFillColor = 0x34;
  d.texts[1].TextString = "AB";
  d.texts[1].TextFontName = "ＭＳ 明朝";
  d.texts[1].TextFontSize = 3.0f;
  d.axes[1].ScaleLabelCount = 1;
  d.axes[1].scaleLabels[1].ScaleLabelFontName = "Label";
  f.page().SelectedLine = f.page().SelectedRect = f.page().SelectedEllipse = f.page().SelectedText =
      1;
  f.page().LabelAxis = f.page().LabelIndex = 1;
}

TEST(DrawCommands, PenCommandTakesTheFirstSelectedOfLineRectangleEllipse) {
  struct Case {
    std::int16_t editing::PageState::*selected;
    const char* caption;
    core::ColorRef shown;
  };
  // Line, rectangle and ellipse selections are checked in that order. The ellipse is always
  // selected as well, and the first of the three wins. The dialog shows the chosen object's
  // current pen colour.
  const Case cases[] = {{&editing::PageState::LineSelected, "ライン設定", 0x11},
                        {&editing::PageState::RectSelected, "ボーダライン設定", 0x22},
                        {&editing::PageState::EllipseSelected, "ボーダライン設定", 0x33}};
  for (const Case& c : cases) {
    for (const bool accept : {true, false}) {
      SCOPED_TRACE(std::string(c.caption) + (accept ? " OK" : " Cancel"));
      CommandsFixture f;
      oneOfEach(f);
      f.page().*c.selected = core::kTrue;
      f.page().EllipseSelected = core::kTrue;  // the later kind waits
      // Only the OK case scripts an answer; the colour and width "1.5" are given as the dialog
      // would return them.
      if (accept) f.styles.line = editing::SetlinValues{0xABCDEF, "1.5"};
      f.run("mnuSetLine");
      EXPECT_EQ(f.styles.captions.at(0), c.caption);
      EXPECT_EQ(f.styles.shownTransfer.at(0).DlgLineColor, c.shown);
      const core::Document& d = f.doc();
      const core::ColorRef now =
          c.selected == &editing::PageState::LineSelected   ? d.lines[1].LineColor
          : c.selected == &editing::PageState::RectSelected ? d.rects[1].RectLineColor
                                                            : d.ellipses[1].EllipseLineColor;
      // The colour changes only on OK. On Cancel the shown value stays.
      EXPECT_EQ(now, accept ? 0xABCDEFu : c.shown);
      EXPECT_EQ(d.GraphModified, accept ? core::kTrue : core::kFalse);
      // All three selections are cleared after the command, including the ellipse that was not
      // edited.
      EXPECT_EQ(f.page().LineSelected + f.page().RectSelected + f.page().EllipseSelected, 0);
      EXPECT_EQ(f.h.window.scrollSets, 1);  // one redraw either way
    }
  }
  // Nothing selected: redraw and mark, no dialog.
  CommandsFixture f;
  // Without a selection, no dialog is shown, yet the graph is marked.
  oneOfEach(f);
  f.run("mnuSetLine");
  EXPECT_TRUE(f.styles.captions.empty());
  EXPECT_EQ(f.doc().GraphModified, core::kTrue);
}

TEST(DrawCommands, FillArrowheadAndFontCommandsStoreWhatTheDialogAccepted) {
  CommandsFixture f;
  oneOfEach(f);
  f.page().EllipseSelected = core::kTrue;
  // The ellipse's fill colour 0x34 is shown and replaced by 0x00FF00, with fill turned on.
  f.styles.fill = editing::SetbrsValues{0x00FF00, true};
  f.run("mnuSetFill");
  EXPECT_EQ(f.styles.captions.back(), "ﾍﾟｲﾝﾄ設定");
  EXPECT_EQ(f.styles.shownTransfer.back().DlgFillColor, 0x34u);
  EXPECT_EQ(f.doc().ellipses[1].EllipseFillColor, 0x00FF00u);
  EXPECT_EQ(f.doc().ellipses[1].EllipseFillOn, core::kTrue);
  EXPECT_EQ(f.page().EllipseSelected, 0);

  const int redraws = f.h.window.scrollSets;
  f.styles.arrowhead = editing::SetArheadValues{"-5", "400"};
  f.run("mnuSetArhead");
  EXPECT_EQ(f.styles.captions.back(), "矢じり設定");
  EXPECT_FLOAT_EQ(f.styles.shownTransfer.back().DlgArrowheadLength, 4.0f);
  EXPECT_FLOAT_EQ(f.doc().lines[1].LineArrowLength, -5.0f);
  EXPECT_FLOAT_EQ(f.doc().lines[1].LineArrowAngle, 400.0f);
  EXPECT_EQ(f.h.window.scrollSets, redraws);  // the page editor redraws

  f.page().TextSelected = core::kTrue;
  // A size of "10.5" points is stored in millimetres: 10.5 × 0.3528 = 3.7044.
  f.styles.font = editing::SetFontValues{"ＭＳ ゴシック", "10.5", 0xFF, true, false};
  f.run("mnuSetFont");
  EXPECT_EQ(f.styles.captions.back(), "ﾌｫﾝﾄ設定");
  EXPECT_EQ(f.styles.shownTransfer.back().DlgFontName, "ＭＳ 明朝");
  const core::TextObject& t = f.doc().texts[1];
  EXPECT_FLOAT_EQ(t.TextFontSize, 3.7044f);
  EXPECT_EQ(t.TextFontName, "ＭＳ ゴシック");
  EXPECT_EQ(t.TextBold, core::kTrue);
  EXPECT_GT(t.TextBoxRight, t.TextX1);  // refitted to the new font
  EXPECT_EQ(f.page().TextSelected, 0);

  f.page().LabelSelected = core::kTrue;
  // The label font command takes the same scripted font answer and shows the label's current font
  // "Label". It leaves RebuildScaleLabels false.
  f.run("mnuSetFontN");
  EXPECT_EQ(f.styles.captions.back(), "目盛文字フォント設定");
  EXPECT_EQ(f.styles.shownTransfer.back().DlgFontName, "Label");
  EXPECT_EQ(f.doc().axes[1].scaleLabels[1].ScaleLabelFontName, "ＭＳ ゴシック");
  EXPECT_EQ(f.doc().axes[1].RebuildScaleLabels, core::kFalse);

  // Cancelled: nothing stored.
  CommandsFixture g;
  oneOfEach(g);
  // All four dialogs are shown and cancelled. Nothing is stored and nothing is marked, yet every
  // selection is still cleared.
  g.page().RectSelected = g.page().TextSelected = g.page().LabelSelected = core::kTrue;
  for (const char* command : {"mnuSetFill", "mnuSetArhead", "mnuSetFont", "mnuSetFontN"}) {
    g.run(command);
  }
  EXPECT_EQ(g.styles.captions.size(), 4u);
  EXPECT_EQ(g.doc().GraphModified, core::kFalse);
  EXPECT_EQ(g.doc().rects[1].RectFillColor, 0x23u);
  EXPECT_EQ(g.page().TextSelected + g.page().LabelSelected + g.page().RectSelected, 0);
}

TEST(DrawCommands, TextEditTurnsTheBoxOrDeletesAnEmptiedText) {
  CommandsFixture f;
  oneOfEach(f);
  // Both view axes use the same scale. 14175 / 250 gives 56.7 units per mm across, and 9000 units
  // over 9000 / 56.7 mm give the same down, with the screen height negative.
  f.h.view.ViewScreenWidth = 14175.0f;
  f.h.view.ViewWidthMm = 250.0f;
  f.h.view.ViewScreenHeight = -9000.0f;
  f.h.view.ViewHeightMm = 9000.0f / 56.7f;
  f.page().TextSelected = core::kTrue;
  f.styles.text = editing::TextInpValues{"ABCD", "90"};
  f.run("mnuTextEdit");
  EXPECT_EQ(f.styles.captions.back(), "ﾃｷｽﾄの編集");
  // The dialog shows the old text "AB" and the direction "0".
  EXPECT_EQ(f.styles.shownTexts.back(), std::make_pair(std::string("AB"), std::string("0")));
  const core::TextObject& t = f.doc().texts[1];
  EXPECT_EQ(t.TextString, "ABCD");
  EXPECT_EQ(t.TextDirection, 90);
  // At 90 degrees, X4 stays at X1, and the box rises by its former width, so Y4 - Y1 equals
  // TextBoxRight - TextX1.
  EXPECT_NEAR(t.TextX4, t.TextX1, 1e-4);
  EXPECT_NEAR(t.TextY4 - t.TextY1, t.TextBoxRight - t.TextX1, 1e-4);
  EXPECT_GT(t.TextY4, t.TextY1);
  EXPECT_EQ(f.page().TextPopupDone, 0);

  f.page().TextSelected = core::kTrue;
  // An emptied text is deleted and TextPopupDone is set.
  f.styles.text = editing::TextInpValues{"", "0"};
  f.run("mnuTextEdit");
  EXPECT_EQ(f.doc().TextCount, 0);
  EXPECT_EQ(f.page().TextPopupDone, core::kTrue);
}

TEST(DrawCommands, ANewGraphForgetsTheSelectionAndTheArmedModes) {
  CommandsFixture f;
  oneOfEach(f);
  editing::PageState& p = f.page();
  // Selections, an armed text mode, a waiting paste, an axis placement and a drag are all set, and
  // the data cursor names trace values.
  p.RectSelected = p.LabelSelected = p.TextPlaceMode = p.PasteMode = p.AxisPlacePending =
      p.DragActive = core::kTrue;
  p.cursor = editing::DataCursor{core::kTrue, 0, 0, 1, 1, 1, 0, 5, core::kTrue};
  // A new file empties the objects, clears every one of these flags and resets the cursor to its
  // default.
  f.run("mnuFileNew");
  EXPECT_EQ(f.doc().RectCount, 0);
  EXPECT_EQ(std::vector<int>({p.RectSelected, p.LabelSelected, p.TextPlaceMode, p.PasteMode,
                              p.AxisPlacePending, p.DragActive}),
            std::vector<int>(6, 0));
  // Nor does the data cursor name a trace of the graph that went.
  EXPECT_EQ(p.cursor, editing::DataCursor{});
}

TEST(DrawCommands, StaleSelectionsChangeNothing) {
  CommandsFixture f;
  oneOfEach(f);
  // Indices left from a graph with more objects and labels.
  f.page().LineSelected = f.page().TextSelected = f.page().LabelSelected = core::kTrue;
  f.page().SelectedLine = 5;
  f.page().SelectedText = 2;
  f.page().LabelIndex = 9;
  f.styles.line = editing::SetlinValues{0xABCDEF, "1.5"};
  f.styles.arrowhead = editing::SetArheadValues{"1", "1"};
  f.styles.font = editing::SetFontValues{"X", "10", 0, false, false};
  f.styles.text = editing::TextInpValues{"", "0"};
  const auto before = std::make_unique<core::Document>(f.doc());
  for (const char* command : {"mnuFigDel", "mnuFigCopy", "mnuSetLine", "mnuSetArhead", "mnuSetFont",
                              "mnuSetFontN", "mnuTextEdit"}) {
    f.run(command);
  }
  EXPECT_TRUE(f.styles.captions.empty());
  EXPECT_EQ(f.page().PasteMode, 0);
  const core::Document& d = f.doc();
  EXPECT_EQ(d.lines, before->lines);
  EXPECT_EQ(d.texts, before->texts);
  EXPECT_EQ(d.LineCount, 1);
  EXPECT_EQ(d.TextCount, 1);
  EXPECT_EQ(d.axes, before->axes);
}

}  // namespace
}  // namespace lobirex::app
