// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/page_editor.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/hit_test.h"
#include "core/kinds.h"
#include "core/owner_axis.h"
#include "core/text_box.h"
#include "editing/page_marks.h"

namespace lobirex::editing {

namespace {

constexpr std::int16_t kT = core::kTrue;
constexpr gdi::ColorRef kRed = gdi::rgb(255, 0, 0);

// The object kinds, in the order of their paste and duplicate messages.
enum Kind { kText = 0, kRect = 1, kEllipse = 2, kLine = 3 };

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

bool inBox(float x, float y, float left, float right, float bottom, float top) {
  return left <= x && x <= right && bottom <= y && y <= top;
}

bool inTable(int index, int count) {
  return index >= 1 && index <= count;
}

std::size_t at(int index) {
  return static_cast<std::size_t>(index);
}

float left(const core::HitRect& r) {
  return r[1][1];
}
float right(const core::HitRect& r) {
  return r[2][1];
}
float bottom(const core::HitRect& r) {
  return r[1][2];
}
float top(const core::HitRect& r) {
  return r[2][2];
}

bool inHitRect(float x, float y, const core::HitRect& r) {
  return inBox(x, y, left(r), right(r), bottom(r), top(r));
}

// The hit rectangle of axis element 2..6.
const core::HitRect* elementRect(const core::AxisHitRects& axis, int element) {
  switch (element) {
    case 2:
      return &axis.AngleTitleHitRect;
    case 3:
      return &axis.AmpTitleHitRect;
    case 4:
      return &axis.MainTitleHitRect;
    case 5:
      return &axis.SubTitleHitRect;
    case 6:
      return &axis.LegendHitRect;
    case 7:
      return &axis.DirArrowHitRect;
    default:
      return nullptr;
  }
}

void moveText(core::TextObject& t, float dx, float dy) {
  t.TextX1 += dx;
  t.TextY1 += dy;
  t.TextX2 += dx;
  t.TextY2 += dy;
  t.TextX3 += dx;
  t.TextY3 += dy;
  t.TextX4 += dx;
  t.TextY4 += dy;
  t.TextBoxRight += dx;
  t.TextBoxBottom += dy;
}

// A rectangle or an ellipse: the same fields under two sets of names.
struct BoxFields {
  float& X1;
  float& Y1;
  float& X2;
  float& Y2;
  gdi::ColorRef& LineColor;
  float& LineWidth;
  std::int16_t& FillOn;
  gdi::ColorRef& FillColor;
  std::int16_t& Axis;
};

}  // namespace

// What the editor keeps of each of the two box kinds.
struct BoxKind {
  int kind;  // kRect or kEllipse
  std::int16_t PageState::*drawMode;
  std::int16_t PageState::*selected;
  std::int16_t PageState::*index;
  std::int16_t PageState::*cornerDrag;
  std::int16_t PageState::*moveDrag;
  std::int16_t core::DrawingObjects::*count;
  std::int16_t core::DefaultDrawSettings::*defaultFill;
  Feedback feedback;
  std::int16_t (*nearestAxis)(const core::Document&, int);
  int pickedBase;  // PickedElement of object i is pickedBase + i
};

namespace {

using S = PageState;
constexpr BoxKind kBoxKinds[] = {
    {kRect, &S::RectDrawMode, &S::RectSelected, &S::SelectedRect, &S::RectCornerDrag,
     &S::RectMoveDrag, &core::DrawingObjects::RectCount,
     &core::DefaultDrawSettings::DefaultRectFill, Feedback::shpRect, &core::NearestAxisForRect,
     2000},
    {kEllipse, &S::EllipseDrawMode, &S::EllipseSelected, &S::SelectedEllipse, &S::EllipseCornerDrag,
     &S::EllipseMoveDrag, &core::DrawingObjects::EllipseCount,
     &core::DefaultDrawSettings::DefaultEllipseFill, Feedback::shpEllip,
     &core::NearestAxisForEllipse, 4000},
};

BoxFields boxAt(core::Document& d, const BoxKind& k, int i) {
  if (k.kind == kRect) {
    core::RectObject& r = d.rects[at(i)];
    return {r.RectX1,        r.RectY1,     r.RectX2,        r.RectY2,  r.RectLineColor,
            r.RectLineWidth, r.RectFillOn, r.RectFillColor, r.RectAxis};
  }
  core::EllipseObject& e = d.ellipses[at(i)];
  return {e.EllipseX1,        e.EllipseY1,     e.EllipseX2,        e.EllipseY2,  e.EllipseLineColor,
          e.EllipseLineWidth, e.EllipseFillOn, e.EllipseFillColor, e.EllipseAxis};
}

}  // namespace

namespace {

// The four grip squares of the state as (left, right, bottom, top), writable or not.
template <typename State>
auto gripFields(State& p) {
  using F = std::conditional_t<std::is_const_v<State>, const float*, float*>;
  return std::array<std::array<F, 4>, 4>{{
      {&p.Handle1MinX, &p.Handle1MaxX, &p.Handle1MinY, &p.Handle1MaxY},
      {&p.Handle2MinX, &p.Handle2MaxX, &p.Handle2MinY, &p.Handle2MaxY},
      {&p.Handle3MinX, &p.Handle3MaxX, &p.Handle3MinY, &p.Handle3MaxY},
      {&p.Handle4MinX, &p.Handle4MaxX, &p.Handle4MinY, &p.Handle4MaxY},
  }};
}

}  // namespace

std::string axisPickedStatus(int axis) {
  return "Axis " + std::to_string(axis) + "（ドラッグで座標軸全体を移動）";
}

PageEditor::PageEditor(core::Document& doc, const core::PageView& view, PageWindowState& state,
                       PagePort& port)
    : m_doc(doc), m_view(view), m_state(state), m_port(port) {}

float PageEditor::pageX(float x) const {
  return core::toPageX(m_view, x);
}
float PageEditor::pageY(float y) const {
  return core::toPageY(m_view, y);
}
float PageEditor::windowX(float x) const {
  return core::toDeviceX(m_view, x);
}
float PageEditor::windowY(float y) const {
  return core::toDeviceY(m_view, y);
}

int PageEditor::borderPixels(float widthMm) const {
  const float tpp = m_state.ScreenTwipsPerPixel > 0 ? m_state.ScreenTwipsPerPixel : 15.0f;
  const double px = std::abs(static_cast<double>(m_view.ViewScreenWidth)) * widthMm /
                    std::abs(static_cast<double>(m_view.ViewWidthMm)) / tpp;
  // To the nearest whole pixel, halves to the even one.
  const double rounded = std::nearbyint(px);
  return std::max(1, static_cast<int>(rounded));
}

// ---------------------------------------------------------------------------------------
// Press

void PageEditor::press(const PageMouseEvent& event) {
  if (m_doc.AxisCount <= 0) return;
  PageState& p = page();
  m_state.PageStatusText.clear();
  p.PressLeft = event.button == MouseButton::Left ? kT : 0;
  p.PressCtrl = event.ctrl ? kT : 0;
  p.PressX = pageX(event.x);
  p.PressY = pageY(event.y);
  const bool leftButton = p.PressLeft == kT;

  if (p.TextPlaceMode == kT) {
    if (p.PasteMode != kT) {
      p.DragActive = kT;  // the release asks for the text
    } else if (!leftButton) {
      p.PasteMode = 0;
      p.TextSelected = 0;
      m_port.fullRedraw();
    } else {
      pasteArmed(kText);
    }
    return;
  }
  if (pressText()) return;
  if (pressBox(event, kBoxKinds[0])) return;
  if (pressBox(event, kBoxKinds[1])) return;
  if (pressLine(event)) return;
  pressAxisParts();
}

void PageEditor::loadTextPolygon(int n, float dx, float dy) {
  const core::TextObject& t = m_doc.texts[at(n)];
  core::PolygonTable& poly = page().polygon;
  const float xs[] = {t.TextX1, t.TextX3, t.TextX2, t.TextX4, t.TextBoxRight};
  const float ys[] = {t.TextY1, t.TextY3, t.TextY2, t.TextY4, t.TextBoxBottom};
  for (int k = 0; k < 5; ++k) {
    poly.PolygonX[at(k + 1)] = xs[k] + dx;
    poly.PolygonY[at(k + 1)] = ys[k] + dy;
  }
}

bool PageEditor::pressText() {
  PageState& p = page();
  if (p.TextSelected != kT || p.PressLeft != kT || !inTable(p.SelectedText, m_doc.TextCount)) {
    return false;
  }
  if (p.PressCtrl == kT && duplicateRefused(kText)) return true;
  loadTextPolygon(p.SelectedText, 0.0f, 0.0f);
  if (core::PointInPolygon(p.polygon, p.PressX, p.PressY, 4) != -1) {
    p.TextMoveDrag = kT;
    p.DragActive = kT;
    return true;
  }
  return false;
}

void PageEditor::pressArmed(const PageMouseEvent& event, int kind, std::int16_t& selected) {
  PageState& p = page();
  if (p.PasteMode == kT && p.PressLeft != kT) {
    p.PasteMode = 0;
    selected = 0;
    m_port.fullRedraw();
  } else if (p.PasteMode == kT) {
    pasteArmed(kind);
  } else {
    p.DragActive = kT;
    p.PressScreenX = event.x;
    p.PressScreenY = event.y;
    // A release without a move draws from the press point, not from an older drag.
    p.DragX1 = p.DragX2 = p.PressX;
    p.DragY1 = p.DragY2 = p.PressY;
  }
}

bool PageEditor::pressBox(const PageMouseEvent& event, const BoxKind& k) {
  PageState& p = page();
  if (p.*k.drawMode == kT) {
    pressArmed(event, k.kind, p.*k.selected);
    return true;
  }
  if (p.*k.selected != kT || p.PressLeft != kT || !inTable(p.*k.index, m_doc.*k.count)) {
    return false;
  }
  if (p.PressCtrl == kT && duplicateRefused(k.kind)) return true;
  const BoxFields b = boxAt(m_doc, k, p.*k.index);
  p.DragX1 = b.X1;
  p.DragY1 = b.Y1;
  p.DragX2 = b.X2;
  p.DragY2 = b.Y2;
  if (const int grip = gripAt(4); grip != 0) {
    // The corner diagonally opposite the grip stays.
    static constexpr int kOpposite[] = {0, 3, 4, 1, 2};
    const float xs[] = {0, b.X1, b.X2, b.X2, b.X1};
    const float ys[] = {0, b.Y1, b.Y1, b.Y2, b.Y2};
    p.*k.cornerDrag = kT;
    p.DragActive = kT;
    p.FixedX = xs[kOpposite[grip]];
    p.FixedY = ys[kOpposite[grip]];
    return true;
  }
  if (inBox(p.PressX, p.PressY, p.PickBoxMinX, p.PickBoxMaxX, p.PickBoxMinY, p.PickBoxMaxY)) {
    p.*k.moveDrag = kT;
    p.DragActive = kT;
    return true;
  }
  return false;
}

bool PageEditor::pressLine(const PageMouseEvent& event) {
  PageState& p = page();
  if (p.LineDrawMode == kT) {
    pressArmed(event, kLine, p.LineSelected);
    return true;
  }
  if (p.LineSelected != kT || p.PressLeft != kT || !inTable(p.SelectedLine, m_doc.LineCount)) {
    return false;
  }
  if (p.PressCtrl == kT && duplicateRefused(kLine)) return true;
  const core::LineObject& l = m_doc.lines[at(p.SelectedLine)];
  p.DragX1 = l.LineX1;
  p.DragY1 = l.LineY1;
  p.DragX2 = l.LineX2;
  p.DragY2 = l.LineY2;
  const int grip = gripAt(2);
  if (grip != 0) {
    p.LineEndDrag = kT;
    p.LineEndIsEnd = grip == 2 ? kT : 0;
    p.FixedX = grip == 2 ? l.LineX1 : l.LineX2;
    p.FixedY = grip == 2 ? l.LineY1 : l.LineY2;
    p.DragActive = kT;
    return true;
  }
  p.PickBoxMinX = l.LineX1;
  p.PickBoxMaxX = l.LineX2;
  p.PickBoxMinY = l.LineY1;
  p.PickBoxMaxY = l.LineY2;
  if (core::PointSegmentDistance(p.PressX, p.PressY, l.LineX1, l.LineY1, l.LineX2, l.LineY2) <
      p.PickTolerance) {
    p.LineMoveDrag = kT;
    p.DragActive = kT;
    return true;
  }
  return false;
}

int PageEditor::gripAt(int count) const {
  const PageState& p = page();
  const auto grips = gripFields(p);
  for (int k = 0; k < count; ++k) {
    const auto& g = grips[static_cast<std::size_t>(k)];
    if (inBox(p.PressX, p.PressY, *g[0], *g[1], *g[2], *g[3])) return k + 1;
  }
  return 0;
}

bool PageEditor::pressAxisParts() {
  PageState& p = page();
  const bool leftButton = p.PressLeft == kT;
  if (p.ElementSelected == kT && leftButton) {
    // The direction arrow has no offset to move: a press on it starts nothing.
    if (p.PickedElement >= 2 && p.PickedElement <= 6) {
      p.DragDX = 0.0f;
      p.DragDY = 0.0f;
      if (inBox(p.PressX, p.PressY, p.PickBoxMinX, p.PickBoxMaxX, p.PickBoxMinY, p.PickBoxMaxY)) {
        p.ElementMoveDrag = kT;
        p.DragActive = kT;
        return true;
      }
    }
  }
  if (p.LabelSelected == kT && leftButton && inTable(p.LabelAxis, m_doc.AxisCount)) {
    const core::Axis& axis = m_doc.axes[at(p.LabelAxis)];
    if (inTable(p.LabelIndex, axis.ScaleLabelCount)) {
      const core::ScaleLabelBox& label = m_state.hits[p.LabelAxis].labelBox(p.LabelIndex);
      p.DragX1 = label.ScaleLabelBoxLeft - 0.1f;
      p.DragY1 = label.ScaleLabelBoxBottom - 0.1f;
      p.DragX2 = label.ScaleLabelBoxRight + 0.1f;
      p.DragY2 = label.ScaleLabelBoxTop + 0.1f;
      if (inBox(p.PressX, p.PressY, p.PickBoxMinX, p.PickBoxMaxX, p.PickBoxMinY, p.PickBoxMaxY)) {
        p.LabelMoveDrag = kT;
        p.DragActive = kT;
        return true;
      }
    }
  }
  if (p.AxisPlacePending == kT && p.PasteMode == kT) {
    placeAxis();
    return true;
  }
  if (p.AxisSelected == kT && leftButton &&
      core::PointOnAxisOutline(m_doc, p.PressX, p.PressY, 1.0f, p.PickAxis) == kT) {
    p.AxisMoveDrag = kT;
    p.DragActive = kT;
    return true;
  }
  return false;
}

bool PageEditor::duplicateRefused(int kind) {
  PageState& p = page();
  core::Document& d = m_doc;
  std::int16_t* count = nullptr;
  std::int16_t* selected = nullptr;
  switch (kind) {
    case kText:
      count = &d.TextCount;
      selected = &p.TextSelected;
      break;
    case kRect:
      count = &d.RectCount;
      selected = &p.RectSelected;
      break;
    case kEllipse:
      count = &d.EllipseCount;
      selected = &p.EllipseSelected;
      break;
    default:
      count = &d.LineCount;
      selected = &p.LineSelected;
      break;
  }
  if (*count >= core::kMaxObjects) {
    ui::MessageRequest box;
    box.text = kLimits[kind].duplicate;
    box.title = kLimits[kind].duplicateTitle;
    m_port.showMessage(box);
    *selected = 0;
    return true;
  }
  // The copy stays where it is; the selected object, still named by its index, is the one
  // a following drag moves away.
  const int n = *count + 1;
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
    default:
      d.lines[at(n)] = d.lines[at(p.SelectedLine)];
      break;
  }
  *count = static_cast<std::int16_t>(n);
  d.GraphModified = kT;
  return false;
}

