// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/page_pass.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/text_primitives.h"
#include "platform/text/numbers.h"

namespace lobirex::core {

namespace {

constexpr float kPi = 3.1415927f;

// Selects a pen the pass made itself in place of the current one, which is released at
// once, as every pen selection of the drawing code does.
void selectOwnPen(DrawingState& state, gdi::Device& dev, const gdi::LogPen& pen) {
  const gdi::Handle h = dev.createPen(pen);
  const gdi::Handle old = dev.selectObject(h);
  state.Selection.NewPen = h;
  state.Selection.OldPen = old;
  if (old != 0) dev.deleteObject(old);
}

// The window spans w by h logical units in twips, and the viewport spans the same size in pixels,
// so one logical unit is one twip. For example, w 11520 with 15 twips per pixel gives a viewport
// 768 px wide.
void applyMapping(gdi::Device& dev, double w, double h, double tppX, double tppY) {
  dev.setMapMode(gdi::MapMode::Anisotropic);
  dev.setWindowOrg({0, 0});
  dev.setWindowExt({text::roundToDevice(w), text::roundToDevice(h)});
  dev.setViewportOrg({0, 0});
  dev.setViewportExt({text::roundToDevice(w / tppX), text::roundToDevice(h / tppY)});
}

// The printable area of a device in 1/1440 inch.
double areaWidth(const gdi::DeviceCaps& c) {
  // Pixels times twips per pixel: 4800 px at 3 twips per pixel is 14400, ten inches.
  return c.widthPx * c.twipsPerPixelX();
}
double areaHeight(const gdi::DeviceCaps& c) {
  return c.heightPx * c.twipsPerPixelY();
}

// Two strokes of length len from the tip (x, y), at directions dir + h and dir − h.
void drawArrowStrokes(const Canvas& cv, float x, float y, float dir, float h, float len) {
  DrawLine(cv, x, y, x + len * std::cos(dir + h), y + len * std::sin(dir + h));
  DrawLine(cv, x, y, x + len * std::cos(dir - h), y + len * std::sin(dir - h));
}

}  // namespace

bool isAxisVisible(const Document& doc, int a) {
  // Slot 0 is no axis, whatever its record holds.
  if (a < 1 || a > kMaxAxes) return false;
  if (doc.axes[static_cast<std::size_t>(a)].AxisShown != kTrue) return false;
  // When CurrentAxisOnly is set, only the current axis counts as visible. Objects use the same
  // test, so an object tied to a hidden axis is not drawn.
  return doc.CurrentAxisOnly == kFalse || a == doc.CurrentAxis;
}

void DrawPage(const PageContext& ctx) {
  // The budget is refilled at the start of every page pass, measuring passes included.
  ctx.state.PieceBudget.refill();
  const Document& doc = ctx.doc;
  const int count = std::min<int>(doc.AxisCount, kMaxAxes);
  for (int a = 1; a <= count; ++a) {
    if (!isAxisVisible(doc, a)) continue;
    // Without a table of graph passes, no axis draws anything, but the objects below are still
    // drawn.
    if (!ctx.graphs) continue;
    const std::optional<AxisKind> kind = axisKindOf(doc.axes[static_cast<std::size_t>(a)].AxisKind);
    if (!kind) continue;
    if (const AxisGraphPass& pass = (*ctx.graphs)[*kind]) pass(ctx, static_cast<std::int16_t>(a));
  }
  DrawObjects(ctx);

  // A measuring pass made no saveDC, because SetupPageMapping returns before mapping the screen. A
  // metafile target never saves either. So only screen and printer passes pop the state that their
  // mapping saved.
  if (!ctx.state.measuring()) {
    if (ctx.state.OutputTarget == kTargetScreen) {
      ctx.form.restoreDC(-1);
    } else if (ctx.state.OutputTarget == kTargetPrinter && ctx.state.PrinterDC) {
      ctx.state.PrinterDC->restoreDC(-1);
    }
  }
  ctx.form.setSurfaceFill(std::nullopt);
  // The target device is flushed after the fill is cleared.
  if (gdi::Device* dev = ctx.state.TargetDevice(ctx.form)) dev->flush();
}

void DrawObjects(const PageContext& ctx) {
  const Document& doc = ctx.doc;
  const Canvas cv = ctx.canvas();
  DrawingState& st = ctx.state;
  const float k = cv.k();

  for (int i = 1; i <= std::min<int>(doc.LineCount, kMaxObjects); ++i) {
    const LineObject& o = doc.lines[static_cast<std::size_t>(i)];
    if (!isAxisVisible(doc, o.LineAxis)) continue;
    st.SelectPen(ctx.form, k, o.LineWidth, o.LineColor);
    DrawLine(cv, o.LineX1, o.LineY1, o.LineX2, o.LineY2);
    if (o.LineArrowKind > 0) {
      // An open V of two strokes, each at half the opening angle from the line.
      const float phi = ArcTan2(o.LineY2 - o.LineY1, o.LineX2 - o.LineX1);
      const float h = o.LineArrowAngle / 2.0f * kPi / 180.0f;
      const float len = o.LineArrowLength;
      drawArrowStrokes(cv, o.LineX2, o.LineY2, phi + kPi, h, len);
      // With kArrowBoth, a second V sits at the start, opening along phi towards the end.
      if (o.LineArrowKind == kArrowBoth) drawArrowStrokes(cv, o.LineX1, o.LineY1, phi, h, len);
    }
  }

  for (int i = 1; i <= std::min<int>(doc.RectCount, kMaxObjects); ++i) {
    const RectObject& o = doc.rects[static_cast<std::size_t>(i)];
    if (!isAxisVisible(doc, o.RectAxis)) continue;
    st.SelectPen(ctx.form, k, o.RectLineWidth, o.RectLineColor);
    // The brush is selected and restored for each object, while the pen is simply replaced by the
    // next SelectPen.
    st.SelectBrush(ctx.form, o.RectFillOn, o.RectFillColor);
    DrawRectangle(cv, o.RectX1, o.RectY1, o.RectX2, o.RectY2);
    st.RestoreBrush(ctx.form);
  }

  for (int i = 1; i <= std::min<int>(doc.EllipseCount, kMaxObjects); ++i) {
    const EllipseObject& o = doc.ellipses[static_cast<std::size_t>(i)];
    if (!isAxisVisible(doc, o.EllipseAxis)) continue;
    st.SelectPen(ctx.form, k, o.EllipseLineWidth, o.EllipseLineColor);
    st.SelectBrush(ctx.form, o.EllipseFillOn, o.EllipseFillColor);
    DrawEllipse(cv, o.EllipseX1, o.EllipseY1, o.EllipseX2, o.EllipseY2);
    st.RestoreBrush(ctx.form);
  }

  // One alignment is set for all text objects. Each text selects its own font and restores it
  // after drawing.
  st.SetTextAlignment(ctx.form, 0, 0);
  for (int i = 1; i <= std::min<int>(doc.TextCount, kMaxObjects); ++i) {
    const TextObject& o = doc.texts[static_cast<std::size_t>(i)];
    if (!isAxisVisible(doc, o.TextAxis)) continue;
    st.SelectFont(ctx.form, k, o.TextFontName, o.TextFontSize, o.TextColor, o.TextDirection,
                  o.TextBold, o.TextItalic, kTrue);
    DrawTextRotated(cv, o.TextX1, o.TextY1, o.TextString);
    st.RestoreFont(ctx.form);
  }
}

AxisPageHits* screenHits(const PageContext& ctx, int axis) {
  // Print, export and measuring passes get null here, so they never write into the hit table that
  // clicks are tested against.
  if (ctx.hits == nullptr || ctx.state.OutputTarget != kTargetScreen || ctx.state.measuring() ||
      axis < 1 || axis > kMaxAxes) {
    return nullptr;
  }
  return &(*ctx.hits)[axis];
}

void applyScreenMapping(gdi::Device& dev) {
  const gdi::DeviceCaps c = dev.caps();
  // This saveDC is popped by the restoreDC(-1) at the end of DrawPage on the screen target.
  dev.saveDC();
  applyMapping(dev, areaWidth(c), areaHeight(c), c.twipsPerPixelX(), c.twipsPerPixelY());
}

bool SetupPageMapping(const PageContext& ctx) {
  PageView& view = ctx.view;
  DrawingState& st = ctx.state;
  const std::optional<OutputTarget> target = outputTargetOf(st.OutputTarget);
  // An unknown target code sets up nothing and refuses the pass.
  if (!target) return false;
  switch (*target) {
    case OutputTarget::Screen: {
      if (!hasDrawArea(view)) return false;
      setScreenPaperViewRect(view, ctx.doc.PaperWidthMm, ctx.doc.PaperHeightMm);
      // A measuring pass only sets the view rectangle and leaves the device untouched.
      if (st.measuring()) return true;
      gdi::Device& dev = ctx.form;
      applyScreenMapping(dev);
      // The paper as a white sheet (the preview's background is black).
      selectOwnPen(st, dev, gdi::LogPen{gdi::PenStyle::Solid, 0, gdi::rgb(255, 255, 255)});
      dev.setSurfaceFill(gdi::rgb(255, 255, 255));
      dev.rectangle(text::roundToDevice(view.ViewScreenLeft),
                    text::roundToDevice(view.ViewScreenTop),
                    text::roundToDevice(view.ViewScreenLeft + view.ViewScreenWidth),
                    text::roundToDevice(view.ViewScreenTop + view.ViewScreenHeight));
      dev.setSurfaceFill(std::nullopt);
      return true;
    }
    case OutputTarget::Printer: {
      if (!st.PrinterDC) return false;
      gdi::Device& dev = *st.PrinterDC;
      const gdi::DeviceCaps c = dev.caps();
      const double w = areaWidth(c);
      const double h = areaHeight(c);
      // A printer whose printable area is under one twip on either side is refused before its
      // state is saved.
      if (w < 1.0 || h < 1.0) return false;
      setPrinterViewRect(view, static_cast<float>(w), static_cast<float>(h));
      dev.saveDC();
      applyMapping(dev, w, h, c.twipsPerPixelX(), c.twipsPerPixelY());
      return true;
    }
    case OutputTarget::WindowsMetafile:
    case OutputTarget::EnhancedMetafile: {
      // A metafile is sized by what the measuring pass met; with nothing met it has no size.
      if (!st.MetafileDC || !isUsableExtent(st.Extents)) return false;
      const float dx = st.Extents.ExtentMaxX - st.Extents.ExtentMinX;
      const float dy = st.Extents.ExtentMaxY - st.Extents.ExtentMinY;
      gdi::Device& dev = *st.MetafileDC;
      if (*target == OutputTarget::WindowsMetafile) {
        // A picture too large for 16-bit coordinates is drawn at a coarser step.
        const float unitsPerMm = kPrinterUnitsPerMm / static_cast<float>(std::max<std::int16_t>(
                                                          1, st.MetafileUnitDivisor));
        setMetafileViewRect(view, dx, dy, unitsPerMm);
        // The program that plays the metafile supplies the rest of the mapping.
        dev.setWindowExt(metafileWindowExt(dx, dy, unitsPerMm));
      } else {
        setMetafileViewRect(view, dx, dy);
        // The viewport is the unrounded size in screen pixels, rounded once.
        const gdi::DeviceCaps screen = ctx.form.caps();
        applyMapping(dev, view.ViewScreenWidth, -view.ViewScreenHeight, screen.twipsPerPixelX(),
                     screen.twipsPerPixelY());
      }
      return true;
    }
  }
  // Reached only for a target value that the switch does not cover.
  return false;
}

bool RedrawCanvas(const PageContext& ctx) {
  PageView& view = ctx.view;
  DrawingState& st = ctx.state;
  // A minimised window has no area to compute a view for.
  if (!hasDrawArea(view)) return false;
  const float paperW = ctx.doc.PaperWidthMm;
  const float paperH = ctx.doc.PaperHeightMm;

  // A whole-graph zoom first runs a measuring pass, so that computeMainView gets the drawing's
  // box. Other zoom requests use the Extents left by an earlier pass.
  if (view.ZoomRequest == kZoomWholeGraph) {
    st.Extents.Reset();
    st.MeasureOnly = kTrue;
    SetupPageMapping(ctx);
    SetWorldWindow(view, 0.0f, 0.0f, paperW, paperH);
    DrawPage(ctx);
    // MeasureOnly is cleared here by hand, since no guard restores it in this function.
    st.MeasureOnly = kFalse;
  }
  computeMainView(view, paperW, paperH, view.ZoomRequest, st.Extents);

  gdi::Device& dev = ctx.form;
  // This saved state is popped by DrawPage's restoreDC(-1) when redrawMainPage draws the page
  // next.
  applyScreenMapping(dev);
  // The paper's outline, dotted blue, with the window's hollow fill; the pass draws over it.
  selectOwnPen(st, dev, gdi::LogPen{gdi::PenStyle::Dot, 1, gdi::rgb(0, 0, 255)});
  const gdi::Point a = toDevicePoint(view, 0.0f, 0.0f);
  const gdi::Point b = toDevicePoint(view, paperW, paperH);
  dev.rectangle(a.x, a.y, b.x, b.y);
  return true;
}

bool redrawMainPage(const PageContext& ctx) {
  // When the window has no draw area, nothing is drawn and false is returned.
  if (!RedrawCanvas(ctx)) return false;
  DrawPage(ctx);
  return true;
}

}  // namespace lobirex::core
