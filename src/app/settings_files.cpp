// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/settings_files.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>

#include "platform/fs/text_lines.h"
#include "platform/text/numbers.h"

namespace lobirex::app {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// A field the single-precision parser rejects fails its step.
std::optional<float> toWidth(std::string_view field) { return text::parseSingle(field); }

// A whole number in range; a decimal form is rounded as a number stored into an integer is.
std::optional<std::int64_t> toInteger(std::string_view field, std::int64_t lo, std::int64_t hi) {
  // The integer form is tried first so that large values keep full precision; only other forms go
  // through a double.
  std::optional<std::int64_t> v = text::parseInteger(field);
  if (!v) {
    const auto d = text::parseNumber(field);
    // The 9e18 bound keeps the cast within int64_t, whose largest value is about 9.22e18.
    if (!d || std::fabs(*d) > 9.0e18) return std::nullopt;
    // For example, "2.5" becomes 2 and "3.5" becomes 4.
    v = static_cast<std::int64_t>(std::nearbyint(*d));  // the default mode: halves to even
  }
  // The range check comes after rounding, so "65535.4" passes a range of 0 to 65535.
  if (*v < lo || *v > hi) return std::nullopt;
  return v;
}

// Colours are COLORREF values; a negative or wider value is no colour.
std::optional<core::Colorref> toColour(std::string_view field) {
  // For example, "-1" and "4294967296" are refused, while "16777215" is taken.
  const auto v = toInteger(field, 0, 0xFFFFFFFF);
  if (!v) return std::nullopt;
  return static_cast<core::Colorref>(*v);
}

std::optional<std::int16_t> toSwitch(std::string_view field) {
  // Any 16-bit signed value is taken: "-1" passes and "40000" is refused.
  const auto v = toInteger(field, std::numeric_limits<std::int16_t>::min(),
                           std::numeric_limits<std::int16_t>::max());
  if (!v) return std::nullopt;
  return static_cast<std::int16_t>(*v);
}

// True and False as words, or a number: 0 false, anything else true.
std::optional<std::int16_t> toFlag(std::string_view field) {
  auto lower = [](std::string_view s) {
    std::string r(s);
    // Only ASCII letters are lowered, which is enough for "TRUE" and "False" to match the words.
    for (auto& c : r) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return r;
  };
  const std::string word = lower(field);
  if (word == "true") return core::kTrue;
  if (word == "false") return core::kFalse;
  // Any other text must be a number: "0" and "0.0" give false, "-1" gives true, and "yes" fails.
  const auto d = text::parseNumber(field);
  if (!d) return std::nullopt;
  return *d != 0.0 ? core::kTrue : core::kFalse;
}

// Runs the steps in order over the lines until one is missing or fails.
template <typename Step, std::size_t N>
int applySteps(const std::vector<std::string>& lines, const Step (&steps)[N]) {
  // Lines past the last step are ignored. With 12 steps and 5 lines at most 5 are taken, and a
  // failure on the third line returns 2 with the two values already set kept.
  int taken = 0;
  for (std::size_t i = 0; i < N; ++i) {
    if (i >= lines.size()) break;
    if (!steps[i](settingsField(lines[i]))) break;
    ++taken;
  }
  return taken;
}

using Setter = std::function<bool(const std::string&)>;

}  // namespace

std::string settingsField(std::string_view line) {
  std::size_t i = 0;
  while (i < line.size() && isBlank(line[i])) ++i;
  // A quoted field keeps commas and blanks inside the quotes, and without a closing quote it runs
  // to the end of the line. For example, `  "Arial, Bold" ,x` gives Arial, Bold.
  if (i < line.size() && line[i] == '"') {
    const std::size_t end = line.find('"', i + 1);
    return std::string(line.substr(i + 1, end == std::string_view::npos ? end : end - i - 1));
  }
  std::string_view rest = line.substr(i);
  // Unquoted text stops at the first comma, so `1.5 , 2` gives 1.5 once the trailing blank is
  // dropped.
  rest = rest.substr(0, rest.find(','));
  while (!rest.empty() && isBlank(rest.back())) rest.remove_suffix(1);
  return std::string(rest);
}