void PageEditor::pasteArmed(int kind) {
  PageState& p = page();
  core::Document& d = m_doc;
  const float px = p.PressX;
  const float py = p.PressY;
  const LimitTexts& limit = kLimits[kind];
  auto refuse = [&](std::int16_t& selected) {
    ui::MessageRequest box;
    box.text = limit.paste;
    box.title = limit.pasteTitle;
    m_port.showMessage(box);
    selected = 0;  // paste mode stays: the next press tries again
  };
  switch (kind) {
    case kText: {
      const CopiedText& c = p.copiedText;
      if (c.ClipTextString.empty()) break;  // nothing was copied
      if (d.TextCount >= core::kMaxObjects) return refuse(p.TextSelected);
      const int n = ++d.TextCount;
      core::TextObject& t = d.texts[at(n)];
      t = core::TextObject{};
      t.TextString = c.ClipTextString;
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
      t.TextAxis = core::NearestAxisForText(d, n);
      d.GraphModified = kT;
      break;
    }
    case kRect:
    case kEllipse: {
      const CopiedRect& r = p.copiedRect;
      const CopiedEllipse& e = p.copiedEllipse;
      const bool rect = kind == kRect;
      if (rect ? r == CopiedRect{} : e == CopiedEllipse{}) break;
      const BoxKind& k = kBoxKinds[rect ? 0 : 1];
      std::int16_t& count = d.*k.count;
      if (count >= core::kMaxObjects) return refuse(p.*k.selected);
      const int n = ++count;
      const BoxFields b = boxAt(d, k, n);
      b.X1 = px;
      b.Y1 = py;
      b.X2 = (rect ? r.ClipRectX2 : e.ClipEllipseX2) + px - (rect ? r.ClipRectX1 : e.ClipEllipseX1);
      b.Y2 = (rect ? r.ClipRectY2 : e.ClipEllipseY2) + py - (rect ? r.ClipRectY1 : e.ClipEllipseY1);
      b.LineWidth = rect ? r.ClipRectLineWidth : e.ClipEllipseLineWidth;
      b.LineColor = rect ? r.ClipRectLineColor : e.ClipEllipseLineColor;
      b.FillOn = rect ? r.ClipRectFillOn : e.ClipEllipseFillOn;
      b.FillColor = rect ? r.ClipRectFillColor : e.ClipEllipseFillColor;
      b.Axis = k.nearestAxis(d, n);
      d.GraphModified = kT;
      break;
    }
    default: {
      const CopiedLine& c = p.copiedLine;
      if (c == CopiedLine{}) break;
      if (d.LineCount >= core::kMaxObjects) return refuse(p.LineSelected);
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
      break;
    }
  }
  m_port.fullRedraw();
  p.PasteMode = 0;
}

