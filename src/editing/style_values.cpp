// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/style_values.h"

#include <cmath>
#include <limits>

#include "platform/text/cp932.h"
#include "platform/text/numbers.h"

namespace lobirex::editing {

namespace {

// Builds the error that names the refused control. The fields' own checks use the default
// input-error message, and a caller's check passes its own message in its place.
std::optional<FieldError> refuse(std::string_view control,
                                 std::string_view message = ui::kInputErrorText) {
  return FieldError{std::string(control), std::string(message)};
}

// Reads a field's text as a float, and a text that toSingle cannot read gives 0. The apply methods
// rely on it after check() has accepted the field.
float single(std::string_view text) {
  return ui::toSingle(text).value_or(0.0f);
}

// An empty std::function means the caller has no check, so the value is accepted. Otherwise the
// caller's message, if any, becomes a FieldError on `control`.
std::optional<FieldError> callersCheck(const AcceptanceCheck& check, std::string_view control,
                                       std::string_view value) {
  if (!check) return std::nullopt;
  if (std::optional<std::string> message = check(value)) return refuse(control, *message);
  return std::nullopt;
}

}  // namespace

// ---- frmSetlin -------------------------------------------------------------------------------

const std::vector<std::string>& SetlinValues::widthItems() {
  // Built once on first use, so the returned reference stays valid for every later call.
  static const std::vector<std::string> items = {"0.1", "0.2", "0.3", "0.4", "0.5", "0.7", "1.0",
                                                 "1.5", "2.0", "2.5", "3.0", "4.0", "5.0"};
  return items;
}

SetlinValues SetlinValues::shown(const core::DialogTransfer& t) {
  return {t.DlgLineColor, widthText(t)};
}

std::string SetlinValues::widthText(const core::DialogTransfer& t) {
  return core::FormatDecimals(t.DlgLineWidth, 2);
}

std::optional<FieldError> SetlinValues::check() const {
  // The width must pass the Width field rule; a refusal names cmbLwidth and carries the default
  // message.
  if (!ui::fieldAccepts(ui::FieldKind::Width, cmbLwidth)) return refuse("cmbLwidth");
  return std::nullopt;
}

void SetlinValues::apply(core::ColorRef& color, float& widthMm) const {
  color = lblLcolord;
  // Reads the text the field shows, not the transfer value, so an untouched field returns the
  // rounded shown width.
  widthMm = single(cmbLwidth);
}

// ---- frmSetbrs -------------------------------------------------------------------------------

SetbrsValues SetbrsValues::shown(const core::DialogTransfer& t) {
  // Only exactly kTrue shows as checked; kFalse or any other stored number shows unchecked.
  return {t.DlgFillColor, t.DlgFillOn == core::kTrue};
}

void SetbrsValues::apply(core::ColorRef& color, std::int16_t& fillOn) const {
  color = lblFcolord;
  // Writes back only kTrue or kFalse, whatever number was stored before.
  fillOn = chkLfill ? core::kTrue : core::kFalse;
}

// ---- frmSetFont ------------------------------------------------------------------------------

SetFontValues SetFontValues::shown(const core::DialogTransfer& t) {
  SetFontValues v;
  v.cmbFname = t.DlgFontName;
  v.cmbFsize = sizeText(t);
  v.lblFcolord = t.DlgFontColor;
  // As with the fill switch, bold and italic show as checked only for exactly kTrue.
  v.chkbold = t.DlgFontBold == core::kTrue;
  v.chkItalic = t.DlgFontItalic == core::kTrue;
  return v;
}

std::string SetFontValues::sizeText(const core::DialogTransfer& t) {
  // The stored size is in mm and is shown in points with one decimal: 3.528 mm / 0.3528 gives
  // "10.0".
  return core::FormatDecimals(t.DlgFontSize / kPointToMm, 1);
}

std::optional<std::string> SetFontValues::nameRefusal(const core::OfferedFonts& fonts,
                                                      std::string_view text) {
  // A zero from IsUnknownFont accepts the face; any other result gives the font-name message.
  if (core::IsUnknownFont(fonts, text) == 0) return std::nullopt;
  return std::string(ui::kFontNameErrorText);
}

std::optional<FieldError> SetFontValues::check(const core::OfferedFonts& fonts,
                                               const AcceptanceCheck& faceCheck) const {
  // The order is: the face among the offered fonts, then the caller's check on the converted face,
  // then the size. The first failure is returned, so one error is reported at a time.
  if (std::optional<std::string> m = nameRefusal(fonts, cmbFname)) return refuse("cmbFname", *m);
  // The caller sees the face in the same converted form that apply() stores, so the face accepted
  // is the face written.
  if (auto e = callersCheck(faceCheck, "cmbFname", text::cp932Lookalikes(cmbFname))) return e;
  if (!ui::fieldAccepts(ui::FieldKind::FontSize, cmbFsize)) return refuse("cmbFsize");
  return std::nullopt;
}

float SetFontValues::sizeMm() const {
  // Converts the shown points back to mm in float: "10.0" gives 10.0 * 0.3528 = 3.528 mm.
  return single(cmbFsize) * kPointToMm;
}

void SetFontValues::apply(std::string& name, float& size, core::ColorRef& color, std::int16_t& bold,
                          std::int16_t& italic) const {
  name = text::cp932Lookalikes(cmbFname);
  size = sizeMm();
  color = lblFcolord;
  bold = chkbold ? core::kTrue : core::kFalse;
  italic = chkItalic ? core::kTrue : core::kFalse;
}

// ---- frmSetArhead ----------------------------------------------------------------------------

SetArheadValues SetArheadValues::shown(const core::DialogTransfer& t) {
  return {lengthText(t), angleText(t)};
}

std::string SetArheadValues::lengthText(const core::DialogTransfer& t) {
  // Two decimals, like the angle below; apply() reads these rounded texts back.
  return core::FormatDecimals(t.DlgArrowheadLength, 2);
}

std::string SetArheadValues::angleText(const core::DialogTransfer& t) {
  return core::FormatDecimals(t.DlgArrowheadAngle, 2);
}

std::optional<FieldError> SetArheadValues::check() const {
  // The length is checked first, so when both fields are bad the length is the one reported.
  if (!ui::fieldAccepts(ui::FieldKind::Number, rtxArheadLen)) return refuse("rtxArheadLen");
  if (!ui::fieldAccepts(ui::FieldKind::Number, rtxArheadAng)) return refuse("rtxArheadAng");
  return std::nullopt;
}

void SetArheadValues::apply(float& lengthMm, float& angleDeg) const {
  lengthMm = single(rtxArheadLen);
  angleDeg = single(rtxArheadAng);
}

// ---- frmTextInp ------------------------------------------------------------------------------

const std::vector<std::string>& TextInpValues::directionItems() {
  // The offered choices only. directionOf accepts any whole number in the int16 range, so a typed
  // "45" passes as well.
  static const std::vector<std::string> items = {"0", "90", "180", "270"};
  return items;
}

std::optional<std::int16_t> TextInpValues::directionOf(std::string_view text) {
  // Unreadable text gives nullopt here, and the condition below turns that into a refusal.
  const std::optional<double> v = text::parseNumber(text);
  // The file keeps the direction in 16 bits; a fraction would be rounded away unseen.
  if (!v || *v != std::floor(*v) || *v < std::numeric_limits<std::int16_t>::min() ||
      *v > std::numeric_limits<std::int16_t>::max())
    return std::nullopt;
  // The cast is exact because v is whole and in range: "90" gives 90, while "45.5" and "40000"
  // give nullopt.
  return static_cast<std::int16_t>(*v);
}

std::string TextInpValues::editorText(std::string_view stored) {
  std::string out;
  out.reserve(stored.size());
  for (std::size_t i = 0; i < stored.size(); ++i) {
    // Only a CR directly followed by an LF is dropped, and a lone CR is kept: "a\r\nb" gives
    // "a\nb".
    if (stored[i] == '\r' && i + 1 < stored.size() && stored[i + 1] == '\n') continue;
    out += stored[i];
  }
  return out;
}

std::string TextInpValues::storedText(std::string_view editor) {
  // Converts the look-alikes first, then puts a CR before each LF: "a\nb" gives "a\r\nb".
  const std::string kept = text::cp932Lookalikes(editor);
  std::string out;
  out.reserve(kept.size());
  for (char c : kept) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

std::optional<FieldError> TextInpValues::check(const AcceptanceCheck& textCheck) const {
  // The caller's check of the text runs before the direction check, so a refused text is reported
  // even when the direction is bad too.
  if (auto e = callersCheck(textCheck, "rtxTextInp", rtxTextInp)) return e;
  if (!directionOf(cmbDirect)) return refuse("cmbDirect");
  return std::nullopt;
}

std::int16_t TextInpValues::direction() const {
  // Falls back to 0 when the text is unreadable; after check() has passed, directionOf has already
  // accepted it.
  return directionOf(cmbDirect).value_or(0);
}

// ---- frmTextInp1 -----------------------------------------------------------------------------

std::string TextInp1Values::storedText(std::string_view field) {
  // One line only, so there are no line endings to convert; only the look-alike conversion
  // applies.
  return text::cp932Lookalikes(field);
}

std::optional<FieldError> TextInp1Values::check(const AcceptanceCheck& textCheck) const {
  // This field has no check of its own: with an empty textCheck every text is accepted.
  return callersCheck(textCheck, "rtxTextInp", rtxTextInp);
}

}  // namespace lobirex::editing
