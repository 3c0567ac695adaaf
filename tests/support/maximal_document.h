// SPDX-License-Identifier: GPL-3.0-or-later
// A document that fills every table of the graph file to its limit (10 axes of all kinds,
// 100 traces holding 1,000,000 points, 100 series, 50 limit lines, 100 drawing
// objects of each kind, 100 scale labels and 100 legend entries per axis), each stored
// member with a value of its own, so a round trip that swaps or drops a field shows.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/document.h"
#include "core/startup_defaults.h"

namespace lobirex::core::testing {

// Builds one Document with every table filled to its count, starting from the startup defaults and
// overwriting field by field. Values come from two private generators that share one counter: f()
// yields floats and c() yields colors, so within one build no two f() calls return the same number
// and no two c() calls return the same color. flag() alternates kTrue and kFalse by parity.
// build() fills axes through axis(), then limit lines and their settings, series, traces with the
// shared point pool, drawing objects, and analysis and line-pattern settings. The counter is never
// reset, so a second build() on the same builder gives different values.
class MaximalDocumentBuilder {
 public:
  std::unique_ptr<Document> build() {
    auto doc = std::make_unique<Document>();
    // Defaults go in first, so fields this builder never writes keep their startup values, such as
    // the kind-specific fields of other axis kinds. The analysis flags below are inverted relative
    // to these defaults.
    applyStartupDefaults(*doc);
    Document& d = *doc;
    d.AxisCount = kMaxAxes;
    // Tables are filled from index 1 up to their count, and index 0 of each table is never written
    // here.
    for (int a = 1; a <= kMaxAxes; ++a) axis(d.axes[static_cast<std::size_t>(a)], a);
    d.CurrentAxis = 3;
    d.CurrentAxisOnly = kTrue;
    d.PaperWidthMm = 280.5f;
    d.PaperHeightMm = 190.25f;

    d.SpecLineCount = kMaxLimitLines;
    for (int k = 1; k <= kMaxLimitLines; ++k) {
      SpecLine& l = d.specLines[static_cast<std::size_t>(k)];
      // Cycles 1 to 4 over k: k=1 gives 2, k=3 gives 4 and k=4 gives 1.
      l.SpecLineFunc = static_cast<std::int16_t>(1 + k % 4);
      l.SpecLineX1 = f();
      l.SpecLineX2 = f();
      l.SpecLineA = f();
      l.SpecLineB = f();
      // Cont and Shown take opposite parities, so for each line exactly one of the two is 1.
      l.SpecLineCont = static_cast<std::int16_t>(k % 2);
      l.SpecLineShown = static_cast<std::int16_t>((k + 1) % 2);
      l.SpecLineSetNo = static_cast<std::int16_t>(1 + k % 9);
      l.SpecLineDeltaA = f();
      l.SpecLineDeltaR = f();
      for (int a = 1; a <= kMaxAxes; ++a) {
        l.SpecLineOnAxis[static_cast<std::size_t>(a)] = (a + k) % 3 == 0 ? kFalse : kTrue;
      }
    }
    for (int s = 1; s <= kLimitLineSettings; ++s) {
      d.specLineSets[static_cast<std::size_t>(s)] = {c(), static_cast<std::int16_t>(s % 7), f()};
    }
    d.SpecLineSymmetric = kTrue;

    for (int j = 1; j <= kMaxSeries; ++j) {
      SeriesStyle& s = d.series[static_cast<std::size_t>(j)];
      // Runs 0 to 10 as j%11, so series 11, 22 and so on get 0.
      s.SeriesAxisNo = static_cast<std::int16_t>(j % 11);
      // Counts down from 100 to 1. Since 101 is odd it never equals j, so a swap of the two
      // numbers shows.
      s.SeriesDataNo = static_cast<std::int16_t>(101 - j);
      s.SeriesLineType = static_cast<std::int16_t>(j % 7);
      s.SeriesLineWidth = f();
      s.SeriesLineColor = c();
      s.SeriesMarkerType = static_cast<std::int16_t>(j % 6);
      s.SeriesMarkerSize = f();
      s.SeriesMarkerOutColor = c();
      s.SeriesMarkerFill = flag(j);
      s.SeriesMarkerInColor = c();
      s.SeriesSameInterval = flag(j + 1);
      s.SeriesSymOut = flag(j + 2);
      s.SeriesSmoothing = flag(j + 3);
      s.SeriesSmoothNum = static_cast<std::int16_t>(3 + j % 20);
      s.SeriesAngScaleOn = flag(j);
      s.SeriesAngScale = f();
      s.SeriesAmpScaleOn = flag(j + 1);
      s.SeriesAmpScale = f();
      s.SeriesDbToLinear = flag(j + 2);
      s.SeriesRadToDeg = flag(j + 3);
    }

    d.TraceCount = kMaxTraces;
    // Integer division: 1,000,000 pool points over 100 traces gives each trace 10,000. Any
    // remainder would be left in the pool with no trace.
    const int perTrace = kMaxPoolPoints / kMaxTraces;
    // The pool is 1-based: PoolNext is one past the last used index. Both arrays are sized to it,
    // so index kMaxPoolPoints exists and index 0 stays 0.0.
    d.PoolNext = kMaxPoolPoints + 1;
    d.PoolAngle.assign(static_cast<std::size_t>(d.PoolNext), 0.0f);
    d.PoolAmp.assign(static_cast<std::size_t>(d.PoolNext), 0.0f);
    for (int i = 1; i <= kMaxTraces; ++i) {
      TraceRecord& t = d.traces[static_cast<std::size_t>(i)];
      // Traces tile the pool back to back: trace 1 starts at 1, trace 2 at 1+perTrace, and the
      // last trace ends at kMaxTraces*perTrace.
      t.TraceStart = 1 + (i - 1) * perTrace;
      t.TracePoints = perTrace;
      // Non-ASCII directory names plus the trace number give every trace a path of its own.
      t.TraceFile = "/home/測定者/測定データ/2024/アンテナ" + std::to_string(i) + ".pdt";
      t.TraceAngleOffset = f();
      t.TraceAmpOffset = f();
      t.TraceAngleCol = static_cast<std::int16_t>(1 + i % 5);
      t.TraceAmpCol = static_cast<std::int16_t>(2 + i % 7);
    }
    for (int p = 1; p < d.PoolNext; ++p) {
      // Steps of 0.1 from -179.9 that wrap every 3601 points: p=1 gives -179.9, p=3600 gives 180.0
      // and p=3601 gives -180.0.
      d.PoolAngle[static_cast<std::size_t>(p)] = static_cast<float>(p % 3601) / 10.0f - 180.0f;
      // Zero or negative in steps of 1/16, wrapping every 997 points: p=996 gives -62.25 and p=997
      // gives 0.
      d.PoolAmp[static_cast<std::size_t>(p)] = -static_cast<float>(p % 997) / 16.0f;
    }

    d.LineCount = d.RectCount = d.EllipseCount = d.TextCount = kMaxObjects;
    for (int k = 1; k <= kMaxObjects; ++k) {
      // One owner number, 0 to 10, is shared by the line, rectangle, ellipse and text at the same
      // index.
      const auto owner = static_cast<std::int16_t>(k % 11);
      // Objects are brace-initialised by position, so the arguments must follow the member order
      // of each object type.
      d.lines[static_cast<std::size_t>(k)] = {
          f(), f(), f(), f(), c(), f(), static_cast<std::int16_t>(k % 3), f(), f(), owner};
      d.rects[static_cast<std::size_t>(k)] = {f(), f(), f(), f(), c(), f(), flag(k), c(), owner};
      d.ellipses[static_cast<std::size_t>(k)] = {f(), f(),         f(), f(),  c(),
                                                 f(), flag(k + 1), c(), owner};
      TextObject& t = d.texts[static_cast<std::size_t>(k)];
      t.TextString = "注記 " + std::to_string(k) + "\r\nﾃｽﾄ行";
      t.TextX1 = f();
      t.TextY1 = f();
      t.TextX2 = f();
      t.TextY2 = f();
      t.TextX3 = f();
      t.TextY3 = f();
      t.TextX4 = f();
      t.TextY4 = f();
      t.TextBoxRight = f();
      t.TextBoxBottom = f();
      t.TextFontName = k % 2 ? "ＭＳ 明朝" : "Arial";
      t.TextColor = c();
      t.TextFontSize = f();
      t.TextBold = flag(k);
      t.TextItalic = flag(k + 1);
      t.TextAxis = owner;
      // Rotates through the four right angles: k=1 gives 90, k=3 gives 270 and k=4 gives 0.
      t.TextDirection = static_cast<std::int16_t>(90 * (k % 4));
    }
    d.DefaultFontBold = kTrue;
    d.DefaultFontItalic = kTrue;

    AnalysisSettings& an = d.analysisSettings();
    // Each listed flag is inverted from its startup value: kTrue becomes kFalse, and any other
    // value becomes kTrue.
    for (std::int16_t* v :
         {&an.AnaOutPeak, &an.AnaOutSideLobe1, &an.AnaOutSideLobe2, &an.AnaOut1dB, &an.AnaOut3dB,
          &an.AnaOut10dB, &an.AnaOutMin, &an.AnaOutRange1, &an.AnaOutRange2, &an.AnaOutRange3,
          &an.AnaOutRange4, &an.AnaNormRange1, &an.AnaNormRange2, &an.AnaNormRange3,
          &an.AnaNormRange4, &an.AnaPlusMinusRange1, &an.AnaPlusMinusRange2, &an.AnaPlusMinusRange3,
          &an.AnaPlusMinusRange4}) {
      *v = *v == kTrue ? kFalse : kTrue;
    }
    for (float* v : {&an.AnaRange1Start, &an.AnaRange1End, &an.AnaRange2Start, &an.AnaRange2End,
                     &an.AnaRange3Start, &an.AnaRange3End, &an.AnaRange4Start, &an.AnaRange4End}) {
      *v = f();
    }
    LinePattern& lp = d.linePattern();
    for (float* v : {&lp.MarkerSpacing, &lp.MarkerOutlineWidth, &lp.PatternDotL1, &lp.PatternDotLs,
                     &lp.PatternSbrL1, &lp.PatternSbrLs, &lp.PatternLbrL1, &lp.PatternLbrLs,
                     &lp.PatternDbr1L1, &lp.PatternDbr1L2, &lp.PatternDbr1Ls, &lp.PatternDbr2L1,
                     &lp.PatternDbr2L2, &lp.PatternDbr2Ls}) {
      *v = f();
    }
    return doc;
  }