void PageEditor::placeAxis() {
  PageState& p = page();
  p.PasteMode = 0;
  p.AxisSelected = 0;
  p.AxisPlacePending = 0;
  p.DragActive = 0;
  hideAllFeedback();
  const int a = p.PickAxis;
  if (!inTable(a, m_doc.AxisCount)) return;
  const core::Axis& axis = m_doc.axes[at(a)];
  const std::optional<core::AxisKind> kind = core::axisKindOf(axis.AxisKind);
  if (!kind) return;
  switch (*kind) {
    case core::AxisKind::Rect:
      p.DragDX = p.PressX - (axis.RectFrameLeft + axis.RectFrameWidth / 2);
      p.DragDY = p.PressY - (axis.RectFrameBottom + axis.RectFrameHeight / 2);
      break;
    case core::AxisKind::Polar:
    case core::AxisKind::Smith:
      p.DragDX = p.PressX - axis.PolarCenterX;
      p.DragDY = p.PressY - axis.PolarCenterY;
      break;
    case core::AxisKind::HalfPolar:
      p.DragDX = p.PressX - axis.PolarCenterX;
      p.DragDY = p.PressY - (axis.PolarCenterY + axis.PolarRadius / 2);
      break;
  }
  // Where the axis was is no place of its own objects: only the axis and its labels move.
  moveAxisBy(a, p.DragDX, p.DragDY, false);
  m_doc.GraphModified = kT;
  m_port.fullRedraw();
}

void PageEditor::moveAxisBy(int a, float dx, float dy, bool withObjects) {
  core::Axis& axis = m_doc.axes[at(a)];
  const std::optional<core::AxisKind> kind = core::axisKindOf(axis.AxisKind);
  if (!kind) return;
  switch (*kind) {
    case core::AxisKind::Rect:
      axis.RectFrameLeft += dx;
      axis.RectFrameBottom += dy;
      break;
    case core::AxisKind::Polar:
    case core::AxisKind::HalfPolar:
    case core::AxisKind::Smith:
      axis.PolarCenterX += dx;
      axis.PolarCenterY += dy;
      break;
  }
  for (int k = 1; k <= std::min<int>(axis.ScaleLabelCount, core::kMaxScaleLabels); ++k) {
    axis.scaleLabels[at(k)].ScaleLabelX += dx;
    axis.scaleLabels[at(k)].ScaleLabelY += dy;
  }
  if (!withObjects) return;
  core::Document& d = m_doc;
  for (int i = 1; i <= d.LineCount; ++i) {
    core::LineObject& l = d.lines[at(i)];
    if (l.LineAxis != a) continue;
    l.LineX1 += dx;
    l.LineY1 += dy;
    l.LineX2 += dx;
    l.LineY2 += dy;
  }
  for (const BoxKind& k : kBoxKinds) {
    for (int i = 1; i <= d.*k.count; ++i) {
      const BoxFields b = boxAt(d, k, i);
      if (b.Axis != a) continue;
      b.X1 += dx;
      b.Y1 += dy;
      b.X2 += dx;
      b.Y2 += dy;
    }
  }
  for (int i = 1; i <= d.TextCount; ++i) {
    if (d.texts[at(i)].TextAxis == a) moveText(d.texts[at(i)], dx, dy);
  }
}

// ---------------------------------------------------------------------------------------
// Moves

void PageEditor::showBox(Feedback which, float x1, float y1, float x2, float y2, int widthPx,
                         gdi::ColorRef color, BorderStyle style) {
  const float wx1 = windowX(x1);
  const float wx2 = windowX(x2);
  const float wy1 = windowY(y1);
  const float wy2 = windowY(y2);
  FeedbackShape s;
  s.x1 = std::min(wx1, wx2);
  s.x2 = std::max(wx1, wx2);
  s.y1 = std::min(wy1, wy2);
  s.y2 = std::max(wy1, wy2);
  s.widthPx = widthPx;
  s.color = color;
  s.style = style;
  m_port.showFeedback(which, s);
}

