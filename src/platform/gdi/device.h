// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing device: a device context with the semantics the drawing code was written for
// (mapping mode with window and viewport, a save/restore stack, pens, brushes and fonts as
// objects that are created, selected and deleted, text state, drawing in logical units).
// The base class keeps that state once for every back-end; a back-end only renders.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/gdi/gdi_types.h"

namespace lobirex::gdi {

// The state that SaveDC saves and RestoreDC brings back.
struct DcState {
  MapMode mapMode = MapMode::Text;
  Point windowOrg{};
  Size windowExt{1, 1};
  Point viewportOrg{};
  Size viewportExt{1, 1};
  Handle pen = 0;
  Handle brush = 0;
  Handle font = 0;
  ColorRef textColor = 0;
  ColorRef bkColor = rgb(255, 255, 255);
  BkMode bkMode = BkMode::Opaque;
  unsigned textAlign = ta::kLeft | ta::kTop;
  Point position{};
};

// One call on a device, in logical units, as the recording device logs it and a metafile
// writer stores it.
enum class Op : std::uint8_t {
  SetMapMode,
  SetWindowOrg,
  SetWindowExt,
  SetViewportOrg,
  SetViewportExt,
  SaveDC,
  RestoreDC,
  CreatePen,
  CreateBrush,
  CreateFont,
  SelectObject,
  DeleteObject,
  SetTextColor,
  SetBkColor,
  SetBkMode,
  SetTextAlign,
  MoveTo,
  LineTo,
  Polyline,
  Rectangle,
  Ellipse,
  TextOut,
  TextExtent,
  Clear,
  SetSurfaceFill,
  SetWindowFont,
  WindowTextExtent,  // the last: a new kind goes before it
};
// How many kinds of call there are.
inline constexpr std::size_t kOpCount = static_cast<std::size_t>(Op::WindowTextExtent) + 1;

struct Call {
  Op op{};
  std::int32_t a[4] = {0, 0, 0, 0};  // coordinates, extents, flags, colours as the op needs
  Handle handle = 0;                 // the object an op acts on
  Handle result = 0;                 // a created handle, or the one a selection replaced
  LogPen pen;
  LogBrush brush;
  LogFont font;
  MeasureFont windowFont;
  std::string text;
  std::vector<Point> points;

  // A one-line text of the call ("CreatePen SOLID 57 0x000000ff -> 16").
  std::string describe() const;
};

class Device {
 public:
  Device();
  virtual ~Device();
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;

  // Size and resolution of the surface, asked by the page mapping.
  virtual DeviceCaps caps() const = 0;

  // ---- Mapping. Logical to device: (l - windowOrg) * viewportExt / windowExt + viewportOrg,
  // rounded as the graphics interface rounds (half away from zero).
  MapMode setMapMode(MapMode mode);
  Point setWindowOrg(Point org);
  bool setWindowExt(Size ext);  // refused (false) for a zero extent, or in the text mode
  Point setViewportOrg(Point org);
  bool setViewportExt(Size ext);
  Point toDevice(Point logical) const;
  // Device pixels per logical unit along x and y (negative when an axis is flipped).
  double scaleX() const;
  double scaleY() const;

  // ---- Save/restore stack. saveDC returns the new level (1 for the first save).
  // restoreDC(-1) restores the last save, restoreDC(n > 0) the state saved at level n.
  int saveDC();
  bool restoreDC(int level);
  int saveLevel() const { return static_cast<int>(m_saved.size()); }

  // ---- Drawing objects.
  Handle createPen(const LogPen& pen);
  Handle createBrush(const LogBrush& brush);
  Handle createFont(const LogFont& font);
  // Selects a pen, brush or font and returns the one of its kind that it replaces; 0 when
  // the handle is no live object of this device.
  Handle selectObject(Handle object);
  // Deletes a created object. A stock object is left alone (true). A selected object cannot
  // be deleted (false); one still held by a saved state goes when that state is gone.
  bool deleteObject(Handle object);
  static Handle stockObject(StockObject which);
  // Objects created and not yet deleted (stock objects not counted).
  int liveObjectCount() const;

