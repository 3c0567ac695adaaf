// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commands/draw_commands.h"

#include <string>

#include "core/text_box.h"
#include "editing/acceptance_checks.h"
#include "editing/page_modes.h"

namespace lobirex::app {

namespace {

// One row per DrawKind: the menu command it answers, the text and title of the box shown when that
// kind's table is full, and the status prompt shown once the drawing is armed.
struct DrawRow {
  const char* command;
  const char* message;
  const char* title;
  const char* prompt;
};

// The three line kinds share one table, so their rows share this box text and title.
constexpr const char* kLineLimit = "ﾗｲﾝ総数は各座標軸で100本までです。";
constexpr const char* kLineLimitTitle = "ﾗｲﾝ描画ｴﾗｰ";

// In DrawKind order.
constexpr DrawRow kDrawRows[] = {
    {"mnuDline", kLineLimit, kLineLimitTitle,
     "　直線(矢印なし)の始点をクリックし終点までドラッグして下さい（矢印はつきません）"},
    {"mnuDsarrow", kLineLimit, kLineLimitTitle,
     "　直線(片矢印)の始点をクリックし終点までドラッグして下さい（終点に矢印がつきます）"},
    {"mnuDwarrow", kLineLimit, kLineLimitTitle,
     "　直線(両矢印)の始点をクリックし終点までドラッグして下さい（始点と終点の両方に矢印がつき"
     "ます）"},
    {"mnuDrect", "長方形総数は各座標軸で100個までです。", "長方形描画エラー",
     "　長方形の始点をクリックし終点までドラッグして下さい"},
    {"mnuDellip", "楕円総数は各座標軸で100個までです。", "楕円描画エラー",
     "　楕円の始点をクリックし終点までドラッグして下さい"},
    {"mnuDtext", "ﾃｷｽﾄ総数は各座標軸で100個までです。", "ﾃｷｽﾄ描画ｴﾗｰ",
     "　文字列を囲む長方形の左上点をクリックして下さい"},
};

// Removes entry k of a 1-based table, moving the later ones down.
template <typename Object, std::size_t N>
void removeEntry(std::array<Object, N>& table, std::int16_t& count, int k) {
  // Shifts entries k+1..count down one slot: for count 5 and k 2, entries 3, 4 and 5 move to 2, 3
  // and 4, and slot 5 keeps a moved-from object outside the new count.
  for (int i = k; i < count; ++i) {
    table[static_cast<std::size_t>(i)] = std::move(table[static_cast<std::size_t>(i + 1)]);
  }
  // When k equals count the loop does not run, and this decrement alone removes the entry.
  --count;
}

// Valid 1-based indices are 1..count; with a count of 0 every index fails, so a selection left
// over after a table emptied is refused.
bool inTable(int index, int count) {
  return index >= 1 && index <= count;
}

}  // namespace

DrawCommands::DrawCommands(CommandContext context, Services services)
    : m_ctx(context), m_services(services) {}

// Row k of kDrawRows is attached to DrawKind k, so the rows must stay in the enum's order: Line,
// SingleArrow, DoubleArrow, Rect, Ellipse, Text.
void DrawCommands::attach(CommandTable& commands) {
  for (int k = 0; k < 6; ++k) {
    commands.attach(kDrawRows[k].command, [this, k] { draw(static_cast<DrawKind>(k)); });
  }
  commands.attach("mnuFigDel", [this] { deleteObject(); });
  commands.attach("mnuFigCopy", [this] { copyObject(); });
  commands.attach("mnuSetLine", [this] { setLine(); });
  commands.attach("mnuSetFill", [this] { setFill(); });
  commands.attach("mnuSetArhead", [this] { setArrowhead(); });
  commands.attach("mnuSetFont", [this] { setFont(); });
  commands.attach("mnuSetFontN", [this] { setLabelFont(); });
  commands.attach("mnuTextEdit", [this] { editText(); });
}

// Refuses with the row's box when the kind's table is full; otherwise other page modes end, the
// page is redrawn, the drawing is armed and the row's prompt is shown.
void DrawCommands::draw(DrawKind kind) {
  const core::Document& doc = m_ctx.doc;
  editing::PageState& page = m_ctx.page();
  const DrawRow& row = kDrawRows[static_cast<int>(kind)];
  // The three line kinds all count against LineCount, since they share the one line table.
  std::int16_t count = 0;
  switch (kind) {
    case DrawKind::Line:
    case DrawKind::SingleArrow:
    case DrawKind::DoubleArrow:
      count = doc.LineCount;
      break;
    case DrawKind::Rect:
      count = doc.RectCount;
      break;
    case DrawKind::Ellipse:
      count = doc.EllipseCount;
      break;
    case DrawKind::Text:
      count = doc.TextCount;
      break;
  }
  // The tables hold 100 objects each for the whole page, whatever the message says.
  if (count >= core::kMaxObjects) {
    ui::MessageRequest box;
    box.text = row.message;
    box.title = row.title;
    m_ctx.messages.show(box);
    return;
  }
  // Line is the default: the three line kinds share DrawMode::Line and differ only in the arrow
  // kind armed below.
  editing::DrawMode drawMode = editing::DrawMode::Line;
  switch (kind) {
    case DrawKind::Line:
    case DrawKind::SingleArrow:
    case DrawKind::DoubleArrow:
      break;
    case DrawKind::Rect:
      drawMode = editing::DrawMode::Rect;
      break;
    case DrawKind::Ellipse:
      drawMode = editing::DrawMode::Ellipse;
      break;
    case DrawKind::Text:
      drawMode = editing::DrawMode::Text;
      break;
  }
  // A paste or an axis placement still waiting would otherwise take the next press.
  editing::endModesForDrawing(page, drawMode);
  m_ctx.fullRedraw();
  // SingleArrow maps to 1, DoubleArrow to 2 and every other kind to 0; the armed drawing takes
  // this as its arrow kind.
  const int arrowKind = kind == DrawKind::SingleArrow ? 1 : kind == DrawKind::DoubleArrow ? 2 : 0;
  editing::armDrawing(page, drawMode, static_cast<std::int16_t>(arrowKind));
  // Set after the full redraw, because a full redraw replaces the prompt.
  m_ctx.prompt(row.prompt);
}

// Only the first set flag decides: a line flag set with an out-of-range index gives None even when
// a rectangle is validly selected as well.
DrawCommands::Kind DrawCommands::selectedKind() const {
  const core::Document& doc = m_ctx.doc;
  const editing::PageState& page = m_ctx.state.page;
  if (page.LineSelected == core::kTrue) {
    return inTable(page.SelectedLine, doc.LineCount) ? Kind::Line : Kind::None;
  }
  if (page.RectSelected == core::kTrue) {
    return inTable(page.SelectedRect, doc.RectCount) ? Kind::Rect : Kind::None;
  }
  if (page.EllipseSelected == core::kTrue) {
    return inTable(page.SelectedEllipse, doc.EllipseCount) ? Kind::Ellipse : Kind::None;
  }
  if (page.TextSelected == core::kTrue) {
    return inTable(page.SelectedText, doc.TextCount) ? Kind::Text : Kind::None;
  }
  return Kind::None;
}

// A removal clears that kind's selection flag and sets its popup-done flag; with None nothing is
// removed, but the redraw and the modified mark still follow.
void DrawCommands::deleteObject() {
  core::Document& doc = m_ctx.doc;
  editing::PageState& page = m_ctx.page();
  switch (selectedKind()) {
    case Kind::Line:
      removeEntry(doc.lines, doc.LineCount, page.SelectedLine);
      page.LineSelected = 0;
      page.LinePopupDone = core::kTrue;
      break;
    case Kind::Rect:
      removeEntry(doc.rects, doc.RectCount, page.SelectedRect);
      page.RectSelected = 0;
      page.RectPopupDone = core::kTrue;
      break;
    case Kind::Ellipse:
      removeEntry(doc.ellipses, doc.EllipseCount, page.SelectedEllipse);
      page.EllipseSelected = 0;
      page.EllipsePopupDone = core::kTrue;
      break;
    case Kind::Text:
      removeEntry(doc.texts, doc.TextCount, page.SelectedText);
      page.TextSelected = 0;
      page.TextPopupDone = core::kTrue;
      break;
    case Kind::None:
      break;
  }
  m_ctx.fullRedraw();
  m_ctx.markModified();
}

// Stores the selected object's members in the page's copied slot for its kind, ends other modes
// and arms a paste in that kind's draw mode.
void DrawCommands::copyObject() {
  const core::Document& doc = m_ctx.doc;
  editing::PageState& page = m_ctx.page();
  const Kind kind = selectedKind();
  // With no valid selection no paste is armed; only the redraw and the mark happen.
  if (kind == Kind::None) {
    m_ctx.fullRedraw();
    m_ctx.markModified();
    return;
  }
  // Line stays the mode for the line case, which sets none.
  editing::DrawMode mode = editing::DrawMode::Line;
  switch (kind) {
    case Kind::Line: {
      const core::LineObject& o = doc.lines[static_cast<std::size_t>(page.SelectedLine)];
      page.copiedLine = {o.LineX1,        o.LineY1,          o.LineX2,
                         o.LineY2,        o.LineWidth,       o.LineColor,
                         o.LineArrowKind, o.LineArrowLength, o.LineArrowAngle};
      // The copied line keeps its own arrow kind in copiedLine; these page fields are reset to 0
      // before the paste is armed.
      page.NewLineArrowKind = 0;
      page.LineEndDrag = 0;
      break;
    }
    case Kind::Rect: {
      const core::RectObject& o = doc.rects[static_cast<std::size_t>(page.SelectedRect)];
      page.copiedRect = {o.RectX1,        o.RectY1,        o.RectX2,     o.RectY2,
                         o.RectLineWidth, o.RectLineColor, o.RectFillOn, o.RectFillColor};
      page.RectCornerDrag = 0;
      mode = editing::DrawMode::Rect;
      break;
    }
    case Kind::Ellipse: {
      const core::EllipseObject& o = doc.ellipses[static_cast<std::size_t>(page.SelectedEllipse)];
      page.copiedEllipse = {o.EllipseX1,     o.EllipseY1,        o.EllipseX2,
                            o.EllipseY2,     o.EllipseLineWidth, o.EllipseLineColor,
                            o.EllipseFillOn, o.EllipseFillColor};
      page.EllipseCornerDrag = 0;
      mode = editing::DrawMode::Ellipse;
      break;
    }
    case Kind::Text: {
      const core::TextObject& o = doc.texts[static_cast<std::size_t>(page.SelectedText)];
      page.copiedText = {o.TextString,   o.TextX1,       o.TextY1,        o.TextX2,
                         o.TextY2,       o.TextX3,       o.TextY3,        o.TextX4,
                         o.TextY4,       o.TextBoxRight, o.TextBoxBottom, o.TextDirection,
                         o.TextFontName, o.TextColor,    o.TextFontSize,  o.TextBold,
                         o.TextItalic};
      mode = editing::DrawMode::Text;
      break;
    }
    // Unreachable, since None returned above.
    case Kind::None:
      return;
  }
  // Other modes end and the page is redrawn before the paste is armed; the prompt goes straight
  // into PageStatusText, and a second full redraw comes after both the arming and the prompt.
  editing::endModesForPaste(page);
  m_ctx.fullRedraw();
  editing::armPaste(page, mode);
  m_ctx.state.PageStatusText = std::string(kPastePrompt);
  m_ctx.fullRedraw();
  m_ctx.markModified();
}

// Points color, width and the selection flag at the selected line, or at the border of a rectangle
// or ellipse, so one dialog path serves all three; the caption starts as the border caption, and
// only the line case replaces it.
void DrawCommands::setLine() {
  core::Document& doc = m_ctx.doc;
  editing::PageState& page = m_ctx.page();
  core::ColorRef* color = nullptr;
  float* width = nullptr;
  std::int16_t* selected = nullptr;
  const char* caption = "ボーダライン設定";
  switch (selectedKind()) {
    case Kind::Line: {
      core::LineObject& o = doc.lines[static_cast<std::size_t>(page.SelectedLine)];
      color = &o.LineColor;
      width = &o.LineWidth;
      selected = &page.LineSelected;
      caption = "ライン設定";
      break;
    }
    case Kind::Rect: {
      core::RectObject& o = doc.rects[static_cast<std::size_t>(page.SelectedRect)];
      color = &o.RectLineColor;
      width = &o.RectLineWidth;
      selected = &page.RectSelected;
      break;
    }
    case Kind::Ellipse: {
      core::EllipseObject& o = doc.ellipses[static_cast<std::size_t>(page.SelectedEllipse)];
      color = &o.EllipseLineColor;
      width = &o.EllipseLineWidth;
      selected = &page.EllipseSelected;
      break;
    }
    // A text object has no pen here: with text or nothing selected the page is redrawn and marked,
    // and all three border selections are cleared.
    case Kind::Text:
    case Kind::None:
      m_ctx.fullRedraw();
      m_ctx.markModified();
      page.LineSelected = page.RectSelected = page.EllipseSelected = 0;
      return;
  }
  // The dialog reads its start values from the transfer fields, so they are written before it
  // opens.
  m_services.transfer.DlgLineColor = *color;
  m_services.transfer.DlgLineWidth = *width;
  const std::optional<editing::SetlinValues> answer = m_services.styles.setLine(caption);
  // After OK the answer writes through the pointers straight into the document object; after
  // Cancel nothing is stored.
  if (answer) {
    answer->apply(*color, *width);
    *selected = 0;
    m_ctx.fullRedraw();
    m_ctx.markModified();
  }
  // All three selections are cleared whatever the answer; the OK path has already redrawn, so only
  // Cancel redraws here.
  page.LineSelected = page.RectSelected = page.EllipseSelected = 0;
  if (!answer) m_ctx.fullRedraw();
}

// Only rectangles and ellipses have a fill, and a rectangle selection is tried first; anything
// else returns with no redraw and the selections untouched.
void DrawCommands::setFill() {
  core::Document& doc = m_ctx.doc;
  editing::PageState& page = m_ctx.page();
  core::ColorRef* color = nullptr;
  std::int16_t* fill = nullptr;
  if (page.RectSelected == core::kTrue && inTable(page.SelectedRect, doc.RectCount)) {
    core::RectObject& o = doc.rects[static_cast<std::size_t>(page.SelectedRect)];
    color = &o.RectFillColor;
    fill = &o.RectFillOn;
  } else if (page.EllipseSelected == core::kTrue &&
             inTable(page.SelectedEllipse, doc.EllipseCount)) {
    core::EllipseObject& o = doc.ellipses[static_cast<std::size_t>(page.SelectedEllipse)];
    color = &o.EllipseFillColor;
    fill = &o.EllipseFillOn;
  } else {
    return;
  }
  // Same order as setLine: transfer values first, then the dialog, then the answer written through
  // the pointers into the object.
  m_services.transfer.DlgFillColor = *color;
  m_services.transfer.DlgFillOn = *fill;
  const std::optional<editing::SetbrsValues> answer = m_services.styles.setFill("ﾍﾟｲﾝﾄ設定");
  if (answer) {
    answer->apply(*color, *fill);
    m_ctx.fullRedraw();
    m_ctx.markModified();
  }
  page.RectSelected = page.EllipseSelected = 0;
  if (!answer) m_ctx.fullRedraw();
}

// Needs only a SelectedLine inside 1..LineCount; after Cancel the line and the modified flag stay
// as they were.
void DrawCommands::setArrowhead() {
  core::Document& doc = m_ctx.doc;
  const int k = m_ctx.page().SelectedLine;
  if (!inTable(k, doc.LineCount)) return;
  core::LineObject& line = doc.lines[static_cast<std::size_t>(k)];
  m_services.transfer.DlgArrowheadLength = line.LineArrowLength;
  m_services.transfer.DlgArrowheadAngle = line.LineArrowAngle;
  const std::optional<editing::SetArheadValues> answer =
      m_services.styles.setArrowhead("矢じり設定");
  if (!answer) return;
  answer->apply(line.LineArrowLength, line.LineArrowAngle);
  // The page editor redraws when the popup returns.
  m_ctx.markModified();
}

// Recomputes the stored box of text k through core::RecomputeTextBox with the page view and the
// window's measurer; called after the font or the text of a text object changes.
void DrawCommands::refitText(int k) {
  core::RecomputeTextBox(m_ctx.doc.texts[static_cast<std::size_t>(k)], m_ctx.view,
                         m_services.measurer);
}

// FontFields holds references, so apply writes straight into the text or scale label the caller
// named; after Cancel those fields keep their values and no redraw happens here.
bool DrawCommands::askFont(std::string_view caption, FontFields font,
                           editing::AcceptanceCheck faceCheck) {
  core::DialogTransfer& t = m_services.transfer;
  t.DlgFontName = font.name;
  t.DlgFontSize = font.size;
  t.DlgFontColor = font.color;
  t.DlgFontBold = font.bold;
  t.DlgFontItalic = font.italic;
  const std::optional<editing::SetFontValues> answer =
      m_services.styles.setFont(caption, std::move(faceCheck));
  if (!answer) return false;
  answer->apply(font.name, font.size, font.color, font.bold, font.italic);
  m_ctx.fullRedraw();
  m_ctx.markModified();
  return true;
}

void DrawCommands::setFont() {
  core::Document& doc = m_ctx.doc;
  editing::PageState& page = m_ctx.page();
  const int k = page.SelectedText;
  // After OK the text's box is recomputed for the new font and the selection cleared with no
  // further redraw; Cancel, or no valid selection, clears the selection and redraws.
  if (page.TextSelected == core::kTrue && inTable(k, doc.TextCount)) {
    core::TextObject& text = doc.texts[static_cast<std::size_t>(k)];
    if (askFont(
            "ﾌｫﾝﾄ設定",
            {text.TextFontName, text.TextFontSize, text.TextColor, text.TextBold, text.TextItalic},
            editing::textObjectFaceCheck(text.TextString))) {
      refitText(k);
      page.TextSelected = 0;
      return;
    }
  }
  page.TextSelected = 0;
  m_ctx.fullRedraw();
}

void DrawCommands::setLabelFont() {
  core::Document& doc = m_ctx.doc;
  editing::PageState& page = m_ctx.page();
  // The && order checks that LabelAxis names an existing axis before its ScaleLabelCount is read;
  // k must then lie in 1..ScaleLabelCount.
  const int a = page.LabelAxis;
  const int k = page.LabelIndex;
  if (page.LabelSelected == core::kTrue && m_ctx.isAxis(a) &&
      inTable(k, doc.axes[static_cast<std::size_t>(a)].ScaleLabelCount)) {
    const core::Axis& axis = doc.axes[static_cast<std::size_t>(a)];
    core::ScaleLabel& label =
        doc.axes[static_cast<std::size_t>(a)].scaleLabels[static_cast<std::size_t>(k)];
    // Only this label changes: the others are not regenerated.
    if (askFont("目盛文字フォント設定",
                {label.ScaleLabelFontName, label.ScaleLabelFontSize, label.ScaleLabelFontColor,
                 label.ScaleLabelFontBold, label.ScaleLabelFontItalic},
                editing::scaleLabelFaceCheck(axis, k))) {
      // Unlike a text object, a label gets no refit after OK; askFont has already redrawn.
      page.LabelSelected = 0;
      return;
    }
  }
  page.LabelSelected = 0;
  m_ctx.fullRedraw();
}

// The dialog starts with the stored string and the direction written in decimal; after OK a
// non-empty string replaces the text, and an empty one deletes the text object.
void DrawCommands::editText() {
  core::Document& doc = m_ctx.doc;
  editing::PageState& page = m_ctx.page();
  const int k = page.SelectedText;
  if (page.TextSelected != core::kTrue || !inTable(k, doc.TextCount)) return;
  core::TextObject& text = doc.texts[static_cast<std::size_t>(k)];
  const std::optional<editing::TextInpValues> answer =
      m_services.styles.editText("ﾃｷｽﾄの編集", text.TextString, std::to_string(text.TextDirection),
                                 editing::textObjectTextCheck(text.TextFontName));
  // Cancel returns with no redraw and the selection still set.
  if (!answer) return;
  // Marked before either branch, since both OK outcomes change the document.
  m_ctx.markModified();
  if (!answer->rtxTextInp.empty()) {
    text.TextString = answer->rtxTextInp;
    // The dialog refuses at OK a direction that is no 16-bit whole number; should one get
    // through, the text keeps its direction.
    if (const auto direction = editing::TextInpValues::directionOf(answer->cmbDirect)) {
      text.TextDirection = *direction;
    }
    // The box is recomputed for the new string and direction before the redraw that shows it.
    refitText(k);
    m_ctx.fullRedraw();
    page.TextSelected = 0;
    return;
  }
  // An empty answer deletes the text: later texts move down a slot, so deleting text 2 of 4 leaves
  // 3, with the old text 3 now at index 2.
  removeEntry(doc.texts, doc.TextCount, k);
  m_ctx.fullRedraw();
  page.TextSelected = 0;
  // The popup-done flag is set only on this deleting path, as deleteObject does for each removed
  // object.
  page.TextPopupDone = core::kTrue;
}

}  // namespace lobirex::app
