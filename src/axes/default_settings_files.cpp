// SPDX-License-Identifier: GPL-3.0-or-later
#include "axes/default_settings_files.h"

#include <cmath>
#include <functional>
#include <limits>

#include "platform/fs/text_lines.h"
#include "platform/text/numbers.h"

namespace lobirex::axes {

namespace {

// Only space and tab count as blanks; other white space stays part of a value.
bool isBlank(char c) {
  return c == ' ' || c == '\t';
}

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
  return s;
}

// Files written by hand or by other tools may quote a value: one pair of surrounding double
// quotes is not part of it.
std::string_view unquoted(std::string_view s) {
  s = trimmed(s);
  // Blanks inside the quotes go too, so a line of blank, quote, blank, x, quote reads as x. A lone
  // quote stays.
  if (s.size() >= 2 && s.front() == '"' && s.back() == '"') s = trimmed(s.substr(1, s.size() - 2));
  return s;
}

// A text value is the whole line: a font name may hold a comma.
std::string textValue(std::string_view line) {
  return std::string(unquoted(line));
}

// A number value ends at a comma or at the end of the line.
std::string_view numberValue(std::string_view line) {
  line = trimmed(line);
  // The line is trimmed before the comma is sought, and the piece before the comma is unquoted. "
  // 0.3, 5" gives 0.3, and a line without a comma is taken whole.
  return unquoted(line.substr(0, line.find(',')));
}

std::string colorItem(core::ColorRef c) {
  // The trailing blank is part of the written item; numberValue trims it on reading.
  return text::formatIntegerStr(c) + " ";
}

std::string flagItem(bool on) {
  // Flags are written as the record's kTrue and kFalse numbers and are read back by flagStep.
  return text::formatIntegerStr(on ? core::kTrue : core::kFalse) + " ";
}

std::string truthWord(bool on) {
  return on ? "True" : "False";
}

// A whole number in range; a decimal form is rounded as storing it into an integer does
// (halves to even).
std::optional<std::int64_t> toInteger(std::string_view value, std::int64_t lo, std::int64_t hi) {
  // An integer text is taken as it stands. Only text that is not one is tried as a decimal and
  // rounded, so "2.5" gives 2 and "3.5" gives 4.
  std::optional<std::int64_t> v = text::parseInteger(value);
  if (!v) {
    const std::optional<double> d = text::parseNumber(value);
    // The 9e18 bound keeps the rounded value inside int64 before the cast.
    if (!d || std::fabs(*d) > 9.0e18) return std::nullopt;
    v = static_cast<std::int64_t>(std::nearbyint(*d));
  }
  // A value out of range refuses the line, so a colour of -1 stops reading there.
  if (*v < lo || *v > hi) return std::nullopt;
  return v;
}

// One line of a file: takes its value into the record, false when it does not convert.
using Step = std::function<bool(const std::string& line)>;

Step textStep(std::string& target) {
  // The step keeps a reference to the record's field, so it must run while the record lives.
  // applySteps uses each step at once.
  return [&target](const std::string& line) {
    target = textValue(line);
    return true;
  };
}

Step singleStep(float& target) {
  return [&target](const std::string& line) {
    const std::optional<float> v = text::parseSingle(numberValue(line));
    // A line that is no number leaves the field as it was and stops the reading.
    if (v) target = *v;
    return v.has_value();
  };
}

Step colorStep(core::ColorRef& target) {
  return [&target](const std::string& line) {
    const auto v = toInteger(numberValue(line), 0, 0xFFFFFFFF);
    if (v) target = static_cast<core::ColorRef>(*v);
    return v.has_value();
  };
}

Step flagStep(std::int16_t& target) {
  return [&target](const std::string& line) {
    const auto v = toInteger(numberValue(line), std::numeric_limits<std::int16_t>::min(),
                             std::numeric_limits<std::int16_t>::max());
    if (v) target = static_cast<std::int16_t>(*v);
    return v.has_value();
  };
}

// True and False (in any case), or a number: 0 false, anything else true.
Step truthStep(std::int16_t& target) {
  return [&target](const std::string& line) {
    std::string word(numberValue(line));
    // Only ASCII letters are lowered, so "TRUE" and "True" both match.
    for (char& c : word) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    if (word == "true" || word == "false") {
      target = word == "true" ? core::kTrue : core::kFalse;
      return true;
    }
    const std::optional<double> d = text::parseNumber(word);
    // "2" gives true and "0.0" gives false.
    if (d) target = *d != 0.0 ? core::kTrue : core::kFalse;
    return d.has_value();
  };
}

// Runs the steps against the lines in order and stops at the first refusal or when either list
// ends; extra lines are ignored. Three good lines and a bad fourth give 3, and the fourth field
// onward keep their values.
int applySteps(const std::vector<std::string>& lines, const std::vector<Step>& steps) {
  int taken = 0;
  for (std::size_t i = 0; i < steps.size() && i < lines.size(); ++i) {
    if (!steps[i](lines[i])) break;
    ++taken;
  }
  return taken;
}

}  // namespace

