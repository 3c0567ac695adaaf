// SPDX-License-Identifier: GPL-3.0-or-later
#include "limitlines/line_dialog_values.h"

#include <algorithm>
#include <cmath>

#include "core/kinds.h"
#include "core/name_tables.h"

namespace lobirex::limitlines {
namespace {

// Control names in the order of the form. check() pairs entry i with entry i of its own text
// array, so both lists must keep the same order. The name "cmbLinst" is what makes leaveRefusal
// use the setting-number rule.
constexpr std::string_view kSpcinFields[] = {"rtxStra", "rtxStoa", "rtxCona", "rtxConb",
                                             "cmbLinst"};

// Text that does not read as a number gives 0.0f. apply runs only after check(), so this fallback
// matters only for unchecked values.
float single(std::string_view text) {
  return ui::toSingle(text).value_or(0.0f);
}

// Only an integer from 1 to kLimitLineSettings passes. "0" fails, text that is not an int16 fails,
// and so does any number above the setting count.
bool settingAccepts(std::string_view text) {
  const std::optional<std::int16_t> v = ui::toInt16(text);
  return v && *v >= 1 && *v <= core::kLimitLineSettings;
}

// Turns a tick into the stored flag codes kTrue and kFalse that the document keeps.
std::int16_t flag(bool on) {
  return on ? core::kTrue : core::kFalse;
}

// Line numbers index specLines directly. Callers use this to return early, without reading or
// writing, for a number outside 1..kMaxLimitLines.
bool validLine(int line) {
  return line >= 1 && line <= core::kMaxLimitLines;
}

// Setting numbers index specLineSets directly, so any number outside 1..kLimitLineSettings is
// turned away before indexing.
bool validSet(int setNo) {
  return setNo >= 1 && setNo <= core::kLimitLineSettings;
}

}  // namespace

// ---- frmSpcin ------------------------------------------------------------------------------

SpcinValues SpcinValues::forInput() {
  SpcinValues v;
  v.caption = "規格線新規入力";
  v.func = core::kLimitTwoPoint;
  v.rtxStra = "0.000";
  v.rtxStoa = "10.000";
  v.rtxCona = "0.000";
  v.rtxConb = "0.000";
  v.chkCont = false;
  v.chkDisp = true;
  v.cmbLinst = "1";
  return v;
}

// `row` is used only in the caption; every value comes from `line`.
SpcinValues SpcinValues::forChange(const core::SpecLine& line, int row) {
  SpcinValues v;
  v.caption = "規格線NO." + std::to_string(row) + " の変更";
  // A code no kind has shows as the two-point kind.
  v.func = core::stored(
      core::limitLineFuncOf(line.SpecLineFunc).value_or(core::LimitLineFunc::TwoPoint));
  // For example, a stored X1 of 2.5 shows as "2.500".
  v.rtxStra = core::FormatDecimals(line.SpecLineX1, 3);
  v.rtxStoa = core::FormatDecimals(line.SpecLineX2, 3);
  v.rtxCona = core::FormatDecimals(line.SpecLineA, 3);
  v.rtxConb = core::FormatDecimals(line.SpecLineB, 3);
  // Only a stored 1 ticks the box; any other value shows unticked.
  v.chkCont = line.SpecLineCont == 1;
  v.chkDisp = line.SpecLineShown == 1;
  // The stored number shows as it is. A number outside the setting range is refused when OK checks
  // the field.
  v.cmbLinst = std::to_string(line.SpecLineSetNo);
  return v;
}

std::vector<std::string> SpcinValues::settingItems() {
  std::vector<std::string> items;
  for (int i = 1; i <= core::kLimitLineSettings; ++i) items.push_back(std::to_string(i));
  return items;
}

// The setting combo is checked as a setting number. Every other control is checked as a number
// field, and any refusal carries the common input-error text.
std::optional<std::string> SpcinValues::leaveRefusal(std::string_view control,
                                                     std::string_view text) {
  const bool ok =
      control == "cmbLinst" ? settingAccepts(text) : ui::fieldAccepts(ui::FieldKind::Number, text);
  if (ok) return std::nullopt;
  return std::string(ui::kInputErrorText);
}

std::optional<FieldError> SpcinValues::check() const {
  const std::string* texts[] = {&rtxStra, &rtxStoa, &rtxCona, &rtxConb, &cmbLinst};
  for (std::size_t i = 0; i < std::size(kSpcinFields); ++i) {
    // The first refused field wins, and its name goes back so the form can move the focus there.
    if (auto refusal = leaveRefusal(kSpcinFields[i], *texts[i]))
      return FieldError{std::string(kSpcinFields[i]), *refusal};
  }
  // The sampling and the two-point kind divide by X2 - X1, so the two must differ.
  const float x1 = single(rtxStra);
  const float x2 = single(rtxStoa);
  if (static_cast<double>(std::fabs(x2 - x1)) < 0.0001)
    return FieldError{"rtxStra", std::string(kEqualRangeText)};
  return std::nullopt;
}

// The function code is written as it is, without a kind check. DeltaA, DeltaR and SpecLineOnAxis
// are not touched here.
void SpcinValues::apply(core::SpecLine& line) const {
  line.SpecLineFunc = func;
  line.SpecLineX1 = single(rtxStra);
  line.SpecLineX2 = single(rtxStoa);
  line.SpecLineA = single(rtxCona);
  line.SpecLineB = single(rtxConb);
  line.SpecLineCont = chkCont ? 1 : 0;
  line.SpecLineShown = chkDisp ? 1 : 0;
  // The fallback of 1 can only be reached if check() was skipped.
  line.SpecLineSetNo = ui::toInt16(cmbLinst).value_or(1);
}

// ---- frmSpclout, frmSpclout2 ---------------------------------------------------------------

std::string axisBoxCaption(int axis) {
  // Single-digit axes get a space: 9 gives "Axis 9" and 10 gives "Axis10".
  return axis < 10 ? "Axis " + std::to_string(axis) : "Axis" + std::to_string(axis);
}

// The result starts as a copy of `previous`. Boxes of axes beyond AxisCount therefore keep what
// they last showed.
SpcloutValues SpcloutValues::shown(const core::Document& doc, const SpcloutValues& previous) {
  SpcloutValues v = previous;
  // The loop is also bounded by kMaxAxes, so an AxisCount above that cannot run past chkAxis.
  // doc.axes is indexed by axis number.
  for (int a = 1; a <= doc.AxisCount && a <= core::kMaxAxes; ++a)
    v.chkAxis[static_cast<std::size_t>(a - 1)] = doc.axes[a].SpecLinesOnAxis == core::kTrue;
  return v;
}

bool SpcloutValues::enabled(const core::Document& doc, int axis) {
  // For example, with three axes, axes 1 to 3 are enabled and axis 4 is not.
  return axis <= doc.AxisCount;
}

void SpcloutValues::apply(core::Document& doc) const {
  // Boxes past min(AxisCount, kMaxAxes) stay in the values but are never stored.
  for (int a = 1; a <= doc.AxisCount && a <= core::kMaxAxes; ++a)
    doc.axes[a].SpecLinesOnAxis = flag(chkAxis[static_cast<std::size_t>(a - 1)]);
}

Spclout2Values Spclout2Values::shown(const core::LimitLineTable& lines, int line) {
  Spclout2Values v;
  // An invalid line number gives all boxes unticked.
  if (!validLine(line)) return v;
  const core::SpecLine& l = lines.specLines[static_cast<std::size_t>(line)];
  for (int a = 1; a <= core::kMaxAxes; ++a)
    v.chkAxis[static_cast<std::size_t>(a - 1)] = l.SpecLineOnAxis[a] == core::kTrue;
  return v;
}

void Spclout2Values::apply(core::LimitLineTable& lines, int line) const {
  // An invalid line number writes nothing. A valid one gets all kMaxAxes flags, whatever
  // SpecLineCount is.
  if (!validLine(line)) return;
  core::SpecLine& l = lines.specLines[static_cast<std::size_t>(line)];
  for (int a = 1; a <= core::kMaxAxes; ++a)
    l.SpecLineOnAxis[a] = flag(chkAxis[static_cast<std::size_t>(a - 1)]);
}

std::string Spclout2Values::guide(int line) {
  return "規格線NO." + std::to_string(line) + "を出力する座標軸をチェック";
}

// ---- frmSpmove -----------------------------------------------------------------------------

SpmoveValues SpmoveValues::opened(int source) {
  // The destination combo starts at the source line's own number.
  return {std::to_string(source)};
}

std::vector<std::string> SpmoveValues::items(int count) {
  std::vector<std::string> items;
  for (int i = 1; i <= count; ++i) items.push_back(std::to_string(i));
  return items;
}

std::string SpmoveValues::label(int source) {
  return "規格線 No." + std::to_string(source) + " の移動先を指定して下さい。";
}

bool SpmoveValues::accepts(int count, std::string_view text) {
  const std::optional<std::int16_t> v = ui::toInt16(text);
  // Only 1..count passes; with a count of 0 nothing is accepted.
  return v && *v >= 1 && *v <= count;
}

std::optional<FieldError> SpmoveValues::check(int count) const {
  if (accepts(count, cmbSpmovem)) return std::nullopt;
  // Only the control name is filled in; the message is left to FieldError's own default.
  return FieldError{"cmbSpmovem"};
}

int SpmoveValues::destination() const {
  // Gives 0 for text that is not an int16. That case cannot occur after check() has passed.
  return ui::toInt16(cmbSpmovem).value_or(0);
}

// ---- frmSplin ------------------------------------------------------------------------------

SplinValues SplinValues::shown(const core::SpecLineSet& sets, int setNo) {
  SplinValues v;
  // An invalid setting number gives the defaults: color 0 and empty type and width texts.
  if (!validSet(setNo)) return v;
  v.lblLcolord = sets.specLineSets[static_cast<std::size_t>(setNo)].SpecLineSetColor;
  v.cmbLtype = typeText(sets, setNo);
  v.cmbLwidth = widthText(sets, setNo);
  return v;
}

std::string SplinValues::caption(int setNo) {
  return "規格線ﾗｲﾝ設定 No." + std::to_string(setNo);
}

std::string SplinValues::typeText(const core::SpecLineSet& sets, int setNo) {
  // Returns empty text for an invalid setting number, the same as widthText.
  if (!validSet(setNo)) return {};
  return core::LineTypeName(sets.specLineSets[static_cast<std::size_t>(setNo)].SpecLineSetType);
}

std::string SplinValues::widthText(const core::SpecLineSet& sets, int setNo) {
  if (!validSet(setNo)) return {};
  // Two decimals: a width of 0.5 shows as "0.50".
  return core::FormatDecimals(sets.specLineSets[static_cast<std::size_t>(setNo)].SpecLineSetWidth,
                              2);
}

const std::vector<std::string>& SplinValues::typeItems() {
  // Built once, on the first call, as a function-local static. It holds the names of codes
  // kLineSolid to kLineDashDotDot in code order, and the returned reference stays valid.
  static const std::vector<std::string> items = [] {
    std::vector<std::string> v;
    for (int code = core::kLineSolid; code <= core::kLineDashDotDot; ++code)
      v.push_back(core::LineTypeName(code));
    return v;
  }();
  return items;
}

const std::vector<std::string>& SplinValues::widthItems() {
  static const std::vector<std::string> items = {"0.1", "0.2", "0.3", "0.4", "0.5", "0.7", "1.0",
                                                 "1.5", "2.0", "2.5", "3.0", "4.0", "5.0"};
  return items;
}

bool SplinValues::typeAccepts(std::string_view text) {
  // The name of kLineNone is not among the offered items but is still accepted. A stored type of
  // none, as shown() displays it, therefore passes OK.
  if (text == core::LineTypeName(core::kLineNone)) return true;
  const std::vector<std::string>& names = typeItems();
  return std::find(names.begin(), names.end(), text) != names.end();
}

bool SplinValues::widthAccepts(std::string_view text) {
  return ui::fieldAccepts(ui::FieldKind::Width, text);
}

std::optional<FieldError> SplinValues::check() const {
  // The type is checked before the width; the first failure is reported.
  if (!typeAccepts(cmbLtype)) return FieldError{"cmbLtype"};
  if (!widthAccepts(cmbLwidth)) return FieldError{"cmbLwidth"};
  return std::nullopt;
}

void SplinValues::apply(core::SpecLineSet& sets, int setNo) const {
  if (!validSet(setNo)) return;
  core::LimitLineSetting& s = sets.specLineSets[static_cast<std::size_t>(setNo)];
  s.SpecLineSetColor = lblLcolord;
  // The type name is turned back into its code, the reverse of typeText.
  s.SpecLineSetType = core::LineTypeCode(cmbLtype);
  s.SpecLineSetWidth = single(cmbLwidth);
}

// ---- frmSoffset ----------------------------------------------------------------------------

std::pair<int, int> SoffsetValues::lines(const core::DialogFlags& flags) {
  // Each end is clamped to 1..kMaxLimitLines, so a first of 0 becomes 1. The ends are not swapped:
  // if first ends up above last, shown() compares nothing and apply() writes nothing.
  const auto clamp = [](int line) { return std::clamp(line, 1, core::kMaxLimitLines); };
  // Range mode uses the selection's first and last lines; otherwise SpecOffsetRow is both ends.
  if (flags.MultiSelect == core::kTrue)
    return {clamp(flags.SpecOffsetFirst), clamp(flags.SpecOffsetLast)};
  return {clamp(flags.SpecOffsetRow), clamp(flags.SpecOffsetRow)};
}

SoffsetValues SoffsetValues::shown(const core::LimitLineTable& table,
                                   const core::DialogFlags& flags) {
  SoffsetValues v;
  const auto [first, last] = lines(flags);
  const auto line = [&](int k) -> const core::SpecLine& {
    return table.specLines[static_cast<std::size_t>(k)];
  };
  if (flags.MultiSelect == core::kTrue) {
    v.lblSnumber =
        "規格線NO." + std::to_string(first) + " ～" + std::to_string(last) + " のｵﾌｾｯﾄ設定";
    // Compared in single precision: 0 and 0.001 count as equal.
    for (int j = first; j < last; ++j) {
      // Only neighbouring lines are compared. Offsets of 0, 0.0005, 0.001 and 0.0015 are therefore
      // not mixed, though the ends differ by 0.0015, while 0.5, 0.5, 0.6 is mixed.
      if (std::fabs(line(j).SpecLineDeltaA - line(j + 1).SpecLineDeltaA) > 0.001f) v.mixedA = true;
      if (std::fabs(line(j).SpecLineDeltaR - line(j + 1).SpecLineDeltaR) > 0.001f) v.mixedR = true;
    }
  } else {
    v.lblSnumber = "規格線NO." + std::to_string(first) + " のｵﾌｾｯﾄ設定";
  }
  // Both fields show the first line's values, with two decimals.
  v.txtSoffa = core::FormatDecimals(line(first).SpecLineDeltaA, 2);
  v.txtSoffr = core::FormatDecimals(line(first).SpecLineDeltaR, 2);
  return v;
}

// Text that is not a number gets the input-error text. A value beyond ±1000 gets the limit text,
// while exactly 1000 or -1000 is accepted.
std::optional<std::string> SoffsetValues::leaveRefusal(std::string_view text) {
  const std::optional<float> v = ui::toSingle(text);
  if (!v) return std::string(ui::kInputErrorText);
  if (std::fabs(*v) > 1000.0f) return std::string(kOffsetLimitText);
  return std::nullopt;
}

std::optional<FieldError> SoffsetValues::check() const {
  if (auto refusal = leaveRefusal(txtSoffa)) return FieldError{"txtSoffa", *refusal};
  if (auto refusal = leaveRefusal(txtSoffr)) return FieldError{"txtSoffr", *refusal};
  return std::nullopt;
}

void SoffsetValues::apply(core::LimitLineTable& table, const core::DialogFlags& flags) const {
  const auto [first, last] = lines(flags);
  // With neither field changed, the loop writes nothing to any line.
  for (int k = first; k <= last; ++k) {
    core::SpecLine& l = table.specLines[static_cast<std::size_t>(k)];
    if (changedA) l.SpecLineDeltaA = single(txtSoffa);
    if (changedR) l.SpecLineDeltaR = single(txtSoffr);
  }
}

}  // namespace lobirex::limitlines
