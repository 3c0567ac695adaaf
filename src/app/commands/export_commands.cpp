// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commands/export_commands.h"

#include <string>

#include "core/graph_file.h"
#include "core/metafile_export.h"
#include "platform/fs/files.h"
#include "platform/gdi/emf_writer.h"
#include "platform/gdi/recording_device.h"
#include "platform/gdi/wmf_writer.h"
#include "platform/text/numbers.h"

namespace lobirex::app {

namespace {

const gdi::TextMeasurer& printerMeasurer(const core::PageContext& ctx) {
  static const gdi::FixedPitchMeasurer fallback;
  return ctx.printerText ? *ctx.printerText : fallback;
}

void prepare(const core::PageContext& ctx) {
  ctx.state.PresetExportLogFont();
  core::MeasurePictureExtent(ctx);
}

std::optional<std::vector<std::uint8_t>> wmfAfterMeasuring(const core::PageContext& ctx) {
  const std::optional<int> n = core::WmfUnitDivisor(ctx.state.Extents);
  if (!n) return std::nullopt;
  const gdi::Size box = core::WmfPictureBox(ctx.state.Extents, *n);
  gdi::WmfWriter writer(printerMeasurer(ctx));
  if (!core::DrawPicture(ctx, core::kTargetWindowsMetafile, writer, *n)) return std::nullopt;
  std::vector<std::uint8_t> bytes = gdi::WmfWriter::placeableHeader(
      static_cast<std::int16_t>(box.cx), static_cast<std::int16_t>(box.cy),
      static_cast<std::uint16_t>(1440 / *n));
  const std::vector<std::uint8_t> body = writer.toBytes();
  bytes.insert(bytes.end(), body.begin(), body.end());
  return bytes;
}

std::vector<std::uint8_t> emfAfterMeasuring(const core::PageContext& ctx) {
  const gdi::DeviceCaps screen = ctx.form.caps();
  gdi::EmfWriter writer(printerMeasurer(ctx), screen);
  const gdi::Size frame = core::EmfFrame(ctx.state.Extents, screen);
  writer.setFrame(frame.cx, frame.cy);
  core::DrawPicture(ctx, core::kTargetEnhancedMetafile, writer);
  return writer.toBytes();
}

gdi::Size viewportAfterMeasuring(const core::PageContext& ctx) {
  const gdi::DeviceCaps screen = ctx.form.caps();
  const core::GraphExtents& b = ctx.state.Extents;
  const double w = double{b.ExtentMaxX - b.ExtentMinX} * 1.1 * core::kPrinterUnitsPerMm;
  const double h = double{b.ExtentMaxY - b.ExtentMinY} * 1.1 * core::kPrinterUnitsPerMm;
  return {text::roundToDevice(w / screen.twipsPerPixelX()),
          text::roundToDevice(h / screen.twipsPerPixelY())};
}

}  // namespace

std::optional<std::vector<std::uint8_t>> PlaceableWmfOf(const core::PageContext& ctx) {
  prepare(ctx);
  return wmfAfterMeasuring(ctx);
}

std::vector<std::uint8_t> EmfOf(const core::PageContext& ctx) {
  prepare(ctx);
  return emfAfterMeasuring(ctx);
}

gdi::Size PictureViewportPx(const core::PageContext& ctx) {
  prepare(ctx);
  return viewportAfterMeasuring(ctx);
}

ExportCommands::ExportCommands(core::PageView& view, MainWindowState& state, MainWindowPort& window,
                               MainController& controller, Services services)
    : m_view(view),
      m_state(state),
      m_window(window),
      m_controller(controller),
      m_services(services) {}

void ExportCommands::attach(CommandTable& table) {
  table.attach("mnuclip", [this] { mnuclip_Click(); });
  table.attach("mnuWMF", [this] { mnuWMF_Click(); });
}

void ExportCommands::mnuclip_Click() {
  if (!m_services.metaSel.ask(m_state.ClipboardFormatEmf)) return;
  {
    const BusyCursor busy(m_window);
    const core::PageContext ctx = m_services.surface.pageContext();
    prepare(ctx);
    std::vector<ui::ClipboardItem> items;
    if (m_state.ClipboardFormatEmf == core::kTrue) {
      items.push_back({std::string(kEmfMimeType), emfAfterMeasuring(ctx)});
    } else if (std::optional<std::vector<std::uint8_t>> wmf = wmfAfterMeasuring(ctx)) {
      items.push_back({std::string(kWmfMimeType), std::move(*wmf)});
    }
    if (!items.empty()) {
      const gdi::Size px = viewportAfterMeasuring(ctx);
      items.push_back(
          {std::string(kPngMimeType), m_services.surface.renderPng(px, [&](gdi::Device& image) {
             core::DrawPicture(ctx, core::kTargetEnhancedMetafile, image);
           })});
      m_services.clipboard.setItems(items);
    }
  }
  redrawMain();
}

void ExportCommands::mnuWMF_Click() {
  ui::FileDialogRequest request;
  request.mode = ui::FileDialogMode::Save;
  request.title = std::string(kMetafileSaveTitle);
  request.filter = std::string(kMetafileSaveFilter);
  request.fileName = std::string(kMetafileSaveName);
  request.confirmOverwrite = true;
  const std::optional<std::string> path = m_services.files.choose(request);
  if (!path) return;
  bool saved = false;
  {
    const BusyCursor busy(m_window);
    const std::optional<std::vector<std::uint8_t>> bytes =
        PlaceableWmfOf(m_services.surface.pageContext());
    if (bytes)
      saved = fs::replaceFileAtomically(
                  *path, std::string_view(reinterpret_cast<const char*>(bytes->data()),
                                          bytes->size())) == 0;
  }
  redrawMain();
  if (!saved) showSaveFailed();
}

void ExportCommands::showSaveFailed() {
  ui::MessageRequest r;
  r.text = std::string(core::kSaveFailedMessage);
  r.title = "ﾌｧｲﾙ保存ｴﾗｰ";
  r.icon = ui::MsgIcon::Warning;
  r.buttons = ui::MsgButtons::Ok;
  m_services.messages.show(r);
}

void ExportCommands::redrawMain() {
  m_view.ZoomRequest = core::kZoomKeep;
  m_controller.formResize();
}

}  // namespace lobirex::app