 private:
  // Counter n gives n*0.25+0.125, so the first call returns 0.375 and the second 0.625. Quarter
  // steps stay exact in a float at the counts this builder reaches.
  float f() { return static_cast<float>(++m_counter) * 0.25f + 0.125f; }
  // Multiplies the counter by 0x010203 and keeps the low 24 bits, so counter 1 gives 0x010203 and
  // counter 2 gives 0x020406. The multiplier is odd, so distinct counters below 2^24 give distinct
  // colors.
  ColorRef c() {
    return static_cast<ColorRef>(0x010203u * static_cast<unsigned>(++m_counter)) & 0xFFFFFFu;
  }
  static std::int16_t flag(int i) { return i % 2 ? kTrue : kFalse; }

  // Fills axis a. Kinds cycle 1 to 4 with a, so axes 1, 5 and 9 share a kind. Only the fields of
  // the axis's own kind are set here.
  void axis(Axis& x, int a) {
    x.AxisKind = static_cast<std::int16_t>(1 + (a - 1) % 4);
    x.AxisShown = flag(a);
    x.MainTitleText = "主タイトル" + std::to_string(a);
    x.SubTitleText = "ｻﾌﾞ title";
    x.AngleTitleText = "角度(deg)";
    x.AmpTitleText = "(dBi)";
    x.FrameLineWidth = f();
    x.FrameLineColor = c();
    x.GridLineWidth = f();
    x.GridLineColor = c();
    x.ScaleNumberFontName = "ＭＳ ゴシック";
    x.AngleTitleFontName = "ＭＳ Ｐゴシック";
    x.AmpTitleFontName = "Arial";
    x.MainTitleFontName = "ＭＳ 明朝";
    x.SubTitleFontName = "Times New Roman";
    x.LegendFontName = "ＭＳ Ｐ明朝";
    for (float* v : {&x.ScaleNumberFontSize, &x.AngleTitleFontSize, &x.AmpTitleFontSize,
                     &x.MainTitleFontSize, &x.SubTitleFontSize, &x.LegendFontSize}) {
      *v = f();
    }
    for (ColorRef* v : {&x.ScaleNumberFontColor, &x.AngleTitleFontColor, &x.AmpTitleFontColor,
                        &x.MainTitleFontColor, &x.SubTitleFontColor, &x.LegendFontColor}) {
      *v = c();
    }
    // i rises through the twelve bold and italic flags, so they alternate, and the parity of a
    // decides which value comes first.
    int i = a;
    for (std::int16_t* v :
         {&x.ScaleNumberFontBold, &x.AngleTitleFontBold, &x.AmpTitleFontBold, &x.MainTitleFontBold,
          &x.SubTitleFontBold, &x.LegendFontBold, &x.ScaleNumberFontItalic, &x.AngleTitleFontItalic,
          &x.AmpTitleFontItalic, &x.MainTitleFontItalic, &x.SubTitleFontItalic,
          &x.LegendFontItalic}) {
      *v = flag(i++);
    }
    x.MainTitleShown = flag(a);
    x.SubTitleShown = flag(a + 1);
    x.AngleTitleShown = flag(a);
    x.AmpTitleShown = flag(a + 1);
    for (float* v :
         {&x.MainTitleOffsetX, &x.MainTitleOffsetY, &x.SubTitleOffsetX, &x.SubTitleOffsetY,
          &x.AngleTitleOffsetX, &x.AngleTitleOffsetY, &x.AmpTitleOffsetX, &x.AmpTitleOffsetY}) {
      *v = f();
    }
    x.AngleDecimals = static_cast<std::int16_t>(a % 4);
    x.AmpDecimals = static_cast<std::int16_t>(a % 3);
    x.AxisGridStyle = static_cast<std::int16_t>(a);
    x.SpecLinesOnAxis = flag(a + 1);
    // Only rectangular axes take a rotated amplitude title; every other kind stores kFalse.
    x.AmpTitleRotated = x.AxisKind == stored(AxisKind::Rect) ? flag(a) : kFalse;
    x.LegendShown = kTrue;
    x.LegendPosition = static_cast<std::int16_t>(a);
    x.LegendOffsetX = f();
    x.LegendOffsetY = f();
    x.LegendFrameOn = flag(a);
    x.LegendLineLength = f();
    x.LegendFrameWidth = f();
    x.LegendFrameColor = c();
    x.LegendFillOn = flag(a + 1);
    x.LegendFillColor = c();
    x.LegendCount = kMaxLegendEntries;
    for (int k = 1; k <= kMaxLegendEntries; ++k) {
      x.legendEntries[static_cast<std::size_t>(k)] = {"系" + std::to_string(k), flag(k)};
    }
    // The branch follows the stored kind. Anything other than Rect, Polar or HalfPolar falls to
    // the last branch, which sets the Smith fields and reuses some Polar fields.
    switch (x.AxisKind) {
      case stored(AxisKind::Rect):
        for (float* v : {&x.RectXLeft, &x.RectXRight, &x.RectFrameWidth, &x.RectFrameLeft,
                         &x.RectYTop, &x.RectYBottom, &x.RectFrameHeight, &x.RectFrameBottom,
                         &x.RectXStep, &x.RectYStep, &x.RectXMinorStep, &x.RectYMinorStep}) {
          *v = f();
        }
        x.RectFold180 = flag(a);
        x.RectFold360 = flag(a + 1);
        break;
      case stored(AxisKind::Polar):
      case stored(AxisKind::HalfPolar):
        for (float* v :
             {&x.PolarAmpOuter, &x.PolarAmpCenter, &x.PolarAmpStep, &x.PolarAmpMinorStep,
              &x.PolarTopAngle, &x.PolarAngleStep, &x.PolarAngleMinorStep, &x.PolarRadius,
              &x.PolarCenterX, &x.PolarCenterY, &x.PolarDirArrowStartLen, &x.PolarDirArrowArc,
              &x.PolarDirArrowWidth, &x.PolarDirArrowHeadLen, &x.PolarDirArrowHeadAngle}) {
          *v = f();
        }
        x.PolarScaleNumberPos = static_cast<std::int16_t>(1 + a % 9);
        x.PolarDirection = a % 2 ? 1 : -1;
        x.PolarAngleLabelMode = static_cast<std::int16_t>(1 + a % 2);
        // Polar and HalfPolar share this branch, and the half flag alone tells them apart.
        x.PolarHalfFlag = x.AxisKind == stored(AxisKind::HalfPolar) ? kTrue : kFalse;
        x.PolarDirArrowShown = flag(a);
        x.PolarDirArrowColor = c();
        break;
      default:  // Smith chart
        for (float* v :
             {&x.PolarAmpOuter, &x.PolarAmpCenter, &x.PolarRadius, &x.PolarTopAngle,
              &x.PolarCenterX, &x.PolarCenterY, &x.SmithVswrValue, &x.SmithVswrCircleWidth}) {
          *v = f();
        }
        x.PolarDirection = -1;
        x.SmithVswrCircleShown = kTrue;
        x.SmithVswrCircleColor = c();
        x.SmithGridPreset = 2;
        x.SmithGridLabelsShown = kFalse;
        x.SmithVswrLabelShown = kFalse;
        break;
    }
    x.ScaleLabelCount = kMaxScaleLabels;
    for (int k = 1; k <= kMaxScaleLabels; ++k) {
      ScaleLabel& l = x.scaleLabels[static_cast<std::size_t>(k)];
      // k=1 gives "-49.5" and k=100 gives "50.5".
      l.ScaleLabelText = std::to_string(-50 + k) + ".5";
      l.ScaleLabelAlignH = static_cast<std::int16_t>(k % 3);
      l.ScaleLabelAlignV = static_cast<std::int16_t>((k + 1) % 3);
      l.ScaleLabelX = f();
      l.ScaleLabelY = f();
      l.ScaleLabelFontName = "Arial";
      l.ScaleLabelFontColor = c();
      l.ScaleLabelFontSize = f();
      l.ScaleLabelFontBold = flag(k);
      l.ScaleLabelFontItalic = flag(k + 1);
    }
  }

  // Shared by f() and c(), only ever incremented, and 0 for a new builder.
  int m_counter = 0;
};

}  // namespace lobirex::core::testing
