// SPDX-License-Identifier: GPL-3.0-or-later
#include "axes/default_values.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <memory>
#include <utility>

#include "core/axis_init.h"
#include "core/graph_file_slots.h"
#include "core/name_tables.h"
#include "platform/text/cp932.h"
#include "platform/text/numbers.h"
#include "platform/ui/field_check.h"

namespace lobirex::axes {

namespace {

// Blanks are space and tab only, as in the settings files.
std::string_view trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// A whole number typed into an axis field ("3", " 3 ", "3.0"); nullopt for anything else.
std::optional<int> wholeNumber(std::string_view text) {
  const std::optional<double> v = text::parseNumber(text);
  // "3.5" fails the floor test, and the 1e9 bound keeps the cast inside int.
  if (!v || *v != std::floor(*v) || std::fabs(*v) > 1e9) return std::nullopt;
  return static_cast<int>(*v);
}

bool inRange(std::string_view text, int lo, int hi) {
  const std::optional<int> v = wholeNumber(text);
  return v && *v >= lo && *v <= hi;
}

// The items "1" to "count"; a count of 0 gives none.
std::vector<std::string> numbers(int count) {
  std::vector<std::string> items;
  for (int i = 1; i <= count; ++i) items.push_back(std::to_string(i));
  return items;
}

bool positive(std::string_view text) {
  // Zero and negative values are refused, as well as text that is no single.
  const std::optional<float> v = ui::toSingle(text);
  return v && *v > 0.0f;
}

// A font name that OK may take and the store may write: not empty, and given back as it is
// by the settings file and by the graph file of an axis or text that takes it (a character
// CP932 writes one way only counts as its look-alike, which both keep).
bool keepableFontName(std::string_view text) {
  // A name of blanks only counts as empty.
  return !trimmed(text).empty() && core::fileKeepsText(text::cp932Lookalikes(text));
}

std::optional<FieldError> refuse(std::string_view control) {
  return FieldError{std::string(control)};
}

// The six font fields of Axpara.ini, with their control names.
constexpr std::pair<std::string AxparaFields::*, std::string_view> kAxparaFaces[] = {
    {&AxparaFields::cmbFnNumber, "cmbFnNumber"}, {&AxparaFields::cmbFnAtitle, "cmbFnAtitle"},
    {&AxparaFields::cmbFnRtitle, "cmbFnRtitle"}, {&AxparaFields::cmbFnMtitle, "cmbFnMtitle"},
    {&AxparaFields::cmbFnStitle, "cmbFnStitle"}, {&AxparaFields::cmbFnExpl, "cmbFnExpl"}};

// The face to name when a new axis made from these defaults would not fit its record in the
// graph file, nullopt when every kind fits. Each kind is made in an empty slot as its
// new-axis dialog makes it with the titles it opens with; the six faces share the record with
// those titles, so the longest face is the one to shorten.
std::optional<std::string_view> faceTooLongForNewAxes(const DefAxparaValues& v) {
  static constexpr NewAxisPreset kPresets[] = {NewAxisPreset::Rectan, NewAxisPreset::Polar,
                                               NewAxisPreset::Hpolar, NewAxisPreset::RectanS,
                                               NewAxisPreset::Pollin, NewAxisPreset::Smith};
  // A scratch document holds the defaults under test, so the check never touches the user's
  // document.
  auto defaults = std::make_unique<core::Document>();
  v.apply(defaults->newAxisDefaults());
  const auto fits = [&](NewAxisPreset preset) {
    // Axis 1 of each preset is made in the scratch document, and its record size is compared with
    // the slot.
    return core::axisRecordBytes(makeNewAxisValues(preset)->madeAxis(*defaults, 1)) <=
           core::kAxisSlot;
  };
  if (std::all_of(std::begin(kPresets), std::end(kPresets), fits)) return std::nullopt;
  // Length is counted in CP932 bytes after the look-alike swap, as the file would hold it. On a
  // tie the earlier face stays, and if all faces are empty the first is named.
  std::string_view longest = kAxparaFaces[0].second;
  std::size_t most = 0;
  for (const auto& [face, name] : kAxparaFaces) {
    const std::size_t bytes = core::fileText(text::cp932Lookalikes(v.*face)).bytes.size();
    if (bytes > most) {
      most = bytes;
      longest = name;
    }
  }
  return longest;
}

// A drawing face the graph file keeps with what is made from it: the default font's own
// record behind the texts (the tighter of the two) and a new text of one double-byte
// character in that face both fit their slots.
bool drawingFaceFits(std::string_view face) {
  const std::string stored = text::cp932Lookalikes(face);
  // The name is checked as it would be stored, after the look-alike swap.
  return core::defaultFontFits(stored) && core::textObjectFits("字", stored);
}

float single(std::string_view text) {
  // Text that is no number becomes 0.
  return ui::toSingle(text).value_or(0.0f);
}

std::string oneDecimal(float v) {
  return core::FormatDecimals(v, 1);
}

}  // namespace

// ---- axis copy -----------------------------------------------------------------------------

int AxisCopyValues::targetLimit(const core::Document& doc) {
  // The target may be one past the last axis, a new axis, unless all axes are in use: 3 axes give
  // 4, and kMaxAxes gives kMaxAxes. The count is clamped first, so an AxisCount outside
  // 0..kMaxAxes cannot widen the list.
  const int count = std::clamp<int>(doc.AxisCount, 0, core::kMaxAxes);
  return count == core::kMaxAxes ? core::kMaxAxes : count + 1;
}

AxisCopyValues AxisCopyValues::opened(const core::Document& doc) {
  // Opens with the current axis as source and the highest allowed target.
  return {std::to_string(doc.CurrentAxis), std::to_string(targetLimit(doc))};
}

std::vector<std::string> AxisCopyValues::sourceItems(const core::Document& doc) {
  return numbers(std::clamp<int>(doc.AxisCount, 0, core::kMaxAxes));
}

std::vector<std::string> AxisCopyValues::targetItems(const core::Document& doc) {
  return numbers(targetLimit(doc));
}

bool AxisCopyValues::sourceAccepts(const core::Document& doc, std::string_view text) {
  // Only existing axes can be a source: with 3 axes, "4" is refused.
  return inRange(text, 1, std::clamp<int>(doc.AxisCount, 0, core::kMaxAxes));
}

bool AxisCopyValues::targetAccepts(const core::Document& doc, std::string_view text) {
  return inRange(text, 1, targetLimit(doc));
}

std::optional<FieldError> AxisCopyValues::check(const core::Document& doc) const {
  // The source is checked first, so when both fields are wrong the source field is named.
  if (!sourceAccepts(doc, cmbAxcopy1)) return refuse("cmbAxcopy1");
  if (!targetAccepts(doc, cmbAxcopy2)) return refuse("cmbAxcopy2");
  return std::nullopt;
}

int AxisCopyValues::source() const {
  // Text that is no whole number gives 0.
  return wholeNumber(cmbAxcopy1).value_or(0);
}
int AxisCopyValues::target() const {
  return wholeNumber(cmbAxcopy2).value_or(0);
}

bool AxisCopyValues::asksOverwrite(const core::Document& doc) const {
  // Asks only when an existing axis other than the source would be overwritten. A target of
  // count+1 makes a new axis without asking.
  return source() != target() && target() <= doc.AxisCount;
}

ui::MessageRequest AxisCopyValues::overwriteQuestion() const {
  ui::MessageRequest r;
  r.text = "座標軸 " + std::to_string(target()) + "の設定に上書きします。\n\rよろしいですか？";
  r.title = "座標軸設定上書きチェック";
  r.icon = ui::MsgIcon::None;
  r.buttons = ui::MsgButtons::OkCancel;
  return r;
}

void AxisCopyValues::apply(core::Document& doc) const {
  // Copying an axis onto itself changes nothing.
  if (source() == target()) return;
  core::CopyAxisSettings(doc, source(), target());
}

// ---- default axis parameters ---------------------------------------------------------------

const std::vector<std::string>& DefAxparaValues::widthItems() {
  static const std::vector<std::string> items = {"0.1", "0.2", "0.3", "0.4", "0.5", "0.7", "1.0",
                                                 "1.5", "2.0", "2.5", "3.0", "4.0", "5.0"};
  return items;
}

DefAxparaValues DefAxparaValues::shown(const core::NewAxisDefaults& d) {
  DefAxparaValues v;
  v.cmbFnNumber = d.NewAxisScaleNumberFontName;
  v.cmbFnAtitle = d.NewAxisAngleTitleFontName;
  v.cmbFnRtitle = d.NewAxisAmpTitleFontName;
  v.cmbFnMtitle = d.NewAxisMainTitleFontName;
  v.cmbFnStitle = d.NewAxisSubTitleFontName;
  v.cmbFnExpl = d.NewAxisLegendFontName;
  // Widths are shown with one decimal, and font names as stored.
  v.cmbAxoutlw = oneDecimal(d.NewAxisFrameLineWidth);
  v.lblIalcoloutd = d.NewAxisFrameLineColor;
  v.cmbAxinLw = oneDecimal(d.NewAxisGridLineWidth);
  v.lblIalcolind = d.NewAxisGridLineColor;
  return v;
}

std::optional<FieldError> DefAxparaValues::check() const {
  // Refusals come in this order: each face must be keepable, then the new axes must fit their
  // record, then both widths must be positive. The record test runs only once all six faces pass.
  for (const auto& [face, name] : kAxparaFaces) {
    if (!keepableFontName(this->*face)) return refuse(name);
  }
  if (const std::optional<std::string_view> face = faceTooLongForNewAxes(*this)) {
    return refuse(*face);
  }
  if (!positive(cmbAxoutlw)) return refuse("cmbAxoutlw");
  if (!positive(cmbAxinLw)) return refuse("cmbAxinLw");
  return std::nullopt;
}

std::vector<std::string> DefAxparaValues::fileLines() const {
  AxparaFields stored = *this;
  // The faces are written with the same look-alike swap apply uses, so the file and the record
  // hold the same names.
  for (const auto& [face, name] : kAxparaFaces) stored.*face = text::cp932Lookalikes(stored.*face);
  return axparaLines(stored);
}

void DefAxparaValues::apply(core::NewAxisDefaults& d) const {
  d.NewAxisScaleNumberFontName = text::cp932Lookalikes(cmbFnNumber);
  d.NewAxisAngleTitleFontName = text::cp932Lookalikes(cmbFnAtitle);
  d.NewAxisAmpTitleFontName = text::cp932Lookalikes(cmbFnRtitle);
  d.NewAxisMainTitleFontName = text::cp932Lookalikes(cmbFnMtitle);
  d.NewAxisSubTitleFontName = text::cp932Lookalikes(cmbFnStitle);
  d.NewAxisLegendFontName = text::cp932Lookalikes(cmbFnExpl);
  // A width that is no number is stored as 0.
  d.NewAxisFrameLineWidth = single(cmbAxoutlw);
  d.NewAxisFrameLineColor = lblIalcoloutd;
  d.NewAxisGridLineWidth = single(cmbAxinLw);
  d.NewAxisGridLineColor = lblIalcolind;
}

// ---- default drawing settings --------------------------------------------------------------

DefDrawSetValues DefDrawSetValues::shown(const core::DefaultDrawSettings& d) {
  DefDrawSetValues v;
  v.lblLcolord = d.DefaultLineColor;
  v.cmbLwidth = lineWidthText(d);
  v.rtxArheadAng = core::FormatDecimals(d.DefaultArrowAngle, 2);
  v.rtxArheadLen = core::FormatDecimals(d.DefaultArrowLength, 2);
  v.lblFillcolord = d.DefaultFillColor;
  v.chkLRectfill = d.DefaultRectFill == core::kTrue;
  v.chkLEllipfill = d.DefaultEllipseFill == core::kTrue;
  v.cmbFname = d.DefaultFontName;
  v.lblFontcolord = d.DefaultFontColor;
  // Millimetres go back to points for the field, so 3.528 mm shows as 10.0.
  v.cmbFsize = oneDecimal(d.DefaultFontSize / kPointToMm);
  v.chkBold = d.DefaultFontBold == core::kTrue;
  v.chkItalic = d.DefaultFontItalic == core::kTrue;
  return v;
}

std::string DefDrawSetValues::lineWidthText(const core::DefaultDrawSettings& d) {
  return oneDecimal(d.DefaultLineWidth);
}

std::optional<FieldError> DefDrawSetValues::check() const {
  // Refusals follow this order: width, font name, font size, arrowhead length, then angle.
  if (!ui::fieldAccepts(ui::FieldKind::Width, cmbLwidth)) return refuse("cmbLwidth");
  // A face must both come back unchanged from the files and fit the records that would hold it.
  if (!keepableFontName(cmbFname) || !drawingFaceFits(cmbFname)) return refuse("cmbFname");
  if (!ui::fieldAccepts(ui::FieldKind::FontSize, cmbFsize)) return refuse("cmbFsize");
  if (!positive(rtxArheadLen)) return refuse("rtxArheadLen");
  if (!positive(rtxArheadAng)) return refuse("rtxArheadAng");
  return std::nullopt;
}

void DefDrawSetValues::apply(core::DefaultDrawSettings& d) const {
  d.DefaultLineColor = lblLcolord;
  d.DefaultLineWidth = single(cmbLwidth);
  d.DefaultArrowAngle = single(rtxArheadAng);
  d.DefaultArrowLength = single(rtxArheadLen);
  d.DefaultFillColor = lblFillcolord;
  d.DefaultRectFill = chkLRectfill ? core::kTrue : core::kFalse;
  d.DefaultEllipseFill = chkLEllipfill ? core::kTrue : core::kFalse;
  d.DefaultFontName = text::cp932Lookalikes(cmbFname);
  d.DefaultFontColor = lblFontcolord;
  // A size that is no number keeps the stored size rather than becoming 0.
  d.DefaultFontSize = fontSizeMm(cmbFsize).value_or(d.DefaultFontSize);
  applyStoredFlags(d);
}

void DefDrawSetValues::applyStoredFlags(core::DefaultDrawSettings& d) const {
  d.DefaultFontBold = chkBold ? core::kTrue : core::kFalse;
  d.DefaultFontItalic = chkItalic ? core::kTrue : core::kFalse;
}

std::vector<std::string> DefDrawSetValues::fileLines() const {
  DeffigparaFields stored = *this;
  stored.cmbFname = text::cp932Lookalikes(cmbFname);
  // A size that is no number gives an empty list.
  return deffigparaLines(stored).value_or(std::vector<std::string>{});
}

}  // namespace lobirex::axes
