// SPDX-License-Identifier: GPL-3.0-or-later
// The presentation keys of the script (titles, texts, the folder proposal, option boxes,
// agreement and readme, the checks before an install) and the keys only the uninstall log
// carries, read once with their defaults.
#pragma once

#include <array>

#include "setup/script/script_values.h"

namespace lobirex::setup {

// [EULA] and [Readme] ScrollBars: "ssVertical", "ssHorizontal", "ssBoth"; any other value
// leaves the text's scroll bars as they are.
enum class ScrollBarsValue { Vertical, Horizontal, Both, Unchanged };
ScrollBarsValue parseScrollBars(std::string_view value);

struct PresentationValues {
  Text SetupString;                   // [Extend] SetupString, "インストール"
  Text UnSetupString;                 // [Extend] UnSetupString, "アンインストール"
  int StepDelay = kDefaultStepDelay;  // [Extend] SetupSpeed
  bool ChoicesLocked = false;         // [Extend] Enabled is exactly "False"
  Text RejectOS;
  Text InstallChecker;
  Text CopyRight1;
  Text CopyRight2;
  Text TitleSetup;    // [Title] Setup, "Quorra Setup"
  Text TitleUnSetup;  // [Title] UnSetup, the value of Setup
  Text Program;
  Text DefaultFolder;  // [DefaultFolder] Folder, "(Prg)\"
  Text ReferRegistry;
  Text ReferIniFile;
  Text ProgramID;
  std::array<Text, 5> TopMessage;
  std::vector<Text> ShortCutNames;  // [ShortCut] Name<n>
  Text UnInstallCheckEx = "NoData";
  Text UnInstallCheck = "NoData";
  Text EulaFile;
  ScrollBarsValue EulaScrollBars = ScrollBarsValue::Vertical;
  bool EulaCheckBoxHidden = false;  // [EULA] CheckBox is exactly "Hide"
  Text ReadmeFile;
  Text ReadmeTitle;
  ScrollBarsValue ReadmeScrollBars = ScrollBarsValue::Vertical;

  // Keys of the uninstall log.
  Text SetupFolder;
  UnSetupOptionBoxes UnSetupOption;  // CheckBox, "0,0,0,0"
  Text UnSetupCheckBox3;
  Text UnSetupCheckBox4;
  Text BeforeUnInstallReadme;
};

PresentationValues readPresentation(const IniReader& read);

// A title holding "Setup Only." (any case): no uninstall log, no uninstall entry.
bool isSetupOnly(std::string_view titleUnSetup);

// The shortcut boxes that the [ShortCut] names offer by their folder markers.
struct ShortCutOffer {
  bool Desktop = false;
  bool StartMenu = false;
  bool StartUp = false;
  bool SendTo = false;
};
ShortCutOffer shortCutOffer(const std::vector<Text>& names);

}  // namespace lobirex::setup
