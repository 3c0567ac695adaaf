// SPDX-License-Identifier: GPL-3.0-or-later
#include "axes/new_axis_values.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "axes/grid_types.h"
#include "core/axis_init.h"
#include "core/name_tables.h"
#include "platform/fs/text_lines.h"
#include "platform/text/cp932.h"
#include "platform/text/numbers.h"

namespace lobirex::axes {

using ui::FieldKind;

namespace {

constexpr std::array<std::string_view, 6> kDecimalItems = {"0", "1", "2", "3", "4", "5"};
constexpr std::array<std::string_view, 5> kUnitItems = {"(dB)", "(dBi)", "(dBd)", "(dBsm)", "なし"};
constexpr std::array<std::string_view, 4> kSmithGridItems = {"実線ｸﾞﾘｯﾄﾞ", "点線ｸﾞﾘｯﾄﾞ",
                                                             "長破線ｸﾞﾘｯﾄﾞ", "短破線ｸﾞﾘｯﾄﾞ"};
constexpr std::string_view kRxGrid1 = "r=0.33,1,3, x=0.5,1,2";
constexpr std::string_view kRxGrid2 = "r=0.2,0.5,1,2,4, x=0.2,0.5,1,2,4";
constexpr std::array<std::string_view, 2> kRxGridItems = {kRxGrid1, kRxGrid2};
constexpr std::string_view kUnitMessage = "入力した振幅軸ﾀｲﾄﾙが不正です。";

// The axis initialisers count intervals in 16 bits; the rectangular one adds one more.
constexpr double kMaxRectIntervals = 32766.0;
constexpr double kMaxPolarRings = 32767.0;
constexpr double kMaxAngleLines = 32767.0;

struct PresetInfo {
  std::string_view form;
  std::string_view caption;
  std::string_view file;
  std::string_view storeTitle;
  std::int16_t kind;
};

constexpr std::string_view kStoreTitle = "初期設定値の記憶";

PresetInfo infoOf(NewAxisPreset p) {
  switch (p) {
    case NewAxisPreset::Rectan:
      return {"frmNewAR", "新規座標軸設定(直角座標)", "RECTAN.INI",
              "デフォルト座標軸パラメータの記憶", core::kAxisRect};
    case NewAxisPreset::Polar:
      return {"frmNewAP", "新規座標軸設定(極座標円)", "POLAR.INI", kStoreTitle, core::kAxisPolar};
    case NewAxisPreset::Hpolar:
      return {"frmNewAH", "新規座標軸設定(極座標半円)", "HPOLAR.INI", kStoreTitle,
              core::kAxisHalfPolar};
    case NewAxisPreset::RectanS:
      return {"frmNewARSP", "新規座標軸設定(直角座標Sパラ)", "RECTANSP.INI", kStoreTitle,
              core::kAxisRect};
    case NewAxisPreset::Pollin:
      return {"frmNewAPSP", "新規座標軸設定(極座標軸（Sパラ）)", "POLLINSP.INI", kStoreTitle,
              core::kAxisPolar};
    case NewAxisPreset::Smith:
      return {"frmNewAsmth", "新規座標軸設定（スミスチャート）", "AXSMITH.INI", kStoreTitle,
              core::kAxisSmith};
  }
  throw std::logic_error("unknown new-axis preset");
}

std::string trimmed(std::string_view s) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return std::string(s);
}

std::optional<bool> truthValue(std::string_view s) {
  std::string t = trimmed(s);
  std::transform(t.begin(), t.end(), t.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (t == "true" || t == "#true#") return true;
  if (t == "false" || t == "#false#") return false;
  return std::nullopt;
}

ControlDef entry(std::string_view name, std::string_view label, std::string_view initial,
                 FieldKind leave = FieldKind::None, bool keys = true) {
  ControlDef d;
  d.name = name;
  d.label = label;
  d.initial = initial;
  d.leave = leave;
  d.keys = keys;
  return d;
}

ControlDef combo(std::string_view name, std::string_view label, std::string_view initial,
                 std::span<const std::string_view> items, bool keys = false) {
  ControlDef d;
  d.name = name;
  d.type = ControlType::Combo;
  d.label = label;
  d.initial = initial;
  d.items = items;
  d.keys = keys;
  return d;
}

ControlDef box(ControlType type, std::string_view name, std::string_view caption, bool on,
               int group = 0) {
  ControlDef d;
  d.name = name;
  d.type = type;
  d.label = caption;
  d.initial = on ? "1" : "0";
  d.group = group;
  return d;
}

ControlDef withOk(ControlDef d, FieldKind atOk) {
  d.atOk = atOk;
  return d;
}

std::int16_t int16Of(std::string_view text) {
  return ui::toInt16(text).value_or(0);
}

}  // namespace

std::optional<double> intervalCount(float from, float to, float step) {
  const float range = to - from;
  if (!std::isfinite(range) || !std::isfinite(step) || step == 0.0f) return std::nullopt;
  const double q = std::fabs(static_cast<double>(range)) / std::fabs(static_cast<double>(step));
  if (!std::isfinite(q)) return std::nullopt;
  return std::nearbyint(q);
}

// ---- base ------------------------------------------------------------------------------

NewAxisValues::NewAxisValues(NewAxisPreset preset, std::vector<ControlDef> defs)
    : m_preset(preset), m_defs(std::move(defs)) {
  m_states.reserve(m_defs.size());
  for (const ControlDef& d : m_defs) {
    ControlState s;
    if (d.type == ControlType::Entry || d.type == ControlType::Combo) {
      s.text = std::string(d.initial);
    } else {
      s.on = d.initial == "1";
    }
    m_states.push_back(std::move(s));
  }
}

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
std::int16_t NewAxisValues::kind() const {
  return infoOf(m_preset).kind;
}

std::size_t NewAxisValues::indexOf(std::string_view name) const {
  for (std::size_t i = 0; i < m_defs.size(); ++i) {
    if (m_defs[i].name == name) return i;
  }
  throw std::out_of_range("no control " + std::string(name));
}

const ControlDef* NewAxisValues::def(std::string_view name) const {
  for (const ControlDef& d : m_defs) {
    if (d.name == name) return &d;
  }
  return nullptr;
}

std::string& NewAxisValues::text(std::string_view name) {
  return m_states[indexOf(name)].text;
}
const std::string& NewAxisValues::text(std::string_view name) const {
  return m_states[indexOf(name)].text;
}
bool& NewAxisValues::on(std::string_view name) {
  return m_states[indexOf(name)].on;
}
bool NewAxisValues::on(std::string_view name) const {
  return m_states[indexOf(name)].on;
}

void NewAxisValues::setOption(std::string_view name) {
  const std::size_t i = indexOf(name);
  for (std::size_t k = 0; k < m_defs.size(); ++k) {
    if (m_defs[k].type == ControlType::Option && m_defs[k].group == m_defs[i].group)
      m_states[k].on = (k == i);
  }
}

float NewAxisValues::number(std::string_view control) const {
  return ui::toSingle(text(control)).value_or(0.0f);
}

std::optional<std::string> NewAxisValues::leaveRefusal(std::string_view control,
                                                       std::string_view value) const {
  const ControlDef* d = def(control);
  if (!d || ui::fieldAccepts(d->leave, value)) return std::nullopt;
  return std::string(ui::kInputErrorText);
}

std::optional<FieldError> NewAxisValues::check() const {
  for (std::size_t i = 0; i < m_defs.size(); ++i) {
    const ControlDef& d = m_defs[i];
    if (d.type != ControlType::Entry && d.type != ControlType::Combo) continue;
    if (std::optional<std::string> refusal = leaveRefusal(d.name, m_states[i].text))
      return FieldError{std::string(d.name), *refusal};
    if (!ui::fieldAccepts(d.atOk, m_states[i].text)) return FieldError{std::string(d.name)};
  }
  return crossCheck();
}

std::optional<FieldError> NewAxisValues::checkForStore() const {
  if (std::optional<FieldError> e = check()) return e;
  // A character the Japanese code page lacks would come back as '?' on the next showing.
  for (std::size_t i = 0; i < m_defs.size(); ++i) {
    bool lossless = true;
    text::cp932FromUtf8(m_states[i].text, &lossless);
    if (!lossless) return FieldError{std::string(m_defs[i].name)};
  }
  return std::nullopt;
}

std::optional<std::string> NewAxisValues::escText(const core::Document&, int,
                                                  std::string_view control) const {
  const ControlDef* d = def(control);
  if (!d || !d->keys) return std::nullopt;
  return std::string();
}

std::vector<std::string> NewAxisValues::presetLines() const {
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < m_defs.size(); ++i) {
    switch (m_defs[i].type) {
      case ControlType::Entry:
      case ControlType::Combo:
        lines.push_back(m_states[i].text);
        break;
      case ControlType::Check:
        // A number item: sign or blank, digits, blank.
        lines.push_back(text::formatIntegerStr(m_states[i].on ? checkOnValue() : 0) + " ");
        break;
      case ControlType::Option:
        lines.push_back(m_states[i].on ? "True" : "False");
        break;
    }
  }
  return lines;
}

