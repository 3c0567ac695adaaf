// SPDX-License-Identifier: GPL-3.0-or-later
// Every document the graph reader accepts is drawn, axes, traces, legends, limit lines and
// objects, at a few zoom levels of the window and as the picture of the clipboard and the
// export, on the recording device: a hang, a crash or undefined behaviour in any drawer
// shows here. The device must also see its objects paired. The picture is drawn in the
// metafile's unit over everything drawn, where nothing is left out for lying outside a
// window.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "core/metafile_export.h"
#include "core/page_pass.h"
#include "core/page_view.h"
#include "engines/graph_passes.h"
#include "fuzz_support.h"
#include "platform/gdi/recording_device.h"
#include "platform/text/cp932.h"

namespace {

using namespace lobirex;

// Text a third of an em wide per byte, so the layout does not depend on installed fonts.
class ThirdEmMeasurer final : public gdi::TextMeasurer {
 public:
  gdi::SizeF measure(const gdi::MeasureFont& font, std::string_view utf8) const override {
    const double em = font.points * 20.0;
    return {em / 3.0 * static_cast<double>(text::cp932ByteLength(utf8)), em};
  }
};

// Ends the run when a device saw its rules broken, naming what broke them.
void requirePaired(const gdi::RecordingDevice& device, const char* pass) {
  if (device.violations().empty()) return;
  for (const std::string& v : device.violations())
    std::fprintf(stderr, "%s: %s\n", pass, v.c_str());
  std::abort();
}

core::OfferedFonts offeredFonts() {
  core::OfferedFonts f;
  f.FontCount = 2;
  f.FontList = {"", "Arial", "ＭＳ ゴシック"};
  f.FontCharSet = {0, 0, 128};
  f.FontPitchFamily = {0, 34, 49};
  return f;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const core::OfferedFonts fonts = offeredFonts();
  static const core::AxisGraphPasses graphs = engines::makeAxisGraphPasses();
  static const ThirdEmMeasurer measurer;
  static const std::unique_ptr<core::WorkBuffers> work = std::make_unique<core::WorkBuffers>();

  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  core::Document& doc = fuzz::freshDocument(0);
  if (!core::readGraphImage(bytes, doc)) return 0;

  // The window's device at the screen's 96 dpi, so a pixel is what the page pass takes it
  // for: the smallest step it draws; an 800 x 600 pixel window.
  gdi::DeviceCaps caps = gdi::RecordingDevice::defaultCaps();
  caps.widthPx = 800;
  caps.heightPx = 600;
  caps.dpiX = 96;
  caps.dpiY = 96;
  auto window = [&](core::PageView& view) {
    view.DrawAreaWidth = 800.0f * 15.0f;
    view.DrawAreaHeight = 600.0f * 15.0f;
    core::SetWorldWindow(view, 0.0f, 0.0f, doc.PaperWidthMm, doc.PaperHeightMm);
  };

  // The whole graph, then the paper at three fixed zooms.
  const std::int16_t zooms[][2] = {{core::kZoomWholeGraph, 100},
                                   {core::kZoomPercentN, 25},
                                   {core::kZoomPercentN, 100},
                                   {core::kZoomPercentN, 400}};
  for (const auto& [request, percent] : zooms) {
    gdi::RecordingDevice form(caps, &measurer);
    form.setKeepCalls(false);
    core::DrawingState state(fonts);
    core::PageView view;
    window(view);
    view.ZoomPercent = percent;
    view.ZoomRequest = request;
    core::redrawMainPage(core::PageContext{doc, *work, state, form, view, &graphs, &measurer});
    requirePaired(form, "window");
  }

  // The enhanced metafile's picture.
  gdi::RecordingDevice form(caps, &measurer);
  form.setKeepCalls(false);
  gdi::RecordingDevice picture(gdi::RecordingDevice::defaultCaps(), &measurer);
  picture.setKeepCalls(false);
  core::DrawingState state(fonts);
  state.PrinterTextMeasurer = &measurer;
  core::PageView view;
  window(view);
  const core::PageContext ctx{doc, *work, state, form, view, &graphs, &measurer};
  core::measurePictureExtent(ctx);
  core::drawPicture(ctx, core::kTargetEnhancedMetafile, picture);
  requirePaired(form, "window of the picture");
  requirePaired(picture, "picture");
  return 0;
}
