// SPDX-License-Identifier: GPL-3.0-or-later
// The widget-free part of the series window and of its two detail dialogs: the texts their
// fields show, the checks a store runs, the conversions that store them, and the enabling
// rules. The forms only move texts, ticks and colors in and out.
//
// Every store passes through the field texts, so a value held with more decimals than its
// field shows is stored rounded to the shown decimals, also when the field was not touched.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/limits.h"
#include "core/records.h"
#include "editing/style_values.h"
#include "platform/ui/field_check.h"

namespace lobirex::series {

// The field that refused its text and the message it shows.
using ui::FieldError;

// The factor format "0.####E-##": one digit, the point, up to four decimals with trailing
// zeros dropped, "E" and the exponent without leading zeros, signed only when negative
// (1 -> "1.E0", 0.000123456 -> "1.2346E-4", -2500 -> "-2.5E3", 0 -> "0.E0").
std::string formatScaleFactor(float value);
// Reads back every text formatFactor writes (and any other plain decimal number).
std::optional<float> parseScaleFactor(std::string_view text);

// The frame caption of series n: "系列 1の設定", "系列 100の設定".
std::string seriesCaption(int n);

// frmScatter: the fields of one series as the window shows them.
struct ScatterValues {
  std::string cmbAxisNo;
  std::string cmbDataNo;
  std::string cmbLineType;
  std::string cmbLineWidth;
  core::ColorRef lblLineColord = core::kBlack;
  std::string cmbMarkerType;
  std::string cmbMarkerSize;
  core::ColorRef lblMarkerOutCold = core::kBlack;
  bool chkMarkerFill = false;
  core::ColorRef lblMarkerInCold = core::kWhite;
  bool chkSameInterval = false;
  bool chkSymout = false;
  bool chkSmoothing = false;
  std::string cmbSmNum;
  bool chkAngScale = false;
  std::string txtAngScale;
  bool chkAmpScale = false;
  std::string txtAmpScale;
  bool chkdblin = false;
  bool chkraddeg = false;

  bool operator==(const ScatterValues&) const = default;

  // The texts each field shows for a stored value (Esc puts the same texts back).
  static std::string axisText(std::int16_t axis);
  static std::string dataText(std::int16_t trace);
  static std::string widthText(float width);
  static std::string sizeText(float size);
  static std::string smoothText(std::int16_t count);

  // ShowSeries: every field of the series.
  static ScatterValues ShowSeries(const core::SeriesStyle& s);
  // The leave-checks of every field, in the order of the form, and the smoothing count as
  // a 16-bit whole number; nullopt when a store may convert the fields.
  std::optional<FieldError> check() const;
  // StoreSeries: converts the fields into the series; call only after check() passed.
  void StoreSeries(core::SeriesStyle& s) const;

  // The enabling rules: the smoothing count and the two factors follow their switches, the
  // marker fill follows the marker type code (0, 1 and 2 can be filled).
  bool smoothEnabled() const { return chkSmoothing; }
  bool angScaleEnabled() const { return chkAngScale; }
  bool ampScaleEnabled() const { return chkAmpScale; }
  static bool fillEnabled(std::int16_t markerCode) { return markerCode < core::kMarkerTriangle; }
};

// The leave-checks of the series window's fields, by control name (empty: none).
bool scatterFieldAccepts(std::string_view control, std::string_view text);

// frmLineTypeDet: the twelve dash and gap lengths, shown with two decimals.
struct LineTypeDetValues {
  std::string rtxDotL1, rtxDotLs;
  std::string rtxLbrL1, rtxLbrLs;
  std::string rtxSbrL1, rtxSbrLs;
  std::string rtxDbr1L1, rtxDbr1L2, rtxDbr1Ls;
  std::string rtxDbr2L1, rtxDbr2L2, rtxDbr2Ls;

  bool operator==(const LineTypeDetValues&) const = default;

  // The fields by control name, frame by frame from the top, L1, L2, Ls.
  struct Field {
    const char* control;
    std::string LineTypeDetValues::*text;
  };
  static const std::array<Field, 12>& fieldList();

  static LineTypeDetValues shown(const core::LinePattern& p);
  // What cmdInit shows: the lengths of a new graph.
  static LineTypeDetValues builtIn() { return shown(core::LinePattern{}); }
  // Every field a number, in the order of the form.
  std::optional<FieldError> check() const;
  // OK: the lengths into the pattern; call only after check() passed.
  void apply(core::LinePattern& p) const;
};

// frmMarkerDet: the marker spacing and outline width, shown with two decimals.
struct MarkerDetValues {
  std::string rtxMkintv;
  std::string rtxMkLwid;

  bool operator==(const MarkerDetValues&) const = default;

  static MarkerDetValues shown(const core::LinePattern& p);
  static MarkerDetValues builtIn() { return shown(core::LinePattern{}); }
  std::optional<FieldError> check() const;
  void apply(core::LinePattern& p) const;
};

// The text a length field of the detail dialogs shows ("###0.00").
std::string lengthText(float value);

}  // namespace lobirex::series
