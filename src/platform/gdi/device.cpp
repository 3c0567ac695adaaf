// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/gdi/device.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "platform/text/numbers.h"

namespace lobirex::gdi {
namespace {

// Fixed handles for the stock objects that the constructor registers; stockObject maps each
// StockObject to one of them.
constexpr Handle kStockBlackPen = 1;
constexpr Handle kStockNullPen = 2;
constexpr Handle kStockWhiteBrush = 3;
constexpr Handle kStockHollowBrush = 4;
constexpr Handle kStockSystemFont = 5;

std::int32_t saturate(std::int64_t v) {
  if (v > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  if (v < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(v);
}

// a * b / c rounded half away from zero, in 64 bits (c != 0).
std::int64_t mulDiv(std::int64_t a, std::int64_t b, std::int64_t c) {
  // Sign is handled apart so that the rounding is symmetric: mulDiv(7, 1, 2) gives (7 + 1) / 2 =
  // 4, and mulDiv(-7, 1, 2) gives -4.
  std::int64_t num = a * b;
  bool negative = (num < 0) != (c < 0);
  std::int64_t an = num < 0 ? -num : num;
  std::int64_t ac = c < 0 ? -c : c;
  std::int64_t q = (an + ac / 2) / ac;
  return negative ? -q : q;
}

std::string hexColor(ColorRef c) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "0x%08x", static_cast<unsigned>(c));
  return buf;
}

const char* penStyleName(PenStyle s) {
  switch (s) {
    case PenStyle::Solid:
      return "SOLID";
    case PenStyle::Dot:
      return "DOT";
    case PenStyle::Null:
      return "NULL";
  }
  // Reached only for a value outside the enumerators.
  return "?";
}

Call callOf(Op op) {
  Call c;
  c.op = op;
  return c;
}

}  // namespace

std::string Call::describe() const {
  auto n = [](std::int32_t v) { return std::to_string(v); };
  switch (op) {
    case Op::SetMapMode:
      // Only the value 8 prints as ANISOTROPIC; every other value prints as TEXT.
      return std::string("SetMapMode ") + (a[0] == 8 ? "ANISOTROPIC" : "TEXT");
    case Op::SetWindowOrg:
      return "SetWindowOrg " + n(a[0]) + " " + n(a[1]);
    case Op::SetWindowExt:
      return "SetWindowExt " + n(a[0]) + " " + n(a[1]);
    case Op::SetViewportOrg:
      return "SetViewportOrg " + n(a[0]) + " " + n(a[1]);
    case Op::SetViewportExt:
      return "SetViewportExt " + n(a[0]) + " " + n(a[1]);
    case Op::SaveDC:
      return "SaveDC -> " + n(a[0]);
    case Op::RestoreDC:
      return "RestoreDC " + n(a[0]);
    case Op::CreatePen:
      return std::string("CreatePen ") + penStyleName(pen.style) + " " + n(pen.width) + " " +
             hexColor(pen.color) + " -> " + std::to_string(result);
    case Op::CreateBrush:
      return brush.style == BrushStyle::Hollow
                 ? "CreateBrush HOLLOW -> " + std::to_string(result)
                 : "CreateBrush SOLID " + hexColor(brush.color) + " -> " + std::to_string(result);
    case Op::CreateFont:
      return "CreateFont h=" + n(font.height) + " w=" + n(font.width) +
             " esc=" + n(font.escapement) + " orient=" + n(font.orientation) +
             " weight=" + n(font.weight) + " italic=" + n(font.italic) +
             " under=" + n(font.underline) + " strike=" + n(font.strikeOut) +
             " charset=" + n(font.charSet) + " out=" + n(font.outPrecision) +
             " clip=" + n(font.clipPrecision) + " quality=" + n(font.quality) +
             " pitch=" + n(font.pitchAndFamily) + " face=" + font.faceName + " -> " +
             std::to_string(result);
    case Op::SelectObject:
      return "SelectObject " + std::to_string(handle) + " -> " + std::to_string(result);
    case Op::DeleteObject:
      return "DeleteObject " + std::to_string(handle);
    case Op::SetTextColor:
      return "SetTextColor " + hexColor(static_cast<ColorRef>(a[0]));
    case Op::SetBkColor:
      return "SetBkColor " + hexColor(static_cast<ColorRef>(a[0]));
    case Op::SetBkMode:
      return std::string("SetBkMode ") + (a[0] == 1 ? "TRANSPARENT" : "OPAQUE");
    case Op::SetTextAlign:
      return "SetTextAlign " + n(a[0]);
    case Op::MoveTo:
      return "MoveTo " + n(a[0]) + " " + n(a[1]);
    case Op::LineTo:
      return "LineTo " + n(a[0]) + " " + n(a[1]);
    case Op::Polyline: {
      std::string s = "Polyline";
      for (const Point& p : points) s += " " + n(p.x) + "," + n(p.y);
      return s;
    }
    case Op::Rectangle:
      return "Rectangle " + n(a[0]) + " " + n(a[1]) + " " + n(a[2]) + " " + n(a[3]);
    case Op::Ellipse:
      return "Ellipse " + n(a[0]) + " " + n(a[1]) + " " + n(a[2]) + " " + n(a[3]);
    case Op::TextOut:
      return "TextOut " + n(a[0]) + " " + n(a[1]) + " \"" + text + "\"";
    case Op::TextExtent:
      return "TextExtent \"" + text + "\" -> " + n(a[0]) + " " + n(a[1]);
    case Op::Clear:
      return "Clear";
    case Op::SetSurfaceFill:
      return a[1] ? "SetSurfaceFill " + hexColor(static_cast<ColorRef>(a[0]))
                  : "SetSurfaceFill none";
    case Op::SetWindowFont:
      // Locale-free: the log must read the same under a decimal-comma locale.
      return "SetWindowFont " + windowFont.face + " " +
             text::formatSingle(static_cast<float>(windowFont.points)) + "pt " +
             hexColor(windowFont.color);
    case Op::WindowTextExtent:
      return "WindowTextExtent \"" + text + "\"";
  }
  // Reached only for an Op value outside the enumerators.
  return "?";
}

// The stock objects are marked stock, so deleteObject keeps them and liveObjectCount skips them.
// Selecting one of each kind here means currentPen, currentBrush and currentFont always find an
// object.
Device::Device() {
  m_objects.emplace(kStockBlackPen, Object{Kind::Pen, LogPen{PenStyle::Solid, 0, 0}, true});
  m_objects.emplace(kStockNullPen, Object{Kind::Pen, LogPen{PenStyle::Null, 0, 0}, true});
  m_objects.emplace(kStockWhiteBrush,
                    Object{Kind::Brush, LogBrush{BrushStyle::Solid, rgb(255, 255, 255)}, true});
  m_objects.emplace(kStockHollowBrush, Object{Kind::Brush, LogBrush{BrushStyle::Hollow, 0}, true});
  LogFont system;
  system.height = 16;
  system.weight = 700;
  system.faceName = "System";
  m_objects.emplace(kStockSystemFont, Object{Kind::Font, system, true});
  m_state.pen = kStockBlackPen;
  m_state.brush = kStockWhiteBrush;
  m_state.font = kStockSystemFont;
}

Device::~Device() = default;

Handle Device::stockObject(StockObject which) {
  switch (which) {
    case StockObject::BlackPen:
      return kStockBlackPen;
    case StockObject::NullPen:
      return kStockNullPen;
    case StockObject::WhiteBrush:
      return kStockWhiteBrush;
    case StockObject::HollowBrush:
      return kStockHollowBrush;
    case StockObject::SystemFont:
      return kStockSystemFont;
  }
  return 0;
}

void Device::notify(Call&& call) {
  onCall(call);
}

void Device::notifyArgs(Op op, std::initializer_list<std::int32_t> args) {
  Call c = callOf(op);
  // Arguments fill c.a in order, starting at index 0.
  std::copy(args.begin(), args.end(), c.a);
  notify(std::move(c));
}

// ---- Mapping

MapMode Device::setMapMode(MapMode mode) {
  MapMode old = m_state.mapMode;
  m_state.mapMode = mode;
  // Text mapping forces 1:1 extents, so toDevice only shifts by the origins.
  if (mode == MapMode::Text) {
    m_state.windowExt = {1, 1};
    m_state.viewportExt = {1, 1};
  }
  // The pen epoch advances on every change that alters mapping or the selected pen: map mode,
  // extents, pen selection and restoreDC.
  ++m_penEpoch;
  if (observing()) notifyArgs(Op::SetMapMode, {static_cast<std::int32_t>(mode)});
  return old;
}

Point Device::setWindowOrg(Point org) {
  Point old = m_state.windowOrg;
  m_state.windowOrg = org;
  if (observing()) notifyArgs(Op::SetWindowOrg, {org.x, org.y});
  return old;
}

bool Device::setWindowExt(Size ext) {
  // The call is reported before it is checked, so an observer also sees calls that are refused.
  if (observing()) notifyArgs(Op::SetWindowExt, {ext.cx, ext.cy});
  // A zero extent would make the divisor in mulDiv and in scaleX/scaleY zero; under text mapping
  // the extents must stay 1:1.
  if (ext.cx == 0 || ext.cy == 0 || m_state.mapMode == MapMode::Text) {
    onMisuse("SetWindowExt: zero extent or text mapping");
    return false;
  }
  m_state.windowExt = ext;
  ++m_penEpoch;
  return true;
}

Point Device::setViewportOrg(Point org) {
  Point old = m_state.viewportOrg;
  m_state.viewportOrg = org;
  if (observing()) notifyArgs(Op::SetViewportOrg, {org.x, org.y});
  return old;
}

bool Device::setViewportExt(Size ext) {
  if (observing()) notifyArgs(Op::SetViewportExt, {ext.cx, ext.cy});
  if (ext.cx == 0 || ext.cy == 0 || m_state.mapMode == MapMode::Text) {
    onMisuse("SetViewportExt: zero extent or text mapping");
    return false;
  }
  m_state.viewportExt = ext;
  ++m_penEpoch;
  return true;
}

// With window origin (0,0), window extent (100,100), viewport extent (50,-50) and viewport origin
// (10,200), the point (3,3) maps to x = 2 + 10 = 12 and y = -2 + 200 = 198.
Point Device::toDevice(Point l) const {
  const DcState& s = m_state;
  std::int64_t x =
      mulDiv(std::int64_t{l.x} - s.windowOrg.x, s.viewportExt.cx, s.windowExt.cx) + s.viewportOrg.x;
  std::int64_t y =
      mulDiv(std::int64_t{l.y} - s.windowOrg.y, s.viewportExt.cy, s.windowExt.cy) + s.viewportOrg.y;
  // The 64-bit result can lie outside the 32-bit range, so it is clamped rather than wrapped.
  return {saturate(x), saturate(y)};
}

double Device::scaleX() const {
  return static_cast<double>(m_state.viewportExt.cx) / m_state.windowExt.cx;
}
double Device::scaleY() const {
  return static_cast<double>(m_state.viewportExt.cy) / m_state.windowExt.cy;
}

// ---- Save/restore

int Device::saveDC() {
  m_saved.push_back(m_state);
  // The level is read after the push, so it names the state that was just stored.
  int level = saveLevel();
  if (observing()) notifyArgs(Op::SaveDC, {level});
  return level;
}

bool Device::restoreDC(int level) {
  if (observing()) notifyArgs(Op::RestoreDC, {level});
  // A negative level counts back from the newest state: with three saved, -1 gives 3 and -2 gives
  // 2. Zero or a level past the top is refused.
  int target = level < 0 ? saveLevel() + level + 1 : level;
  if (target < 1 || target > saveLevel()) {
    onMisuse("RestoreDC: no such saved state");
    return false;
  }
  DcState before = m_state;
  // Restoring level 2 of 3 takes the state stored at index 1 and drops it along with every state
  // above it, leaving one saved state.
  m_state = m_saved[static_cast<std::size_t>(target - 1)];
  m_saved.resize(static_cast<std::size_t>(target - 1));
  ++m_penEpoch;
  // Objects deleted while a saved state held them go now, unless still in use.
  for (Handle h : {before.pen, before.brush, before.font}) sweep(h);
  // Handles are collected first because sweep erases from m_objects, which would break the loop
  // over it.
  std::vector<Handle> pending;
  for (const auto& [h, o] : m_objects)
    if (o.deleted) pending.push_back(h);
  for (Handle h : pending) sweep(h);
  return true;
}

bool Device::heldBySavedState(Handle h) const {
  return std::any_of(m_saved.begin(), m_saved.end(),
                     [h](const DcState& s) { return s.pen == h || s.brush == h || s.font == h; });
}

void Device::sweep(Handle h) {
  auto it = m_objects.find(h);
  if (it == m_objects.end() || !it->second.deleted) return;
  // A deleted object survives while it is selected now or in any saved state; a later sweep erases
  // it once nothing holds it.
  if (m_state.pen == h || m_state.brush == h || m_state.font == h || heldBySavedState(h)) return;
  m_objects.erase(it);
  onObjectDeleted(h);
}

// ---- Objects

Handle Device::addObject(Kind kind, std::variant<LogPen, LogBrush, LogFont> desc, bool stock) {
  // Handles only count up, so a deleted handle is never given out again.
  Handle h = m_nextHandle++;
  m_objects.emplace(h, Object{kind, std::move(desc), stock});
  return h;
}

Handle Device::createPen(const LogPen& pen) {
  Handle h = addObject(Kind::Pen, pen, false);
  if (observing()) {
    Call c = callOf(Op::CreatePen);
    c.pen = pen;
    c.result = h;
    notify(std::move(c));
  }
  return h;
}

Handle Device::createBrush(const LogBrush& brush) {
  Handle h = addObject(Kind::Brush, brush, false);
  if (observing()) {
    Call c = callOf(Op::CreateBrush);
    c.brush = brush;
    c.result = h;
    notify(std::move(c));
  }
  return h;
}

Handle Device::createFont(const LogFont& font) {
  Handle h = addObject(Kind::Font, font, false);
  if (observing()) {
    Call c = callOf(Op::CreateFont);
    c.font = font;
    c.result = h;
    notify(std::move(c));
  }
  return h;
}

Handle Device::selectObject(Handle object) {
  Handle old = 0;
  auto it = m_objects.find(object);
  // An unknown or deleted handle selects nothing and returns 0, yet the call is still reported.
  if (it == m_objects.end() || it->second.deleted) {
    onMisuse("SelectObject: " + std::to_string(object) + " is no live object");
  } else {
    Handle* slot = nullptr;
    switch (it->second.kind) {
      case Kind::Pen:
        slot = &m_state.pen;
        // Only a pen selection advances the epoch; brushes and fonts do not touch it.
        ++m_penEpoch;
        break;
      case Kind::Brush:
        slot = &m_state.brush;
        break;
      case Kind::Font:
        slot = &m_state.font;
        break;
    }
    old = *slot;
    *slot = object;
  }
  if (observing()) {
    Call c = callOf(Op::SelectObject);
    c.handle = object;
    c.result = old;
    notify(std::move(c));
  }
  // The object just deselected may have been deleted while a saved state held it; sweep frees it
  // if nothing holds it any more.
  if (old != 0) sweep(old);
  return old;
}

bool Device::deleteObject(Handle object) {
  if (observing()) {
    Call c = callOf(Op::DeleteObject);
    c.handle = object;
    notify(std::move(c));
  }
  auto it = m_objects.find(object);
  if (it == m_objects.end() || it->second.deleted) {
    onMisuse("DeleteObject: " + std::to_string(object) + " is no live object");
    return false;
  }
  // Deleting a stock object reports success but keeps it.
  if (it->second.stock) return true;
  if (m_state.pen == object || m_state.brush == object || m_state.font == object) {
    onMisuse("DeleteObject: " + std::to_string(object) + " is selected");
    return false;
  }
  // An object held only by a saved state is marked, not erased; restoreDC sweeps it away later.
  if (heldBySavedState(object)) {
    it->second.deleted = true;
    return true;
  }
  m_objects.erase(it);
  onObjectDeleted(object);
  return true;
}

int Device::liveObjectCount() const {
  // Surface brushes are added as stock, so they are not counted here either.
  return static_cast<int>(std::count_if(m_objects.begin(), m_objects.end(), [](const auto& kv) {
    return !kv.second.stock && !kv.second.deleted;
  }));
}

void Device::setSurfaceFill(std::optional<ColorRef> color) {
  if (observing())
    notifyArgs(Op::SetSurfaceFill,
               {static_cast<std::int32_t>(color.value_or(0)), color.has_value() ? 1 : 0});
  Handle brush = kStockHollowBrush;
  if (color) {
    auto it = m_surfaceBrushes.find(*color);
    // There is one brush per color, kept in m_surfaceBrushes and marked stock, so repeated fills
    // reuse it and deleteObject never removes it.
    if (it == m_surfaceBrushes.end())
      it = m_surfaceBrushes
               .emplace(*color, addObject(Kind::Brush, LogBrush{BrushStyle::Solid, *color}, true))
               .first;
    brush = it->second;
  }
  Handle old = m_state.brush;
  // The brush is set directly, not through selectObject, so no SelectObject call is reported; the
  // brush it replaces is swept in case it was marked deleted.
  m_state.brush = brush;
  sweep(old);
}

// ---- Text state

ColorRef Device::setTextColor(ColorRef color) {
  ColorRef old = m_state.textColor;
  m_state.textColor = color;
  if (observing()) notifyArgs(Op::SetTextColor, {static_cast<std::int32_t>(color)});
  return old;
}

ColorRef Device::setBkColor(ColorRef color) {
  ColorRef old = m_state.bkColor;
  m_state.bkColor = color;
  if (observing()) notifyArgs(Op::SetBkColor, {static_cast<std::int32_t>(color)});
  return old;
}

BkMode Device::setBkMode(BkMode mode) {
  BkMode old = m_state.bkMode;
  m_state.bkMode = mode;
  if (observing()) notifyArgs(Op::SetBkMode, {static_cast<std::int32_t>(mode)});
  return old;
}

unsigned Device::setTextAlign(unsigned flags) {
  unsigned old = m_state.textAlign;
  // Only the horizontal and vertical bits are kept, but the observer sees the flags as given, and
  // the value returned is the masked one from before.
  m_state.textAlign = flags & (ta::kHorizontalMask | ta::kVerticalMask);
  if (observing()) notifyArgs(Op::SetTextAlign, {static_cast<std::int32_t>(flags)});
  return old;
}

// ---- Drawing

Point Device::moveTo(Point p) {
  Point old = m_state.position;
  m_state.position = p;
  if (observing()) notifyArgs(Op::MoveTo, {p.x, p.y});
  return old;
}

void Device::lineTo(Point p) {
  Point from = m_state.position;
  // The current position moves to p before the line is drawn from the old position.
  m_state.position = p;
  if (observing()) notifyArgs(Op::LineTo, {p.x, p.y});
  doLineTo(from, p);
}

void Device::polyline(std::span<const Point> points) {
  if (observing()) {
    Call c = callOf(Op::Polyline);
    c.points.assign(points.begin(), points.end());
    notify(std::move(c));
  }
  // Fewer than two points are reported but nothing is drawn.
  if (points.size() >= 2) doPolyline(points);
}

void Device::rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  if (observing()) notifyArgs(Op::Rectangle, {x1, y1, x2, y2});
  doRectangle(x1, y1, x2, y2);
}

