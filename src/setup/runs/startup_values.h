// SPDX-License-Identifier: GPL-3.0-or-later
// What the installer's start-up leaves for the wizard and the runs: the start-up values,
// the wizard's control states it sets, the choices a run reads from the wizard, and which of
// its four ends the start-up reached.
#pragma once

#include "setup/script/folder_macros.h"
#include "setup/script/setup_text.h"

namespace lobirex::setup {

// The one-shot pages the wizard still offers; each page clears its own flag.
struct PageFlags {
  bool TitlePending = false;
  bool OptionPending = false;
  bool EulaPending = false;
  bool ReadmePending = false;
};

// Set once by the start-up; every folder value ends in a backslash.
struct StartupValues {
  Text PlatformKind;  // "NT" or "notNT"
  Text WindowsName;
  Text SourceFolder;  // the setup folder (where SETUP.INI lies)
  Text SetupMode;     // "SETUP" or "UNSETUP"
  Text WorkFolder;    // (Tmp)QRTMP<n>\, private to this start
  Text WorkIniFile;   // the working copy of the script or log that every later read uses
  Text SetupString = "\x83\x43\x83\x93\x83\x58\x83\x67\x81\x5B\x83\x8B";  // インストール
  Text UnSetupString =
      "\x83\x41\x83\x93\x83\x43\x83\x93\x83\x58\x83\x67\x81\x5B\x83\x8B";  // アンインストール
  int StepDelay = 350;  // milliseconds between the runs' items, at least 1
  Text TitleSetup = "Quorra Setup";
  Text TitleUnSetup = "Quorra Setup";
  Text ProgramID;
  Text MessageText;
  PageFlags Pages;
  bool CheckerDone = false;
  bool ShfolderDll = false;  // "Shfolder.dll" lies in (Sys)
  FolderValues Folders;
};

// A control as the start-up leaves it: its caption (or text), state and tick.
struct StartupControl {
  Text caption;
  bool enabled = false;
  bool visible = true;
  bool checked = false;
  bool readOnly = false;
};

// The wizard and background texts and states the start-up sets. The wizard applies them,
// then runs its action button's click handler when `clickAction` is set (install: the title
// page; uninstall: into the removal pages). Geometry stays with the windows.
struct StartupScreen {
  Text lblTitleA2;     // "Quorra Setup Lynx(on " + WindowsName + ")"
  Text wizardCaption;  // also lblBackTitle1 and lblBackTitle2
  Text credits;        // lblPrgTitle1 and lblPrgTitle2, two lines joined by CR LF
  Text lblMessage;
  Text grpSetupFolder;  // before the folder's change handler puts the free space there
  Text grpOption;
  Text fraShortCut;  // "" leaves the design caption
  StartupControl btnEvent;
  StartupControl btnEnd;
  StartupControl txtFolder;  // caption: the proposed folder, ending in a backslash
  StartupControl btnRefer;
  StartupControl chkOverWrite{{}, false, true, true, false};
  StartupControl chkHiSpeed;
  StartupControl chkSCutDesktop;
  StartupControl chkSCutStartMenu;
  StartupControl chkSCutStartUp;
  StartupControl chkSCutSendTo;
  StartupControl lblUnSetupInfo{{}, false, false, false, false};
  // ShowPanels(title, readme, groups) as the start-up leaves it.
  bool showTitle = false;
  bool showReadme = false;
  bool showGroups = false;
  bool clickAction = false;
  bool focusEnd = false;  // the end button takes the focus (a refused install)
};

// The four ends of the start-up.
enum class StartupOutcome {
  FatalError,      // only the end button works
  Refused,         // the title page with a disabled action button
  UninstallPages,  // the removal pages follow
  InstallPages,    // the title page, then the install pages
};

// What a run reads from the wizard when it starts.
struct RunChoices {
  Text Folder;  // txtFolder
  bool OverWrite = true;
  bool HiSpeed = false;
  bool SCutDesktop = false;
  bool SCutStartMenu = false;
  bool SCutStartUp = false;
  bool SCutSendTo = false;
};

// The choices as the start-up proposes them.
RunChoices choicesOf(const StartupScreen& screen);

}  // namespace lobirex::setup
