// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/startup_defaults.h"

#include "core/document_reset.h"
#include "core/name_tables.h"

namespace lobirex::core {

void applyStartupDefaults(Document& doc, float paperWidthMm, float paperHeightMm) {
  // Every table empty, every record at its built-in value, in the storage doc already has.
  resetDocument(doc);
  // Axis 1 is made current, as the specLines loops below also treat 1 as the first index.
  doc.CurrentAxis = 1;
  doc.CurrentAxisOnly = kFalse;
  doc.PaperWidthMm = paperWidthMm;
  doc.PaperHeightMm = paperHeightMm;

  // The pattern is reset to its built-in values before its lengths are set one by one. The lengths
  // are millimetres; with the values below, a dash-dot cycle as lineCycleOf builds it is 3.0 + 1.2
  // + 0.5 + 1.2 = 5.9 mm.
  doc.linePattern() = LinePattern{};
  doc.MarkerSpacing = 3.0f;
  doc.MarkerOutlineWidth = 0.2f;
  doc.PatternDotL1 = 0.75f;
  doc.PatternDotLs = 0.75f;
  doc.PatternSbrL1 = 1.5f;
  doc.PatternSbrLs = 1.35f;
  doc.PatternLbrL1 = 3.0f;
  doc.PatternLbrLs = 1.35f;
  doc.PatternDbr1L1 = 3.0f;
  doc.PatternDbr1L2 = 0.5f;
  doc.PatternDbr1Ls = 1.2f;
  doc.PatternDbr2L1 = 3.0f;
  doc.PatternDbr2L2 = 0.5f;
  doc.PatternDbr2Ls = 1.2f;

  // Limit-line slots are indexed from 1 and the loop includes kMaxLimitLines, so specLines needs
  // kMaxLimitLines + 1 entries and its slot 0 is left as resetDocument made it.
  for (int k = 1; k <= kMaxLimitLines; ++k) {
    SpecLine& line = doc.specLines[static_cast<std::size_t>(k)];
    for (int a = 1; a <= kMaxAxes; ++a) line.SpecLineOnAxis[static_cast<std::size_t>(a)] = kTrue;
    line.SpecLineDeltaA = 0.0f;
    line.SpecLineDeltaR = 0.0f;
  }
  // The slots are prepared, but the count stays 0, so no limit line is in use yet.
  doc.SpecLineCount = 0;
  const std::int16_t solid = kLineSolid;
  const std::int16_t shortDash = kLineShortDash;
  // The table is indexed from 0, and the loop below copies it into slots 1 to kLimitLineSettings,
  // hence settings[s - 1].
  const LimitLineSetting settings[kLimitLineSettings] = {
      {0x000000, solid, 0.5f},     {0xFF0000, solid, 0.5f},     {0x00FF00, solid, 0.5f},
      {0xFF00FF, solid, 0.5f},     {0xFFFF00, solid, 0.5f},     {0x0000FF, solid, 0.5f},
      {0x000000, shortDash, 0.5f}, {0xFF0000, shortDash, 0.5f}, {0x0000FF, shortDash, 0.5f}};
  for (int s = 1; s <= kLimitLineSettings; ++s) {
    doc.specLineSets[static_cast<std::size_t>(s)] = settings[s - 1];
  }
  doc.SpecLineSymmetric = kFalse;

  NewAxisDefaults& axisDefaults = doc.newAxisDefaults();
  axisDefaults.NewAxisScaleNumberFontName = "ＭＳ ゴシック";
  axisDefaults.NewAxisAngleTitleFontName = "ＭＳ Ｐゴシック";
  axisDefaults.NewAxisAmpTitleFontName = "ＭＳ Ｐゴシック";
  axisDefaults.NewAxisMainTitleFontName = "ＭＳ Ｐゴシック";
  axisDefaults.NewAxisSubTitleFontName = "ＭＳ Ｐゴシック";
  axisDefaults.NewAxisLegendFontName = "ＭＳ Ｐゴシック";
  axisDefaults.NewAxisFrameLineWidth = 0.4f;
  axisDefaults.NewAxisFrameLineColor = kBlack;
  axisDefaults.NewAxisGridLineWidth = 0.2f;
  axisDefaults.NewAxisGridLineColor = kBlack;

  DefaultDrawSettings& draw = doc.defaultDrawSettings();
  draw.DefaultLineColor = kBlack;
  draw.DefaultLineWidth = 0.3f;
  draw.DefaultArrowAngle = 40.0f;
  draw.DefaultArrowLength = 3.0f;
  draw.DefaultFillColor = kWhite;
  draw.DefaultRectFill = kFalse;
  draw.DefaultEllipseFill = kFalse;
  draw.DefaultFontName = "ＭＳ Ｐゴシック";
  draw.DefaultFontColor = kBlack;
  draw.DefaultFontSize = 3.7044f;
  draw.DefaultFontBold = kFalse;
  draw.DefaultFontItalic = kFalse;

  // Unlike the loops above, this one starts at index 0, so series slot 0 also gets its default
  // style.
  for (int j = 0; j <= kMaxSeries; ++j)
    doc.series[static_cast<std::size_t>(j)] = defaultSeriesStyle(j);
  // A fresh graph has no file name of its own and counts as unmodified.
  doc.GraphFileName = kUnnamedGraph;
  doc.GraphModified = kFalse;
}

}  // namespace lobirex::core
