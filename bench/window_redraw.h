// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's redraw, for the page benchmarks: its back buffer, view and drawing state.
#pragma once

#include <unistd.h>

#include <QImage>
#include <cstddef>
#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

#include "core/metafile_export.h"
#include "core/page_pass.h"
#include "engines/graph_passes.h"
#include "platform/gdi/qt/qt_font_catalog.h"
#include "platform/gdi/qt/qt_painter_device.h"

namespace lobirex::bench {

// The main window's redraw as a scroll step runs it: the 1600 x 1000 back buffer cleared, the
// view kept at its scale (set once at the zoom, centred on the paper), the page pass, the
// flush that hands the picture to the window.
class WindowRedraw {
 public:
  WindowRedraw(core::Document& doc, int zoomPercent, gdi::QtFontCatalog& catalog)
      : m_doc(doc),
        m_fonts(core::BuildFontList(catalog)),
        m_state(m_fonts),
        m_device(QSize(1600, 1000), 96.0, catalog),
        m_printerText(catalog),
        m_graphs(engines::makeAxisGraphPasses()) {
    m_view.DrawAreaWidth = 1600.0f * 15.0f;
    m_view.DrawAreaHeight = 1000.0f * 15.0f;
    m_view.PageMarginMm = 20.0f;
    core::SetWorldWindow(m_view, 0, 0, doc.PaperWidthMm, doc.PaperHeightMm);
    m_view.ZoomPercent = static_cast<std::int16_t>(zoomPercent);
    m_view.ZoomRequest = core::kZoomPercentN;
    redraw();
    m_view.ZoomRequest = core::kZoomKeep;
  }

  void redraw() {
    m_device.clear();
    m_device.flush();
    m_state.PrinterTextMeasurer = &m_printerText;
    core::redrawMainPage(context());
    m_device.flush();
  }

  const QImage& image() { return m_device.image(); }

  // The clipboard's enhanced metafile and the exported Windows metafile of the page, in
  // bytes (0 when the metafile cannot be made).
  std::size_t emfBytes() { return core::emfOf(context()).size(); }
  // The Windows metafile goes to a file as the export writes it, streamed (the file is
  // removed again).
  std::size_t wmfBytes() {
    const core::MeasuredPicture picture(context());
    if (!picture.wmfDivisor()) return 0;
    std::FILE* file = std::tmpfile();
    if (file == nullptr) return 0;
    const int fd = ::fileno(file);
    std::size_t bytes = 0;
    if (picture.writePlaceableWmf(fd) == 0)
      bytes = static_cast<std::size_t>(::lseek(fd, 0, SEEK_END));
    std::fclose(file);
    return bytes;
  }

  // The measuring pass of the picture export (the whole-graph zoom runs the same pass).
  core::GraphExtents measure() {
    core::measurePictureExtent(context());
    return m_state.Extents;
  }

 private:
  core::PageContext context() {
    return core::PageContext{m_doc, *m_work, m_state, m_device, m_view, &m_graphs, &m_printerText};
  }

  core::Document& m_doc;
  core::OfferedFonts m_fonts;
  core::DrawingState m_state;
  gdi::QtBackBufferDevice m_device;
  gdi::QtTextMeasurer m_printerText;
  core::AxisGraphPasses m_graphs;
  core::PageView m_view;
  std::unique_ptr<core::WorkBuffers> m_work = std::make_unique<core::WorkBuffers>();
};

}  // namespace lobirex::bench
