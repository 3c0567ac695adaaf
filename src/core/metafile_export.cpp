// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/metafile_export.h"

#include <cmath>
#include <limits>

#include "platform/gdi/emf_writer.h"
#include "platform/gdi/text_measurer.h"
#include "platform/gdi/wmf_writer.h"
#include "platform/text/numbers.h"

namespace lobirex::core {

namespace {

float widthOf(const GraphExtents& b) {
  return b.ExtentMaxX - b.ExtentMinX;
}
float heightOf(const GraphExtents& b) {
  return b.ExtentMaxY - b.ExtentMinY;
}

// Restores the screen target whatever way a picture pass ends.
class ScreenTargetGuard {
 public:
  explicit ScreenTargetGuard(DrawingState& st) : m_st(st) {}
  ~ScreenTargetGuard() {
    m_st.OutputTarget = kTargetScreen;
    m_st.MeasureOnly = kFalse;
    m_st.MetafileDC = nullptr;
    m_st.MetafileUnitDivisor = 1;
  }
  ScreenTargetGuard(const ScreenTargetGuard&) = delete;
  ScreenTargetGuard& operator=(const ScreenTargetGuard&) = delete;

 private:
  DrawingState& m_st;
};

}  // namespace

void measurePictureExtent(const PageContext& ctx) {
  DrawingState& st = ctx.state;
  const ScreenTargetGuard guard(st);
  st.Extents.Reset();
  st.OutputTarget = kTargetScreen;
  st.MeasureOnly = kTrue;
  SetupPageMapping(ctx);
  SetWorldWindow(ctx.view, 0.0f, 0.0f, ctx.doc.PaperWidthMm, ctx.doc.PaperHeightMm);
  DrawPage(ctx);
  const float w = widthOf(st.Extents);
  const float h = heightOf(st.Extents);
  if (!(std::isfinite(w) && std::isfinite(h) && w > 0.0f && h > 0.0f)) {
    st.Extents.ExtentMinX = 0.0f;
    st.Extents.ExtentMinY = 0.0f;
    st.Extents.ExtentMaxX = ctx.doc.PaperWidthMm;
    st.Extents.ExtentMaxY = ctx.doc.PaperHeightMm;
  }
}

std::optional<int> wmfUnitDivisor(const GraphExtents& box) {
  const float w = widthOf(box);
  const float h = heightOf(box);
  if (!std::isfinite(w) || !std::isfinite(h)) return std::nullopt;
  for (int n = 1; n <= 1440; ++n) {
    if (1440 % n != 0) continue;
    const gdi::Size ext = metafileWindowExt(w, h, kPrinterUnitsPerMm / static_cast<float>(n));
    if (std::abs(std::int64_t{ext.cx}) <= 32767 && std::abs(std::int64_t{ext.cy}) <= 32767)
      return n;
  }
  return std::nullopt;
}

bool drawPicture(const PageContext& ctx, std::int16_t target, gdi::Device& device, int wmfDivisor) {
  DrawingState& st = ctx.state;
  const ScreenTargetGuard guard(st);
  const GraphExtents box = st.Extents;
  // The pass may widen the box as it draws; the next picture of the same page needs it as
  // measured.
  struct KeepBox {
    DrawingState& st;
    GraphExtents box;
    ~KeepBox() { st.Extents = box; }
  } keep{st, box};
  const float w = widthOf(box);
  const float h = heightOf(box);
  st.MetafileDC = &device;
  st.MetafileUnitDivisor = static_cast<std::int16_t>(wmfDivisor);
  st.OutputTarget = target;
  if (!SetupPageMapping(ctx)) return false;
  SetWorldWindow(ctx.view, box.ExtentMinX - 0.05f * w, box.ExtentMinY - 0.05f * h,
                 box.ExtentMaxX + 0.05f * w, box.ExtentMaxY + 0.05f * h);
  DrawPage(ctx);
  device.flush();
  return true;
}

gdi::Size emfFrame(const GraphExtents& box, const gdi::DeviceCaps& screen) {
  // Pixels the picture takes on the screen at 100 %, and the millimetres of one pixel.
  const double mmPerPixelX = 25.4 / screen.dpiX;
  const double mmPerPixelY = 25.4 / screen.dpiY;
  const double right = double{widthOf(box)} * 100.0 * 1.1 * kPrinterUnitsPerMm /
                       screen.twipsPerPixelX() * mmPerPixelX;
  const double bottom = double{heightOf(box)} * 100.0 * 1.1 * kPrinterUnitsPerMm /
                        screen.twipsPerPixelY() * mmPerPixelY;
  return {text::roundToDevice(right), text::roundToDevice(bottom)};
}

gdi::Size wmfPictureBox(const GraphExtents& box, int wmfDivisor) {
  return metafileWindowExt(widthOf(box), heightOf(box),
                           kPrinterUnitsPerMm / static_cast<float>(std::max(1, wmfDivisor)));
}

namespace {

const gdi::TextMeasurer& printerMeasurer(const PageContext& ctx) {
  static const gdi::FixedPitchMeasurer fallback;
  return ctx.printerText ? *ctx.printerText : fallback;
}

}  // namespace

MeasuredPicture::MeasuredPicture(const PageContext& ctx) : m_ctx(ctx) {
  ctx.state.PresetExportLogFont();
  measurePictureExtent(ctx);
}

std::optional<std::vector<std::uint8_t>> MeasuredPicture::placeableWmf() const {
  const std::optional<int> n = wmfUnitDivisor(m_ctx.state.Extents);
  if (!n) return std::nullopt;
  const gdi::Size box = wmfPictureBox(m_ctx.state.Extents, *n);
  gdi::WmfWriter writer(printerMeasurer(m_ctx));
  if (!drawPicture(m_ctx, kTargetWindowsMetafile, writer, *n)) return std::nullopt;
  std::vector<std::uint8_t> bytes = gdi::WmfWriter::placeableHeader(
      static_cast<std::int16_t>(box.cx), static_cast<std::int16_t>(box.cy),
      static_cast<std::uint16_t>(1440 / *n));
  const std::vector<std::uint8_t> body = writer.toBytes();
  bytes.insert(bytes.end(), body.begin(), body.end());
  return bytes;
}

std::vector<std::uint8_t> MeasuredPicture::emf() const {
  const gdi::DeviceCaps screen = m_ctx.form.caps();
  gdi::EmfWriter writer(printerMeasurer(m_ctx), screen);
  const gdi::Size frame = emfFrame(m_ctx.state.Extents, screen);
  writer.setFrame(frame.cx, frame.cy);
  drawPicture(m_ctx, kTargetEnhancedMetafile, writer);
  return writer.toBytes();
}

gdi::Size MeasuredPicture::viewportPx() const {
  const gdi::DeviceCaps screen = m_ctx.form.caps();
  const GraphExtents& b = m_ctx.state.Extents;
  const double w = double{b.ExtentMaxX - b.ExtentMinX} * 1.1 * kPrinterUnitsPerMm;
  const double h = double{b.ExtentMaxY - b.ExtentMinY} * 1.1 * kPrinterUnitsPerMm;
  return {text::roundToDevice(w / screen.twipsPerPixelX()),
          text::roundToDevice(h / screen.twipsPerPixelY())};
}

std::optional<std::vector<std::uint8_t>> placeableWmfOf(const PageContext& ctx) {
  return MeasuredPicture(ctx).placeableWmf();
}

std::vector<std::uint8_t> emfOf(const PageContext& ctx) {
  return MeasuredPicture(ctx).emf();
}

gdi::Size pictureViewportPx(const PageContext& ctx) {
  return MeasuredPicture(ctx).viewportPx();
}

}  // namespace lobirex::core
