// SPDX-License-Identifier: GPL-3.0-or-later
#include "axes/new_axis_values.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "axes/grid_types.h"
#include "core/axis_init.h"
#include "core/graph_file_slots.h"
#include "core/name_tables.h"
#include "platform/fs/text_lines.h"
#include "platform/text/cp932.h"
#include "platform/text/numbers.h"

namespace lobirex::axes {

using ui::FieldKind;

namespace {

// The items of every decimals combo: 0 to 5 digits after the point.
constexpr std::array<std::string_view, 6> kDecimalItems = {"0", "1", "2", "3", "4", "5"};
// The amplitude-title choices of the polar form. apply stores the last item as an empty title and
// any other text as typed.
constexpr std::array<std::string_view, 5> kUnitItems = {"(dB)", "(dBi)", "(dBd)", "(dBsm)", "なし"};
// The four grid kinds a Smith chart offers. They match entries 1 to 4 of kPolarGridTypeNames, so
// PolarGridTypeCode stores codes 1 to 4 for them.
constexpr std::array<std::string_view, 4> kSmithGridItems = {"実線ｸﾞﾘｯﾄﾞ", "点線ｸﾞﾘｯﾄﾞ",
                                                             "長破線ｸﾞﾘｯﾄﾞ", "短破線ｸﾞﾘｯﾄﾞ"};
// The two r/x grid sets. apply stores 1 for kRxGrid1 and 2 for kRxGrid2 in SmithGridPreset, and
// crossCheck refuses any other text.
constexpr std::string_view kRxGrid1 = "r=0.33,1,3, x=0.5,1,2";
constexpr std::string_view kRxGrid2 = "r=0.2,0.5,1,2,4, x=0.2,0.5,1,2,4";
constexpr std::array<std::string_view, 2> kRxGridItems = {kRxGrid1, kRxGrid2};
// The refusal the amplitude-title field gives when core::IsUnknownUnit rejects its text on
// leaving.
constexpr std::string_view kUnitMessage = "入力した振幅軸ﾀｲﾄﾙが不正です。";

// The axis initialisers count intervals in 16 bits; the rectangular one adds one more.
constexpr double kMaxRectIntervals = 32766.0;
// Rings and angle lines may use the full positive 16-bit range. A 0.01-degree step gives 36000
// lines over 360 degrees and is refused.
constexpr double kMaxPolarRings = 32767.0;
constexpr double kMaxAngleLines = 32767.0;

// The fixed facts of one preset: form name, caption, preset file, the title of its store dialog,
// and the kind of axis it makes.
struct PresetInfo {
  std::string_view form;
  std::string_view caption;
  std::string_view file;
  std::string_view storeTitle;
  core::AxisKind kind;
};

// The store title of every preset except Rectan, which has its own.
constexpr std::string_view kStoreTitle = "初期設定値の記憶";

// One switch holds every preset's constants, so the accessors below and kindOf cannot disagree.
// Rectan and RectanS both make Rect axes, Polar and Pollin both make Polar axes, and Hpolar makes
// HalfPolar.
PresetInfo infoOf(NewAxisPreset p) {
  switch (p) {
    case NewAxisPreset::Rectan:
      return {"frmNewAR", "新規座標軸設定(直角座標)", "RECTAN.INI",
              "デフォルト座標軸パラメータの記憶", core::AxisKind::Rect};
    case NewAxisPreset::Polar:
      return {"frmNewAP", "新規座標軸設定(極座標円)", "POLAR.INI", kStoreTitle,
              core::AxisKind::Polar};
    case NewAxisPreset::Hpolar:
      return {"frmNewAH", "新規座標軸設定(極座標半円)", "HPOLAR.INI", kStoreTitle,
              core::AxisKind::HalfPolar};
    case NewAxisPreset::RectanS:
      return {"frmNewARSP", "新規座標軸設定(直角座標Sパラ)", "RECTANSP.INI", kStoreTitle,
              core::AxisKind::Rect};
    case NewAxisPreset::Pollin:
      return {"frmNewAPSP", "新規座標軸設定(極座標軸（Sパラ）)", "POLLINSP.INI", kStoreTitle,
              core::AxisKind::Polar};
    case NewAxisPreset::Smith:
      return {"frmNewAsmth", "新規座標軸設定（スミスチャート）", "AXSMITH.INI", kStoreTitle,
              core::AxisKind::Smith};
  }
  // Reached only for a value outside the named enumerators, such as one cast from a bad integer.
  throw std::logic_error("unknown new-axis preset");
}

// Strips only spaces and tabs at both ends. Any other whitespace, such as a carriage return, stays
// and makes truthValue refuse the line.
std::string trimmed(std::string_view s) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return std::string(s);
}

// Accepts true or false in any letter case, with or without surrounding # marks, after trimming. "
// #TRUE# " gives true; "1" gives nullopt, which stops a preset load at that line.
std::optional<bool> truthValue(std::string_view s) {
  std::string t = trimmed(s);
  std::transform(t.begin(), t.end(), t.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (t == "true" || t == "#true#") return true;
  if (t == "false" || t == "#false#") return false;
  return std::nullopt;
}

// The entries of the tables: a control's description bound to its member. FIELD names the
// member and gives its name as the control's name, so the two cannot drift apart.
#define FIELD(V, member) &V::member, #member

// Builds a control bound to a string member and leaves the bool member pointer null. leave
// defaults to no check and keys to true.
template <class V>
Control<V> entry(std::string V::*field, std::string_view name, std::string_view label,
                 std::string_view initial, FieldKind leave = FieldKind::None, bool keys = true) {
  ControlDef d;
  d.name = name;
  d.label = label;
  d.initial = initial;
  d.leave = leave;
  d.keys = keys;
  return {d, field, nullptr};
}

// Like entry, but the type is Combo and the items are a span over the static arrays above, which
// outlive the tables. Unlike entry, keys defaults to false.
template <class V>
Control<V> combo(std::string V::*field, std::string_view name, std::string_view label,
                 std::string_view initial, std::span<const std::string_view> items,
                 bool keys = false) {
  ControlDef d;
  d.name = name;
  d.type = ControlType::Combo;
  d.label = label;
  d.initial = initial;
  d.items = items;
  d.keys = keys;
  return {d, field, nullptr};
}

// Binds a bool member instead of a string, leaving the string pointer null. The initial state is
// the text "1" or "0", and options that share a group exclude each other through setOptionAt.
template <class V>
Control<V> box(ControlType type, bool V::*field, std::string_view name, std::string_view caption,
               bool on, int group = 0) {
  ControlDef d;
  d.name = name;
  d.type = type;
  d.label = caption;
  d.initial = on ? "1" : "0";
  d.group = group;
  return {d, nullptr, field};
}

// Adds a check made only at OK, separate from the one made on leaving. The polar angle fields use
// it: no leave check, but they must be numbers at OK.
template <class V>
Control<V> withOk(Control<V> c, FieldKind atOk) {
  c.def.atOk = atOk;
  return c;
}

// A control whose text becomes one of the axis' titles.
template <class V>
Control<V> asTitle(Control<V> c) {
  c.def.title = true;
  return c;
}

// A checked number field.
float number(const std::string& text) {
  // Text that does not parse as a single-precision number gives 0.
  return ui::toSingle(text).value_or(0.0f);
}

// Parses a decimals-combo text to 16 bits, giving 0 for text that does not parse.
std::int16_t int16Of(std::string_view text) {
  return ui::toInt16(text).value_or(0);
}

}  // namespace

// Counts how many steps fit between from and to, ignoring the signs of both range and step,
// rounded to a whole number in double precision. It gives nullopt for a non-finite range or step,
// or a zero step. For -180 to 180 with step 45 or -45, the count is 360 / 45 = 8.
std::optional<double> intervalCount(float from, float to, float step) {
  const float range = to - from;
  if (!std::isfinite(range) || !std::isfinite(step) || step == 0.0f) return std::nullopt;
  const double q = std::fabs(static_cast<double>(range)) / std::fabs(static_cast<double>(step));
  if (!std::isfinite(q)) return std::nullopt;
  // Rounds under the current rounding mode, which defaults to nearest. 10 / 3 = 3.33 gives 3, and
  // 32766.4 gives 32766, which the rectangular limit still accepts.
  return std::nearbyint(q);
}

core::AxisKind kindOf(NewAxisPreset preset) {
  return infoOf(preset).kind;
}

// ---- base ------------------------------------------------------------------------------

std::string_view NewAxisValues::formName() const {
  return infoOf(m_preset).form;
}
std::string_view NewAxisValues::caption() const {
  return infoOf(m_preset).caption;
}
std::string_view NewAxisValues::presetFileName() const {
  return infoOf(m_preset).file;
}
std::string_view NewAxisValues::storeTitle() const {
  return infoOf(m_preset).storeTitle;
}
core::AxisKind NewAxisValues::kind() const {
  return kindOf(m_preset);
}

std::vector<ControlState> NewAxisValues::states() const {
  std::vector<ControlState> out;
  // Index i of the result belongs to controls()[i].
  for (std::size_t i = 0; i < controls().size(); ++i) out.push_back(state(i));
  return out;
}

// Turns option i on and every other option of its group off. Controls in other groups, and
// controls that are not options, are left as they are.
void NewAxisValues::setOptionAt(std::size_t i) {
  const std::vector<ControlDef>& defs = controls();
  for (std::size_t k = 0; k < defs.size(); ++k) {
    if (defs[k].type == ControlType::Option && defs[k].group == defs[i].group)
      setState(k, ControlState{{}, k == i});
  }
}

// The default rule asks ui::fieldAccepts about the control's leave kind and gives the generic
// input-error text. The polar form overrides it for its amplitude title.
std::optional<std::string> NewAxisValues::leaveRefusal(std::size_t i,
                                                       std::string_view value) const {
  if (ui::fieldAccepts(controls()[i].leave, value)) return std::nullopt;
  return std::string(ui::kInputErrorText);
}

// Checks only entries and combos, in table order, so the first bad field in dialog order is the
// one reported; boxes are never refused. Each text must pass its leave rule, then its OK rule,
// then survive the file encoding. Only when every field passes does crossCheck compare fields with
// each other.
std::optional<FieldError> NewAxisValues::check() const {
  const std::vector<ControlDef>& defs = controls();
  for (std::size_t i = 0; i < defs.size(); ++i) {
    const ControlDef& d = defs[i];
    if (d.type != ControlType::Entry && d.type != ControlType::Combo) continue;
    const std::string text = state(i).text;
    if (std::optional<std::string> refusal = leaveRefusal(i, text))
      return FieldError{std::string(d.name), *refusal};
    if (!ui::fieldAccepts(d.atOk, text)) return FieldError{std::string(d.name)};
    // A text the graph file and the preset file cannot give back is refused, as the axis
    // settings refuse it, rather than stored to come back changed ('?' for a character the
    // Japanese code page lacks); one CP932 writes one way only is stored as its look-alike.
    if (!core::fileKeepsText(text::cp932Lookalikes(text))) return FieldError{std::string(d.name)};
  }
  return crossCheck();
}

// After the field checks, builds the axis the dialog would make in the slot and measures its file
// record. A slot outside 1..kMaxAxes gets no size test.
std::optional<FieldError> NewAxisValues::checkOk(const core::Document& doc, int slot) const {
  if (std::optional<FieldError> e = check()) return e;
  if (slot < 1 || slot > core::kMaxAxes) return std::nullopt;  // no slot, nothing is stored
  // The record fits when it takes at most kAxisSlot bytes.
  if (core::axisRecordBytes(madeAxis(doc, slot)) <= core::kAxisSlot) return std::nullopt;
  // Of what the dialog adds to the record only the titles have no fixed length: the longest
  // one is the one to shorten (the first of equals).
  const std::vector<ControlDef>& defs = controls();
  // Titles of 10, 40 and 40 bytes name the second one, since the third's 40 is not greater. If
  // every title is empty, index 0 is named, which is the main title in each table here.
  std::size_t longest = 0;
  std::size_t most = 0;
  for (std::size_t i = 0; i < defs.size(); ++i) {
    if (!defs[i].title) continue;
    // Measured after look-alike substitution and file encoding, the same form apply writes into
    // the axis.
    const std::size_t bytes = core::fileText(text::cp932Lookalikes(state(i).text)).bytes.size();
    if (bytes > most) {
      most = bytes;
      longest = i;
    }
  }
  return FieldError{std::string(defs[longest].name)};
}

// Runs the dialog's apply on a scratch document holding copies of axis 1, the target slot, the
// new-axis defaults and the paper size. InitNewAxis therefore works on those copies and doc is
// left unchanged; the result is the slot's finished axis.
core::Axis NewAxisValues::madeAxis(const core::Document& doc, int slot) const {
  // checkOk tests the slot range before calling, so reaching this throw is a caller error.
  if (slot < 1 || slot > core::kMaxAxes) throw std::logic_error("no axis slot to make");
  const auto s = static_cast<std::size_t>(slot);
  auto scratch = std::make_unique<core::Document>();
  scratch->axes[1] = doc.axes[1];
  scratch->axes[s] = doc.axes[s];
  scratch->newAxisDefaults() = doc.newAxisDefaults();
  scratch->PaperWidthMm = doc.PaperWidthMm;
  scratch->PaperHeightMm = doc.PaperHeightMm;
  apply(*scratch, slot);
  return scratch->axes[s];
}

// Writes one line per control in table order, the order loadPresetLines reads back. Entries and
// combos are written with CP932 look-alikes, check boxes as checkOnValue() or 0 followed by a
// blank, and options as True or False.
std::vector<std::string> NewAxisValues::presetLines() const {
  std::vector<std::string> lines;
  const std::vector<ControlDef>& defs = controls();
  for (std::size_t i = 0; i < defs.size(); ++i) {
    const ControlState s = state(i);
    switch (defs[i].type) {
      case ControlType::Entry:
      case ControlType::Combo:
        lines.push_back(text::cp932Lookalikes(s.text));
        break;
      case ControlType::Check:
        // A number item: sign or blank, digits, blank.
        lines.push_back(text::formatIntegerStr(s.on ? checkOnValue() : 0) + " ");
        break;
      case ControlType::Option:
        lines.push_back(s.on ? "True" : "False");
        break;
    }
  }
  return lines;
}

// Returning false stops loadPresetLines at this line.
bool NewAxisValues::checkFromPreset(std::int64_t value, bool& on) const {
  // A check box takes 1 (ticked) and 0; another number does not fit it.
  if (value != 0 && value != 1) return false;
  on = value == 1;
  return true;
}

// Matches lines to controls by position and stops at the first line a box cannot take. It returns
// how many controls were set, so controls after a short file or a bad box line keep their texts.
// Lines past the table are ignored, and entry or combo text is taken unchecked, since check()
// tests it at OK.
std::size_t NewAxisValues::loadPresetLines(const std::vector<std::string>& lines) {
  const std::vector<ControlDef>& defs = controls();
  std::size_t taken = 0;
  for (; taken < defs.size() && taken < lines.size(); ++taken) {
    const std::string& line = lines[taken];
    switch (defs[taken].type) {
      case ControlType::Entry:
      case ControlType::Combo:
        setState(taken, ControlState{line, false});
        break;
      case ControlType::Check: {
        const std::optional<std::int64_t> v = text::parseInteger(line);
        bool ticked = false;
        if (!v || !checkFromPreset(*v, ticked)) return taken;
        setState(taken, ControlState{{}, ticked});
        break;
      }
      case ControlType::Option: {
        const std::optional<bool> v = truthValue(line);
        if (!v) return taken;
        if (*v) {
          // True goes through setOptionAt, which clears the group partner. False clears only this
          // button, so a file with False for both buttons of a group leaves both off.
          setOptionAt(taken);
        } else {
          setState(taken, ControlState{{}, false});
        }
        break;
      }
    }
  }
  return taken;
}

std::size_t NewAxisValues::loadPresetFile(const std::filesystem::path& folder) {
  const fs::TextLines file = fs::readTextLines(folder / std::string(presetFileName()));
  // Any read error counts as nothing loaded: the result is 0 and every control stays as it was.
  if (file.error != 0) return 0;
  return loadPresetLines(file.lines);
}

// ---- rectangular (frmNewAR, frmNewARSP) --------------------------------------------------

namespace {

using R = NewRectAxisValues;

// One builder for both rectangular presets. sp switches labels and initial texts, clears the
// rotated-title box by default, and adds two decimals combos before the grid combo. That gives the
// plain table 14 controls and the S-parameter one 16, so the grid line's position in the preset
// file differs.
std::vector<Control<R>> rectTable(bool sp) {
  std::vector<Control<R>> t = {
      asTitle(entry(FIELD(R, rtxMtitle), "ﾒｲﾝﾀｲﾄﾙ(&M)：",
                    sp ? "S-Parameter" : "Antenna Radiation Pattern")),
      asTitle(entry(FIELD(R, rtxStitle), "ｻﾌﾞﾀｲﾄﾙ(&S)：", "")),
      asTitle(entry(FIELD(R, rtxAtitle), sp ? "横軸ﾀｲﾄﾙ(&A)：" : "角度軸ﾀｲﾄﾙ(&A)：",
                    sp ? "Frequency(GHz)" : "Angle(degree)")),
      asTitle(entry(FIELD(R, rtxRtitle), sp ? "縦軸ﾀｲﾄﾙ(&R)：" : "振幅軸ﾀｲﾄﾙ(&R)：",
                    sp ? "(dB)" : "Relative Gain(dB)")),
      entry(FIELD(R, rtxXleft), sp ? "横軸左端値(&1)：" : "角度軸左端値(&1)：", sp ? "1.0" : "-180",
            FieldKind::Number),
      entry(FIELD(R, rtxXright), sp ? "横軸右端値(&2)：" : "角度軸右端値(&2)：", sp ? "6.0" : "180",
            FieldKind::Number),
      entry(FIELD(R, rtxXsstep), sp ? "横軸目盛間隔(&3)：" : "角度軸目盛間隔(&3)：",
            sp ? "1.0" : "45", FieldKind::Step),
      entry(FIELD(R, rtxWxlen), sp ? "横軸長さ(mm)(&4)：" : "角度軸長さ(mm)(&4)：", "120",
            FieldKind::AxisLength),
      entry(FIELD(R, rtxYtop), sp ? "縦軸上端値(&5)：" : "振幅軸上端値(&5)：", "0",
            FieldKind::Number),
      entry(FIELD(R, rtxYbot), sp ? "縦軸下端値(&6)：" : "振幅軸下端値(&6)：", sp ? "-50" : "-80",
            FieldKind::Number),
      entry(FIELD(R, rtxYsstep), sp ? "縦軸目盛間隔(&7)：" : "振幅軸目盛間隔(&7)：",
            sp ? "5" : "10", FieldKind::Step),
      entry(FIELD(R, rtxWylen), sp ? "縦軸長さ(mm)(&8)：" : "振幅軸長さ(mm)(&8)：", "80",
            FieldKind::AxisLength),
      box(ControlType::Check, FIELD(R, chkRoRtitle), "90度回転", !sp),
  };
  if (sp) {
    t.push_back(withOk(combo(FIELD(R, cmbDecia), "横軸小数点以下桁数(&A)：", "1", kDecimalItems),
                       FieldKind::Decimals));
    t.push_back(withOk(combo(FIELD(R, cmbDecir), "縦軸小数点以下桁数(&B)：", "0", kDecimalItems),
                       FieldKind::Decimals));
  }
  t.push_back(combo(FIELD(R, cmbGrid), "軸ｸﾞﾘｯﾄﾞﾀｲﾌﾟ(&G)：",
                    sp ? "実線ｸﾞﾘｯﾄﾞ" : "実線ｸﾞﾘｯﾄﾞ＋補助目盛", kRectGridTypeNames));
  return t;
}

// Each table is built once, on first use, and returned by reference, so it lives for the whole
// program.
const std::vector<Control<R>>& rectTableOf(bool sp) {
  static const std::vector<Control<R>> plain = rectTable(false);
  static const std::vector<Control<R>> sParameter = rectTable(true);
  return sp ? sParameter : plain;
}

}  // namespace

NewRectAxisValues::NewRectAxisValues(bool sParameter)
    : BoundValues(sParameter ? NewAxisPreset::RectanS : NewAxisPreset::Rectan,
                  rectTableOf(sParameter)),
      m_sParameter(sParameter) {
  reset();
}

// Each axis needs its two ends at least minRange apart and a step that gives at most
// kMaxRectIntervals intervals; X is tested first. From -180 to 180, a step of 0.01 gives 36000
// intervals and names the step field. Ends of 0 and 0.05 on the plain form name the left or top
// field.
std::optional<FieldError> NewRectAxisValues::crossCheck() const {
  // The S-parameter preset takes frequency ranges far narrower than angle ranges.
  const float minRange = m_sParameter ? 1e-8f : 0.1f;
  using Field = std::string R::*;
  const auto axisCheck = [&](Field a, Field b, Field step) -> std::optional<FieldError> {
    const float from = number(this->*a);
    const float to = number(this->*b);
    const float span = std::fabs(from - to);
    // A non-finite span, from a number too large for float, also names the first end field.
    if (!std::isfinite(span) || span < minRange) return errorAt(a);
    const std::optional<double> n = intervalCount(from, to, number(this->*step));
    // A zero or non-finite step, or too many intervals, names the step field.
    if (!n || *n > kMaxRectIntervals) return errorAt(step);
    return std::nullopt;
  };
  if (auto e = axisCheck(&R::rtxXleft, &R::rtxXright, &R::rtxXsstep)) return e;
  return axisCheck(&R::rtxYtop, &R::rtxYbot, &R::rtxYsstep);
}

void NewRectAxisValues::apply(core::Document& doc, int slot) const {
  core::Axis& ax = doc.axes[static_cast<std::size_t>(slot)];
  ax.MainTitleText = text::cp932Lookalikes(rtxMtitle);
  ax.SubTitleText = text::cp932Lookalikes(rtxStitle);
  ax.AngleTitleText = text::cp932Lookalikes(rtxAtitle);
  ax.AmpTitleText = text::cp932Lookalikes(rtxRtitle);
  ax.RectXLeft = number(rtxXleft);
  ax.RectXRight = number(rtxXright);
  ax.RectXStep = number(rtxXsstep);
  ax.RectFrameWidth = number(rtxWxlen);
  ax.RectYTop = number(rtxYtop);
  ax.RectYBottom = number(rtxYbot);
  ax.RectYStep = number(rtxYsstep);
  ax.RectFrameHeight = number(rtxWylen);
  // The minor steps start equal to the major steps, and their sign is flipped together with them
  // below.
  ax.RectXMinorStep = ax.RectXStep;
  ax.RectYMinorStep = ax.RectYStep;
  // The steps run from left to right and from bottom to top, whatever sign was typed.
  const float xDir = (ax.RectXRight - ax.RectXLeft) * ax.RectXStep;
  if (xDir < 0.0f) {
    ax.RectXStep = -ax.RectXStep;
    ax.RectXMinorStep = -ax.RectXMinorStep;
  }
  const float yDir = (ax.RectYTop - ax.RectYBottom) * ax.RectYStep;
  if (yDir < 0.0f) {
    ax.RectYStep = -ax.RectYStep;
    ax.RectYMinorStep = -ax.RectYMinorStep;
  }
  ax.AmpTitleRotated = chkRoRtitle ? core::kTrue : core::kFalse;
  // Only the S-parameter form has decimals combos; the plain form always stores 0 decimals.
  ax.AngleDecimals = m_sParameter ? int16Of(cmbDecia) : std::int16_t{0};
  ax.AmpDecimals = m_sParameter ? int16Of(cmbDecir) : std::int16_t{0};
  // A grid name that is not in the list would store code 1.
  ax.AxisGridStyle = RectGridTypeCode(cmbGrid);
  ax.AxisKind = core::stored(core::AxisKind::Rect);
  core::InitNewAxis(doc, slot);
}

// Puts back the numbers with the slot's decimals and the two lengths with one decimal. Titles come
// back as stored, while the grid, the box and the decimals combos are left as they are.
void NewRectAxisValues::escFrom(const core::Axis& ax) {
  rtxMtitle = ax.MainTitleText;
  rtxStitle = ax.SubTitleText;
  rtxAtitle = ax.AngleTitleText;
  rtxRtitle = ax.AmpTitleText;
  rtxXleft = core::FormatDecimals(ax.RectXLeft, ax.AngleDecimals);
  rtxXright = core::FormatDecimals(ax.RectXRight, ax.AngleDecimals);
  rtxXsstep = core::FormatDecimals(ax.RectXStep, ax.AngleDecimals);
  rtxWxlen = core::FormatDecimals(ax.RectFrameWidth, 1);
  rtxYtop = core::FormatDecimals(ax.RectYTop, ax.AmpDecimals);
  rtxYbot = core::FormatDecimals(ax.RectYBottom, ax.AmpDecimals);
  rtxYsstep = core::FormatDecimals(ax.RectYStep, ax.AmpDecimals);
  rtxWylen = core::FormatDecimals(ax.RectFrameHeight, 1);
}

std::int16_t NewRectAxisValues::checkOnValue() const {
  return core::kTrue;
}

// Every integer is accepted here, so a rectangular load never stops on a box line. Only -1 ticks
// the box; 1, for example, leaves it clear.
bool NewRectAxisValues::checkFromPreset(std::int64_t value, bool& ticked) const {
  // -1 ticks the box; any other number clears it.
  ticked = value == -1;
  return true;
}

// ---- the amplitude scale of the polar and Smith presets ------------------------------------

namespace {

// The polar presets (circle, half circle, S-parameter circle) share the amplitude fields:
// outer and centre values, ring step and radius, with the same checks and stores. Outer and
// centre values at least `minSpan` apart, and a ring count that the polar initialisation
// can hold.
template <class V>
std::optional<FieldError> ampScaleCheck(const V& v, float minSpan) {
  // Outer 0, centre -40, step 10: the span is 40, at least 0.1, and the ring count is 40 / 10 = 4.
  const float outer = number(v.rtxRout);
  const float center = number(v.rtxRcen);
  const float span = std::fabs(outer - center);
  // Ends that are too close, or infinite, name the outer-value field.
  if (!std::isfinite(span) || span < minSpan) return FieldError{v.nameOf(&V::rtxRout)};
  const std::optional<double> rings = intervalCount(center, outer, number(v.rtxRsstep));
  if (!rings || *rings > kMaxPolarRings) return FieldError{v.nameOf(&V::rtxRsstep)};
  return std::nullopt;
}

// The three titles, the amplitude scale and the radius. The step runs from the centre value
// towards the outer value, whatever sign was typed.
template <class V>
void applyTitlesAndScale(const V& v, core::Axis& ax) {
  ax.MainTitleText = text::cp932Lookalikes(v.rtxMtitle);
  ax.SubTitleText = text::cp932Lookalikes(v.rtxStitle);
  ax.AngleTitleText = text::cp932Lookalikes(v.rtxAtitle);
  ax.PolarAmpOuter = number(v.rtxRout);
  ax.PolarAmpCenter = number(v.rtxRcen);
  ax.PolarAmpStep = number(v.rtxRsstep);
  ax.PolarRadius = number(v.rtxWrlen);
  ax.PolarAmpMinorStep = ax.PolarAmpStep;
  // Outer 0, centre -40, step -10: 40 * -10 < 0, so the step and minor step become 10.
  if ((ax.PolarAmpOuter - ax.PolarAmpCenter) * ax.PolarAmpStep < 0.0f) {
    ax.PolarAmpStep = -ax.PolarAmpStep;
    ax.PolarAmpMinorStep = -ax.PolarAmpMinorStep;
  }
}

// Esc puts back the slot's amplitude values with its amplitude decimals and the radius with
// one decimal; the titles are emptied.
template <class V>
void escScaleFrom(V& v, const core::Axis& ax) {
  // The angle fields, combos, boxes and titles are left as they are.
  v.rtxRout = core::FormatDecimals(ax.PolarAmpOuter, ax.AmpDecimals);
  v.rtxRcen = core::FormatDecimals(ax.PolarAmpCenter, ax.AmpDecimals);
  v.rtxRsstep = core::FormatDecimals(ax.PolarAmpStep, ax.AmpDecimals);
  v.rtxWrlen = core::FormatDecimals(ax.PolarRadius, 1);
}

// ---- polar circle and half circle (frmNewAP, frmNewAH) --------------------------------------

using P = NewPolarAxisValues;

// Shared by the circle and half-circle forms, whose kind comes from the preset. Option group 1
// holds the direction buttons and group 2 the label-range buttons.
const std::vector<Control<P>>& polarTable() {
  static const std::vector<Control<P>> table = {
      asTitle(entry(FIELD(P, rtxMtitle), "ﾒｲﾝﾀｲﾄﾙ(&M)：", "Antenna Radiation Pattern")),
      asTitle(entry(FIELD(P, rtxStitle), "ｻﾌﾞﾀｲﾄﾙ(&S)：", "")),
      asTitle(entry(FIELD(P, rtxAtitle), "角度軸ﾀｲﾄﾙ(&A)：", "Angle(degree)")),
      asTitle(combo(FIELD(P, cmbRtitle), "振幅軸ﾀｲﾄﾙ(&R)：", "(dB)", kUnitItems, true)),
      entry(FIELD(P, rtxRout), "振幅軸外周値(&1)：", "0", FieldKind::Number),
      entry(FIELD(P, rtxRcen), "振幅軸中心値(&2)：", "-40", FieldKind::Number),
      entry(FIELD(P, rtxRsstep), "振幅軸目盛間隔(&3)：", "10", FieldKind::Step),
      entry(FIELD(P, rtxWrlen), "座標軸半径(mm)(&U)：", "60", FieldKind::AxisLength),
      combo(FIELD(P, cmbGrid), "軸ｸﾞﾘｯﾄﾞﾀｲﾌﾟ(&G)：", "実線ｸﾞﾘｯﾄﾞ", kPolarGridTypeNames),
      box(ControlType::Check, FIELD(P, chkArrow), "矢印付き", true),
      withOk(entry(FIELD(P, rtxAxtopa), "角度軸上方値(度)(&T)：", "0", FieldKind::None, false),
             FieldKind::Number),
      withOk(entry(FIELD(P, rtxAxadiv), "角度軸目盛間隔(度)(&D)：", "30", FieldKind::None, false),
             FieldKind::Number),
      box(ControlType::Option, FIELD(P, optCW), "ＣＷ", true, 1),
      box(ControlType::Option, FIELD(P, optCCW), "ＣＣＷ", false, 1),
      box(ControlType::Option, FIELD(P, opt360), "0度～360度", true, 2),
      box(ControlType::Option, FIELD(P, opt180), "-180度～180度", false, 2),
  };
  return table;
}

}  // namespace

NewPolarAxisValues::NewPolarAxisValues(bool half)
    : BoundValues(half ? NewAxisPreset::Hpolar : NewAxisPreset::Polar, polarTable()) {
  reset();
}

std::optional<std::string> NewPolarAxisValues::leaveRefusal(std::size_t i,
                                                            std::string_view value) const {
  // The amplitude title is tested only by core::IsUnknownUnit; any non-zero result refuses it with
  // kUnitMessage.
  if (holds(i, &P::cmbRtitle)) {
    if (core::IsUnknownUnit(value) != 0) return std::string(kUnitMessage);
    return std::nullopt;
  }
  return BoundValues::leaveRefusal(i, value);
}

std::optional<FieldError> NewPolarAxisValues::crossCheck() const {
  if (auto e = ampScaleCheck(*this, 0.1f)) return e;
  // The drawing counts the angle lines of the full circle as 360 / step.
  const float angleStep = number(rtxAxadiv);
  const std::optional<double> lines = intervalCount(0.0f, 360.0f, angleStep);
  if (angleStep <= 0.0f || !lines || *lines > kMaxAngleLines) return errorAt(&P::rtxAxadiv);
  return std::nullopt;
}

void NewPolarAxisValues::apply(core::Document& doc, int slot) const {
  core::Axis& ax = doc.axes[static_cast<std::size_t>(slot)];
  applyTitlesAndScale(*this, ax);
  ax.AmpTitleText = cmbRtitle == "なし" ? std::string() : cmbRtitle;
  ax.AngleDecimals = 0;
  ax.AmpDecimals = 0;
  ax.AxisGridStyle = PolarGridTypeCode(cmbGrid);
  ax.PolarTopAngle = number(rtxAxtopa);
  ax.PolarAngleStep = number(rtxAxadiv);
  // CW stores direction 1 and CCW -1; the 0-360 labels store mode 1 and the -180..180 labels mode
  // 2.
  ax.PolarDirection = optCW ? std::int16_t{1} : std::int16_t{-1};
  ax.PolarAngleLabelMode = opt360 ? std::int16_t{1} : std::int16_t{2};
  ax.PolarDirArrowShown = chkArrow ? core::kTrue : core::kFalse;
  // kind() tells circle from half circle by the preset.
  ax.AxisKind = core::stored(kind());
  core::InitNewAxis(doc, slot);
}

void NewPolarAxisValues::escFrom(const core::Axis& ax) {
  escScaleFrom(*this, ax);
}

// ---- polar circle for S-parameters (frmNewAPSP) -----------------------------------------

namespace {

using PS = NewPolarSpAxisValues;

// Has no amplitude-title, angle, direction or arrow controls; apply fixes those values itself.
const std::vector<Control<PS>>& polarSpTable() {
  static const std::vector<Control<PS>> table = {
      asTitle(entry(FIELD(PS, rtxMtitle), "ﾒｲﾝﾀｲﾄﾙ(&M)：", "S-parameter")),
      asTitle(entry(FIELD(PS, rtxStitle), "ｻﾌﾞﾀｲﾄﾙ(&S)：", "")),
      asTitle(entry(FIELD(PS, rtxAtitle), "角度軸ﾀｲﾄﾙ(&A)：", "Phase(degree)")),
      entry(FIELD(PS, rtxRout), "振幅軸外周値(&1)：", "1.0", FieldKind::Number),
      entry(FIELD(PS, rtxRcen), "振幅軸中心値(&2)：", "0.0", FieldKind::Number),
      entry(FIELD(PS, rtxRsstep), "振幅軸目盛間隔(&3)：", "0.2", FieldKind::Step),
      entry(FIELD(PS, rtxWrlen), "座標軸半径(mm)(&4)：", "60", FieldKind::AxisLength),
      withOk(combo(FIELD(PS, cmbDecir), "振幅軸小数点以下桁数(&B)：", "1", kDecimalItems),
             FieldKind::Decimals),
      combo(FIELD(PS, cmbGrid), "軸ｸﾞﾘｯﾄﾞﾀｲﾌﾟ(&G)：", "実線ｸﾞﾘｯﾄﾞ", kPolarGridTypeNames),
  };
  return table;
}

}  // namespace

NewPolarSpAxisValues::NewPolarSpAxisValues() : BoundValues(NewAxisPreset::Pollin, polarSpTable()) {
  reset();
}

std::optional<FieldError> NewPolarSpAxisValues::crossCheck() const {
  // S-parameter magnitudes allow a narrower span: outer 1.0, centre 0.0, step 0.2 gives 5 rings.
  return ampScaleCheck(*this, 0.01f);
}

void NewPolarSpAxisValues::apply(core::Document& doc, int slot) const {
  core::Axis& ax = doc.axes[static_cast<std::size_t>(slot)];
  applyTitlesAndScale(*this, ax);
  ax.AmpTitleText.clear();  // the axis has no amplitude-axis title
  ax.AngleDecimals = 0;
  ax.AmpDecimals = int16Of(cmbDecir);
  ax.AxisGridStyle = PolarGridTypeCode(cmbGrid);
  // The fixed angle layout: 30-degree lines, direction -1, 90 degrees at the top, label mode 2 and
  // no arrow, the codes the polar form stores for CCW and -180..180.
  ax.PolarAngleStep = 30.0f;
  ax.PolarDirection = -1;
  ax.PolarTopAngle = 90.0f;
  ax.PolarAngleLabelMode = 2;
  ax.PolarDirArrowShown = core::kFalse;
  ax.AxisKind = core::stored(core::AxisKind::Polar);
  core::InitNewAxis(doc, slot);
  // Set after InitNewAxis, so this value replaces whatever the initialisation put there.
  ax.LegendPosition = 3;
}

void NewPolarSpAxisValues::escFrom(const core::Axis& ax) {
  escScaleFrom(*this, ax);
}

// ---- Smith chart (frmNewAsmth) ----------------------------------------------------------

namespace {

using S = NewSmithAxisValues;

// Built in a lambda so the outer field's hint can be set before it goes into the static table.
const std::vector<Control<S>>& smithTable() {
  static const std::vector<Control<S>> table = [] {
    Control<S> outer = entry(FIELD(S, rtxRout), "外周振幅値(&1)：", "1.00", FieldKind::SmithOuter);
    outer.def.hint = "(0.1～1)";
    return std::vector<Control<S>>{
        asTitle(entry(FIELD(S, rtxMtitle), "ﾒｲﾝﾀｲﾄﾙ(&M)：", "S-parameter")),
        asTitle(entry(FIELD(S, rtxStitle), "ｻﾌﾞﾀｲﾄﾙ(&S)：", "")),
        outer,
        entry(FIELD(S, rtxWrlen), "座標軸半径(mm)(&2)：", "60", FieldKind::AxisLength),
        combo(FIELD(S, cmbGrid), "軸ｸﾞﾘｯﾄﾞﾀｲﾌﾟ(&G)：", "短破線ｸﾞﾘｯﾄﾞ", kSmithGridItems),
        combo(FIELD(S, cmbrxgrid), "r,xｸﾞﾘｯﾄﾞﾀｲﾌﾟ(&R)：", kRxGrid2, kRxGridItems),
    };
  }();
  return table;
}

}  // namespace

NewSmithAxisValues::NewSmithAxisValues() : BoundValues(NewAxisPreset::Smith, smithTable()) {
  reset();
}

std::optional<FieldError> NewSmithAxisValues::crossCheck() const {
  // Only the two listed r/x sets exist; any other text would leave the slot's old value.
  if (cmbrxgrid != kRxGrid1 && cmbrxgrid != kRxGrid2) return errorAt(&S::cmbrxgrid);
  return std::nullopt;
}

void NewSmithAxisValues::apply(core::Document& doc, int slot) const {
  core::Axis& ax = doc.axes[static_cast<std::size_t>(slot)];
  ax.MainTitleText = text::cp932Lookalikes(rtxMtitle);
  ax.SubTitleText = text::cp932Lookalikes(rtxStitle);
  // A Smith chart has no angle or amplitude title, and nothing shows or edits them on one.
  // A slot that held an axis before (the last slot after a deletion, axis 1 on File New,
  // a slot past the axes of an opened graph) would otherwise save its titles unseen, taking
  // room in the axis' record that no form can give back.
  ax.AngleTitleText.clear();
  ax.AmpTitleText.clear();
  ax.PolarAmpOuter = number(rtxRout);
  ax.PolarRadius = number(rtxWrlen);
  // The chart's centre is a reflection coefficient of 0; a slot that held a polar axis
  // would otherwise keep that axis's centre level and shift every trace.
  ax.PolarAmpCenter = 0.0f;
  // Fixed at 2 decimals, which escFrom also uses to format the outer value.
  ax.AmpDecimals = 2;
  ax.AxisGridStyle = PolarGridTypeCode(cmbGrid);
  ax.SmithGridPreset = cmbrxgrid == kRxGrid1 ? std::int16_t{1} : std::int16_t{2};
  ax.AxisKind = core::stored(core::AxisKind::Smith);
  core::InitNewAxis(doc, slot);
  // Set after InitNewAxis, so this value replaces whatever the initialisation put there.
  ax.LegendPosition = 3;
}

void NewSmithAxisValues::escFrom(const core::Axis& ax) {
  // The outer value and the radius as the polar forms put them back; the titles empty.
  rtxRout = core::FormatDecimals(ax.PolarAmpOuter, ax.AmpDecimals);
  rtxWrlen = core::FormatDecimals(ax.PolarRadius, 1);
}

#undef FIELD

// Maps each preset to its values class. The rectangular and polar-circle classes each serve two
// presets through their constructor flag, while the S-parameter polar and Smith presets each have
// their own class.
std::unique_ptr<NewAxisValues> makeNewAxisValues(NewAxisPreset preset) {
  switch (preset) {
    case NewAxisPreset::Rectan:
      return std::make_unique<NewRectAxisValues>(false);
    case NewAxisPreset::RectanS:
      return std::make_unique<NewRectAxisValues>(true);
    case NewAxisPreset::Polar:
      return std::make_unique<NewPolarAxisValues>(false);
    case NewAxisPreset::Hpolar:
      return std::make_unique<NewPolarAxisValues>(true);
    case NewAxisPreset::Pollin:
      return std::make_unique<NewPolarSpAxisValues>();
    case NewAxisPreset::Smith:
      return std::make_unique<NewSmithAxisValues>();
  }
  // Reached only for a value outside the named enumerators.
  throw std::logic_error("unknown new-axis preset");
}

}  // namespace lobirex::axes