void PageEditor::showLine(float x1, float y1, float x2, float y2, int widthPx, gdi::ColorRef color,
                          BorderStyle style) {
  showLineAs(Feedback::linLine, x1, y1, x2, y2, widthPx, color, style);
}

void PageEditor::showLineAs(Feedback which, float x1, float y1, float x2, float y2, int widthPx,
                            gdi::ColorRef color, BorderStyle style) {
  FeedbackShape s;
  s.x1 = std::round(windowX(x1));
  s.y1 = std::round(windowY(y1));
  s.x2 = std::round(windowX(x2));
  s.y2 = std::round(windowY(y2));
  s.widthPx = widthPx;
  s.color = color;
  s.style = style;
  m_port.showFeedback(which, s);
}

void PageEditor::hideAllFeedback() {
  for (int k = 0; k < kFeedbackCount; ++k) m_port.hideFeedback(static_cast<Feedback>(k));
}

bool PageEditor::moveBox(const BoxKind& k, float x, float y) {
  PageState& p = page();
  const bool moving = p.*k.moveDrag == kT;
  const bool corner = p.*k.cornerDrag == kT;
  if ((moving || corner) && inTable(p.*k.index, m_doc.*k.count)) {
    const BoxFields b = boxAt(m_doc, k, p.*k.index);
    if (moving) {
      p.DragDX = x - p.PressX;
      p.DragDY = y - p.PressY;
      p.DragX1 = b.X1 + p.DragDX;
      p.DragY1 = b.Y1 + p.DragDY;
      p.DragX2 = b.X2 + p.DragDX;
      p.DragY2 = b.Y2 + p.DragDY;
    } else {
      p.DragX1 = p.FixedX;
      p.DragY1 = p.FixedY;
      p.DragX2 = x;
      p.DragY2 = y;
    }
    showBox(k.feedback, p.DragX1, p.DragY1, p.DragX2, p.DragY2, borderPixels(b.LineWidth),
            b.LineColor, BorderStyle::Solid);
    return true;
  }
  if (p.*k.drawMode == kT) {
    p.DragX1 = pageX(p.PressScreenX);
    p.DragY1 = pageY(p.PressScreenY);
    p.DragX2 = x;
    p.DragY2 = y;
    showBox(k.feedback, p.DragX1, p.DragY1, p.DragX2, p.DragY2,
            borderPixels(m_doc.DefaultLineWidth), m_doc.DefaultLineColor, BorderStyle::Solid);
    return true;
  }
  return false;
}

void PageEditor::move(const PageMouseEvent& event) {
  PageState& p = page();
  if (p.DragActive != kT || m_doc.AxisCount <= 0) {
    // A placement the document dropped (new graph, open, axis deleted) leaves no outline.
    hideAllFeedback();
    return;
  }
  const float x = pageX(event.x);
  const float y = pageY(event.y);
  const core::Document& d = m_doc;
  auto displacement = [&] {
    p.DragDX = x - p.PressX;
    p.DragDY = y - p.PressY;
  };
  auto setDrag = [&](float x1, float y1, float x2, float y2) {
    p.DragX1 = x1;
    p.DragY1 = y1;
    p.DragX2 = x2;
    p.DragY2 = y2;
  };
  const int defaultWidth = borderPixels(d.DefaultLineWidth);

  if (p.TextMoveDrag == kT && inTable(p.SelectedText, d.TextCount)) {
    displacement();
    loadTextPolygon(p.SelectedText, p.DragDX, p.DragDY);
    const core::PolygonTable& poly = p.polygon;
    for (int k = 0; k < 4; ++k) {
      const int from = k + 1;
      const int to = k == 3 ? 1 : k + 2;
      showLineAs(static_cast<Feedback>(static_cast<int>(Feedback::TextLine0) + k),
                 poly.PolygonX[at(from)], poly.PolygonY[at(from)], poly.PolygonX[at(to)],
                 poly.PolygonY[at(to)], 1, kRed, BorderStyle::Dotted);
    }
    return;
  }
  for (const BoxKind& k : kBoxKinds) {
    if (moveBox(k, x, y)) return;
  }
  if (p.LineMoveDrag == kT && inTable(p.SelectedLine, d.LineCount)) {
    displacement();
    const core::LineObject& l = d.lines[at(p.SelectedLine)];
    setDrag(l.LineX1 + p.DragDX, l.LineY1 + p.DragDY, l.LineX2 + p.DragDX, l.LineY2 + p.DragDY);
    showLine(p.DragX1, p.DragY1, p.DragX2, p.DragY2, borderPixels(l.LineWidth), l.LineColor,
             BorderStyle::Solid);
    return;
  }
  if (p.LineEndDrag == kT && inTable(p.SelectedLine, d.LineCount)) {
    const core::LineObject& l = d.lines[at(p.SelectedLine)];
    if (p.LineEndIsEnd == kT) {
      setDrag(p.FixedX, p.FixedY, x, y);
    } else {
      setDrag(x, y, p.FixedX, p.FixedY);
    }
    showLine(p.DragX1, p.DragY1, p.DragX2, p.DragY2, borderPixels(l.LineWidth), l.LineColor,
             BorderStyle::Solid);
    return;
  }
  if (p.LineDrawMode == kT) {
    setDrag(pageX(p.PressScreenX), pageY(p.PressScreenY), x, y);
    showLine(p.DragX1, p.DragY1, p.DragX2, p.DragY2, defaultWidth, d.DefaultLineColor,
             BorderStyle::Solid);
    return;
  }
  if (p.ElementMoveDrag == kT) {
    displacement();
    if (inTable(p.PickAxis, d.AxisCount) && p.PickedElement >= 2 && p.PickedElement <= 6) {
      const core::HitRect& r = *elementRect(m_state.hits[p.PickAxis], p.PickedElement);
      setDrag(left(r) + p.DragDX, bottom(r) + p.DragDY, right(r) + p.DragDX, top(r) + p.DragDY);
    }
    showBox(Feedback::shpRect, p.DragX1, p.DragY1, p.DragX2, p.DragY2, 1, kRed,
            BorderStyle::Dotted);
    return;
  }
  if (p.LabelMoveDrag == kT) {
    displacement();
    if (inTable(p.LabelAxis, d.AxisCount)) {
      const core::Axis& axis = d.axes[at(p.LabelAxis)];
      if (inTable(p.LabelIndex, axis.ScaleLabelCount)) {
        const core::ScaleLabelBox& l = m_state.hits[p.LabelAxis].labelBox(p.LabelIndex);
        setDrag(l.ScaleLabelBoxLeft + p.DragDX, l.ScaleLabelBoxBottom + p.DragDY,
                l.ScaleLabelBoxRight + p.DragDX, l.ScaleLabelBoxTop + p.DragDY);
      }
    }
    showBox(Feedback::shpRect, p.DragX1, p.DragY1, p.DragX2, p.DragY2, 1, kRed,
            BorderStyle::Dotted);
    return;
  }
  const bool axisDrag = p.AxisMoveDrag == kT;
  if ((axisDrag || p.AxisPlacePending == kT) && inTable(p.PickAxis, d.AxisCount)) {
    const core::Axis& axis = d.axes[at(p.PickAxis)];
    const std::optional<core::AxisKind> kind = core::axisKindOf(axis.AxisKind);
    if (!kind) return;
    float cx = 0.0f;  // the outline's centre when it is placed, its offset when it is moved
    float cy = 0.0f;
    if (axisDrag) {
      displacement();
    } else {
      p.PressX = x;
      p.PressY = y;
    }
    const float r = axis.PolarRadius;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    switch (*kind) {
      case core::AxisKind::Rect:
        if (axisDrag) {
          x1 = axis.RectFrameLeft;
          y1 = axis.RectFrameBottom;
          x2 = x1 + axis.RectFrameWidth;
          y2 = y1 + axis.RectFrameHeight;
        } else {
          x1 = x - axis.RectFrameWidth / 2;
          x2 = x + axis.RectFrameWidth / 2;
          y1 = y - axis.RectFrameHeight / 2;
          y2 = y + axis.RectFrameHeight / 2;
        }
        break;
      case core::AxisKind::Polar:
      case core::AxisKind::Smith:
        cx = axisDrag ? axis.PolarCenterX : x;
        cy = axisDrag ? axis.PolarCenterY : y;
        x1 = cx - r;
        x2 = cx + r;
        y1 = cy - r;
        y2 = cy + r;
        break;
      case core::AxisKind::HalfPolar:
        if (axisDrag) {
          x1 = axis.PolarCenterX - r;
          x2 = axis.PolarCenterX + r;
          y1 = axis.PolarCenterY;
          y2 = axis.PolarCenterY + r;
        } else {
          x1 = x - r;
          x2 = x + r;
          y1 = y - r / 2;
          y2 = y + r / 2;
        }
        break;
    }
    if (axisDrag) {
      x1 += p.DragDX;
      x2 += p.DragDX;
      y1 += p.DragDY;
      y2 += p.DragDY;
    }
    const bool round = *kind == core::AxisKind::Polar || *kind == core::AxisKind::Smith;
    int width = 1;
    gdi::ColorRef color = kRed;
    BorderStyle style = BorderStyle::Dotted;
    if (!axisDrag) {
      color = axis.FrameLineColor;
      style = BorderStyle::Solid;
    } else if (round) {
      width = defaultWidth;
    }
    showBox(round ? Feedback::shpEllip : Feedback::shpRect, x1, y1, x2, y2, width, color, style);
  }
}

