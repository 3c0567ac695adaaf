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
#include "tools/page_render.h"

namespace lobirex::engines {
namespace {

const gdi::QtFontCatalog& catalog() {
  lobirex::testing::guiApp();
  static const gdi::QtFontCatalog c;
  return c;
}

QString dataDir() {
  return QString::fromUtf8(LOBIREX_TEST_DATA_DIR) + "/data";
}

// Far-field level in dB of a half-wave dipole whose wire lies along the data angle `axisDeg`,
// at the data angle `deg`; floored at -40 dB in its nulls.
float dipoleDb(float deg, float axisDeg) {
  const double pi = 3.14159265358979323846;
  const double t = (deg - axisDeg) * pi / 180.0;
  const double s = std::sin(t);
  if (std::fabs(s) < 1e-6) return -40.0f;
  const double field = std::cos(pi / 2.0 * std::cos(t)) / s;
  return static_cast<float>(std::max(-40.0, 20.0 * std::log10(std::fabs(field))));
}

// Appends a trace of the points (angle, level(angle)) for angles first..last by step.
template <typename Level>
void addTrace(core::Document& doc, float first, float last, float step, Level level) {
  const int t = ++doc.TraceCount;
  core::TraceRecord& tr = doc.traces[static_cast<std::size_t>(t)];
  tr.TraceStart = doc.PoolNext;
  int n = 0;
  for (float a = first; a <= last + 1e-3f; a += step, ++n) {
    doc.PoolAngle.push_back(a);
    doc.PoolAmp.push_back(level(a));
  }
  tr.TracePoints = n;
  doc.PoolNext += n;
}

void styleSeries(core::Document& doc, int s, core::ColorRef color, std::int16_t lineType,
                 const char* legend) {
  core::SeriesStyle& st = doc.series[static_cast<std::size_t>(s)];
  st.SeriesAxisNo = 1;
  st.SeriesDataNo = static_cast<std::int16_t>(s);
  st.SeriesLineColor = color;
  st.SeriesLineType = lineType;
  st.SeriesLineWidth = 0.4f;
  core::Axis& ax = doc.axes[1];
  ax.legendEntries[static_cast<std::size_t>(s)] = {legend, core::kTrue};
  ax.LegendCount = static_cast<std::int16_t>(s);
}

// One axis of `kind` made as the new-axis dialog makes it, centred on the paper.
std::unique_ptr<core::Document> polarPage(std::int16_t kind, float paperW, float paperH) {
  auto doc = std::make_unique<core::Document>();
  core::applyStartupDefaults(*doc, paperW, paperH);
  for (int s = 1; s <= core::kMaxSeries; ++s)
    doc->series[static_cast<std::size_t>(s)].SeriesAxisNo = 0;
  core::Axis& ax = doc->axes[1];
  ax.AxisKind = kind;
  ax.PolarAmpOuter = 0;
  ax.PolarAmpCenter = kind == core::kAxisPolar ? -40.0f : -30.0f;
  ax.PolarAmpStep = 10;
  ax.PolarAmpMinorStep = 5;
  ax.PolarAngleStep = 30;
  ax.PolarAngleMinorStep = 10;
  ax.PolarTopAngle = kind == core::kAxisPolar ? 0.0f : 90.0f;
  ax.PolarDirection = kind == core::kAxisPolar ? 1 : -1;
  ax.PolarAngleLabelMode = kind == core::kAxisPolar ? 2 : 1;  // -179.9..180, or 0..180
  ax.PolarRadius = 45;
  ax.PolarDirArrowShown = core::kTrue;
  ax.AxisGridStyle = 6;  // dotted grid with minor ticks
  ax.AmpDecimals = 0;
  ax.MainTitleText = kind == core::kAxisPolar ? "Half-wave dipole E-plane" : "Dipole, upper half";
  ax.SubTitleText = "f = 2.45 GHz";
  ax.AngleTitleText = "Angle [deg]";
  ax.AmpTitleText = "dB";
  core::InitNewAxis(*doc, 1);
  doc->AxisCount = 1;
  ax.RebuildScaleLabels = core::kTrue;
  ax.LegendShown = core::kTrue;
  ax.LegendFrameOn = core::kTrue;
  ax.LegendPosition = 3;
  return doc;
}

QImage render(core::Document& doc) {
  QImage image(lobirex::testing::PageRenderer::imageSizeFor(doc, 100), QImage::Format_RGB32);
  lobirex::testing::PageRenderer renderer(image, catalog(), makeAxisGraphPasses());
  renderer.render(doc, 100);
  return image;
}

TEST(PolarRenderTest, FullCircleWithDipolePattern) {
  auto doc = polarPage(core::kAxisPolar, 160, 150);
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
  auto doc = polarPage(core::kAxisHalfPolar, 160, 110);
  // The wire along 0..180: the main lobe stands at the top (90).
  addTrace(*doc, 0, 180, 1, [](float a) { return dipoleDb(a, 0); });
  styleSeries(*doc, 1, 0x0000C0, core::kLineSolid, "E-plane");
  const QImage page = render(*doc);
  EXPECT_EQ(doc->axes[1].ScaleLabelCount, 4 + 7);
  testing::expectMatchesReference(page, dataDir(), "polar_half_circle_page.png");
}

}  // namespace
}  // namespace lobirex::engines
