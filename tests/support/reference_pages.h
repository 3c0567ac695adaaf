// SPDX-License-Identifier: GPL-3.0-or-later
// The documents of the engines' reference pictures: a rectangular pattern page, a Smith chart,
// polar circle and half-circle pages and a polar page of the plotting features. The picture
// tests draw them; the page-pass fuzz target starts from them.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/document.h"
#include "core/kinds.h"
#include "core/startup_defaults.h"
#include "platform/gdi/gdi_types.h"
#include "support/sample_axis.h"

namespace lobirex::engines::reference {

namespace rect_smith {

using core::kTrue;

constexpr double kPi = 3.14159265358979;

// Adds a trace of the points and binds series `s` to it on axis 1.
inline void addTrace(core::Document& doc, int s, const std::vector<float>& angle,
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

// Axis 1 of `kind` made as the new-axis command makes it from the values set on it.
inline void finishAxis(core::Document& doc, core::AxisKind kind) {
  lobirex::testing::initAxis(doc, 1, kind);
  doc.AxisCount = 1;
  doc.axes[1].RebuildScaleLabels = kTrue;
}

// An E-plane pattern: co-polar main beam and a cross-polar trace on -180..180 degrees.
inline std::unique_ptr<core::Document> rectPage() {
  auto doc = std::make_unique<core::Document>();
  core::applyStartupDefaults(*doc, 297.0f, 210.0f);
  doc->CurrentAxis = 1;
  core::Axis& a = doc->axes[1];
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
  finishAxis(*doc, core::AxisKind::Rect);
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
inline std::unique_ptr<core::Document> smithPage() {
  auto doc = std::make_unique<core::Document>();
  core::applyStartupDefaults(*doc, 297.0f, 210.0f);
  doc->CurrentAxis = 1;
  core::Axis& a = doc->axes[1];
  a.PolarRadius = 70.0f;
  a.PolarAmpOuter = 1.0f;
  a.AxisGridStyle = core::kLineSolid;
  a.SmithGridPreset = 2;
  a.MainTitleText = "S11";
  a.SubTitleText = "Patch antenna, 2.0 - 3.0 GHz";
  finishAxis(*doc, core::AxisKind::Smith);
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

}  // namespace rect_smith

namespace polar {

// Far-field level in dB of a half-wave dipole whose wire lies along the data angle `axisDeg`,
// at the data angle `deg`; floored at -40 dB in its nulls.
inline float dipoleDb(float deg, float axisDeg) {
  const double pi = 3.14159265358979323846;
  const double t = (deg - axisDeg) * pi / 180.0;
  const double s = std::sin(t);
  if (std::fabs(s) < 1e-6) return -40.0f;
  const double field = std::cos(pi / 2.0 * std::cos(t)) / s;
  return static_cast<float>(std::max(-40.0, 20.0 * std::log10(std::fabs(field))));
}

// Appends a trace of the points (angle, level(angle)) for angles first..last by step.
template <typename Level>
inline void addTrace(core::Document& doc, float first, float last, float step, Level level) {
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

inline void styleSeries(core::Document& doc, int s, core::ColorRef color, std::int16_t lineType,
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

// One axis of `kind` made as the new-axis dialog makes it, centered on the paper.
inline std::unique_ptr<core::Document> polarPage(core::AxisKind kind, float paperW, float paperH) {
  auto doc = std::make_unique<core::Document>();
  core::applyStartupDefaults(*doc, paperW, paperH);
  for (int s = 1; s <= core::kMaxSeries; ++s)
    doc->series[static_cast<std::size_t>(s)].SeriesAxisNo = 0;
  core::Axis& ax = doc->axes[1];
  ax.PolarAmpOuter = 0;
  ax.PolarAmpCenter = kind == core::AxisKind::Polar ? -40.0f : -30.0f;
  ax.PolarAmpStep = 10;
  ax.PolarAmpMinorStep = 5;
  ax.PolarAngleStep = 30;
  ax.PolarAngleMinorStep = 10;
  ax.PolarTopAngle = kind == core::AxisKind::Polar ? 0.0f : 90.0f;
  ax.PolarDirection = kind == core::AxisKind::Polar ? 1 : -1;
  ax.PolarAngleLabelMode = kind == core::AxisKind::Polar ? 2 : 1;  // -179.9..180, or 0..180
  ax.PolarRadius = 45;
  ax.PolarDirArrowShown = core::kTrue;
  ax.AxisGridStyle = 6;  // dotted grid with minor ticks
  ax.AmpDecimals = 0;
  ax.MainTitleText =
      kind == core::AxisKind::Polar ? "Half-wave dipole E-plane" : "Dipole, upper half";
  ax.SubTitleText = "f = 2.45 GHz";
  ax.AngleTitleText = "Angle [deg]";
  ax.AmpTitleText = "dB";
  lobirex::testing::initAxis(*doc, 1, kind);
  doc->AxisCount = 1;
  ax.RebuildScaleLabels = core::kTrue;
  ax.LegendShown = core::kTrue;
  ax.LegendFrameOn = core::kTrue;
  ax.LegendPosition = 3;
  return doc;
}

}  // namespace polar

namespace plotting {

using core::kTrue;

constexpr double kPi = 3.14159265358979323846;

// A horn-like main beam of the given half-power width over a -35 dB floor, plus `gain` dB.
inline float beamDb(double deg, double hpbw, double gain) {
  const double u = deg / hpbw;
  return static_cast<float>(std::max(-35.0, -12.0 * u * u) + gain);
}

inline void addSeries(core::Document& doc, const std::vector<float>& angle,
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

inline std::unique_ptr<core::Document> plottingPage() {
  auto doc = std::make_unique<core::Document>();
  core::applyStartupDefaults(*doc, 210.0f, 160.0f);
  for (int s = 1; s <= core::kMaxSeries; ++s)
    doc->series[static_cast<std::size_t>(s)].SeriesAxisNo = 0;
  core::Axis& ax = doc->axes[1];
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
  lobirex::testing::initAxis(*doc, 1, core::AxisKind::Polar);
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
    l.SpecLineFunc = core::kLimitTwoPoint;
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

}  // namespace plotting

using plotting::plottingPage;
using polar::polarPage;
using rect_smith::rectPage;
using rect_smith::smithPage;

}  // namespace lobirex::engines::reference