// ---------------------------------------------------------------------------------------
// Release

void PageEditor::release(const PageMouseEvent& event) {
  PageState& p = page();
  // Every release ends the drag: no later move shows it and no later release commits it.
  const bool active = p.DragActive == kT;
  p.DragActive = 0;
  hideAllFeedback();
  if (m_doc.AxisCount <= 0 || p.PressLeft != kT || !active) return;
  core::Document& d = m_doc;

  if (p.TextMoveDrag == kT) {
    p.TextMoveDrag = 0;
    if (!inTable(p.SelectedText, d.TextCount)) return;
    core::TextObject& t = d.texts[at(p.SelectedText)];
    const core::PolygonTable& poly = p.polygon;
    t.TextX1 = poly.PolygonX[1];
    t.TextY1 = poly.PolygonY[1];
    t.TextX3 = poly.PolygonX[2];
    t.TextY3 = poly.PolygonY[2];
    t.TextX2 = poly.PolygonX[3];
    t.TextY2 = poly.PolygonY[3];
    t.TextX4 = poly.PolygonX[4];
    t.TextY4 = poly.PolygonY[4];
    t.TextBoxRight = poly.PolygonX[5];
    t.TextBoxBottom = poly.PolygonY[5];
    t.TextAxis = core::NearestAxisForText(d, p.SelectedText);
    commit();
    return;
  }
  if (p.TextPlaceMode == kT) {
    createText();
    return;
  }
  if (p.LineEndDrag == kT || p.LineMoveDrag == kT) {
    if (!inTable(p.SelectedLine, d.LineCount)) return;
    core::LineObject& l = d.lines[at(p.SelectedLine)];
    l.LineX1 = p.DragX1;
    l.LineY1 = p.DragY1;
    l.LineX2 = p.DragX2;
    l.LineY2 = p.DragY2;
    l.LineAxis = core::NearestAxisForLine(d, p.SelectedLine);
    commit();
    return;
  }
  if (p.LineDrawMode == kT) {
    if (d.LineCount >= core::kMaxObjects) return;
    const int n = ++d.LineCount;
    core::LineObject& l = d.lines[at(n)];
    l = core::LineObject{};
    l.LineX1 = p.DragX1;
    l.LineY1 = p.DragY1;
    l.LineX2 = p.DragX2;
    l.LineY2 = p.DragY2;
    l.LineArrowKind = p.NewLineArrowKind;
    l.LineColor = d.DefaultLineColor;
    l.LineWidth = d.DefaultLineWidth;
    l.LineArrowLength = d.DefaultArrowLength;
    l.LineArrowAngle = d.DefaultArrowAngle;
    l.LineAxis = core::NearestAxisForLine(d, n);
    commit();
    return;
  }
  for (const BoxKind& k : kBoxKinds) {
    if (p.*k.cornerDrag == kT || p.*k.moveDrag == kT) {
      if (!inTable(p.*k.index, d.*k.count)) return;
      const BoxFields b = boxAt(d, k, p.*k.index);
      b.X1 = p.DragX1;
      b.Y1 = p.DragY1;
      b.X2 = p.DragX2;
      b.Y2 = p.DragY2;
      b.Axis = k.nearestAxis(d, p.*k.index);
      commit();
      return;
    }
    if (p.*k.drawMode == kT) {
      std::int16_t& count = d.*k.count;
      if (count >= core::kMaxObjects) return;
      const int n = ++count;
      if (k.kind == kRect) {
        d.rects[at(n)] = core::RectObject{};
      } else {
        d.ellipses[at(n)] = core::EllipseObject{};
      }
      const BoxFields b = boxAt(d, k, n);
      b.X1 = p.DragX1;
      b.Y1 = p.DragY1;
      b.X2 = p.DragX2;
      b.Y2 = p.DragY2;
      b.LineColor = d.DefaultLineColor;
      b.LineWidth = d.DefaultLineWidth;
      b.FillOn = d.*k.defaultFill;
      b.FillColor = d.DefaultFillColor;
      b.Axis = k.nearestAxis(d, n);
      commit();
      return;
    }
  }
  if (p.ElementMoveDrag == kT) {
    if (!inTable(p.PickAxis, d.AxisCount)) return;
    core::Axis& axis = d.axes[at(p.PickAxis)];
    float* offsets[][2] = {{nullptr, nullptr},
                           {nullptr, nullptr},
                           {&axis.AngleTitleOffsetX, &axis.AngleTitleOffsetY},
                           {&axis.AmpTitleOffsetX, &axis.AmpTitleOffsetY},
                           {&axis.MainTitleOffsetX, &axis.MainTitleOffsetY},
                           {&axis.SubTitleOffsetX, &axis.SubTitleOffsetY},
                           {&axis.LegendOffsetX, &axis.LegendOffsetY}};
    if (p.PickedElement >= 2 && p.PickedElement <= 6) {
      *offsets[p.PickedElement][0] += p.DragDX;
      *offsets[p.PickedElement][1] += p.DragDY;
      commit();
    }
    return;
  }
  if (p.LabelMoveDrag == kT) {
    if (!inTable(p.LabelAxis, d.AxisCount)) return;
    core::Axis& axis = d.axes[at(p.LabelAxis)];
    if (!inTable(p.LabelIndex, axis.ScaleLabelCount)) return;
    core::ScaleLabel& l = axis.scaleLabels[at(p.LabelIndex)];
    // The box holds until the next redraw measures the label again.
    core::ScaleLabelBox& box = m_state.hits[p.LabelAxis].labelBox(p.LabelIndex);
    box.ScaleLabelBoxLeft = p.DragX1;
    box.ScaleLabelBoxBottom = p.DragY1;
    box.ScaleLabelBoxRight = p.DragX2;
    box.ScaleLabelBoxTop = p.DragY2;
    // Each coordinate follows the box by its own alignment; a code outside 0..2 keeps that
    // coordinate where it was, and the other still follows.
    const float xs[] = {p.DragX1, (p.DragX1 + p.DragX2) / 2, p.DragX2};
    const float ys[] = {p.DragY2, (p.DragY1 + p.DragY2) / 2, p.DragY1};
    if (l.ScaleLabelAlignH >= 0 && l.ScaleLabelAlignH <= 2) l.ScaleLabelX = xs[l.ScaleLabelAlignH];
    if (l.ScaleLabelAlignV >= 0 && l.ScaleLabelAlignV <= 2) l.ScaleLabelY = ys[l.ScaleLabelAlignV];
    commit();
    return;
  }
  if (p.AxisMoveDrag == kT) {
    if (!inTable(p.PickAxis, d.AxisCount)) return;
    p.DragDX = pageX(event.x) - p.PressX;
    p.DragDY = pageY(event.y) - p.PressY;
    moveAxisBy(p.PickAxis, p.DragDX, p.DragDY, true);
    commit();
  }
}

