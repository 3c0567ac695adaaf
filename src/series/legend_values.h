// SPDX-License-Identifier: GPL-3.0-or-later
// The widget-free part of the legend window's dialogs: what their fields show at each
// activation, the text Esc puts back, what OK accepts and what it stores. OK checks every
// field first and then stores everything, so a refused OK changes nothing.
//
// Entry texts and the legend face are refused when the graph file could not keep them: a
// character without a CP932 form, or an axis record pushed past its slot. They are stored
// as the file gives them back: a character CP932 writes one way only (¥, 〜, − and the
// others of text::cp932Lookalikes) becomes its look-alike, and the checks judge that text.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/axis.h"
#include "core/dialog_transfer.h"
#include "core/kinds.h"
#include "editing/style_values.h"

namespace lobirex::series {

using ui::FieldError;

// True when the file still saves the axis after `changed`: the new text comes back from the
// file as it is and the record fits its slot (or grows no further than it already was).
bool legendChangeSaves(const core::Axis& before, const core::Axis& changed,
                       std::string_view newText);

// frmExplInp: a new entry appended to the list.
struct ExplInpValues {
  std::string txtExplInp;
  bool chkDisp = true;

  // "凡例 NO." and the number the new entry gets.
  static std::string numberLabel(const core::Axis& axis);
  std::optional<FieldError> check(const core::Axis& axis) const;
  // Appends the entry and switches the legend on; call only after check() passed.
  void apply(core::Axis& axis) const;
};

// frmExplch: entry EditLegendNo.
struct ExplchValues {
  std::string txtExpl;
  bool chkDisp = true;

  static std::string numberLabel(int entry);
  static ExplchValues shown(const core::Axis& axis, int entry);
  std::optional<FieldError> check(const core::Axis& axis, int entry) const;
  void apply(core::Axis& axis, int entry) const;
};

// frmExplrec: the frame and the fill. The fill is stored also while its controls are off.
struct ExplrecValues {
  bool chkExron = false;
  core::ColorRef lblExrcold = core::kBlack;
  std::string cmbExrwid;
  bool chkPaint = false;
  core::ColorRef lblPacold = core::kWhite;

  static const std::vector<std::string>& widthItems();
  static ExplrecValues shown(const core::Axis& axis);
  static std::string widthText(const core::Axis& axis);  // also what Esc puts back
  std::optional<FieldError> check() const;
  void apply(core::Axis& axis) const;
};

// frmExplength: the length of the sample lines.
struct ExplengthValues {
  std::string rtxLength;

  static std::string lengthText(const core::Axis& axis);  // at activation and on Esc
  std::optional<FieldError> check() const;
  void apply(core::Axis& axis) const;
};

// One member of the legend position dialogs.
struct LegendLocMember {
  const char* form;
  core::AxisKind axisKind;
  int positions;  // N: positions 1..N
  const char* label;
  const char* picture;
  bool sizable;
};
// The member of each axis kind.
const LegendLocMember& legendLocMember(core::AxisKind axisKind);

// The "入力エラー" text of the position combo's Name list check.
inline constexpr std::string_view kPositionErrorText = "入力した番号が不正です。";

// frmExplLoc and its siblings: position and offsets.
struct ExplLocValues {
  std::string cmbExloc;
  std::string rtxDelx;
  std::string rtxDely;

  static ExplLocValues shown(const core::Axis& axis);
  static std::string positionText(const core::Axis& axis);
  static std::string offsetXText(const core::Axis& axis);
  static std::string offsetYText(const core::Axis& axis);
  // The position combo's check: refuses only a code below 0, which no text gives.
  static std::optional<std::string> positionRefusal(std::string_view text);
  std::optional<FieldError> check() const;
  // A position outside 1..positions is stored as 1.
  void apply(core::Axis& axis, int positions) const;
};

// The captions the legend window gives its dialogs ("座標軸 3の凡例追加入力"); its own comes
// from the window commands.
std::string legendDialogCaption(int axis, std::string_view what);

// ﾌｫﾝﾄ: the legend face and size handed to the font dialog, and stored back after its OK.
void legendFontToTransfer(const core::Axis& axis, core::DialogTransfer& transfer);
void applyLegendFont(const editing::SetFontValues& values, core::Axis& axis);
// The check the font dialog's OK asks about the face.
editing::AcceptanceCheck legendFaceCheck(const core::Axis& axis);

}  // namespace lobirex::series
