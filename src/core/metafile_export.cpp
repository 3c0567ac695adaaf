// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/metafile_export.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <limits>
#include <span>
#include <string_view>
#include <utility>

#include "platform/fs/file_descriptor.h"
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
  // A drawing thinner than one unit of the picture has no size there either: its window
  // would round to nothing, which no metafile can be mapped to.
  const gdi::Size units = metafileWindowExt(w, h);
  if (!(std::isfinite(w) && std::isfinite(h) && units.cx > 0 && units.cy > 0)) {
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
    // A coarser step only shrinks the window further: once a side rounds to nothing, none fits.
    if (ext.cx == 0 || ext.cy == 0) return std::nullopt;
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

// The placeable header and the metafile header, in that order at the start of the file.
constexpr std::size_t kWmfFront = gdi::WmfWriter::kPlaceableBytes + gdi::WmfWriter::kHeaderBytes;
using WmfFront = std::array<std::uint8_t, kWmfFront>;

// Draws the Windows metafile at step n into `sink` and gives the headers of what it wrote;
// nullopt when the mapping was refused.
std::optional<WmfFront> drawPlaceableWmf(const PageContext& ctx, int n,
                                         gdi::metafile::ByteSink& sink) {
  const gdi::Size box = wmfPictureBox(ctx.state.Extents, n);
  gdi::WmfWriter writer(printerMeasurer(ctx), sink);
  if (!drawPicture(ctx, kTargetWindowsMetafile, writer, n)) return std::nullopt;
  writer.finish();
  const auto placeable = gdi::WmfWriter::placeableHeader(static_cast<std::int16_t>(box.cx),
                                                         static_cast<std::int16_t>(box.cy),
                                                         static_cast<std::uint16_t>(1440 / n));
  const auto header = writer.header();
  WmfFront front{};
  std::copy(placeable.begin(), placeable.end(), front.begin());
  std::copy(header.begin(), header.end(), front.begin() + placeable.size());
  return front;
}

// Writes what it is given to an open file from `offset` on, a buffer at a time. The first
// failed write is kept, and nothing is written after it (the pass runs on to its end).
class FileSink final : public gdi::metafile::ByteSink {
 public:
  FileSink(int fd, std::uint64_t offset) : m_fd(fd), m_offset(offset) { m_buffer.reserve(kBuffer); }
  void append(std::span<const std::uint8_t> bytes) override {
    if (m_error != 0) return;
    if (m_buffer.size() + bytes.size() > kBuffer) flush();
    if (bytes.size() >= kBuffer) {
      write(bytes);
    } else {
      m_buffer.insert(m_buffer.end(), bytes.begin(), bytes.end());
    }
  }
  // Writes what the buffer holds; 0 or the errno of the first failed write.
  int flush() {
    if (!m_buffer.empty()) write(m_buffer);
    m_buffer.clear();
    return m_error;
  }

 private:
  static constexpr std::size_t kBuffer = 1 << 16;

  void write(std::span<const std::uint8_t> bytes) {
    if (m_error != 0) return;
    m_error = fs::writeAllAt(
        m_fd, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
        m_offset);
    m_offset += bytes.size();
  }

  int m_fd;
  std::uint64_t m_offset;
  std::vector<std::uint8_t> m_buffer;
  int m_error = 0;
};

}  // namespace

MeasuredPicture::MeasuredPicture(const PageContext& ctx) : m_ctx(ctx) {
  ctx.state.PresetExportLogFont();
  measurePictureExtent(ctx);
}

std::optional<int> MeasuredPicture::wmfDivisor() const {
  return wmfUnitDivisor(m_ctx.state.Extents);
}

std::optional<std::vector<std::uint8_t>> MeasuredPicture::placeableWmf() const {
  const std::optional<int> n = wmfDivisor();
  if (!n) return std::nullopt;
  // The headers go into the room left in front of the records once they are known.
  gdi::metafile::MemorySink sink(kWmfFront);
  const std::optional<WmfFront> front = drawPlaceableWmf(m_ctx, *n, sink);
  if (!front) return std::nullopt;
  sink.overwriteFront(*front);
  return sink.take();
}

int MeasuredPicture::writePlaceableWmf(int fd) const {
  const std::optional<int> n = wmfDivisor();
  if (!n) return EOVERFLOW;
  FileSink sink(fd, kWmfFront);
  const std::optional<WmfFront> front = drawPlaceableWmf(m_ctx, *n, sink);
  if (!front) return EOVERFLOW;
  if (const int err = sink.flush(); err != 0) return err;
  return fs::writeAllAt(
      fd, std::string_view(reinterpret_cast<const char*>(front->data()), front->size()), 0);
}

std::vector<std::uint8_t> MeasuredPicture::emf() const {
  const gdi::DeviceCaps screen = m_ctx.form.caps();
  gdi::EmfWriter writer(printerMeasurer(m_ctx), screen);
  const gdi::Size frame = emfFrame(m_ctx.state.Extents, screen);
  writer.setFrame(frame.cx, frame.cy);
  drawPicture(m_ctx, kTargetEnhancedMetafile, writer);
  return std::move(writer).toBytes();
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