void PageEditor::commit() {
  m_doc.GraphModified = kT;
  m_port.fullRedraw();
}

void PageEditor::createText() {
  const std::optional<TextInpValues> answer = m_port.askText("ﾃｷｽﾄの入力", "", "0");
  if (!answer || answer->rtxTextInp.empty()) return;
  core::Document& d = m_doc;
  if (d.TextCount >= core::kMaxObjects) return;
  const PageState& p = page();
  d.GraphModified = kT;
  const int n = ++d.TextCount;
  core::TextObject& t = d.texts[at(n)];
  t = core::TextObject{};
  t.TextString = answer->rtxTextInp;
  t.TextX1 = p.PressX - 0.1f;
  t.TextY1 = p.PressY + 0.1f;
  // The dialog refuses a direction that is no whole number; should one get through, the
  // text is written along the page.
  t.TextDirection = TextInpValues::directionOf(answer->cmbDirect).value_or(0);
  t.TextFontName = d.DefaultFontName;
  t.TextColor = d.DefaultFontColor;
  t.TextFontSize = d.DefaultFontSize;
  t.TextBold = d.DefaultFontBold;
  t.TextItalic = d.DefaultFontItalic;
  core::RecomputeTextBox(t, m_view, m_port.textMeasurer(), 1.02f);
  t.TextAxis = core::NearestAxisForText(d, n);
  m_port.fullRedraw();
}

// ---------------------------------------------------------------------------------------
// Click

void PageEditor::click() {
  if (m_doc.AxisCount <= 0) return;
  if (finishPress()) return;
  if (page().PressLeft != kT && popupOnSelection()) return;
  pickPass();
}

bool PageEditor::finishPress() {
  PageState& p = page();
  struct Step {
    std::int16_t PageState::*flag;
    std::int16_t PageState::*selected;  // nullptr: a mode, which ends the click
  };
  using S = PageState;
  static constexpr Step kSteps[] = {
      {&S::LineEndDrag, &S::LineSelected},
      {&S::LineMoveDrag, &S::LineSelected},
      {&S::LineDrawMode, nullptr},
      {&S::RectCornerDrag, &S::RectSelected},
      {&S::RectMoveDrag, &S::RectSelected},
      {&S::RectDrawMode, nullptr},
      {&S::EllipseCornerDrag, &S::EllipseSelected},
      {&S::EllipseMoveDrag, &S::EllipseSelected},
      {&S::EllipseDrawMode, nullptr},
      {&S::TextMoveDrag, &S::TextSelected},
      {&S::TextPlaceMode, nullptr},
      {&S::ElementMoveDrag, &S::ElementSelected},
      {&S::LabelMoveDrag, &S::LabelSelected},
      {&S::AxisMoveDrag, &S::AxisSelected},
  };
  for (const Step& step : kSteps) {
    if (p.*step.flag != kT) continue;
    p.*step.flag = 0;
    if (step.selected == nullptr) return true;
    p.*step.selected = 0;
  }
  if (p.AxisPlacePending == kT) {
    p.AxisPlacePending = 0;
    p.AxisSelected = 0;
    return true;
  }
  return false;
}

bool PageEditor::popupOnSelection() {
  PageState& p = page();
  const core::Document& d = m_doc;
  const float x = p.PressX;
  const float y = p.PressY;
  auto inPickBox = [&] {
    return inBox(x, y, p.PickBoxMinX, p.PickBoxMaxX, p.PickBoxMinY, p.PickBoxMaxY);
  };
  // A selection left from a document or axis that has changed is no selection.
  const bool line = p.LineSelected == kT && inTable(p.SelectedLine, d.LineCount);
  const bool rect = p.RectSelected == kT && inTable(p.SelectedRect, d.RectCount);
  const bool ellipse = p.EllipseSelected == kT && inTable(p.SelectedEllipse, d.EllipseCount);
  const bool text = p.TextSelected == kT && inTable(p.SelectedText, d.TextCount);
  const bool element = p.ElementSelected == kT && inTable(p.PickAxis, d.AxisCount);
  const bool label = p.LabelSelected == kT && inTable(p.LabelAxis, d.AxisCount) &&
                     inTable(p.LabelIndex, d.axes[at(p.LabelAxis)].ScaleLabelCount);
  const bool axis = p.AxisSelected == kT && inTable(p.PickAxis, d.AxisCount);

  bool onSelection = false;
  if (p.LineSelected == kT) {
    onSelection =
        line && core::PointSegmentDistance(x, y, p.PickBoxMinX, p.PickBoxMinY, p.PickBoxMaxX,
                                           p.PickBoxMaxY) < p.PickTolerance;
  } else if (p.AxisSelected == kT) {
    onSelection = axis && core::PointOnAxisOutline(d, x, y, 1.0f, p.PickAxis) == kT;
  } else if (p.TextSelected == kT) {
    onSelection = text && core::PointInPolygon(p.polygon, x, y, 4) >= 0;
  } else if (p.RectSelected == kT) {
    onSelection = rect && inPickBox();
  } else if (p.EllipseSelected == kT) {
    onSelection = ellipse && inPickBox();
  } else if (p.ElementSelected == kT) {
    onSelection = element && inPickBox();
  } else if (p.LabelSelected == kT) {
    onSelection = label && inPickBox();
  }

  if (onSelection) {
    auto objectPopup = [&](std::int16_t PageState::*done) {
      m_port.popup("mnuFigm");
      if (p.*done == kT) {
        p.*done = 0;
        return true;
      }
      return false;
    };
    if (line) return objectPopup(&PageState::LinePopupDone);
    if (rect) return objectPopup(&PageState::RectPopupDone);
    if (ellipse) return objectPopup(&PageState::EllipsePopupDone);
    if (text) return objectPopup(&PageState::TextPopupDone);
    if (element) {
      if (p.PickedElement == kElementLegend) {
        m_port.legendWindow(p.PickAxis - 1);
      } else {
        m_port.popup("mnuAxpm");
      }
      p.ElementSelected = 0;
      return true;
    }
    if (label) {
      m_port.popup("mnuAxnumch");
      if (p.LabelPopupDone == kT) {
        p.LabelPopupDone = 0;
        return true;
      }
      return false;
    }
    if (axis) {
      m_port.popup("mnuAxisSetP");
      p.AxisSelected = 0;
      return true;
    }
  }

  using S = PageState;
  static constexpr std::int16_t S::*kFlags[] = {
      &S::LineSelected,    &S::RectSelected,  &S::EllipseSelected, &S::TextSelected,
      &S::ElementSelected, &S::LabelSelected, &S::AxisSelected};
  for (auto flag : kFlags) {
    if (p.*flag == kT) {
      p.*flag = 0;
      return false;
    }
  }
  m_port.setMenuVisible("mnuDisplayBar", true);
  m_port.setMenuVisible("mnuAtitlDisp", true);
  m_port.menusChanged();
  m_port.popup("mnuDisplay");
  m_port.setMenuVisible("mnuDisplayBar", false);
  m_port.setMenuVisible("mnuAtitlDisp", false);
  m_port.menusChanged();
  return false;
}

