// SPDX-License-Identifier: GPL-3.0-or-later
// The texts the installer's windows build from numbers and script values: the background's
// version caption, the free-space caption of the folder box, the welcome text and the
// questions and refusals of the wizard. All in CP932, as the script's nouns are.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "setup/script/setup_text.h"

namespace lobirex::setup {

class WinFiles;

// Our executable carries no version resource: the build hands its file version text
// ("1.5.0.1147") to the program instead. Splits it into major, minor, release and build;
// false (numbers untouched) when there is no text.
bool FileVersionNumbers(const std::optional<std::string>& fileVersion, std::array<int, 4>& numbers);

// "Quorra Setup Lynx Version1.50β1(Build:1147/D3)": minor and release written one after the
// other and read as one number of at least two digits, the build of at least four.
Text backgroundCaption(const std::array<int, 4>& numbers);

// The byte count with "," between groups of three digits, whatever the locale ("#,##0").
std::string groupThousands(std::int64_t value);

// The drive part of a folder text: "C:" of "C:\A\", "\\server\share" of a network path,
// "" when it names neither.
Text drivePart(std::string_view folder);

// The caption of the folder box for the folder typed: the free bytes of its drive, or why
// they are not known.
Text freeSpaceCaption(const WinFiles& files, std::string_view folder);

// The title page's text for the program name P and the action noun S; `nt` adds the note on
// administrator rights.
Text welcomeText(std::string_view program, std::string_view S, bool nt);

// The question asked before the wizard closes with work still pending.
Text closeQuestionText(std::string_view S, std::string_view U);

// The checker's refusal of the install.
Text checkerRefusalText(std::string_view S);

// The install folder the install cannot use.
Text folderRefusalText(std::string_view S);

// CP932 of a UTF-8 literal, for the fixed texts of the windows.
Text sj(std::string_view utf8);

}  // namespace lobirex::setup
