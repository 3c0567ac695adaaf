// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/name_tables.h"

#include <algorithm>
#include <cstdint>

#include "platform/text/cp932.h"
#include "platform/text/numbers.h"

namespace lobirex::core {

namespace {

constexpr std::array<std::string_view, 7> kLineTypeNames = {
    "なし", "実線", "点線", "長破線", "短破線", "１点鎖線", "２点鎖線"};
constexpr std::array<std::string_view, 6> kMarkerNames = {"なし", "四角",   "円",
                                                          "三角", "逆三角", "クロス"};

struct PreferredFace {
  std::string_view name;
  std::uint8_t charSet;
  std::uint8_t pitchFamily;
};

constexpr std::array<PreferredFace, 10> kPreferredFaces = {{
    {"ＭＳ Ｐ明朝", 128, 18},
    {"ＭＳ Ｐゴシック", 128, 2},
    {"ＭＳ 明朝", 128, 17},
    {"ＭＳ ゴシック", 128, 49},
    {"Arial", 0, 34},
    {"CenturyOldst", 0, 18},
    {"Courier New", 0, 1},
    {"Embassy JS", 0, 2},
    {"Fraktur JS", 0, 2},
    {"Times New Roman", 0, 18},
}};

// Legacy bitmap and vector faces that render badly at page scale.
constexpr std::array<std::string_view, 10> kNeverOffered = {
    "System", "Terminal", "FixedSys", "Modern",        "Roman",
    "Script", "Courier",  "MS Serif", "MS Sans Serif", "Small Fonts"};

template <std::size_t N>
std::int16_t codeOf(const std::array<std::string_view, N>& names, std::string_view name) {
  for (std::size_t i = 0; i < N; ++i) {
    if (names[i] == name) return static_cast<std::int16_t>(i);
  }
  return 0;
}

template <std::size_t N>
std::string nameOf(const std::array<std::string_view, N>& names, int code) {
  if (code < 0 || code >= static_cast<int>(N)) return {};
  return std::string(names[static_cast<std::size_t>(code)]);
}

void appendFace(OfferedFonts& fonts, std::string_view name, std::uint8_t charSet,
                std::uint8_t pitchFamily) {
  fonts.FontList.emplace_back(name);
  fonts.FontCharSet.push_back(charSet);
  fonts.FontPitchFamily.push_back(pitchFamily);
  ++fonts.FontCount;
}

}  // namespace

std::string LineTypeName(int code) {
  return nameOf(kLineTypeNames, code);
}
std::int16_t LineTypeCode(std::string_view name) {
  return codeOf(kLineTypeNames, name);
}
std::string MarkerTypeName(int code) {
  return nameOf(kMarkerNames, code);
}
std::int16_t MarkerTypeCode(std::string_view name) {
  return codeOf(kMarkerNames, name);
}

OfferedFonts BuildFontList(const gdi::FontCatalog& catalog) {
  OfferedFonts fonts;
  for (const PreferredFace& face : kPreferredFaces) {
    appendFace(fonts, face.name, face.charSet, face.pitchFamily);
  }
  for (const std::string& face : catalog.installedFaces()) {
    if (face.empty() || face.front() == '@') continue;
    if (std::find(kNeverOffered.begin(), kNeverOffered.end(), face) != kNeverOffered.end()) {
      continue;
    }
    // Graph and settings files keep a face by its CP932 name: a face whose name the code page
    // cannot give back would be saved as another name ('?' for what it lacks).
    if (!text::cp932RoundTrips(face)) continue;
    if (std::find(fonts.FontList.begin() + 1, fonts.FontList.end(), face) != fonts.FontList.end()) {
      continue;  // a preferred face, or a face the catalog lists twice
    }
    appendFace(fonts, face, 1, 0);
  }
  return fonts;
}

std::span<const std::string> offeredFaces(const OfferedFonts& fonts) {
  const int count = std::min<int>(fonts.FontCount, static_cast<int>(fonts.FontList.size()) - 1);
  if (count <= 0) return {};
  return std::span(fonts.FontList).subspan(1, static_cast<std::size_t>(count));
}

std::int16_t IsUnknownFont(const OfferedFonts& fonts, std::string_view name) {
  const auto faces = offeredFaces(fonts);
  return std::ranges::find(faces, name) == faces.end() ? 1 : 0;
}

std::int16_t IsUnknownUnit(std::string_view text) {
  for (int i = 1; i <= UnitCount; ++i) {
    if (UnitList[static_cast<std::size_t>(i)] == text) return 0;
  }
  return 1;
}

std::string FormatDecimals(float value, int decimals) {
  if (decimals < 0 || decimals > 6) return {};
  // Rounded on the value as single precision writes it (1.05f is "1.05", not
  // 1.0499999523...), so a scale number that reads as a tie rounds the way it reads.
  return text::formatFixedSingle(value, decimals);
}

std::string formatUpTo4Decimals(float value) {
  std::string text = FormatDecimals(value, 4);
  while (!text.empty() && text.back() == '0') text.pop_back();
  return text;
}

}  // namespace lobirex::core