void Device::ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  if (observing()) notifyArgs(Op::Ellipse, {x1, y1, x2, y2});
  doEllipse(x1, y1, x2, y2);
}

void Device::textOut(Point p, std::string_view utf8) {
  if (observing()) {
    Call c = callOf(Op::TextOut);
    c.a[0] = p.x;
    c.a[1] = p.y;
    c.text = std::string(utf8);
    notify(std::move(c));
  }
  // An empty text is reported but not drawn.
  if (!utf8.empty()) doTextOut(p, utf8);
}

Size Device::textExtent(std::string_view utf8) {
  // The extent is measured before the report because the reported call carries the result.
  Size s = utf8.empty() ? Size{0, 0} : doTextExtent(utf8);
  if (utf8.empty()) {
    // An empty text is as high as the cell of the font, as the graphics interface answers.
    s.cy = doTextExtent(" ").cy;
  }
  if (observing()) {
    Call c = callOf(Op::TextExtent);
    c.a[0] = s.cx;
    c.a[1] = s.cy;
    c.text = std::string(utf8);
    notify(std::move(c));
  }
  return s;
}

void Device::clear() {
  if (observing()) notify(callOf(Op::Clear));
  doClear();
}

void Device::setWindowFont(const MeasureFont& font) {
  m_windowFont = font;
  if (observing()) {
    Call c = callOf(Op::SetWindowFont);
    c.windowFont = font;
    notify(std::move(c));
  }
}