bool NewAxisValues::checkFromPreset(std::int64_t value, bool& on) const {
  // A check box takes 1 (ticked) and 0; another number does not fit it.
  if (value != 0 && value != 1) return false;
  on = value == 1;
  return true;
}

std::size_t NewAxisValues::loadPresetLines(const std::vector<std::string>& lines) {
  std::size_t taken = 0;
  for (; taken < m_defs.size() && taken < lines.size(); ++taken) {
    const std::string& line = lines[taken];
    ControlState& s = m_states[taken];
    switch (m_defs[taken].type) {
      case ControlType::Entry:
      case ControlType::Combo:
        s.text = line;
        break;
      case ControlType::Check: {
        const std::optional<std::int64_t> v = text::parseInteger(line);
        bool ticked = false;
        if (!v || !checkFromPreset(*v, ticked)) return taken;
        s.on = ticked;
        break;
      }
      case ControlType::Option: {
        const std::optional<bool> v = truthValue(line);
        if (!v) return taken;
        if (*v) {
          setOption(m_defs[taken].name);
        } else {
          s.on = false;
        }
        break;
      }
    }
  }
  return taken;
}

std::size_t NewAxisValues::loadPresetFile(const std::filesystem::path& folder) {
  const fs::TextLines file = fs::readTextLines(folder / std::string(presetFileName()));
  if (file.error != 0) return 0;
  return loadPresetLines(file.lines);
}