  // The window's own fill: nullopt for none (hollow), else a solid colour. It selects a
  // brush the device owns, so it is saved and restored with the state like any brush.
  void setSurfaceFill(std::optional<ColorRef> color);

  // ---- Text state.
  ColorRef setTextColor(ColorRef color);
  ColorRef setBkColor(ColorRef color);
  BkMode setBkMode(BkMode mode);
  unsigned setTextAlign(unsigned flags);  // ta:: flags; the current position is never updated

  // ---- Drawing, in logical units.
  Point moveTo(Point p);  // returns the previous position
  void lineTo(Point p);
  void polyline(std::span<const Point> points);
  // Two opposite corners in any order; the pen outlines, the brush fills.
  void rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
  void ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
  void textOut(Point p, std::string_view utf8);
  // Width of the text and height of the character cell in the selected font, logical units.
  Size textExtent(std::string_view utf8);
  // Paints the whole surface in its background colour.
  void clear();

  // The window's own text font (face, points, colour) and measuring with it, in 1/1440
  // inch: what a measuring pass uses instead of the selected font.
  void setWindowFont(const MeasureFont& font);
  const MeasureFont& windowFont() const { return m_windowFont; }
  SizeF windowTextExtent(std::string_view utf8);

  // Ends any drawing the back-end holds back (batched lines), so the surface is complete.
  void flush() { doFlush(); }

  // ---- Read access for back-ends and tests.
  const DcState& state() const { return m_state; }
  const LogPen& currentPen() const;
  const LogBrush& currentBrush() const;
  const LogFont& currentFont() const;
  const LogPen* penOf(Handle h) const;
  const LogBrush* brushOf(Handle h) const;
  const LogFont* fontOf(Handle h) const;
  // Bumped whenever the selected pen or the mapping changes (a batch of lines is valid for
  // one value).
  std::uint64_t penEpoch() const { return m_penEpoch; }

 protected:
  // Rendering hooks, in logical units; the state above is already updated.
  virtual void doLineTo(Point from, Point to) = 0;
  virtual void doPolyline(std::span<const Point> points) = 0;
  virtual void doRectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) = 0;
  virtual void doEllipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) = 0;
  virtual void doTextOut(Point p, std::string_view utf8) = 0;
  virtual Size doTextExtent(std::string_view utf8) = 0;
  virtual SizeF doWindowTextExtent(const MeasureFont& font, std::string_view utf8) = 0;
  virtual void doClear() = 0;
  virtual void doFlush() {}
  virtual void onObjectDeleted(Handle) {}

  // Every call, when the back-end asks for them (the recording device, metafile writers).
  void setObservingCalls(bool on) { m_observing = on; }
  virtual void onCall(const Call&) {}
  // A call that breaks the device's rules; it was refused or had no effect.
  virtual void onMisuse(std::string_view) {}

 private:
  enum class Kind : std::uint8_t { Pen, Brush, Font };
  struct Object {
    Kind kind;
    std::variant<LogPen, LogBrush, LogFont> desc;
    bool stock = false;
    bool deleted = false;  // deleted while a saved state still holds it
  };

  Handle addObject(Kind kind, std::variant<LogPen, LogBrush, LogFont> desc, bool stock);
  bool heldBySavedState(Handle h) const;
  void sweep(Handle h);
  void notify(Call&& call);
  void notifyArgs(Op op, std::initializer_list<std::int32_t> args);
  bool observing() const { return m_observing; }

  DcState m_state;
  std::vector<DcState> m_saved;
  std::unordered_map<Handle, Object> m_objects;
  std::unordered_map<ColorRef, Handle> m_surfaceBrushes;
  Handle m_nextHandle = 16;
  MeasureFont m_windowFont;
  std::uint64_t m_penEpoch = 1;
  bool m_observing = false;
};

}  // namespace lobirex::gdi
