// SPDX-License-Identifier: GPL-3.0-or-later
// A rectangular pattern page and a Smith chart page, each with traces, titles and a legend,
// drawn by the real page pass and engines through the Qt image back-end and compared with
// a reference picture. LOBIREX_UPDATE_REFERENCE=1 writes new references instead.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/axis_init.h"
#include "core/startup_defaults.h"
#include "engines/graph_passes.h"
#include "support/reference_image.h"
#include "support/reference_pages.h"
#include "tools/page_render.h"

namespace lobirex::engines {
namespace {

using reference::rectPage;
using reference::smithPage;

constexpr int kZoom = 50;

void matchesReference(core::Document& doc, const char* name) {
  lobirex::testing::guiApp();
  const gdi::QtFontCatalog catalog;
  QImage image(lobirex::testing::PageRenderer::imageSizeFor(doc, kZoom), QImage::Format_RGB32);
  {
    lobirex::testing::PageRenderer renderer(image, catalog, makeAxisGraphPasses());
    renderer.render(doc, kZoom);
  }
  testing::expectMatchesReference(image, QString::fromUtf8(LOBIREX_TEST_DATA_DIR) + "/data", name);
}

TEST(RectSmithPages, RectangularPatternMatchesTheReference) {
  auto doc = rectPage();
  matchesReference(*doc, "rect_page.png");
  EXPECT_EQ(doc->axes[1].RebuildScaleLabels, core::kFalse);
}

TEST(RectSmithPages, SmithChartMatchesTheReference) {
  auto doc = smithPage();
  matchesReference(*doc, "smith_page.png");
  EXPECT_EQ(doc->axes[1].ScaleLabelCount, 18);  // VSWR=2.00, 5 r, 0, Inf., 10 x
}

}  // namespace
}  // namespace lobirex::engines