namespace {

// ---- rectangular (frmNewAR, frmNewARSP) --------------------------------------------------

class RectValues final : public NewAxisValues {
 public:
  explicit RectValues(bool sParameter)
      : NewAxisValues(sParameter ? NewAxisPreset::RectanS : NewAxisPreset::Rectan,
                      defs(sParameter)),
        m_sParameter(sParameter) {}

  static std::vector<ControlDef> defs(bool sp) {
    std::vector<ControlDef> d = {
        entry("rtxMtitle", "ﾒｲﾝﾀｲﾄﾙ(&M)：", sp ? "S-Parameter" : "Antenna Radiation Pattern"),
        entry("rtxStitle", "ｻﾌﾞﾀｲﾄﾙ(&S)：", ""),
        entry("rtxAtitle", sp ? "横軸ﾀｲﾄﾙ(&A)：" : "角度軸ﾀｲﾄﾙ(&A)：",
              sp ? "Frequency(GHz)" : "Angle(degree)"),
        entry("rtxRtitle", sp ? "縦軸ﾀｲﾄﾙ(&R)：" : "振幅軸ﾀｲﾄﾙ(&R)：",
              sp ? "(dB)" : "Relative Gain(dB)"),
        entry("rtxXleft", sp ? "横軸左端値(&1)：" : "角度軸左端値(&1)：", sp ? "1.0" : "-180",
              FieldKind::Number),
        entry("rtxXright", sp ? "横軸右端値(&2)：" : "角度軸右端値(&2)：", sp ? "6.0" : "180",
              FieldKind::Number),
        entry("rtxXsstep", sp ? "横軸目盛間隔(&3)：" : "角度軸目盛間隔(&3)：", sp ? "1.0" : "45",
              FieldKind::Step),
        entry("rtxWxlen", sp ? "横軸長さ(mm)(&4)：" : "角度軸長さ(mm)(&4)：", "120",
              FieldKind::AxisLength),
        entry("rtxYtop", sp ? "縦軸上端値(&5)：" : "振幅軸上端値(&5)：", "0", FieldKind::Number),
        entry("rtxYbot", sp ? "縦軸下端値(&6)：" : "振幅軸下端値(&6)：", sp ? "-50" : "-80",
              FieldKind::Number),
        entry("rtxYsstep", sp ? "縦軸目盛間隔(&7)：" : "振幅軸目盛間隔(&7)：", sp ? "5" : "10",
              FieldKind::Step),
        entry("rtxWylen", sp ? "縦軸長さ(mm)(&8)：" : "振幅軸長さ(mm)(&8)：", "80",
              FieldKind::AxisLength),
        box(ControlType::Check, "chkRoRtitle", "90度回転", !sp),
    };
    if (sp) {
      d.push_back(withOk(combo("cmbDecia", "横軸小数点以下桁数(&A)：", "1", kDecimalItems),
                         FieldKind::Decimals));
      d.push_back(withOk(combo("cmbDecir", "縦軸小数点以下桁数(&B)：", "0", kDecimalItems),
                         FieldKind::Decimals));
    }
    d.push_back(combo("cmbGrid", "軸ｸﾞﾘｯﾄﾞﾀｲﾌﾟ(&G)：", sp ? "実線ｸﾞﾘｯﾄﾞ" : "実線ｸﾞﾘｯﾄﾞ＋補助目盛",
                      kRectGridTypeNames));
    return d;
  }