// This order must match the steps of applyAxparaLines, which read line i into field i.
std::vector<std::string> axparaLines(const AxparaFields& f) {
  return {f.cmbFnNumber, f.cmbFnAtitle,
          f.cmbFnRtitle, f.cmbFnMtitle,
          f.cmbFnStitle, f.cmbFnExpl,
          f.cmbAxoutlw,  colorItem(f.lblIalcoloutd),
          f.cmbAxinLw,   colorItem(f.lblIalcolind)};
}

std::optional<float> fontSizeMm(std::string_view points) {
  const std::optional<float> pt = text::parseSingle(points);
  if (!pt) return std::nullopt;
  // 10 pt gives 3.528 mm.
  const float mm = *pt * kPointToMm;  // single precision, as the record keeps it
  // A huge point value can overflow single precision, so the non-finite result is refused.
  if (!std::isfinite(mm)) return std::nullopt;
  return mm;
}

std::optional<std::vector<std::string>> deffigparaLines(const DeffigparaFields& f) {
  const std::optional<float> size = fontSizeMm(f.cmbFsize);
  // Refused before any line is built, so no partial list is returned.
  if (!size) return std::nullopt;
  return std::vector<std::string>{colorItem(f.lblLcolord),
                                  f.cmbLwidth,
                                  f.rtxArheadAng,
                                  f.rtxArheadLen,
                                  colorItem(f.lblFillcolord),
                                  flagItem(f.chkLRectfill),
                                  flagItem(f.chkLEllipfill),
                                  f.cmbFname,
                                  colorItem(f.lblFontcolord),
                                  text::formatSingleStr(*size) + " ",
                                  truthWord(f.chkBold),
                                  truthWord(f.chkItalic)};
}

// Line order: six font names, frame width and colour, grid width and colour.
int applyAxparaLines(const std::vector<std::string>& lines, core::NewAxisDefaults& out) {
  return applySteps(
      lines, {textStep(out.NewAxisScaleNumberFontName), textStep(out.NewAxisAngleTitleFontName),
              textStep(out.NewAxisAmpTitleFontName), textStep(out.NewAxisMainTitleFontName),
              textStep(out.NewAxisSubTitleFontName), textStep(out.NewAxisLegendFontName),
              singleStep(out.NewAxisFrameLineWidth), colorStep(out.NewAxisFrameLineColor),
              singleStep(out.NewAxisGridLineWidth), colorStep(out.NewAxisGridLineColor)});
}

int applyDeffigparaLines(const std::vector<std::string>& lines, core::DefaultDrawSettings& out) {
  // The font size line is read as millimetres straight into the record, as deffigparaLines writes
  // it.
  return applySteps(lines, {colorStep(out.DefaultLineColor), singleStep(out.DefaultLineWidth),
                            singleStep(out.DefaultArrowAngle), singleStep(out.DefaultArrowLength),
                            colorStep(out.DefaultFillColor), flagStep(out.DefaultRectFill),
                            flagStep(out.DefaultEllipseFill), textStep(out.DefaultFontName),
                            colorStep(out.DefaultFontColor), singleStep(out.DefaultFontSize),
                            truthStep(out.DefaultFontBold), truthStep(out.DefaultFontItalic)});
}

int readAxparaIni(const std::filesystem::path& settingsDir, core::NewAxisDefaults& out) {
  // An empty folder path is not joined with the file name, so the working folder is never
  // searched.
  if (settingsDir.empty()) return 0;
  const fs::TextLines file = fs::readTextLines(settingsDir / kAxparaFileName);
  // A read error returns 0 and leaves the record untouched.
  if (file.error != 0) return 0;
  return applyAxparaLines(file.lines, out);
}

int readDeffigparaIni(const std::filesystem::path& settingsDir, core::DefaultDrawSettings& out) {
  if (settingsDir.empty()) return 0;
  const fs::TextLines file = fs::readTextLines(settingsDir / kDeffigparaFileName);
  if (file.error != 0) return 0;
  return applyDeffigparaLines(file.lines, out);
}

void loadNewAxisDefaults(const std::filesystem::path& settingsDir, core::NewAxisDefaults& out) {
  // Resetting first means that a short or missing file leaves built-in values, not those of the
  // last graph, in the fields it does not reach.
  out = core::NewAxisDefaults{};
  readAxparaIni(settingsDir, out);
}

void loadDefaultDrawSettings(const std::filesystem::path& settingsDir,
                             core::DefaultDrawSettings& out) {
  out = core::DefaultDrawSettings{};
  readDeffigparaIni(settingsDir, out);
}

}  // namespace lobirex::axes
