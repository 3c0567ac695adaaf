// SPDX-License-Identifier: GPL-3.0-or-later
#include "series/series_values.h"

#include <array>
#include <charconv>
#include <cstdlib>
#include <utility>

#include "core/name_tables.h"

namespace lobirex::series {
namespace {

// The axis text for axis 0. axisText shows it and StoreSeries reads it back.
constexpr std::string_view kNone = "なし";

std::int16_t flag(bool ticked) {
  return ticked ? core::kTrue : core::kFalse;
}

float single(std::string_view text) {
  // Text that does not parse becomes 0, so a store relies on check() having refused bad text
  // first.
  return ui::toSingle(text).value_or(0.0f);
}

std::int16_t whole(std::string_view text) {
  return ui::toInt16(text).value_or(0);
}

// The mantissa digits of a value rounded to `keep` significant digits, half away from zero
// on the value's shortest text (so 1.23445f rounds as the user reads it), and its decimal
// exponent.
std::pair<std::string, int> significantDigits(float value, int keep) {
  std::array<char, 64> buf{};
  // Scientific format with no precision gives the shortest text that reads back to the same float.
  // For example, 1.23445f gives "1.23445e+00".
  const auto res =
      std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::scientific);
  const std::string_view text(buf.data(), static_cast<std::size_t>(res.ptr - buf.data()));
  const std::size_t e = text.find('e');
  std::string digits;
  // Keeps only the digits, so the sign and the point are dropped. 1.23445f gives "123445" with
  // exponent 0, because atoi reads "+00".
  for (char c : text.substr(0, e)) {
    if (c >= '0' && c <= '9') digits += c;
  }
  int exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
  if (static_cast<int>(digits.size()) > keep) {
    // Rounds half up on the first dropped digit. With keep 5, "123445" has '5' at index 5, so it
    // becomes "12345".
    const bool up = digits[static_cast<std::size_t>(keep)] >= '5';
    digits.resize(static_cast<std::size_t>(keep));
    if (up) {
      int i = keep - 1;
      for (; i >= 0 && digits[static_cast<std::size_t>(i)] == '9'; --i)
        digits[static_cast<std::size_t>(i)] = '0';
      if (i >= 0) {
        ++digits[static_cast<std::size_t>(i)];
      } else {
        // Every kept digit was 9 and all of them became 0. A leading 1 goes in, the extra 0 goes
        // out and the exponent grows: "999996" turns into "10000" with exponent plus one.
        digits.insert(digits.begin(), '1');
        digits.pop_back();
        ++exponent;
      }
    }
  }
  return {digits, exponent};
}

struct LengthField {
  std::string LineTypeDetValues::*text;
  const char* control;
  float core::LinePattern::*value;
};

// In the order OK stores them.
constexpr std::array<LengthField, 12> kLengthFields = {{
    {&LineTypeDetValues::rtxDotL1, "rtxDotL1", &core::LinePattern::PatternDotL1},
    {&LineTypeDetValues::rtxDotLs, "rtxDotLs", &core::LinePattern::PatternDotLs},
    {&LineTypeDetValues::rtxSbrL1, "rtxSbrL1", &core::LinePattern::PatternSbrL1},
    {&LineTypeDetValues::rtxSbrLs, "rtxSbrLs", &core::LinePattern::PatternSbrLs},
    {&LineTypeDetValues::rtxLbrL1, "rtxLbrL1", &core::LinePattern::PatternLbrL1},
    {&LineTypeDetValues::rtxLbrLs, "rtxLbrLs", &core::LinePattern::PatternLbrLs},
    {&LineTypeDetValues::rtxDbr1L1, "rtxDbr1L1", &core::LinePattern::PatternDbr1L1},
    {&LineTypeDetValues::rtxDbr1L2, "rtxDbr1L2", &core::LinePattern::PatternDbr1L2},
    {&LineTypeDetValues::rtxDbr1Ls, "rtxDbr1Ls", &core::LinePattern::PatternDbr1Ls},
    {&LineTypeDetValues::rtxDbr2L1, "rtxDbr2L1", &core::LinePattern::PatternDbr2L1},
    {&LineTypeDetValues::rtxDbr2L2, "rtxDbr2L2", &core::LinePattern::PatternDbr2L2},
    {&LineTypeDetValues::rtxDbr2Ls, "rtxDbr2Ls", &core::LinePattern::PatternDbr2Ls},
}};

}  // namespace