  std::optional<FieldError> crossCheck() const override {
    // The S-parameter preset takes frequency ranges far narrower than angle ranges.
    const float minRange = m_sParameter ? 1e-8f : 0.1f;
    const auto axisCheck = [&](std::string_view a, std::string_view b,
                               std::string_view step) -> std::optional<FieldError> {
      const float from = number(a);
      const float to = number(b);
      const float span = std::fabs(from - to);
      if (!std::isfinite(span) || span < minRange) return FieldError{std::string(a)};
      const std::optional<double> n = intervalCount(from, to, number(step));
      if (!n || *n > kMaxRectIntervals) return FieldError{std::string(step)};
      return std::nullopt;
    };
    if (auto e = axisCheck("rtxXleft", "rtxXright", "rtxXsstep")) return e;
    return axisCheck("rtxYtop", "rtxYbot", "rtxYsstep");
  }

  void apply(core::Document& doc, int slot) const override {
    core::Axis& ax = doc.axes[static_cast<std::size_t>(slot)];
    ax.MainTitleText = text("rtxMtitle");
    ax.SubTitleText = text("rtxStitle");
    ax.AngleTitleText = text("rtxAtitle");
    ax.AmpTitleText = text("rtxRtitle");
    ax.RectXLeft = number("rtxXleft");
    ax.RectXRight = number("rtxXright");
    ax.RectXStep = number("rtxXsstep");
    ax.RectFrameWidth = number("rtxWxlen");
    ax.RectYTop = number("rtxYtop");
    ax.RectYBottom = number("rtxYbot");
    ax.RectYStep = number("rtxYsstep");
    ax.RectFrameHeight = number("rtxWylen");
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
    ax.AmpTitleRotated = on("chkRoRtitle") ? core::kTrue : core::kFalse;
    ax.AngleDecimals = m_sParameter ? int16Of(text("cmbDecia")) : std::int16_t{0};
    ax.AmpDecimals = m_sParameter ? int16Of(text("cmbDecir")) : std::int16_t{0};
    ax.AxisGridStyle = RectGridTypeCode(text("cmbGrid"));
    ax.AxisKind = core::kAxisRect;
    core::InitNewAxis(doc, slot);
  }

  std::optional<std::string> escText(const core::Document& doc, int slot,
                                     std::string_view c) const override {
    const core::Axis& ax = doc.axes[static_cast<std::size_t>(slot)];
    if (c == "rtxMtitle") return ax.MainTitleText;
    if (c == "rtxStitle") return ax.SubTitleText;
    if (c == "rtxAtitle") return ax.AngleTitleText;
    if (c == "rtxRtitle") return ax.AmpTitleText;
    if (c == "rtxXleft") return core::FormatDecimals(ax.RectXLeft, ax.AngleDecimals);
    if (c == "rtxXright") return core::FormatDecimals(ax.RectXRight, ax.AngleDecimals);
    if (c == "rtxXsstep") return core::FormatDecimals(ax.RectXStep, ax.AngleDecimals);
    if (c == "rtxWxlen") return core::FormatDecimals(ax.RectFrameWidth, 1);
    if (c == "rtxYtop") return core::FormatDecimals(ax.RectYTop, ax.AmpDecimals);
    if (c == "rtxYbot") return core::FormatDecimals(ax.RectYBottom, ax.AmpDecimals);
    if (c == "rtxYsstep") return core::FormatDecimals(ax.RectYStep, ax.AmpDecimals);
    if (c == "rtxWylen") return core::FormatDecimals(ax.RectFrameHeight, 1);
    return std::nullopt;
  }

