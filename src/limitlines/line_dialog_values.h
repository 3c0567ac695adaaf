// SPDX-License-Identifier: GPL-3.0-or-later
// The widget-free part of the limit-line dialogs: what their fields show when opened, what
// a field and OK accept, and what OK writes or hands back. The forms only move texts, ticks
// and colors in and out.
//
// OK checks every field again, with the field's own message, before anything is written:
// a field that shows a value it would refuse (a stored width of 0.011 shown as "0.01")
// keeps the dialog open even when the user never touched it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/dialog_transfer.h"
#include "core/document.h"
#include "core/limits.h"
#include "platform/ui/field_check.h"

namespace lobirex::limitlines {

using ui::FieldError;

inline constexpr std::string_view kEqualRangeText = "開始角≠終了角に設定のこと";
inline constexpr std::string_view kOffsetLimitText =
    "ｵﾌｾｯﾄ量の絶対値は、1000以下でなくてはなりません。";

// frmSpcin: one line as the input dialog shows it.
struct SpcinValues {
  std::string caption = "規格線入力";
  std::int16_t func = core::kLimitTwoPoint;  // the selected option: 1 optLin .. 4 OptPoint
  std::string rtxStra;                       // X1
  std::string rtxStoa;                       // X2
  std::string rtxCona;                       // a or Y1
  std::string rtxConb;                       // b or Y2
  bool chkCont = false;
  bool chkDisp = true;
  std::string cmbLinst;  // line setting 1..9

  // The start contents of a new line.
  static SpcinValues forInput();
  // The start contents for changing line `row`: its values, the numbers with three decimals.
  static SpcinValues forChange(const core::SpecLine& line, int row);
  static std::vector<std::string> settingItems();  // "1" .. "9"

  // The leave-check of a field: nullopt when accepted, else the message.
  static std::optional<std::string> leaveRefusal(std::string_view control, std::string_view text);
  // Every field in the order of the form, then the range (focus to rtxStra).
  std::optional<FieldError> check() const;
  // The function, range, constants, flags and setting number into `line`; its offsets and
  // axis flags stay. Call only after check() passed.
  void apply(core::SpecLine& line) const;
};

// The caption of a check box: "Axis 1" .. "Axis 9", "Axis10".
std::string axisBoxCaption(int axis);

// frmSpclout: the per-axis switches, box i - 1 for axis i.
struct SpcloutValues {
  std::array<bool, core::kMaxAxes> chkAxis{};

  // The boxes at activation: those of existing axes from their switches, the others as
  // `previous` left them.
  static SpcloutValues shown(const core::Document& doc, const SpcloutValues& previous);
  // Box i - 1 can be used only while axis i exists.
  static bool enabled(const core::Document& doc, int axis);
  // Writes the switches of the existing axes only.
  void apply(core::Document& doc) const;
};

// frmSpclout2: the axis flags of one line, all ten offered whatever the number of axes.
struct Spclout2Values {
  std::array<bool, core::kMaxAxes> chkAxis{};

  static Spclout2Values shown(const core::LimitLineTable& lines, int line);
  // Writes the ten flags of `line`, also of a line not yet counted (the one being entered).
  void apply(core::LimitLineTable& lines, int line) const;
  // "規格線NO.4を出力する座標軸をチェック"
  static std::string guide(int line);
};

// frmSpmove: the destination of the line being moved among `count` lines.
struct SpmoveValues {
  std::string cmbSpmovem;

  static SpmoveValues opened(int source);
  static std::vector<std::string> items(int count);  // "1" .. count
  static std::string label(int source);
  static bool accepts(int count, std::string_view text);
  std::optional<FieldError> check(int count) const;
  // The destination 1..count; call only after check() passed.
  int destination() const;
};

// frmSplin: one of the nine line settings.
struct SplinValues {
  std::uint32_t lblLcolord = 0;  // 0x00BBGGRR
  std::string cmbLtype;
  std::string cmbLwidth;

  static SplinValues shown(const core::SpecLineSet& sets, int setNo);
  static std::string caption(int setNo);
  // The texts Esc puts back: what setting `setNo` holds now.
  static std::string typeText(const core::SpecLineSet& sets, int setNo);
  static std::string widthText(const core::SpecLineSet& sets, int setNo);
  static const std::vector<std::string>& typeItems();
  static const std::vector<std::string>& widthItems();
  // A type is one of the six offered names, or "なし", which a stored type 0 shows.
  static bool typeAccepts(std::string_view text);
  static bool widthAccepts(std::string_view text);

  std::optional<FieldError> check() const;
  // Color, type and width into setting `setNo`; call only after check() passed.
  void apply(core::SpecLineSet& sets, int setNo) const;
};

// frmSoffset: the offsets of one line or of a range of lines.
struct SoffsetValues {
  std::string lblSnumber;
  std::string txtSoffa;  // angle offset
  std::string txtSoffr;  // amplitude offset
  // A field is mixed when the lines of the range differ in it; it then shows the first
  // line's value greyed, and only an edit makes OK write it.
  bool mixedA = false;
  bool mixedR = false;
  // Set by an edit after activation: OK writes only the fields the user changed.
  bool changedA = false;
  bool changedR = false;

  // The lines edited: the range in range mode, else the single line.
  static std::pair<int, int> lines(const core::DialogFlags& flags);
  static SoffsetValues shown(const core::LimitLineTable& table, const core::DialogFlags& flags);
  static std::optional<std::string> leaveRefusal(std::string_view text);

  std::optional<FieldError> check() const;
  // Stores the changed fields into every line edited; an untouched field writes nothing,
  // so different offsets within a range survive. Call only after check() passed.
  void apply(core::LimitLineTable& table, const core::DialogFlags& flags) const;
};

}  // namespace lobirex::limitlines