// ---------------------------------------------------------------------------------------
// Pick pass

void PageEditor::setGrip(int k, float x, float y) {
  PageState& p = page();
  const float t = p.PickTolerance;
  const auto g = gripFields(p)[static_cast<std::size_t>(k - 1)];
  *g[0] = x - t;
  *g[1] = x + t;
  *g[2] = y - t;
  *g[3] = y + t;
}

void PageEditor::markGrips(MarkPainter& marks, int count) {
  const auto grips = gripFields(std::as_const(page()));
  for (int k = 0; k < count; ++k) {
    const auto& g = grips[static_cast<std::size_t>(k)];
    marks.filledBox({windowX(*g[0]), windowY(*g[2])}, {windowX(*g[1]), windowY(*g[3])});
  }
}

void PageEditor::markPickBox(MarkPainter& marks) {
  const PageState& p = page();
  marks.box({windowX(p.PickBoxMinX), windowY(p.PickBoxMinY)},
            {windowX(p.PickBoxMaxX), windowY(p.PickBoxMaxY)}, BorderStyle::Dotted);
}

void PageEditor::objectPopupItems(int kind, bool arrowheads) {
  const bool boxKind = kind == kRect || kind == kEllipse;
  m_port.setMenuVisible("mnuFigDel", true);
  m_port.setMenuVisible("mnuFigCopy", true);
  m_port.setMenuVisible("mnuSetLine", kind == kLine || boxKind);
  m_port.setMenuVisible("mnuSetFill", boxKind);
  m_port.setMenuVisible("mnuSetArhead", kind == kLine && arrowheads);
  m_port.setMenuVisible("mnuSetFont", kind == kText);
  m_port.setMenuVisible("mnuTextEdit", kind == kText);
  m_port.menusChanged();
}

void PageEditor::pickPass() {
  PageState& p = page();
  core::Document& d = m_doc;
  m_port.fullRedraw();
  p.TextSelected = p.RectSelected = p.EllipseSelected = p.LineSelected = 0;
  p.ElementSelected = p.LabelSelected = p.AxisSelected = 0;
  const float x = p.PressX;
  const float y = p.PressY;

  for (int i = 1; i <= d.TextCount; ++i) {
    const core::TextObject& t = d.texts[at(i)];
    core::PolygonTable& poly = p.polygon;
    const float xs[] = {t.TextX1, t.TextX3, t.TextX2, t.TextX4};
    const float ys[] = {t.TextY1, t.TextY3, t.TextY2, t.TextY4};
    for (int k = 0; k < 4; ++k) {
      poly.PolygonX[at(k + 1)] = xs[k];
      poly.PolygonY[at(k + 1)] = ys[k];
    }
    if (core::PointInPolygon(poly, x, y, 4) >= 0) {
      p.TextSelected = kT;
      objectPopupItems(kText, false);
      p.SelectedText = static_cast<std::int16_t>(i);
      p.PickedElement = static_cast<std::int16_t>(3000 + i);
      p.ModeAxis = 0;
      std::vector<WindowPoint> outline;
      for (int k = 1; k <= 5; ++k) {
        const int v = k == 5 ? 1 : k;
        outline.push_back({windowX(poly.PolygonX[at(v)]), windowY(poly.PolygonY[at(v)])});
      }
      drawMarks([&](MarkPainter& marks) { marks.polyline(outline, BorderStyle::Dotted); });
      return;
    }
  }

  p.PickTolerance = m_view.ViewWidthMm * 50.0f / m_view.ViewScreenWidth;

  auto pickBox = [&](float x1, float y1, float x2, float y2) {
    p.PickBoxMinX = std::min(x1, x2) - 0.1f;
    p.PickBoxMaxX = std::max(x1, x2) + 0.1f;
    p.PickBoxMinY = std::min(y1, y2) - 0.1f;
    p.PickBoxMaxY = std::max(y1, y2) + 0.1f;
    return inBox(x, y, p.PickBoxMinX, p.PickBoxMaxX, p.PickBoxMinY, p.PickBoxMaxY);
  };
  auto selectBox = [&](int kind, float x1, float y1, float x2, float y2) {
    setGrip(1, x1, y1);
    setGrip(2, x2, y1);
    setGrip(3, x2, y2);
    setGrip(4, x1, y2);
    objectPopupItems(kind, false);
    p.ModeAxis = 0;
    drawMarks([&](MarkPainter& marks) {
      markGrips(marks, 4);
      markPickBox(marks);
    });
  };
  for (const BoxKind& k : kBoxKinds) {
    for (int i = 1; i <= d.*k.count; ++i) {
      const BoxFields b = boxAt(d, k, i);
      if (!pickBox(b.X1, b.Y1, b.X2, b.Y2)) continue;
      p.*k.selected = kT;
      p.*k.index = static_cast<std::int16_t>(i);
      p.PickedElement = static_cast<std::int16_t>(k.pickedBase + i);
      selectBox(k.kind, b.X1, b.Y1, b.X2, b.Y2);
      return;
    }
  }
  for (int i = 1; i <= d.LineCount; ++i) {
    const core::LineObject& l = d.lines[at(i)];
    p.PickBoxMinX = l.LineX1;
    p.PickBoxMaxX = l.LineX2;
    p.PickBoxMinY = l.LineY1;
    p.PickBoxMaxY = l.LineY2;
    if (core::PointSegmentDistance(x, y, l.LineX1, l.LineY1, l.LineX2, l.LineY2) >=
        p.PickTolerance) {
      continue;
    }
    setGrip(1, l.LineX1, l.LineY1);
    setGrip(2, l.LineX2, l.LineY2);
    p.LineSelected = kT;
    objectPopupItems(kLine, l.LineArrowKind > 0);
    p.SelectedLine = static_cast<std::int16_t>(i);
    p.PickedElement = static_cast<std::int16_t>(1000 + i);
    p.ModeAxis = 0;
    drawMarks([&](MarkPainter& marks) {
      markGrips(marks, 2);
      marks.line({windowX(l.LineX1), windowY(l.LineY1)}, {windowX(l.LineX2), windowY(l.LineY2)},
                 BorderStyle::Dotted);
    });
    return;
  }

  p.PickedElement = 0;
  for (int a = 1; a <= d.AxisCount; ++a) {
    if (d.axes[at(a)].AxisShown == 0) continue;
    if (pickAxis(a)) return;
  }
  if (m_nothingPicked) m_nothingPicked();
}

void PageEditor::drawMarks(const std::function<void(MarkPainter&)>& draw) {
  {
    MarkPainter marks(m_port.markDevice());
    draw(marks);
  }
  m_port.marksDrawn();
}

