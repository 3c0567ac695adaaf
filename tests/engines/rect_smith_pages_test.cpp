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
#include "tools/page_render.h"

namespace lobirex::engines {
namespace {

using core::kTrue;

constexpr double kPi = 3.14159265358979;
constexpr int kZoom = 50;

// Adds a trace of the points and binds series `s` to it on axis 1.
void addTrace(core::Document& doc, int s, const std::vector<float>& angle,
              const std::vector<float>& level, gdi::ColorRef color, std::int16_t lineType,
              std::int16_t marker) {
  const int t = ++doc.TraceCount;
  core::TraceRecord& tr = doc.traces[static_cast<std::size_t>(t)];
  tr.TraceStart = doc.PoolNext;
  tr.TracePoints = static_cast<std::int32_t>(angle.size());
  doc.PoolAngle.resize(static_cast<std::size_t>(doc.PoolNext));
  doc.PoolAmp.resize(static_cast<std::size_t>(doc.PoolNext));
  doc.PoolAngle.insert(doc.PoolAngle.end(), angle.begin(), angle.end());
  doc.PoolAmp.insert(doc.PoolAmp.end(), level.begin(), level.end());
  doc.PoolNext += tr.TracePoints;
  core::SeriesStyle& st = doc.series[static_cast<std::size_t>(s)];
  st.SeriesAxisNo = 1;
  st.SeriesDataNo = static_cast<std::int16_t>(t);
  st.SeriesLineColor = color;
  st.SeriesLineType = lineType;
  st.SeriesLineWidth = 0.4f;
  st.SeriesMarkerType = marker;
  st.SeriesMarkerSize = 1.5f;
  st.SeriesMarkerOutColor = color;
  st.SeriesSameInterval = marker != 0 ? kTrue : core::kFalse;
}

void finishAxis(core::Document& doc) {
  core::InitNewAxis(doc, 1);
  doc.AxisCount = 1;
  doc.axes[1].RebuildScaleLabels = kTrue;
}

// An E-plane pattern: co-polar main beam and a cross-polar trace on -180..180 degrees.
std::unique_ptr<core::Document> rectPage() {
  auto doc = std::make_unique<core::Document>();
  core::applyStartupDefaults(*doc, 297.0f, 210.0f);
  doc->CurrentAxis = 1;
  core::Axis& a = doc->axes[1];
  a.AxisKind = core::kAxisRect;
  a.RectXLeft = -180.0f;
  a.RectXRight = 180.0f;
  a.RectXStep = 30.0f;
  a.RectXMinorStep = 10.0f;
  a.RectYTop = 0.0f;
  a.RectYBottom = -40.0f;
  a.RectYStep = 10.0f;
  a.RectYMinorStep = 5.0f;
  a.RectFrameWidth = 180.0f;
  a.RectFrameHeight = 110.0f;
  a.AxisGridStyle = 7;  // dotted grid with minor ticks
  a.MainTitleText = "E-plane radiation pattern";
  a.SubTitleText = "Horn antenna, f = 10.0 GHz";
  a.AngleTitleText = "Angle (deg.)";
  a.AmpTitleText = "Relative level (dB)";
  a.AmpTitleRotated = kTrue;
  finishAxis(*doc);
  a.LegendShown = kTrue;
  a.LegendCount = 2;
  a.legendEntries[1].LegendEntryText = "Co-pol.";
  a.legendEntries[2].LegendEntryText = "X-pol.";

  std::vector<float> ang, co, cross;
  for (int d = -180; d <= 180; ++d) {
    const double u = d * kPi / 180.0;
    // An aperture pattern: a sinc with its side lobes, under a cardioid element factor.
    const double x = 2.5 * kPi * std::sin(u);
    const double e = (d == 0 ? 1.0 : std::fabs(std::sin(x) / x)) * (1.0 + std::cos(u)) / 2.0;
    ang.push_back(static_cast<float>(d));
    co.push_back(static_cast<float>(std::max(-60.0, 20.0 * std::log10(e + 1e-4))));
    cross.push_back(static_cast<float>(-28.0 + 6.0 * std::sin(2.0 * u) - 4.0 * std::fabs(u)));
  }
  addTrace(*doc, 1, ang, co, gdi::rgb(200, 0, 0), core::kLineSolid, 0);
  addTrace(*doc, 2, ang, cross, gdi::rgb(0, 0, 200), core::kLineShortDash, core::kMarkerCircle);
  return doc;
}

// S11 of a series RLC resonator over a band, and a matched load, with the VSWR 2 circle.
std::unique_ptr<core::Document> smithPage() {
  auto doc = std::make_unique<core::Document>();
  core::applyStartupDefaults(*doc, 297.0f, 210.0f);
  doc->CurrentAxis = 1;
  core::Axis& a = doc->axes[1];
  a.AxisKind = core::kAxisSmith;
  a.PolarRadius = 70.0f;
  a.PolarAmpOuter = 1.0f;
  a.AxisGridStyle = core::kLineSolid;
  a.SmithGridPreset = 2;
  a.MainTitleText = "S11";
  a.SubTitleText = "Patch antenna, 2.0 - 3.0 GHz";
  finishAxis(*doc);
  a.GridLineColor = gdi::rgb(120, 120, 120);
  a.SmithVswrCircleShown = kTrue;
  a.SmithVswrValue = 2.0f;
  a.LegendShown = kTrue;
  a.LegendCount = 2;
  a.legendEntries[1].LegendEntryText = "Measured";
  a.legendEntries[2].LegendEntryText = "Model";

  // z = r + j Q (f/f0 - f0/f), Gamma = (z - 1) / (z + 1): a circle through the real axis.
  auto trace = [](double r, double q, std::vector<float>& phase, std::vector<float>& mag) {
    for (int i = 0; i <= 200; ++i) {
      const double f = 2.0 + i / 200.0;
      const double x = q * (f / 2.5 - 2.5 / f);
      const double dr = (r + 1.0) * (r + 1.0) + x * x;
      const double gr = (r * r - 1.0 + x * x) / dr;
      const double gi = 2.0 * x / dr;
      phase.push_back(static_cast<float>(std::atan2(gi, gr) * 180.0 / kPi));
      mag.push_back(static_cast<float>(std::hypot(gr, gi)));
    }
  };
  std::vector<float> p1, m1, p2, m2;
  trace(1.3, 4.0, p1, m1);
  trace(0.8, 2.5, p2, m2);
  addTrace(*doc, 1, p1, m1, gdi::rgb(0, 0, 200), core::kLineSolid, 0);
  addTrace(*doc, 2, p2, m2, gdi::rgb(0, 120, 0), core::kLineLongDash, core::kMarkerSquare);
  return doc;
}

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
