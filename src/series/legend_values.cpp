// SPDX-License-Identifier: GPL-3.0-or-later
#include "series/legend_values.h"

#include <algorithm>
#include <cstddef>

#include "core/graph_file_slots.h"
#include "core/legend.h"
#include "core/name_tables.h"
#include "platform/text/cp932.h"
#include "platform/ui/field_check.h"
#include "series/legend_entries.h"

namespace lobirex::series {

namespace {

std::optional<FieldError> refuse(std::string_view control) {
  // Every refusal of a field carries the same input-error text. Only the name of the control
  // differs.
  return FieldError{std::string(control), std::string(ui::kInputErrorText)};
}

float single(std::string_view text) {
  // A text that toSingle cannot read is stored as 0.
  return ui::toSingle(text).value_or(0.0f);
}

std::int16_t flag(bool on) {
  return on ? core::kTrue : core::kFalse;
}

std::string twoDecimals(float v) {
  // The same two-decimal text serves for the field at activation and for what Esc puts back.
  return core::FormatDecimals(v, 2);
}

// An entry as the graph file gives it back: a character CP932 writes one way only becomes
// its look-alike.
core::LegendEntry storedEntry(std::string_view text, bool shown) {
  // The text kept in the entry is the text after the look-alike mapping, so the checks and the
  // stored entry use the same string.
  return {text::cp932Lookalikes(text), flag(shown)};
}

}  // namespace

bool legendChangeSaves(const core::Axis& before, const core::Axis& changed,
                       std::string_view newText) {
  // Both conditions must hold. The new text must come back from the file unchanged, and the record
  // measured against the axis before the change must still fit.
  return core::fileKeepsText(newText) && core::axisRecordStillFits(before, changed);
}

// ---- frmExplInp ------------------------------------------------------------------------------

std::string ExplInpValues::numberLabel(const core::Axis& axis) {
  // The number shown is count + 1, the place appendLegendEntry will fill.
  return "凡例 NO." + std::to_string(axis.LegendCount + 1) + "を入力して下さい。";
}

std::optional<FieldError> ExplInpValues::check(const core::Axis& axis) const {
  // The check runs the append on a copy of the axis. A full table and a text or record the file
  // cannot keep all give the same txtExplInp refusal.
  const core::LegendEntry entry = storedEntry(txtExplInp, chkDisp);
  core::Axis changed = axis;
  if (!appendLegendEntry(changed, entry)) return refuse("txtExplInp");
  if (!legendChangeSaves(axis, changed, entry.LegendEntryText)) return refuse("txtExplInp");
  return std::nullopt;
}

void ExplInpValues::apply(core::Axis& axis) const {
  // The legend is switched on only when the append succeeded.
  if (appendLegendEntry(axis, storedEntry(txtExplInp, chkDisp))) axis.LegendShown = core::kTrue;
}

// ---- frmExplch -------------------------------------------------------------------------------

std::string ExplchValues::numberLabel(int entry) {
  return "NO." + std::to_string(entry) + " の凡例設定";
}

ExplchValues ExplchValues::shown(const core::Axis& axis, int entry) {
  // The entry number is clamped to 0..kMaxLegendEntries before the table is indexed. The count is
  // not consulted here.
  const int k = std::clamp(entry, 0, core::kMaxLegendEntries);
  const core::LegendEntry& e = axis.legendEntries[static_cast<std::size_t>(k)];
  return {e.LegendEntryText, e.LegendEntryShown == core::kTrue};
}

std::optional<FieldError> ExplchValues::check(const core::Axis& axis, int entry) const {
  const core::LegendEntry stored = storedEntry(txtExpl, chkDisp);
  core::Axis changed = axis;
  // An entry number outside 1..count is refused, just like a text the file cannot keep.
  if (!changeLegendEntry(changed, entry, stored)) return refuse("txtExpl");
  if (!legendChangeSaves(axis, changed, stored.LegendEntryText)) return refuse("txtExpl");
  return std::nullopt;
}

void ExplchValues::apply(core::Axis& axis, int entry) const {
  // The result is not checked. apply relies on check() having accepted the same entry.
  changeLegendEntry(axis, entry, storedEntry(txtExpl, chkDisp));
}

// ---- frmExplrec ------------------------------------------------------------------------------

const std::vector<std::string>& ExplrecValues::widthItems() {
  return editing::SetlinValues::widthItems();  // the same list of pen widths
}

ExplrecValues ExplrecValues::shown(const core::Axis& axis) {
  ExplrecValues v;
  v.chkExron = axis.LegendFrameOn == core::kTrue;
  v.lblExrcold = axis.LegendFrameColor;
  v.cmbExrwid = widthText(axis);
  v.chkPaint = axis.LegendFillOn == core::kTrue;
  v.lblPacold = axis.LegendFillColor;
  return v;
}

std::string ExplrecValues::widthText(const core::Axis& axis) {
  return twoDecimals(axis.LegendFrameWidth);
}

std::optional<FieldError> ExplrecValues::check() const {
  // Only the width is checked. The colours and the check boxes are taken as they are.
  if (!ui::fieldAccepts(ui::FieldKind::Width, cmbExrwid)) return refuse("cmbExrwid");
  return std::nullopt;
}

void ExplrecValues::apply(core::Axis& axis) const {
  axis.LegendFrameColor = lblExrcold;
  // The width and fill colour are stored whatever state chkExron and chkPaint are in.
  axis.LegendFrameWidth = single(cmbExrwid);
  axis.LegendFrameOn = flag(chkExron);
  axis.LegendFillColor = lblPacold;
  axis.LegendFillOn = flag(chkPaint);
}

// ---- frmExplength ----------------------------------------------------------------------------

std::string ExplengthValues::lengthText(const core::Axis& axis) {
  return twoDecimals(axis.LegendLineLength);
}

std::optional<FieldError> ExplengthValues::check() const {
  // The line length is checked with the same width rule as the frame width.
  if (!ui::fieldAccepts(ui::FieldKind::Width, rtxLength)) return refuse("rtxLength");
  return std::nullopt;
}

void ExplengthValues::apply(core::Axis& axis) const {
  axis.LegendLineLength = single(rtxLength);
}

// ---- Position dialogs ------------------------------------------------------------------------

namespace {

constexpr LegendLocMember locMember(const char* form, core::AxisKind kind, const char* label,
                                    const char* picture, bool sizable) {
  // The number of positions is taken from the axis kind's traits, so this table cannot disagree
  // with them.
  return {form, kind, core::kAxisKindTraits[kind].legendPositions, label, picture, sizable};
}

constexpr core::PerAxisKind<LegendLocMember> kLegendLocMembers = {{{
    locMember("frmExplLoc", core::AxisKind::Rect, "凡例出力位置の選択（①～⑯）", "picExloc", true),
    locMember("frmPexpLoc", core::AxisKind::Polar, "凡例出力位置(&L)：", "picPexploc", false),
    locMember("frmHexpLoc", core::AxisKind::HalfPolar, "凡例出力位置(&L)：", "picHexploc", false),
    locMember("frmSMexpLoc", core::AxisKind::Smith, "凡例出力位置(&L)：", "picSMexpLoc", false),
}}};
// Indexing by AxisKind only works if the rows follow the kinds' order. This check fails the build
// otherwise.
static_assert(core::rowsInKindOrder(kLegendLocMembers, &LegendLocMember::axisKind),
              "kLegendLocMembers needs one row for each axis kind, in the order of their numbers");

}  // namespace

const LegendLocMember& legendLocMember(core::AxisKind axisKind) {
  return kLegendLocMembers[axisKind];
}

ExplLocValues ExplLocValues::shown(const core::Axis& axis) {
  return {positionText(axis), offsetXText(axis), offsetYText(axis)};
}

std::string ExplLocValues::positionText(const core::Axis& axis) {
  return core::CircledNumberText(axis.LegendPosition);
}

std::string ExplLocValues::offsetXText(const core::Axis& axis) {
  return twoDecimals(axis.LegendOffsetX);
}

std::string ExplLocValues::offsetYText(const core::Axis& axis) {
  return twoDecimals(axis.LegendOffsetY);
}

std::optional<std::string> ExplLocValues::positionRefusal(std::string_view text) {
  if (core::CircledNumberValue(text) < 0) return std::string(kPositionErrorText);
  return std::nullopt;
}

std::optional<FieldError> ExplLocValues::check() const {
  // The fields are checked in order: position, then X, then Y. Only the first refusal is reported.
  if (positionRefusal(cmbExloc)) return FieldError{"cmbExloc", std::string(kPositionErrorText)};
  if (!ui::fieldAccepts(ui::FieldKind::Number, rtxDelx)) return refuse("rtxDelx");
  if (!ui::fieldAccepts(ui::FieldKind::Number, rtxDely)) return refuse("rtxDely");
  return std::nullopt;
}

void ExplLocValues::apply(core::Axis& axis, int positions) const {
  const std::int16_t p = core::CircledNumberValue(cmbExloc);
  // A code of 0 or less, or one above positions, is stored as 1. Example: positions 16 with a code
  // of 20 stores 1.
  axis.LegendPosition = p >= 1 && p <= positions ? p : std::int16_t{1};
  axis.LegendOffsetX = single(rtxDelx);
  axis.LegendOffsetY = single(rtxDely);
}

std::string legendDialogCaption(int axis, std::string_view what) {
  return "座標軸 " + std::to_string(axis) + std::string(what);
}

// ---- ﾌｫﾝﾄ -------------------------------------------------------------------------------------

void legendFontToTransfer(const core::Axis& axis, core::DialogTransfer& t) {
  t.DlgFontName = axis.LegendFontName;
  // The font dialog opens with the legend's current face, size, colour, bold and italic.
  t.DlgFontSize = axis.LegendFontSize;
  t.DlgFontColor = axis.LegendFontColor;
  t.DlgFontBold = axis.LegendFontBold;
  t.DlgFontItalic = axis.LegendFontItalic;
}

void applyLegendFont(const editing::SetFontValues& values, core::Axis& axis) {
  values.apply(axis.LegendFontName, axis.LegendFontSize, axis.LegendFontColor, axis.LegendFontBold,
               axis.LegendFontItalic);
}

editing::AcceptanceCheck legendFaceCheck(const core::Axis& axis) {
  // The lambda holds axis by reference, so the axis must outlive the check. Each call tests a copy
  // of the axis with only the face replaced, and judges the face as the new text.
  return [&axis](std::string_view face) -> std::optional<std::string> {
    core::Axis changed = axis;
    changed.LegendFontName = std::string(face);
    if (legendChangeSaves(axis, changed, face)) return std::nullopt;
    return std::string(ui::kInputErrorText);
  };
}

}  // namespace lobirex::series
