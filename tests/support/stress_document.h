// SPDX-License-Identifier: GPL-3.0-or-later
// A document at every limit the program accepts, for stress tests and benchmarks of the page
// pass: 10 axes of all four kinds, 100 traces holding 1,000,000 points (27 of 36001 points
// and 73 short ones), 100 series with every line type, markers and mirroring, 50
// limit lines and 400 drawing objects with texts in all four directions.
#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "core/document.h"
#include "core/kinds.h"
#include "support/sample_axis.h"

namespace lobirex::testing {

inline std::unique_ptr<core::Document> makeStressDocument() {
  using namespace lobirex::core;
  auto doc = std::make_unique<Document>();
  doc->PaperWidthMm = 400.0f;
  doc->PaperHeightMm = 280.0f;

  // Axes 1..10 in a 5 x 2 grid of 80 x 140 mm cells, kinds 1, 2, 3, 4, 1, 2, ...
  for (int a = 1; a <= kMaxAxes; ++a) {
    // Kinds cycle through kAxisKinds: axes 1 and 5 take its first entry, axis 4 its last.
    const AxisKind kind = kAxisKinds[static_cast<std::size_t>((a - 1) % 4)];
    Axis& ax = doc->axes[static_cast<std::size_t>(a)];
    ax.MainTitleText = "軸 " + std::to_string(a);
    ax.SubTitleText = "stress";
    ax.AngleTitleText = "角度 (deg)";
    ax.AmpTitleText = "dB";
    // Axis 7 gets cell (6 % 5) * 80 = 80 mm across and (6 / 5) * 140 = 140 mm up.
    const float cellX = static_cast<float>((a - 1) % 5) * 80.0f;
    const float cellY = static_cast<float>((a - 1) / 5) * 140.0f;
    // Ranges, steps, frame size and radius are set before initAxis because InitNewAxis keeps them.
    ax.RectXLeft = -180.0f;
    ax.RectXRight = 180.0f;
    ax.RectXStep = 30.0f;
    ax.RectYBottom = -40.0f;
    ax.RectYTop = 0.0f;
    ax.RectYStep = 10.0f;
    ax.RectFrameWidth = 60.0f;
    ax.RectFrameHeight = 100.0f;
    ax.PolarAmpOuter = 0.0f;
    ax.PolarAmpCenter = -40.0f;
    ax.PolarAmpStep = 10.0f;
    ax.PolarAngleStep = 30.0f;
    ax.PolarRadius = 30.0f;
    initAxis(*doc, a, kind);
    // Placed after initAxis, which centres every axis on the paper; axis 7's frame goes to 92,
    // 165.
    ax.RectFrameLeft = cellX + 12.0f;
    ax.RectFrameBottom = cellY + 25.0f;
    ax.PolarCenterX = cellX + 40.0f;
    // A half circle's centre sits 20 mm lower in its cell than a full circle's.
    ax.PolarCenterY = cellY + (kind == AxisKind::HalfPolar ? 50.0f : 70.0f);
    ax.RectFold180 = a == 5 ? kTrue : kFalse;
    ax.LegendShown = kTrue;
    ax.LegendFrameOn = kTrue;
    ax.LegendFillOn = a % 2 == 0 ? kTrue : kFalse;
    ax.LegendLineLength = 8.0f;
    ax.LegendCount = 10;
    for (int k = 1; k <= 10; ++k) {
      LegendEntry& e = ax.legendEntries[static_cast<std::size_t>(k)];
      e.LegendEntryText = "系列 " + std::to_string(a) + "-" + std::to_string(k);
      // Entry 7 of every legend is hidden, so each legend shows a hidden entry among shown ones.
      e.LegendEntryShown = k == 7 ? kFalse : kTrue;
    }
    ax.RebuildScaleLabels = kTrue;
  }
  doc->AxisCount = kMaxAxes;

  // Traces: 27 full sweeps, then 73 short ones taking the rest of the million points.
  constexpr int kFull = 27;
  constexpr int kRest = kMaxPoolPoints - kFull * kMaxTracePoints;  // 27973
  constexpr int kShort = kMaxTraces - kFull;
  // Pool slot 0 is unused: traces start at 1, hence the extra element.
  doc->PoolAngle.assign(kMaxPoolPoints + 1, 0.0f);
  doc->PoolAmp.assign(kMaxPoolPoints + 1, 0.0f);
  std::int32_t next = 1;
  for (int t = 1; t <= kMaxTraces; ++t) {
    int n = kMaxTracePoints;
    // 27973 / 73 is 383 remainder 14, so traces 28 to 41 hold 384 points and 42 to 100 hold 383.
    if (t > kFull) n = kRest / kShort + ((t - kFull) <= kRest % kShort ? 1 : 0);
    TraceRecord& tr = doc->traces[static_cast<std::size_t>(t)];
    tr.TraceStart = next;
    tr.TracePoints = n;
    tr.TraceFile = "stress" + std::to_string(t) + ".pdt";
    tr.TraceAngleCol = 1;
    tr.TraceAmpCol = 2;
    for (int i = 0; i < n; ++i) {
      // Angles run from -180 to 180 inclusive in equal steps; n is at least 383, so n - 1 is never
      // zero.
      const double ang = -180.0 + 360.0 * i / (n - 1);
      const double rad = ang * 3.14159265358979 / 180.0;
      const double lobe = std::cos(rad * (1 + t % 5)) * std::cos(rad / 2);
      doc->PoolAngle[static_cast<std::size_t>(next + i)] = static_cast<float>(ang);
      // With the lobe in [-1, 1] and t % 7 at most 6, every amplitude lies between -45 and -1.
      doc->PoolAmp[static_cast<std::size_t>(next + i)] =
          static_cast<float>(-20.0 + 19.0 * lobe - (t % 7));
    }
    next += n;
  }
  doc->TraceCount = kMaxTraces;
  // PoolNext is left at the first free slot, one past the last point written.
  doc->PoolNext = next;

  // Series s draws trace s on axis (s - 1) % 10 + 1 in a mix of styles.
  for (int s = 1; s <= kMaxSeries; ++s) {
    SeriesStyle& st = doc->series[static_cast<std::size_t>(s)];
    // Series 23, for example, draws trace 23 on axis 3.
    st.SeriesAxisNo = static_cast<std::int16_t>((s - 1) % kMaxAxes + 1);
    st.SeriesDataNo = static_cast<std::int16_t>(s);
    st.SeriesLineType = static_cast<std::int16_t>(s % 7);
    st.SeriesLineWidth = 0.1f * static_cast<float>(s % 5 + 1);
    // The mask keeps every byte of the colour at most 0xBF.
    st.SeriesLineColor = static_cast<ColorRef>((s * 0x3A5F17u) & 0xBFBFBFu);
    // For a multiple of 3, s % 6 is 3 when s is odd and 0 when it is even, so the type is only
    // ever 0 or 3.
    st.SeriesMarkerType = static_cast<std::int16_t>(s % 3 == 0 ? s % 6 : 0);
    st.SeriesMarkerSize = 1.5f;
    st.SeriesMarkerFill = s % 2 == 0 ? kTrue : kFalse;
    st.SeriesMarkerInColor = 0x00FFFF;
    st.SeriesSameInterval = s % 4 == 0 ? kTrue : kFalse;
    st.SeriesSymOut = s % 5 == 0 ? kTrue : kFalse;
  }

  // 50 limit lines, spread over the four functions.
  doc->SpecLineCount = kMaxLimitLines;
  for (int i = 1; i <= kMaxLimitLines; ++i) {
    SpecLine& l = doc->specLines[static_cast<std::size_t>(i)];
    l.SpecLineFunc = static_cast<std::int16_t>((i - 1) % 4 + 1);
    // X1 runs from -169 to -120 and X2 from 169 to 120, so X1 stays below X2 on every line.
    l.SpecLineX1 = -170.0f + static_cast<float>(i);
    l.SpecLineX2 = 170.0f - static_cast<float>(i);
    // Only the linear function gets the small positive slope; the other three share -0.3.
    l.SpecLineA = l.SpecLineFunc == kLimitLinear ? 0.01f : -0.3f;
    l.SpecLineB = -35.0f + 0.5f * static_cast<float>(i);
    l.SpecLineCont = 1;
    l.SpecLineShown = 1;
    // Limit lines take the settings 1 to kLimitLineSettings in turn.
    l.SpecLineSetNo = static_cast<std::int16_t>((i - 1) % kLimitLineSettings + 1);
  }

  // 100 objects of each kind, owned by the axes in turn.
  auto owner = [](int i) { return static_cast<std::int16_t>((i - 1) % kMaxAxes + 1); };
  // The chained assignment gives all four object counts the same limit.
  doc->LineCount = doc->RectCount = doc->EllipseCount = doc->TextCount = kMaxObjects;
  for (int i = 1; i <= kMaxObjects; ++i) {
    // The objects form 20 columns 19 mm apart and rows 50 mm apart; object 100 sits at x 371, y
    // 215.
    const float x = static_cast<float>((i - 1) % 20) * 19.0f + 10.0f;
    const float y = static_cast<float>((i - 1) / 20) * 50.0f + 15.0f;
    LineObject& ln = doc->lines[static_cast<std::size_t>(i)];
    ln = LineObject{x, y, x + 12.0f, y + 7.0f};
    ln.LineArrowKind = static_cast<std::int16_t>(i % 3);
    ln.LineColor = 0x0000C0;
    ln.LineAxis = owner(i);
    RectObject& r = doc->rects[static_cast<std::size_t>(i)];
    r.RectX1 = x;
    r.RectY1 = y + 10.0f;
    r.RectX2 = x + 8.0f;
    r.RectY2 = y + 15.0f;
    r.RectFillOn = i % 2 == 0 ? kTrue : kFalse;
    r.RectFillColor = 0xC0FFC0;
    r.RectAxis = owner(i);
    EllipseObject& e = doc->ellipses[static_cast<std::size_t>(i)];
    e.EllipseX1 = x + 9.0f;
    e.EllipseY1 = y + 10.0f;
    e.EllipseX2 = x + 17.0f;
    e.EllipseY2 = y + 16.0f;
    e.EllipseFillOn = i % 3 == 0 ? kTrue : kFalse;
    e.EllipseFillColor = 0xFFC0C0;
    e.EllipseAxis = owner(i);
    TextObject& t = doc->texts[static_cast<std::size_t>(i)];
    // Every fourth text has a second line after CR LF.
    t.TextString = "注記 " + std::to_string(i) + (i % 4 == 0 ? "\r\n二行目" : "");
    t.TextX1 = x;
    t.TextY1 = y + 30.0f;
    t.TextFontName = "ＭＳ Ｐゴシック";
    t.TextFontSize = 2.5f;
    // Directions go 90, 180, 270, 0 in turn.
    t.TextDirection = static_cast<std::int16_t>((i % 4) * 90);
    t.TextBold = i % 5 == 0 ? kTrue : kFalse;
    t.TextAxis = owner(i);
  }
  return doc;
}

}  // namespace lobirex::testing