bool PageEditor::pickAxis(int a) {
  PageState& p = page();
  const core::Axis& axis = m_doc.axes[at(a)];
  const std::optional<core::AxisKind> kind = core::axisKindOf(axis.AxisKind);
  const bool polar = kind == core::AxisKind::Polar || kind == core::AxisKind::HalfPolar;
  // A Smith chart has no angle or amplitude axis to title.
  const bool smith = kind == core::AxisKind::Smith;
  const float x = p.PressX;
  const float y = p.PressY;
  auto pickElement = [&](int element) {
    const core::HitRect& r = *elementRect(m_state.hits[a], element);
    if (!inHitRect(x, y, r)) return false;
    p.PickAxis = static_cast<std::int16_t>(a);
    p.PickBoxMinX = left(r);
    p.PickBoxMaxX = right(r);
    p.PickBoxMinY = bottom(r);
    p.PickBoxMaxY = top(r);
    p.PickedElement = static_cast<std::int16_t>(element);
    p.ElementSelected = kT;
    drawMarks([&](MarkPainter& marks) { markPickBox(marks); });
    return true;
  };
  if (polar && axis.PolarDirArrowShown == kT && pickElement(7)) return true;
  if (axis.LegendShown == kT && pickElement(6)) return true;
  if (axis.SubTitleShown == kT && pickElement(5)) return true;
  if (pickElement(4)) return true;
  if (!smith && pickElement(3)) return true;
  if (!smith && pickElement(2)) return true;

  for (int k = 1; k <= std::min<int>(axis.ScaleLabelCount, core::kMaxScaleLabels); ++k) {
    const core::ScaleLabelBox& l = m_state.hits[a].labelBox(k);
    const float l0 = l.ScaleLabelBoxLeft - 0.1f;
    const float r0 = l.ScaleLabelBoxRight + 0.1f;
    const float b0 = l.ScaleLabelBoxBottom - 0.1f;
    const float t0 = l.ScaleLabelBoxTop + 0.1f;
    if (!inBox(x, y, l0, r0, b0, t0)) continue;
    p.PickBoxMinX = l0;
    p.PickBoxMaxX = r0;
    p.PickBoxMinY = b0;
    p.PickBoxMaxY = t0;
    p.PickAxis = static_cast<std::int16_t>(a);
    p.LabelSelected = kT;
    p.LabelAxis = static_cast<std::int16_t>(a);
    p.LabelIndex = static_cast<std::int16_t>(k);
    drawMarks([&](MarkPainter& marks) { markPickBox(marks); });
    return true;
  }
  return pickAxisBody(a);
}

bool PageEditor::pickAxisBody(int a) {
  PageState& p = page();
  const core::Axis& axis = m_doc.axes[at(a)];
  const std::optional<core::AxisKind> kind = core::axisKindOf(axis.AxisKind);
  if (!kind) return false;
  const float x = p.PressX;
  const float y = p.PressY;
  const float cx = axis.PolarCenterX;
  const float cy = axis.PolarCenterY;
  const float r = axis.PolarRadius;
  const float dist = std::hypot(x - cx, y - cy);
  bool hit = false;
  switch (*kind) {
    case core::AxisKind::Rect: {
      const float l = axis.RectFrameLeft;
      const float b = axis.RectFrameBottom;
      const float w = axis.RectFrameWidth;
      const float h = axis.RectFrameHeight;
      hit = inBox(x, y, l - 1, l + 1, b - 1, b + h + 1) ||
            inBox(x, y, l + w - 1, l + w + 1, b - 1, b + h + 1) ||
            inBox(x, y, l - 1, l + w + 1, b + h - 1, b + h + 1) ||
            inBox(x, y, l - 1, l + w + 1, b - 1, b + 1);
      if (hit) {
        p.PickBoxMinX = l - 0.5f;
        p.PickBoxMaxX = l + w + 0.5f;
        p.PickBoxMinY = b - 0.5f;
        p.PickBoxMaxY = b + h + 0.5f;
      }
      break;
    }
    case core::AxisKind::Polar:
    case core::AxisKind::Smith:
      hit = r - 1 <= dist && dist <= r + 1;
      break;
    case core::AxisKind::HalfPolar:
      hit = (y >= cy && r - 1 <= dist && dist <= r + 1) ||
            (cx - (r + 1) <= x && x <= cx + (r + 1) && cy - 1 <= y && y <= cy + 1);
      if (hit) {
        p.PickBoxMinX = cx - r;
        p.PickBoxMaxX = cx + r;
        p.PickBoxMinY = cy - 1;
        p.PickBoxMaxY = cy - 1;
      }
      break;
  }
  if (!hit) return false;
  p.PickAxis = static_cast<std::int16_t>(a);
  p.AxisSelected = kT;
  m_port.checkCurrentAxis(a);
  m_port.menusChanged();
  m_doc.CurrentAxis = static_cast<std::int16_t>(a);
  m_port.setStatusText(axisPickedStatus(a));
  {
    MarkPainter marks(m_port.markDevice());
    const float mr = r + 1.2f;
    switch (*kind) {
      case core::AxisKind::Rect:
        markPickBox(marks);
        break;
      case core::AxisKind::Polar:
      case core::AxisKind::Smith: {
        const float wr = std::abs(m_view.ViewScreenWidth / m_view.ViewWidthMm) * mr;
        const float wx = windowX(cx);
        const float wy = windowY(cy);
        marks.ellipse({wx - wr, wy - wr}, {wx + wr, wy + wr}, BorderStyle::Dotted);
        break;
      }
      case core::AxisKind::HalfPolar: {
        std::vector<WindowPoint> arc;
        constexpr int kSteps = 90;
        for (int k = 0; k <= kSteps; ++k) {
          const double t = 3.14159265358979 * k / kSteps;
          arc.push_back({windowX(cx + mr * static_cast<float>(std::cos(t))),
                         windowY(cy + mr * static_cast<float>(std::sin(t)))});
        }
        marks.polyline(arc, BorderStyle::Dotted);
        marks.line({windowX(cx - r), windowY(cy - 1)}, {windowX(cx + r), windowY(cy - 1)},
                   BorderStyle::Dotted);
        break;
      }
    }
  }
  m_port.marksDrawn();
  return true;
}

// ---------------------------------------------------------------------------------------
// Double click

void PageEditor::doubleClick() {
  PageState& p = page();
  if (p.LineSelected == kT || p.RectSelected == kT || p.EllipseSelected == kT ||
      p.TextSelected == kT || p.ElementSelected == kT || p.LabelSelected == kT) {
    return;
  }
  const float x = p.PressX;
  const float y = p.PressY;
  for (int a = 1; a <= m_doc.AxisCount; ++a) {
    const core::Axis& axis = m_doc.axes[at(a)];
    if (axis.AxisShown == 0) continue;
    const core::HitRect& r = m_state.hits[a].AxisBodyHitRect;
    const float cx = (left(r) + right(r)) / 2;
    const float radius = std::abs(right(r) - left(r)) / 2;
    const std::optional<core::AxisKind> kind = core::axisKindOf(axis.AxisKind);
    if (!kind) continue;
    bool hit = false;
    switch (*kind) {
      case core::AxisKind::Rect:
        hit = inHitRect(x, y, r);
        break;
      case core::AxisKind::Polar:
      case core::AxisKind::Smith:
        hit = std::hypot(x - cx, y - (bottom(r) + top(r)) / 2) <= radius;
        break;
      case core::AxisKind::HalfPolar:
        hit = y >= bottom(r) && std::hypot(x - cx, y - bottom(r)) <= radius;
        break;
    }
    if (!hit) continue;
    p.PickAxis = static_cast<std::int16_t>(a);
    m_port.axisSettings(a - 1);
    p.ElementSelected = 0;
    p.PickBoxMinX = p.PickBoxMaxX = p.PickBoxMinY = p.PickBoxMaxY = 0.0f;
    return;
  }
}

}  // namespace lobirex::editing
