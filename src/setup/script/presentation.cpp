// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/script/presentation.h"

#include <string>

namespace lobirex::setup {
namespace {

// "インストール" and "アンインストール" in CP932.
constexpr std::string_view kDefaultSetupString = "\x83\x43\x83\x93\x83\x58\x83\x67\x81\x5B\x83\x8B";
constexpr std::string_view kDefaultUnSetupString =
    "\x83\x41\x83\x93\x83\x43\x83\x93\x83\x58\x83\x67\x81\x5B\x83\x8B";

}  // namespace

// The comparison is exact and case-sensitive. Anything else, the empty string included, gives
// Unchanged.
ScrollBarsValue parseScrollBars(std::string_view value) {
  if (value == "ssVertical") return ScrollBarsValue::Vertical;
  if (value == "ssHorizontal") return ScrollBarsValue::Horizontal;
  if (value == "ssBoth") return ScrollBarsValue::Both;
  return ScrollBarsValue::Unchanged;
}

PresentationValues readPresentation(const IniReader& read) {
  PresentationValues v;
  v.SetupString = read("Extend", "SetupString", kDefaultSetupString);
  v.UnSetupString = read("Extend", "UnSetupString", kDefaultUnSetupString);
  v.StepDelay = parseStepDelay(read("Extend", "SetupSpeed", "350"));
  // Only the exact text "False" locks the choices. Any other spelling leaves them unlocked, and
  // "Hide" at EULA CheckBox works the same way.
  v.ChoicesLocked = read("Extend", "Enabled", "") == "False";
  v.RejectOS = read("Extend", "RejectOS", "");
  v.InstallChecker = read("Extend", "InstallChecker", "");
  v.CopyRight1 = read("Title", "CopyRight1", "");
  v.CopyRight2 = read("Title", "CopyRight2", "");
  v.TitleSetup = read("Title", "Setup", "Quorra Setup");
  // The fallback is TitleSetup after its own default has been applied, so a script without both
  // keys gets the default setup title here too.
  v.TitleUnSetup = read("Title", "UnSetup", v.TitleSetup);
  v.Program = read("Title", "Program", "");
  v.DefaultFolder = read("DefaultFolder", "Folder", "(Prg)\\");
  v.ReferRegistry = read("DefaultFolder", "ReferRegistry", "");
  v.ReferIniFile = read("DefaultFolder", "ReferIniFile", "");
  v.ProgramID = read("ProgramID", "ID", "");
  // Reads Message1 up to Message<size> into the fixed-size array. A missing message stays "".
  for (std::size_t i = 0; i < v.TopMessage.size(); ++i) {
    v.TopMessage[i] = read("TopMessage", "Message" + std::to_string(i + 1), "");
  }
  // These are the same numbered Name keys of [ShortCut] that readShortCuts pairs with Make<n>.
  v.ShortCutNames = readNumberedList(read, "ShortCut", "Name");
  v.UnInstallCheckEx = read("Caution", "UnInstallCheckEx", "NoData");
  v.UnInstallCheck = read("Caution", "UnInstallCheck", "NoData");
  v.EulaFile = read("EULA", "File", "");
  v.EulaScrollBars = parseScrollBars(read("EULA", "ScrollBars", "ssVertical"));
  v.EulaCheckBoxHidden = read("EULA", "CheckBox", "") == "Hide";
  v.ReadmeFile = read("Readme", "File", "");
  v.ReadmeTitle = read("Readme", "Title", "");
  v.ReadmeScrollBars = parseScrollBars(read("Readme", "ScrollBars", "ssVertical"));
  v.SetupFolder = read("SetupFolder", "Folder", "");
  v.UnSetupOption = parseUnSetupOption(read("UnSetupOption", "CheckBox", "0,0,0,0"));
  v.UnSetupCheckBox3 = read("UnSetupOption", "CheckBox3", "");
  v.UnSetupCheckBox4 = read("UnSetupOption", "CheckBox4", "");
  v.BeforeUnInstallReadme = read("BeforeUnInstall", "ReadmeFile", "");
  return v;
}

bool isSetupOnly(std::string_view titleUnSetup) {
  // Counts as setup-only when PosText gives a position above zero for the marker within the
  // uninstall title.
  return PosText("Setup Only.", titleUnSetup) > 0;
}

// Each flag is turned on by the first name whose PosText position for its marker is above zero.
// Once on, it stays on for the remaining names. With no names, every flag keeps its default.
ShortCutOffer shortCutOffer(const std::vector<Text>& names) {
  ShortCutOffer offer;
  for (const Text& name : names) {
    offer.Desktop = offer.Desktop || PosText("Dsk)", name) > 0;
    offer.StartMenu = offer.StartMenu || PosText("Sta)", name) > 0;
    offer.StartUp = offer.StartUp || PosText("Sup)", name) > 0;
    offer.SendTo = offer.SendTo || PosText("Sen)", name) > 0;
  }
  return offer;
}

}  // namespace lobirex::setup
