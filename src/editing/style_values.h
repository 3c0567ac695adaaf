// SPDX-License-Identifier: GPL-3.0-or-later
// The widget-free part of the small style and text dialogs: what their controls show when the
// dialog becomes active (from the transfer values the caller wrote), the text Esc puts back,
// what OK accepts, and the values the caller reads after OK. The forms only move texts and
// colors in and out.
//
// The caller reads what the controls show, converted: an untouched field gives back the
// shown text, not the transfer value (a 0.125 mm width shows "0.13" and returns 0.13 mm).
// OK checks every field again, so a shown value that its field refuses is refused at OK too.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/dialog_transfer.h"
#include "core/limits.h"
#include "core/name_tables.h"
#include "platform/ui/field_check.h"

namespace lobirex::editing {

// Points to millimetres, as font sizes are stored.
inline constexpr float kPointToMm = 0.3528f;

using ui::FieldError;

// A caller's check of the value a dialog returns (a text, or a font face), run at OK after
// the fields' own checks: the message to show, nullopt when the caller can store the value.
using AcceptanceCheck = std::function<std::optional<std::string>(std::string_view)>;

// frmSetlin: pen color and width.
struct SetlinValues {
  core::ColorRef lblLcolord = core::kBlack;
  std::string cmbLwidth;

  static const std::vector<std::string>& widthItems();
  static SetlinValues shown(const core::DialogTransfer& t);
  static std::string widthText(const core::DialogTransfer& t);  // also what Esc puts back

  // The width: a number above 0.01 mm.
  std::optional<FieldError> check() const;
  // Call only after check() passed.
  void apply(core::ColorRef& color, float& widthMm) const;
};

// frmSetbrs: fill color and fill switch. Nothing to check.
struct SetbrsValues {
  core::ColorRef lblFcolord = core::kWhite;
  bool chkLfill = false;

  static SetbrsValues shown(const core::DialogTransfer& t);
  void apply(core::ColorRef& color, std::int16_t& fillOn) const;
};

// frmSetFont: face, size in points, color, bold and italic.
struct SetFontValues {
  std::string cmbFname;
  std::string cmbFsize;
  core::ColorRef lblFcolord = core::kBlack;
  bool chkbold = false;
  bool chkItalic = false;

  static SetFontValues shown(const core::DialogTransfer& t);
  static std::string sizeText(const core::DialogTransfer& t);  // points, one decimal

  // A face equal to an offered one ("フォント名が不正です。").
  static std::optional<std::string> nameRefusal(const core::OfferedFonts& fonts,
                                                std::string_view text);
  // The face, the caller's check of the face as stored, then a size above 0.01 and below
  // 1000 points. The face is stored as the graph file gives it back: a character CP932
  // writes one way only becomes its look-alike (text::cp932Lookalikes).
  std::optional<FieldError> check(const core::OfferedFonts& fonts,
                                  const AcceptanceCheck& faceCheck = {}) const;
  float sizeMm() const;  // the size read back, in single precision
  // Call only after check() passed.
  void apply(std::string& name, float& sizeMm, core::ColorRef& color, std::int16_t& bold,
             std::int16_t& italic) const;
};

// frmSetArhead: arrowhead length (mm) and opening angle (degrees), any numbers.
struct SetArheadValues {
  std::string rtxArheadLen;
  std::string rtxArheadAng;

  static SetArheadValues shown(const core::DialogTransfer& t);
  static std::string lengthText(const core::DialogTransfer& t);
  static std::string angleText(const core::DialogTransfer& t);

  std::optional<FieldError> check() const;
  void apply(float& lengthMm, float& angleDeg) const;
};

// frmTextInp: a text object's text (lines separated by CR LF) and writing direction.
struct TextInpValues {
  std::string rtxTextInp;
  std::string cmbDirect = "0";

  static const std::vector<std::string>& directionItems();
  // The direction: a whole number of degrees that 16 bits hold.
  static std::optional<std::int16_t> directionOf(std::string_view text);
  // Between the stored form, whose lines end in CR LF, and an editor's, whose lines end in
  // LF. The stored form is the text the graph file gives back: a character CP932 writes
  // one way only becomes its look-alike (text::cp932Lookalikes).
  static std::string editorText(std::string_view stored);
  static std::string storedText(std::string_view editor);

  // The caller's check of the text, then the direction ("入力パラメータが不正です。").
  std::optional<FieldError> check(const AcceptanceCheck& textCheck = {}) const;
  std::int16_t direction() const;  // call only after check() passed
};

// frmTextInp1: one line of text (a scale label).
struct TextInp1Values {
  std::string rtxTextInp;

  // The field's text as stored: as the graph file gives it back (text::cp932Lookalikes).
  static std::string storedText(std::string_view field);

  std::optional<FieldError> check(const AcceptanceCheck& textCheck = {}) const;
};

}  // namespace lobirex::editing