int applyAxparaLines(const std::vector<std::string>& lines, core::NewAxisDefaults& out) {
  // Each maker returns a Setter bound by reference to one field of `out`, so the steps must run
  // while `out` is alive, as they do within this call.
  auto text = [](std::string& target) {
    return Setter([&target](const std::string& f) {
      // A text step never fails, so an empty line sets an empty font name.
      target = f;
      return true;
    });
  };
  auto width = [](float& target) {
    return Setter([&target](const std::string& f) {
      const auto v = toWidth(f);
      if (v) target = *v;
      return v.has_value();
    });
  };
  auto colour = [](core::Colorref& target) {
    return Setter([&target](const std::string& f) {
      const auto v = toColour(f);
      if (v) target = *v;
      return v.has_value();
    });
  };
  // The ten steps in file order are six font names, then frame width and colour, then grid width
  // and colour.
  const Setter steps[] = {text(out.NewAxisScaleNumberFontName), text(out.NewAxisAngleTitleFontName),
                          text(out.NewAxisAmpTitleFontName),    text(out.NewAxisMainTitleFontName),
                          text(out.NewAxisSubTitleFontName),    text(out.NewAxisLegendFontName),
                          width(out.NewAxisFrameLineWidth),     colour(out.NewAxisFrameLineColor),
                          width(out.NewAxisGridLineWidth),      colour(out.NewAxisGridLineColor)};
  return applySteps(lines, steps);
}

int applyDeffigparaLines(const std::vector<std::string>& lines, core::DefaultDrawSettings& out) {
  auto text = [](std::string& target) {
    return Setter([&target](const std::string& f) {
      target = f;
      return true;
    });
  };
  auto width = [](float& target) {
    return Setter([&target](const std::string& f) {
      const auto v = toWidth(f);
      if (v) target = *v;
      return v.has_value();
    });
  };
  auto colour = [](core::Colorref& target) {
    return Setter([&target](const std::string& f) {
      const auto v = toColour(f);
      if (v) target = *v;
      return v.has_value();
    });
  };
  auto fill = [](std::int16_t& target) {
    return Setter([&target](const std::string& f) {
      const auto v = toSwitch(f);
      if (v) target = *v;
      return v.has_value();
    });
  };
  auto flag = [](std::int16_t& target) {
    return Setter([&target](const std::string& f) {
      const auto v = toFlag(f);
      if (v) target = *v;
      return v.has_value();
    });
  };
  // The twelve steps are in file order; arrow angle, arrow length and font size all go through the
  // width parser.
  const Setter steps[] = {colour(out.DefaultLineColor), width(out.DefaultLineWidth),
                          width(out.DefaultArrowAngle), width(out.DefaultArrowLength),
                          colour(out.DefaultFillColor), fill(out.DefaultRectFill),
                          fill(out.DefaultEllipseFill), text(out.DefaultFontName),
                          colour(out.DefaultFontColor), width(out.DefaultFontSize),
                          flag(out.DefaultFontBold),    flag(out.DefaultFontItalic)};
  return applySteps(lines, steps);
}

int readAxparaIni(const std::filesystem::path& settingsDir, core::NewAxisDefaults& out) {
  // An empty folder returns 0 without opening any file.
  if (settingsDir.empty()) return 0;
  const fs::TextLines file = fs::readTextLines(settingsDir / kAxparaFileName);
  // Any read error returns 0 and leaves `out` unchanged.
  if (file.error != 0) return 0;
  return applyAxparaLines(file.lines, out);
}

int readDeffigparaIni(const std::filesystem::path& settingsDir, core::DefaultDrawSettings& out) {
  if (settingsDir.empty()) return 0;
  const fs::TextLines file = fs::readTextLines(settingsDir / kDeffigparaFileName);
  if (file.error != 0) return 0;
  return applyDeffigparaLines(file.lines, out);
}

}  // namespace lobirex::app