 protected:
  std::int16_t checkOnValue() const override { return core::kTrue; }
  bool checkFromPreset(std::int64_t value, bool& ticked) const override {
    // -1 ticks the box; any other number clears it.
    ticked = value == -1;
    return true;
  }

 private:
  bool m_sParameter;
};

// ---- the amplitude scale of the polar and Smith presets ------------------------------------

// The polar presets (circle, half circle, S-parameter circle) share the amplitude fields:
// outer and centre values, ring step and radius, with the same checks, stores and Esc
// texts. The Smith chart shares the Esc texts of its outer value and radius.
class PolarScaleValues : public NewAxisValues {
 protected:
  using NewAxisValues::NewAxisValues;

  // Outer and centre values at least `minSpan` apart, and a ring count that the polar
  // initialisation can hold.
  std::optional<FieldError> ampScaleCheck(float minSpan) const {
    const float outer = number("rtxRout");
    const float center = number("rtxRcen");
    const float span = std::fabs(outer - center);
    if (!std::isfinite(span) || span < minSpan) return FieldError{"rtxRout"};
    const std::optional<double> rings = intervalCount(center, outer, number("rtxRsstep"));
    if (!rings || *rings > kMaxPolarRings) return FieldError{"rtxRsstep"};
    return std::nullopt;
  }

  // The three titles, the amplitude scale and the radius. The step runs from the centre
  // value towards the outer value, whatever sign was typed.
  void applyTitlesAndScale(core::Axis& ax) const {
    ax.MainTitleText = text("rtxMtitle");
    ax.SubTitleText = text("rtxStitle");
    ax.AngleTitleText = text("rtxAtitle");
    ax.PolarAmpOuter = number("rtxRout");
    ax.PolarAmpCenter = number("rtxRcen");
    ax.PolarAmpStep = number("rtxRsstep");
    ax.PolarRadius = number("rtxWrlen");
    ax.PolarAmpMinorStep = ax.PolarAmpStep;
    if ((ax.PolarAmpOuter - ax.PolarAmpCenter) * ax.PolarAmpStep < 0.0f) {
      ax.PolarAmpStep = -ax.PolarAmpStep;
      ax.PolarAmpMinorStep = -ax.PolarAmpMinorStep;
    }
  }

 public:
  // The amplitude fields put back the slot's values with its amplitude decimals, the radius
  // with one decimal; the titles are emptied.
  std::optional<std::string> escText(const core::Document& doc, int slot,
                                     std::string_view c) const override {
    const core::Axis& ax = doc.axes[static_cast<std::size_t>(slot)];
    if (def(c)) {
      if (c == "rtxRout") return core::FormatDecimals(ax.PolarAmpOuter, ax.AmpDecimals);
      if (c == "rtxRcen") return core::FormatDecimals(ax.PolarAmpCenter, ax.AmpDecimals);
      if (c == "rtxRsstep") return core::FormatDecimals(ax.PolarAmpStep, ax.AmpDecimals);
      if (c == "rtxWrlen") return core::FormatDecimals(ax.PolarRadius, 1);
    }
    return NewAxisValues::escText(doc, slot, c);
  }
};

// ---- polar circle and half circle (frmNewAP, frmNewAH) --------------------------------------

class PolarValues final : public PolarScaleValues {
 public:
  explicit PolarValues(bool half)
      : PolarScaleValues(half ? NewAxisPreset::Hpolar : NewAxisPreset::Polar, defs()) {}

