// SPDX-License-Identifier: GPL-3.0-or-later
// The two settings files of the defaults, written by the store buttons of the defaults
// dialogs and read at start-up and for every new graph: Axpara.ini (what a new axis takes)
// and Deffigpara.ini (what a new drawing object takes). Writer and reader live together
// here so the two can never disagree about a line.
//
// One value a line, CP932, CR LF. Text lines (font names, widths and angles as typed) are
// written as they stand and a font name is read back whole, commas included; number items
// are a blank (or the minus sign), the digits and a blank; truth values are True/False.
// Reading stops at the first line that is missing or does not convert: the values read
// before it are kept, it and the later ones keep what the record held.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/limits.h"
#include "core/records.h"

namespace lobirex::axes {

inline constexpr std::string_view kAxparaFileName = "Axpara.ini";
inline constexpr std::string_view kDeffigparaFileName = "Deffigpara.ini";

// Font sizes are entered in points and kept in millimetres.
inline constexpr float kPointToMm = 0.3528f;

// What Axpara.ini holds, in line order: the texts of the default-axis dialog's fields as
// they stand, and its two swatch colours.
struct AxparaFields {
  std::string cmbFnNumber;  // scale numbers
  std::string cmbFnAtitle;  // angle-axis title
  std::string cmbFnRtitle;  // amplitude-axis title
  std::string cmbFnMtitle;  // main title
  std::string cmbFnStitle;  // subtitle
  std::string cmbFnExpl;    // legend
  std::string cmbAxoutlw;   // frame line width, mm, as typed
  core::ColorRef lblIalcoloutd = core::kBlack;
  std::string cmbAxinLw;  // grid line width, mm, as typed
  core::ColorRef lblIalcolind = core::kBlack;
};

// What Deffigpara.ini holds, in line order, from the default-drawing dialog's controls.
struct DeffigparaFields {
  core::ColorRef lblLcolord = core::kBlack;
  std::string cmbLwidth;     // line width, mm, as typed
  std::string rtxArheadAng;  // arrowhead angle, degrees, as typed
  std::string rtxArheadLen;  // arrowhead length, mm, as typed
  core::ColorRef lblFillcolord = core::kWhite;
  bool chkLRectfill = false;
  bool chkLEllipfill = false;
  std::string cmbFname;
  core::ColorRef lblFontcolord = core::kBlack;
  std::string cmbFsize;  // points as typed; the file holds millimetres
  bool chkBold = false;
  bool chkItalic = false;
};

// The ten lines of Axpara.ini.
std::vector<std::string> axparaLines(const AxparaFields& fields);

// The font size in millimetres of a text in points; nullopt when it is no number.
std::optional<float> fontSizeMm(std::string_view points);

// The twelve lines of Deffigpara.ini; nullopt when the font size is no number (a file
// without its size would stop every later reading there).
std::optional<std::vector<std::string>> deffigparaLines(const DeffigparaFields& fields);

// Stores the lines into the record in file order; returns how many values were taken.
int applyAxparaLines(const std::vector<std::string>& lines, core::NewAxisDefaults& out);
int applyDeffigparaLines(const std::vector<std::string>& lines, core::DefaultDrawSettings& out);

// Reads the file from the settings folder into the record. A missing or unreadable file
// (or an empty folder path) leaves the record as it is. Returns the number of values taken.
// The callers set the built-in values first (start-up, new graph).
int readAxparaIni(const std::filesystem::path& settingsDir, core::NewAxisDefaults& out);
int readDeffigparaIni(const std::filesystem::path& settingsDir, core::DefaultDrawSettings& out);

// Built-in values, then the file: what start-up and a new graph do with each record.
void loadNewAxisDefaults(const std::filesystem::path& settingsDir, core::NewAxisDefaults& out);
void loadDefaultDrawSettings(const std::filesystem::path& settingsDir,
                             core::DefaultDrawSettings& out);

}  // namespace lobirex::axes