std::string formatScaleFactor(float value) {
  // Zero is answered directly in the header's format, without going through significantDigits.
  if (value == 0.0f) return "0.E0";
  // Example: 0.000123456f gives digits "123456" and exponent -4. The sixth digit rounds up to
  // "12346", which gives "1.2346E-4". -2500 gives "25" with no rounding and yields "-2.5E3".
  auto [digits, exponent] = significantDigits(value, 5);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  // The sign comes from the value, because significantDigits kept digits only.
  std::string out = value < 0.0f ? "-" : "";
  out += digits.front();
  out += '.';
  out += digits.substr(1);
  out += 'E';
  // to_string writes the exponent without leading zeros and with '-' only when negative.
  out += std::to_string(exponent);
  return out;
}

std::optional<float> parseScaleFactor(std::string_view text) {
  return ui::toSingle(text);
}

std::string seriesCaption(int n) {
  return "系列 " + std::to_string(n) + "の設定";
}

// ---- frmScatter ----------------------------------------------------------------------------

std::string ScatterValues::axisText(std::int16_t axis) {
  // Axis 0 shows as kNone. Any other number shows as its digits.
  return axis == 0 ? std::string(kNone) : std::to_string(axis);
}

std::string ScatterValues::dataText(std::int16_t trace) {
  return std::to_string(trace);
}

std::string ScatterValues::widthText(float width) {
  // One decimal. Together with the two-decimal size, this is the rounding the header says a store
  // applies.
  return core::FormatDecimals(width, 1);
}

std::string ScatterValues::sizeText(float size) {
  return core::FormatDecimals(size, 2);
}

std::string ScatterValues::smoothText(std::int16_t count) {
  return std::to_string(count);
}

ScatterValues ScatterValues::ShowSeries(const core::SeriesStyle& s) {
  ScatterValues v;
  v.cmbAxisNo = axisText(s.SeriesAxisNo);
  v.cmbDataNo = dataText(s.SeriesDataNo);
  v.cmbLineType = core::LineTypeName(s.SeriesLineType);
  v.cmbLineWidth = widthText(s.SeriesLineWidth);
  v.lblLineColord = s.SeriesLineColor;
  v.cmbMarkerType = core::MarkerTypeName(s.SeriesMarkerType);
  v.cmbMarkerSize = sizeText(s.SeriesMarkerSize);
  v.lblMarkerOutCold = s.SeriesMarkerOutColor;
  // Only kTrue ticks a box; any other stored value shows unticked.
  v.chkMarkerFill = s.SeriesMarkerFill == core::kTrue;
  v.lblMarkerInCold = s.SeriesMarkerInColor;
  v.chkSameInterval = s.SeriesSameInterval == core::kTrue;
  v.chkSymout = s.SeriesSymOut == core::kTrue;
  v.chkSmoothing = s.SeriesSmoothing == core::kTrue;
  v.cmbSmNum = smoothText(s.SeriesSmoothNum);
  v.chkAngScale = s.SeriesAngScaleOn == core::kTrue;
  v.txtAngScale = formatScaleFactor(s.SeriesAngScale);
  v.chkAmpScale = s.SeriesAmpScaleOn == core::kTrue;
  v.txtAmpScale = formatScaleFactor(s.SeriesAmpScale);
  v.chkdblin = s.SeriesDbToLinear == core::kTrue;
  v.chkraddeg = s.SeriesRadToDeg == core::kTrue;
  return v;
}

bool scatterFieldAccepts(std::string_view control, std::string_view text) {
  using K = ui::FieldKind;
  // Built once, at the first call. The first entry whose name matches decides.
  static const std::array<std::pair<std::string_view, K>, 6> kinds = {{
      {"cmbAxisNo", K::AxisNumber},
      {"cmbDataNo", K::TraceNumber},
      {"cmbLineWidth", K::Width},
      {"cmbMarkerSize", K::Width},
      {"txtAngScale", K::ScaleFactor},
      {"txtAmpScale", K::ScaleFactor},
  }};
  for (const auto& [name, kind] : kinds) {
    if (name == control) return ui::fieldAccepts(kind, text);
  }
  // The smoothing count has no leave-check, but a store needs a whole number from it.
  if (control == "cmbSmNum") return ui::toInt16(text).has_value();
  // Controls not in the table accept any text.
  return true;
}

std::optional<FieldError> ScatterValues::check() const {
  // Listed in the form's order, so the error names the first refused field from the top.
  const std::array<std::pair<const char*, const std::string*>, 7> fields = {{
      {"cmbAxisNo", &cmbAxisNo},
      {"cmbDataNo", &cmbDataNo},
      {"cmbLineWidth", &cmbLineWidth},
      {"cmbMarkerSize", &cmbMarkerSize},
      {"cmbSmNum", &cmbSmNum},
      {"txtAngScale", &txtAngScale},
      {"txtAmpScale", &txtAmpScale},
  }};
  for (const auto& [name, text] : fields) {
    if (!scatterFieldAccepts(name, *text)) return FieldError{name};
  }
  return std::nullopt;
}