  static std::vector<ControlDef> defs() {
    return {
        entry("rtxMtitle", "ﾒｲﾝﾀｲﾄﾙ(&M)：", "Antenna Radiation Pattern"),
        entry("rtxStitle", "ｻﾌﾞﾀｲﾄﾙ(&S)：", ""),
        entry("rtxAtitle", "角度軸ﾀｲﾄﾙ(&A)：", "Angle(degree)"),
        combo("cmbRtitle", "振幅軸ﾀｲﾄﾙ(&R)：", "(dB)", kUnitItems, true),
        entry("rtxRout", "振幅軸外周値(&1)：", "0", FieldKind::Number),
        entry("rtxRcen", "振幅軸中心値(&2)：", "-40", FieldKind::Number),
        entry("rtxRsstep", "振幅軸目盛間隔(&3)：", "10", FieldKind::Step),
        entry("rtxWrlen", "座標軸半径(mm)(&U)：", "60", FieldKind::AxisLength),
        combo("cmbGrid", "軸ｸﾞﾘｯﾄﾞﾀｲﾌﾟ(&G)：", "実線ｸﾞﾘｯﾄﾞ", kPolarGridTypeNames),
        box(ControlType::Check, "chkArrow", "矢印付き", true),
        withOk(entry("rtxAxtopa", "角度軸上方値(度)(&T)：", "0", FieldKind::None, false),
               FieldKind::Number),
        withOk(entry("rtxAxadiv", "角度軸目盛間隔(度)(&D)：", "30", FieldKind::None, false),
               FieldKind::Number),
        box(ControlType::Option, "optCW", "ＣＷ", true, 1),
        box(ControlType::Option, "optCCW", "ＣＣＷ", false, 1),
        box(ControlType::Option, "opt360", "0度～360度", true, 2),
        box(ControlType::Option, "opt180", "-180度～180度", false, 2),
    };
  }

  std::optional<std::string> leaveRefusal(std::string_view control,
                                          std::string_view value) const override {
    if (control == "cmbRtitle") {
      if (core::IsUnknownUnit(value) != 0) return std::string(kUnitMessage);
      return std::nullopt;
    }
    return PolarScaleValues::leaveRefusal(control, value);
  }

  std::optional<FieldError> crossCheck() const override {
    if (auto e = ampScaleCheck(0.1f)) return e;
    // The drawing counts the angle lines of the full circle as 360 / step.
    const float angleStep = number("rtxAxadiv");
    const std::optional<double> lines = intervalCount(0.0f, 360.0f, angleStep);
    if (angleStep <= 0.0f || !lines || *lines > kMaxAngleLines) return FieldError{"rtxAxadiv"};
    return std::nullopt;
  }

  void apply(core::Document& doc, int slot) const override {
    core::Axis& ax = doc.axes[static_cast<std::size_t>(slot)];
    applyTitlesAndScale(ax);
    ax.AmpTitleText = text("cmbRtitle") == "なし" ? std::string() : text("cmbRtitle");
    ax.AngleDecimals = 0;
    ax.AmpDecimals = 0;
    ax.AxisGridStyle = PolarGridTypeCode(text("cmbGrid"));
    ax.PolarTopAngle = number("rtxAxtopa");
    ax.PolarAngleStep = number("rtxAxadiv");
    ax.PolarDirection = on("optCW") ? std::int16_t{1} : std::int16_t{-1};
    ax.PolarAngleLabelMode = on("opt360") ? std::int16_t{1} : std::int16_t{2};
    ax.PolarDirArrowShown = on("chkArrow") ? core::kTrue : core::kFalse;
    ax.AxisKind = kind();
    core::InitNewAxis(doc, slot);
  }
};

// ---- polar circle for S-parameters (frmNewAPSP) -----------------------------------------

class PolarSpValues final : public PolarScaleValues {
 public:
  PolarSpValues() : PolarScaleValues(NewAxisPreset::Pollin, defs()) {}

  static std::vector<ControlDef> defs() {
    return {
        entry("rtxMtitle", "ﾒｲﾝﾀｲﾄﾙ(&M)：", "S-parameter"),
        entry("rtxStitle", "ｻﾌﾞﾀｲﾄﾙ(&S)：", ""),
        entry("rtxAtitle", "角度軸ﾀｲﾄﾙ(&A)：", "Phase(degree)"),
        entry("rtxRout", "振幅軸外周値(&1)：", "1.0", FieldKind::Number),
        entry("rtxRcen", "振幅軸中心値(&2)：", "0.0", FieldKind::Number),
        entry("rtxRsstep", "振幅軸目盛間隔(&3)：", "0.2", FieldKind::Step),
        entry("rtxWrlen", "座標軸半径(mm)(&4)：", "60", FieldKind::AxisLength),
        withOk(combo("cmbDecir", "振幅軸小数点以下桁数(&B)：", "1", kDecimalItems),
               FieldKind::Decimals),
        combo("cmbGrid", "軸ｸﾞﾘｯﾄﾞﾀｲﾌﾟ(&G)：", "実線ｸﾞﾘｯﾄﾞ", kPolarGridTypeNames),
    };
  }

