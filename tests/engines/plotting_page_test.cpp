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
#include "tools/page_render.h"

namespace lobirex::engines {
namespace {

using core::kTrue;

constexpr double kPi = 3.14159265358979323846;

// A horn-like main beam of the given half-power width over a -35 dB floor, plus `gain` dB.
float beamDb(double deg, double hpbw, double gain) {
  const double u = deg / hpbw;
  return static_cast<float>(std::max(-35.0, -12.0 * u * u) + gain);
}

void addSeries(core::Document& doc, const std::vector<float>& angle,
               const std::vector<float>& level, core::ColorRef color, std::int16_t lineType,
               const char* legend) {
  const int t = ++doc.TraceCount;
  core::TraceRecord& tr = doc.traces[static_cast<std::size_t>(t)];
  tr.TraceStart = doc.PoolNext;
  tr.TracePoints = static_cast<std::int32_t>(angle.size());
  doc.PoolAngle.insert(doc.PoolAngle.end(), angle.begin(), angle.end());
  doc.PoolAmp.insert(doc.PoolAmp.end(), level.begin(), level.end());
  doc.PoolNext += tr.TracePoints;
  core::SeriesStyle& st = doc.series[static_cast<std::size_t>(t)];
  st = core::defaultSeriesStyle(t);
  st.SeriesLineColor = color;
  st.SeriesLineType = lineType;
  st.SeriesLineWidth = 0.4f;
  core::Axis& ax = doc.axes[1];
  ax.legendEntries[static_cast<std::size_t>(t)] = {legend, kTrue};
  ax.LegendCount = static_cast<std::int16_t>(t);
}

std::unique_ptr<core::Document> plottingPage() {
  auto doc = std::make_unique<core::Document>();
  core::applyStartupDefaults(*doc, 210.0f, 160.0f);
  for (int s = 1; s <= core::kMaxSeries; ++s)
    doc->series[static_cast<std::size_t>(s)].SeriesAxisNo = 0;
  core::Axis& ax = doc->axes[1];
  ax.AxisKind = core::kAxisPolar;
  ax.PolarAmpOuter = 0.0f;
  ax.PolarAmpCenter = -40.0f;
  ax.PolarAmpStep = 10.0f;
  ax.PolarAmpMinorStep = 5.0f;
  ax.PolarAngleStep = 30.0f;
  ax.PolarAngleMinorStep = 10.0f;
  ax.PolarTopAngle = 0.0f;
  ax.PolarDirection = 1;
  ax.PolarAngleLabelMode = 2;
  ax.PolarRadius = 55.0f;
  ax.AmpDecimals = 0;
  ax.MainTitleText = "H-plane, horn with mask";
  ax.SubTitleText = "f = 10 GHz";
  ax.AngleTitleText = "Angle [deg]";
  ax.AmpTitleText = "dB";
  core::InitNewAxis(*doc, 1);
  doc->AxisCount = 1;
  ax.RebuildScaleLabels = kTrue;
  ax.LegendShown = kTrue;
  ax.LegendFrameOn = kTrue;
  ax.LegendPosition = 5;

  std::vector<float> half, full, pattern, over, noisy;
  for (int d = 0; d <= 180; ++d) {
    half.push_back(static_cast<float>(d));
    pattern.push_back(beamDb(d, 18.0, 0.0));
  }
  for (int d = -180; d <= 180; d += 2) {
    full.push_back(static_cast<float>(d));
    over.push_back(beamDb(d - 40.0, 25.0, 6.0));  // peaks 6 dB above the outer circle
    const double n = 3.0 * std::sin(d * 1.7) * std::cos(d * 0.37);  // measurement ripple
    noisy.push_back(static_cast<float>(beamDb(d + 70.0, 30.0, -8.0) + n));
  }
  // Measured over 0..180 and drawn mirrored onto the other half.
  addSeries(*doc, half, pattern, gdi::rgb(200, 0, 0), core::kLineSolid, "Co-pol. (mirrored)");
  doc->series[1].SeriesSymOut = kTrue;
  addSeries(*doc, full, over, gdi::rgb(0, 0, 200), core::kLineShortDash, "Gain +6 dB");
  core::SeriesStyle& s2 = doc->series[2];
  s2.SeriesMarkerType = core::kMarkerCircle;
  s2.SeriesMarkerSize = 1.5f;
  s2.SeriesMarkerOutColor = gdi::rgb(0, 0, 200);
  s2.SeriesSameInterval = kTrue;
  addSeries(*doc, full, noisy, gdi::rgb(0, 130, 0), core::kLineDashDot, "Smoothed (9)");
  doc->series[3].SeriesSmoothing = kTrue;
  doc->series[3].SeriesSmoothNum = 9;

  // A side-lobe mask: -20 dB from 15 to 60 degrees, joined to -30 dB beyond, mirrored.
  auto mask = [&](float x1, float x2, float level, std::int16_t cont) {
    core::SpecLine& l = doc->specLines[static_cast<std::size_t>(++doc->SpecLineCount)];
    l.SpecLineFunc = core::kSpecTwoPoint;
    l.SpecLineX1 = x1;
    l.SpecLineX2 = x2;
    l.SpecLineA = level;
    l.SpecLineB = level;
    l.SpecLineCont = cont;
    l.SpecLineSetNo = 8;  // blue short dash
  };
  mask(15.0f, 60.0f, -20.0f, 1);
  mask(60.0f, 180.0f, -30.0f, 0);
  doc->SpecLineSymmetric = kTrue;
  return doc;
}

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