SizeF Device::windowTextExtent(std::string_view utf8) {
  if (observing()) {
    Call c = callOf(Op::WindowTextExtent);
    c.text = std::string(utf8);
    notify(std::move(c));
  }
  // This measures with the font stored by setWindowFont, not with the font selected into the
  // device.
  return doWindowTextExtent(m_windowFont, utf8);
}

// ---- Read access

const LogPen& Device::currentPen() const {
  // at() finds the handle because a selected object is never erased: deleteObject refuses it and
  // sweep skips it. The slot only ever receives a pen, so std::get matches.
  return std::get<LogPen>(m_objects.at(m_state.pen).desc);
}
const LogBrush& Device::currentBrush() const {
  return std::get<LogBrush>(m_objects.at(m_state.brush).desc);
}
const LogFont& Device::currentFont() const {
  return std::get<LogFont>(m_objects.at(m_state.font).desc);
}

const LogPen* Device::penOf(Handle h) const {
  auto it = m_objects.find(h);
  // get_if yields null for a handle of another kind; an object marked deleted but not yet erased
  // is still found.
  return it != m_objects.end() ? std::get_if<LogPen>(&it->second.desc) : nullptr;
}

const LogBrush* Device::brushOf(Handle h) const {
  auto it = m_objects.find(h);
  return it != m_objects.end() ? std::get_if<LogBrush>(&it->second.desc) : nullptr;
}

const LogFont* Device::fontOf(Handle h) const {
  auto it = m_objects.find(h);
  return it != m_objects.end() ? std::get_if<LogFont>(&it->second.desc) : nullptr;
}

}  // namespace lobirex::gdi