void ScatterValues::StoreSeries(core::SeriesStyle& s) const {
  s.SeriesDataNo = whole(cmbDataNo);
  // The reverse of axisText: kNone is stored as axis 0.
  s.SeriesAxisNo = cmbAxisNo == kNone ? std::int16_t{0} : whole(cmbAxisNo);
  s.SeriesLineType = core::LineTypeCode(cmbLineType);
  s.SeriesLineWidth = single(cmbLineWidth);
  s.SeriesLineColor = lblLineColord;
  s.SeriesMarkerType = core::MarkerTypeCode(cmbMarkerType);
  s.SeriesMarkerSize = single(cmbMarkerSize);
  s.SeriesMarkerOutColor = lblMarkerOutCold;
  s.SeriesMarkerFill = flag(chkMarkerFill);
  s.SeriesMarkerInColor = lblMarkerInCold;
  s.SeriesSameInterval = flag(chkSameInterval);
  s.SeriesSymOut = flag(chkSymout);
  s.SeriesSmoothing = flag(chkSmoothing);
  s.SeriesSmoothNum = whole(cmbSmNum);
  s.SeriesAngScaleOn = flag(chkAngScale);
  s.SeriesAmpScaleOn = flag(chkAmpScale);
  // value_or(0) is reached only when check() was skipped, since a passed check means the text
  // parses.
  s.SeriesAngScale = parseScaleFactor(txtAngScale).value_or(0.0f);
  s.SeriesAmpScale = parseScaleFactor(txtAmpScale).value_or(0.0f);
  s.SeriesDbToLinear = flag(chkdblin);
  s.SeriesRadToDeg = flag(chkraddeg);
}

// ---- frmLineTypeDet, frmMarkerDet ----------------------------------------------------------

std::string lengthText(float value) {
  return core::FormatDecimals(value, 2);
}

LineTypeDetValues LineTypeDetValues::shown(const core::LinePattern& p) {
  LineTypeDetValues v;
  // The table pairs each text with its pattern member, so one loop shows all twelve.
  for (const LengthField& f : kLengthFields) v.*f.text = lengthText(p.*f.value);
  return v;
}

const std::array<LineTypeDetValues::Field, 12>& LineTypeDetValues::fieldList() {
  static const std::array<Field, 12> list = [] {
    std::array<Field, 12> l{};
    // kLengthFields keeps OK's storing order, with Sbr before Lbr, but the form shows the Lbr
    // frame first. So positions 2 and 3 take entries 4 and 5 (rtxLbrL1, rtxLbrLs), and positions 4
    // and 5 take entries 2 and 3.
    static constexpr std::array<std::size_t, 12> formOrder = {0, 1, 4, 5, 2, 3, 6, 7, 8, 9, 10, 11};
    for (std::size_t i = 0; i < l.size(); ++i) {
      const LengthField& f = kLengthFields[formOrder[i]];
      l[i] = {f.control, f.text};
    }
    return l;
  }();
  return list;
}

std::optional<FieldError> LineTypeDetValues::check() const {
  for (const Field& f : fieldList()) {
    // Goes in form order, so the topmost refused field is the one reported.
    if (!ui::fieldAccepts(ui::FieldKind::Number, this->*f.text)) return FieldError{f.control};
  }
  return std::nullopt;
}

void LineTypeDetValues::apply(core::LinePattern& p) const {
  // Stores in kLengthFields order, which is OK's order.
  for (const LengthField& f : kLengthFields) p.*f.value = single(this->*f.text);
}

MarkerDetValues MarkerDetValues::shown(const core::LinePattern& p) {
  // Aggregate order: spacing first, then outline width.
  return {lengthText(p.MarkerSpacing), lengthText(p.MarkerOutlineWidth)};
}

std::optional<FieldError> MarkerDetValues::check() const {
  // Spacing is checked first, so when both texts are refused, spacing is reported.
  if (!ui::fieldAccepts(ui::FieldKind::Number, rtxMkintv)) return FieldError{"rtxMkintv"};
  if (!ui::fieldAccepts(ui::FieldKind::Number, rtxMkLwid)) return FieldError{"rtxMkLwid"};
  return std::nullopt;
}

void MarkerDetValues::apply(core::LinePattern& p) const {
  p.MarkerSpacing = single(rtxMkintv);
  p.MarkerOutlineWidth = single(rtxMkLwid);
}

}  // namespace lobirex::series
