// SPDX-License-Identifier: GPL-3.0-or-later
// Renders a document's page as the main window shows it, through the real page pass and the
// Qt image back-end: the drawing area is the image, the view is centred on the paper at the
// given zoom, with the dotted paper outline. Shared by render_page and the benchmarks.
// Needs a QGuiApplication.
#pragma once

#include <QImage>
#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "core/document.h"
#include "core/gdi_selection.h"
#include "core/name_tables.h"
#include "core/page_pass.h"
#include "core/page_view.h"
#include "core/work_buffers.h"
#include "engines/graph_passes.h"
#include "platform/gdi/qt/qt_font_catalog.h"
#include "platform/gdi/qt/qt_painter_device.h"
#include "platform/text/numbers.h"

namespace lobirex::testing {

// The graph passes of the four axis engines, as the main window plugs them in.
inline core::AxisGraphPasses engineGraphPasses() {
  return engines::makeAxisGraphPasses();
}

// Everything a page render needs besides the document, kept for repeated passes.
class PageRenderer {
 public:
  static constexpr double kDpi = 96.0;

  PageRenderer(QImage& image, const gdi::QtFontCatalog& catalog,
               core::AxisGraphPasses graphs = engineGraphPasses())
      : m_catalog(catalog),
        m_fonts(core::BuildFontList(catalog)),
        m_state(m_fonts),
        m_device(image, catalog, kDpi),
        m_printerText(catalog),
        m_graphs(std::move(graphs)) {
    const double twips = 1440.0 / kDpi;
    m_view.DrawAreaWidth = static_cast<float>(image.width() * twips);
    m_view.DrawAreaHeight = static_cast<float>(image.height() * twips);
  }

  // The image size (pixels at 96 dpi) that shows the whole paper with a 10 mm margin at the
  // zoom, each side limited to maxSide.
  static QSize imageSizeFor(const core::Document& doc, int zoomPercent, int maxSide = 8192) {
    const double pxPerMm = core::kScreenUnitsPerMm * zoomPercent / 100.0 / (1440.0 / kDpi);
    auto side = [&](float mm) {
      return std::clamp<int>(text::roundToDevice(std::ceil((mm + 20.0) * pxPerMm)), 16, maxSide);
    };
    return {side(doc.PaperWidthMm), side(doc.PaperHeightMm)};
  }

  // One full redraw of the main window at the zoom (10..1000 %), centred on the paper.
  void render(core::Document& doc, int zoomPercent) {
    m_device.clear();
    core::SetWorldWindow(m_view, 0, 0, doc.PaperWidthMm, doc.PaperHeightMm);
    m_view.ZoomPercent = static_cast<std::int16_t>(zoomPercent);
    m_view.ZoomRequest = core::kZoomPercentN;
    core::redrawMainPage(context(doc));
    m_view.ZoomRequest = 0;
    m_device.flush();
  }

  // A measuring pass over the whole paper, as the whole-graph zoom runs it.
  core::GraphExtents measure(core::Document& doc) {
    m_state.Extents.Reset();
    m_state.MeasureOnly = core::kTrue;
    const core::PageContext ctx = context(doc);
    core::SetupPageMapping(ctx);
    core::SetWorldWindow(m_view, 0, 0, doc.PaperWidthMm, doc.PaperHeightMm);
    core::DrawPage(ctx);
    m_state.MeasureOnly = core::kFalse;
    return m_state.Extents;
  }

  core::PageContext context(core::Document& doc) {
    return core::PageContext{doc,    *m_work,   m_state,        m_device,
                             m_view, &m_graphs, &m_printerText, m_hits};
  }
  // Where the renders write the pickable parts, as the main window's screen pass does.
  void setHits(core::PageHits* hits) { m_hits = hits; }
  core::PageView& view() { return m_view; }

 private:
  const gdi::QtFontCatalog& m_catalog;
  core::OfferedFonts m_fonts;
  core::DrawingState m_state;
  gdi::QtImageDevice m_device;
  gdi::QtTextMeasurer m_printerText;
  core::AxisGraphPasses m_graphs;
  core::PageView m_view;
  core::PageHits* m_hits = nullptr;
  std::unique_ptr<core::WorkBuffers> m_work = std::make_unique<core::WorkBuffers>();
};

}  // namespace lobirex::testing
