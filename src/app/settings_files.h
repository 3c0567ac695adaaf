// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the two settings files of the defaults at start-up and for a new graph:
// Axpara.ini (the defaults of a new axis) and Deffigpara.ini (the styles of new drawing
// objects). One value a line; the first line that is missing or does not convert ends the
// reading, and the values read before it stay.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/records.h"

namespace lobirex::app {

inline constexpr std::string_view kAxparaFileName = "Axpara.ini";
inline constexpr std::string_view kDeffigparaFileName = "Deffigpara.ini";

// One value field of a settings line: leading blanks skipped; a field in double quotes is
// the text between them; otherwise the text up to a comma, trailing blanks dropped.
std::string settingsField(std::string_view line);

// Stores the lines into the record in file order. Returns how many values were taken.
int applyAxparaLines(const std::vector<std::string>& lines, core::NewAxisDefaults& out);
int applyDeffigparaLines(const std::vector<std::string>& lines, core::DefaultDrawSettings& out);

// Reads the file from the settings folder into the record; a missing or unreadable file
// leaves the record as it is. Returns the number of values taken.
int readAxparaIni(const std::filesystem::path& settingsDir, core::NewAxisDefaults& out);
int readDeffigparaIni(const std::filesystem::path& settingsDir, core::DefaultDrawSettings& out);

}  // namespace lobirex::app
