// SPDX-License-Identifier: GPL-3.0-or-later
// A polar-circle and a half-circle page as the main window draws them (real page pass, the
// engines' graph passes, the Qt image back-end), each with a dipole-like pattern, titles,
// legend and direction arrow, against committed reference pictures.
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

using reference::polarPage;
using reference::polar::addTrace;
using reference::polar::dipoleDb;
using reference::polar::styleSeries;

const gdi::QtFontCatalog& catalog() {
  lobirex::testing::guiApp();
  static const gdi::QtFontCatalog c;
  return c;
}

QString dataDir() {
  return QString::fromUtf8(LOBIREX_TEST_DATA_DIR) + "/data";
}

QImage render(core::Document& doc) {
  QImage image(lobirex::testing::PageRenderer::imageSizeFor(doc, 100), QImage::Format_RGB32);
  lobirex::testing::PageRenderer renderer(image, catalog(), makeAxisGraphPasses());
  renderer.render(doc, 100);
  return image;
}

TEST(PolarRenderTest, FullCircleWithDipolePattern) {
  auto doc = polarPage(core::AxisKind::Polar, 160, 150);
  // E-plane of a vertical dipole: nulls along the wire (90 and 270), maxima at 0 and 180.
  addTrace(*doc, 0, 360, 1, [](float a) { return dipoleDb(a, 90); });
  // Its H-plane: omnidirectional, with a little measured ripple.
  addTrace(*doc, 0, 360, 5, [](float a) {
    return -3.0f + 0.8f * static_cast<float>(std::sin(a * 3.14159265 / 45.0));
  });
  styleSeries(*doc, 1, 0x0000C0, core::kLineSolid, "E-plane");
  styleSeries(*doc, 2, 0xC00000, core::kLineShortDash, "H-plane");
  const QImage page = render(*doc);
  EXPECT_EQ(doc->axes[1].ScaleLabelCount, 4 + 12);
  testing::expectMatchesReference(page, dataDir(), "polar_circle_page.png");
}

TEST(PolarRenderTest, HalfCircleWithDipolePattern) {
  auto doc = polarPage(core::AxisKind::HalfPolar, 160, 110);
  // The wire along 0..180: the main lobe stands at the top (90).
  addTrace(*doc, 0, 180, 1, [](float a) { return dipoleDb(a, 0); });
  styleSeries(*doc, 1, 0x0000C0, core::kLineSolid, "E-plane");
  const QImage page = render(*doc);
  EXPECT_EQ(doc->axes[1].ScaleLabelCount, 4 + 7);
  testing::expectMatchesReference(page, dataDir(), "polar_half_circle_page.png");
}

}  // namespace
}  // namespace lobirex::engines