  std::optional<FieldError> crossCheck() const override { return ampScaleCheck(0.01f); }

  void apply(core::Document& doc, int slot) const override {
    core::Axis& ax = doc.axes[static_cast<std::size_t>(slot)];
    applyTitlesAndScale(ax);
    ax.AmpTitleText.clear();  // the axis has no amplitude-axis title
    ax.AngleDecimals = 0;
    ax.AmpDecimals = int16Of(text("cmbDecir"));
    ax.AxisGridStyle = PolarGridTypeCode(text("cmbGrid"));
    ax.PolarAngleStep = 30.0f;
    ax.PolarDirection = -1;
    ax.PolarTopAngle = 90.0f;
    ax.PolarAngleLabelMode = 2;
    ax.PolarDirArrowShown = core::kFalse;
    ax.AxisKind = core::kAxisPolar;
    core::InitNewAxis(doc, slot);
    ax.LegendPosition = 3;
  }
};

// ---- Smith chart (frmNewAsmth) ----------------------------------------------------------

class SmithValues final : public PolarScaleValues {
 public:
  SmithValues() : PolarScaleValues(NewAxisPreset::Smith, defs()) {}

  static std::vector<ControlDef> defs() {
    ControlDef outer = entry("rtxRout", "外周振幅値(&1)：", "1.00", FieldKind::SmithOuter);
    outer.hint = "(0.1～1)";
    return {
        entry("rtxMtitle", "ﾒｲﾝﾀｲﾄﾙ(&M)：", "S-parameter"),
        entry("rtxStitle", "ｻﾌﾞﾀｲﾄﾙ(&S)：", ""),
        outer,
        entry("rtxWrlen", "座標軸半径(mm)(&2)：", "60", FieldKind::AxisLength),
        combo("cmbGrid", "軸ｸﾞﾘｯﾄﾞﾀｲﾌﾟ(&G)：", "短破線ｸﾞﾘｯﾄﾞ", kSmithGridItems),
        combo("cmbrxgrid", "r,xｸﾞﾘｯﾄﾞﾀｲﾌﾟ(&R)：", kRxGrid2, kRxGridItems),
    };
  }

  std::optional<FieldError> crossCheck() const override {
    // Only the two listed r/x sets exist; any other text would leave the slot's old value.
    const std::string& rx = text("cmbrxgrid");
    if (rx != kRxGrid1 && rx != kRxGrid2) return FieldError{"cmbrxgrid"};
    return std::nullopt;
  }

  void apply(core::Document& doc, int slot) const override {
    core::Axis& ax = doc.axes[static_cast<std::size_t>(slot)];
    ax.MainTitleText = text("rtxMtitle");
    ax.SubTitleText = text("rtxStitle");
    ax.PolarAmpOuter = number("rtxRout");
    ax.PolarRadius = number("rtxWrlen");
    // The chart's centre is a reflection coefficient of 0; a slot that held a polar axis
    // would otherwise keep that axis's centre level and shift every trace.
    ax.PolarAmpCenter = 0.0f;
    ax.AmpDecimals = 2;
    ax.AxisGridStyle = PolarGridTypeCode(text("cmbGrid"));
    ax.SmithGridPreset = text("cmbrxgrid") == kRxGrid1 ? std::int16_t{1} : std::int16_t{2};
    ax.AxisKind = core::kAxisSmith;
    core::InitNewAxis(doc, slot);
    ax.LegendPosition = 3;
  }
};

}  // namespace

std::unique_ptr<NewAxisValues> makeNewAxisValues(NewAxisPreset preset) {
  switch (preset) {
    case NewAxisPreset::Rectan:
      return std::make_unique<RectValues>(false);
    case NewAxisPreset::RectanS:
      return std::make_unique<RectValues>(true);
    case NewAxisPreset::Polar:
      return std::make_unique<PolarValues>(false);
    case NewAxisPreset::Hpolar:
      return std::make_unique<PolarValues>(true);
    case NewAxisPreset::Pollin:
      return std::make_unique<PolarSpValues>();
    case NewAxisPreset::Smith:
      return std::make_unique<SmithValues>();
  }
  throw std::logic_error("unknown new-axis preset");
}

}  // namespace lobirex::axes
