// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/paste_gesture.h"

namespace lobirex::editing {

namespace {

struct LimitTexts {
  const char* duplicate;
  const char* duplicateTitle;
  const char* paste;
  const char* pasteTitle;
};

constexpr LimitTexts kLimits[] = {
    {"ﾃｷｽﾄ総数は、100個までです。", "ﾃｷｽﾄｺﾋﾟｰｴﾗｰ", "ﾃｷｽﾄ総数は、各軸で100個までです。",
     "ﾃｷｽﾄｺﾋﾟｰｴﾗｰ"},
    {"長方形総数は、100個までです。", "長方形ｺﾋﾟｰｴﾗｰ", "長方形総数は、100個までです。",
     "長方形ｺﾋﾟｰｴﾗｰ"},
    {"楕円総数は、100個までです。", "楕円ｺﾋﾟｰｴﾗｰ", "楕円総数は、100個までです。", "楕円ｺﾋﾟｰｴﾗｰ"},
    {"ﾗｲﾝ総数は、100本までです。", "ﾗｲﾝｺﾋﾟｰｴﾗｰ", "ﾗｲﾝ総数は、100本までです。", "ﾗｲﾝｺﾋﾟｰｴﾗｰ"},
};

// Per kind: the drawing mode a paste is armed with, the selection and the table's count.
struct KindFlags {
  std::int16_t PageState::*mode;
  std::int16_t PageState::*selected;
  std::int16_t core::DrawingObjects::*count;
};

constexpr KindFlags kKindFlags[] = {
    {&PageState::TextPlaceMode, &PageState::TextSelected, &core::DrawingObjects::TextCount},
    {&PageState::RectDrawMode, &PageState::RectSelected, &core::DrawingObjects::RectCount},
    {&PageState::EllipseDrawMode, &PageState::EllipseSelected, &core::DrawingObjects::EllipseCount},
    {&PageState::LineDrawMode, &PageState::LineSelected, &core::DrawingObjects::LineCount},
};

void showLimit(GestureContext& ctx, const char* text, const char* title) {
  ui::MessageRequest box;
  box.text = text;
  box.title = title;
  ctx.port().showMessage(box);
}

}  // namespace

// Takes the press only while both paste mode and this kind's drawing mode are -1; otherwise it
// returns false so the other gestures see it. A press with another button than the left one clears
// PasteMode and the kind's selection, redraws, and leaves the drawing mode as it is.
bool PasteGesture::press(const PageMouseEvent&) {
  PageState& p = page();
  const KindFlags& flags = kKindFlags[m_kind];
  if (p.PasteMode != kT || p.*flags.mode != kT) return false;
  if (!pressedLeft()) {
    p.PasteMode = 0;
    p.*flags.selected = 0;
    m_ctx.port().fullRedraw();
  } else {
    paste();
  }
  return true;
}

// A paste is finished at the press, so moves and releases are left to the other gestures.
bool PasteGesture::move(float, float) {
  return false;
}

bool PasteGesture::release(const PageMouseEvent&) {
  return false;
}

// A refused paste returns before the redraw and keeps PasteMode at -1, so the next left press
// tries again. A paste with nothing copied still counts as done: it redraws and ends paste mode.
void PasteGesture::paste() {
  bool pasted = true;
  switch (m_kind) {
    case kText:
      pasted = pasteText();
      break;
    case kRect:
      pasted = pasteBox(kRectBox);
      break;
    case kEllipse:
      pasted = pasteBox(kEllipseBox);
      break;
    case kLine:
      pasted = pasteLine();
      break;
  }
  if (!pasted) return;
  m_ctx.port().fullRedraw();
  page().PasteMode = 0;
}

void PasteGesture::refuse() {
  showLimit(m_ctx, kLimits[m_kind].paste, kLimits[m_kind].pasteTitle);
  page().*kKindFlags[m_kind].selected = 0;
}

bool PasteGesture::pasteText() {
  const PageState& p = page();
  core::Document& d = doc();
  const CopiedText& c = p.copiedText;
  // An empty string counts as nothing copied: true is returned, so paste() still redraws and ends
  // paste mode.
  if (c.ClipTextString.empty()) return true;  // nothing was copied
  if (d.TextCount >= core::kMaxObjects) {
    refuse();
    return false;
  }
  const float px = p.PressX;
  const float py = p.PressY;
  // The count is raised first, so the new text takes the 1-based index n = the new count.
  const int n = ++d.TextCount;
  core::TextObject& t = d.texts[at(n)];
  // Resets the entry, so fields the copy does not set keep no values from an earlier object.
  t = core::TextObject{};
  t.TextString = c.ClipTextString;
  // Every vertex moves by the offset that brings vertex 1 to the press point. With ClipTextX1 =
  // 10, ClipTextX2 = 40 and a press at x = 25, dx = 15, so TextX2 = 55.
  const float dx = px - c.ClipTextX1;
  const float dy = py - c.ClipTextY1;
  t.TextX1 = px;
  t.TextY1 = py;
  t.TextX2 = c.ClipTextX2 + dx;
  t.TextY2 = c.ClipTextY2 + dy;
  t.TextX3 = c.ClipTextX3 + dx;
  t.TextY3 = c.ClipTextY3 + dy;
  t.TextX4 = c.ClipTextX4 + dx;
  t.TextY4 = c.ClipTextY4 + dy;
  t.TextBoxRight = c.ClipTextBoxRight + dx;
  t.TextBoxBottom = c.ClipTextBoxBottom + dy;
  t.TextDirection = c.ClipTextDirection;
  t.TextFontName = c.ClipTextFontName;
  t.TextColor = c.ClipTextColor;
  t.TextFontSize = c.ClipTextFontSize;
  t.TextBold = c.ClipTextBold;
  t.TextItalic = c.ClipTextItalic;
  // The copy holds no owner axis, so the axis is chosen for the new place.
  t.TextAxis = core::NearestAxisForText(d, n);
  d.GraphModified = kT;
  return true;
}

bool PasteGesture::pasteBox(const BoxKind& k) {
  const PageState& p = page();
  core::Document& d = doc();
  const CopiedRect& r = p.copiedRect;
  const CopiedEllipse& e = p.copiedEllipse;
  const bool rect = k.kind == kRect;
  // A copy equal to the default struct (all zero, black line, white fill) counts as nothing
  // copied.
  if (rect ? r == CopiedRect{} : e == CopiedEllipse{}) return true;
  std::int16_t& count = d.*k.count;
  if (count >= core::kMaxObjects) {
    refuse();
    return false;
  }
  const float px = p.PressX;
  const float py = p.PressY;
  const int n = ++count;
  const BoxFields b = boxAt(d, k, n);
  b.X1 = px;
  b.Y1 = py;
  // The size is kept and the first corner lands on the press point. With copied X1 = 10, X2 = 30
  // and a press at 50, the box spans 50..70.
  b.X2 = (rect ? r.ClipRectX2 : e.ClipEllipseX2) + px - (rect ? r.ClipRectX1 : e.ClipEllipseX1);
  b.Y2 = (rect ? r.ClipRectY2 : e.ClipEllipseY2) + py - (rect ? r.ClipRectY1 : e.ClipEllipseY1);
  b.LineWidth = rect ? r.ClipRectLineWidth : e.ClipEllipseLineWidth;
  b.LineColor = rect ? r.ClipRectLineColor : e.ClipEllipseLineColor;
  b.FillOn = rect ? r.ClipRectFillOn : e.ClipEllipseFillOn;
  b.FillColor = rect ? r.ClipRectFillColor : e.ClipEllipseFillColor;
  // The owner axis comes from the new place, as for the other kinds.
  b.Axis = k.nearestAxis(d, n);
  d.GraphModified = kT;
  return true;
}

bool PasteGesture::pasteLine() {
  const PageState& p = page();
  core::Document& d = doc();
  const CopiedLine& c = p.copiedLine;
  // A line equal to the default struct counts as nothing copied, as for the boxes.
  if (c == CopiedLine{}) return true;
  if (d.LineCount >= core::kMaxObjects) {
    refuse();
    return false;
  }
  const float px = p.PressX;
  const float py = p.PressY;
  const int n = ++d.LineCount;
  core::LineObject& l = d.lines[at(n)];
  l.LineX1 = px;
  l.LineY1 = py;
  l.LineX2 = c.ClipLineX2 + px - c.ClipLineX1;
  l.LineY2 = c.ClipLineY2 + py - c.ClipLineY1;
  l.LineWidth = c.ClipLineWidth;
  l.LineColor = c.ClipLineColor;
  l.LineArrowKind = c.ClipLineArrowKind;
  l.LineArrowLength = c.ClipLineArrowLength;
  l.LineArrowAngle = c.ClipLineArrowAngle;
  l.LineAxis = core::NearestAxisForLine(d, n);
  d.GraphModified = kT;
  return true;
}

// The limit check is the same one the paste makes. A refusal shows the kind's duplicate text and
// unselects the kind.
bool duplicateRefused(GestureContext& ctx, ObjectKind kind) {
  PageState& p = ctx.page();
  core::Document& d = ctx.doc();
  std::int16_t& count = d.*kKindFlags[kind].count;
  if (count >= core::kMaxObjects) {
    showLimit(ctx, kLimits[kind].duplicate, kLimits[kind].duplicateTitle);
    p.*kKindFlags[kind].selected = 0;
    return true;
  }
  // The copy stays where it is; the selected object, still named by its index, is the one
  // a following drag moves away.
  const int n = count + 1;
  switch (kind) {
    case kText:
      d.texts[at(n)] = d.texts[at(p.SelectedText)];
      break;
    case kRect:
      d.rects[at(n)] = d.rects[at(p.SelectedRect)];
      break;
    case kEllipse:
      d.ellipses[at(n)] = d.ellipses[at(p.SelectedEllipse)];
      break;
    case kLine:
      d.lines[at(n)] = d.lines[at(p.SelectedLine)];
      break;
  }
  // The count is raised only after the entry is filled.
  count = static_cast<std::int16_t>(n);
  d.GraphModified = kT;
  return false;
}

}  // namespace lobirex::editing
