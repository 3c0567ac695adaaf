// SPDX-License-Identifier: GPL-3.0-or-later
// A polar page of the plotting features as the main window draws it (real page pass, the
// engines' graph passes, the Qt image back-end): a pattern with its mirrored half, a trace
// beyond the outer level cut at the circle with dashes and spaced markers, a smoothed noisy
// trace, and a symmetric side-lobe mask of joined limit lines; against a committed
// reference picture.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <memory>

#include "core/axis_init.h"
#include "core/document.h"
#include "core/startup_defaults.h"
#include "engines/graph_passes.h"
#include "support/reference_image.h"
#include "support/reference_pages.h"
#include "tools/page_render.h"

namespace lobirex::engines {
namespace {

using reference::plottingPage;

TEST(PlottingPage, PolarTracesAndMaskMatchTheReference) {
  lobirex::testing::guiApp();
  static const gdi::QtFontCatalog catalog;
  auto doc = plottingPage();
  QImage image(lobirex::testing::PageRenderer::imageSizeFor(*doc, 100), QImage::Format_RGB32);
  {
    lobirex::testing::PageRenderer renderer(image, catalog, makeAxisGraphPasses());
    renderer.render(*doc, 100);
  }
  testing::expectMatchesReference(image, QString::fromUtf8(LOBIREX_TEST_DATA_DIR) + "/data",
                                  "plotting_page.png");
}

}  // namespace
}  // namespace lobirex::engines
