// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/runs/startup.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdint>
#include <string>
#include <system_error>

#include "platform/text/cp932.h"
#include "setup/machine/ini_files.h"
#include "setup/machine/message_box.h"
#include "setup/machine/system_folders.h"
#include "setup/machine/windows_version.h"
#include "setup/script/presentation.h"

namespace lobirex::setup {
namespace {

// Converts a UTF-8 literal to the CP932 Text that every caption and message here is built from, so
// the Japanese strings can stay readable in the source.
Text sj(std::string_view utf8) {
  return text::cp932FromUtf8(utf8);
}

// Each fatal line and message line ends with this pair, which gives startupErrors its CR LF line
// ends.
const Text kCrLf = "\r\n";

// The first (Tmp)QRTMP<n>\ that is not there yet, made by this start alone and readable by
// nobody else; "" when none could be made (all 99 taken, or the temporary folder unusable).
Text makeWorkFolder(SetupMachine& machine) {
  const Text tmp = machine.folders().Tmp;
  // The temporary folder is forced into being first, so the probes below map against an existing
  // parent.
  machine.files().ForceFolders(tmp);
  // Probes QRTMP1 to QRTMP99 in order: with QRTMP1 and QRTMP2 already present, both are skipped
  // and QRTMP3 is made and returned.
  for (int n = 1; n <= 99; ++n) {
    const Text folder = tmp + "QRTMP" + std::to_string(n) + "\\";
    const MappedPath m = machine.mapper().map(folder);
    // A mapping error ends the search at once instead of trying the next number.
    if (m.error != 0) return {};
    if (m.exists) continue;
    const int err = machine.files().makeFolder(m.host, 0700);
    if (err == 0) return folder;
    // EEXIST means the folder appeared between the map and the make, so the next number is tried;
    // any other error gives up with "".
    if (err != EEXIST) return {};
  }
  return {};
}

// The executable copied into the work folder, where the install run takes the uninstaller
// from. The copy keeps the program's date: the install run replaces an installed
// uninstaller only with a newer one. Not tested, as the start-up never tested it: a missing
// copy shows as a failed uninstaller copy at the end of the run.
void copyExecutable(SetupMachine& machine, const std::filesystem::path& executable) {
  // With no executable path nothing is copied, and the start-up goes on regardless.
  if (executable.empty()) return;
  machine.files().CopyHostFileOver(executable, machine.values().WorkFolder + "SETUPB.EXE");
}

// A script or log above the bound of what the installer reads whole is not taken (the
// start-up then finds no readable one).
bool tooLargeToRead(SetupMachine& machine, std::string_view path) {
  const MappedPath m = machine.mapper().map(path);
  struct stat st {};
  // True only when the path maps without error, exists, and lstat succeeds with a size over
  // kMaxIniFileBytes; any mapping or stat failure gives false, leaving the caller's existence
  // check or copy to decide.
  return m.error == 0 && m.exists && ::lstat(m.host.c_str(), &st) == 0 &&
         static_cast<std::uint64_t>(st.st_size) > kMaxIniFileBytes;
}

Text readReferRegistry(SetupMachine& machine, std::string_view value) {
  // The parsed entry carries the root, the subkey and the value name read below.
  const ReferRegistryEntry e = parseReferRegistry(value);
  registry::Registry reg(machine.registry());
  // Each of the four roots handled here is set on the registry object before any key is touched.
  switch (e.Key.Root) {
    case RegistryRoot::CurrentUser:
      reg.setRootKey(registry::RootKey::CurrentUser);
      break;
    case RegistryRoot::ClassesRoot:
      reg.setRootKey(registry::RootKey::ClassesRoot);
      break;
    case RegistryRoot::LocalMachine:
      reg.setRootKey(registry::RootKey::LocalMachine);
      break;
    case RegistryRoot::Users:
      reg.setRootKey(registry::RootKey::Users);
      break;
  }
  // A missing key, or one that will not open read-only, gives "", which leaves the caller's
  // proposal unchanged.
  if (!reg.KeyExists(e.Key.SubKey) || !reg.OpenKeyReadOnly(e.Key.SubKey)) return {};
  Text result;
  try {
    result = reg.ReadString(e.ValueName);
  } catch (const registry::RegistryError&) {
    // A value of another type names no folder: the proposal stays as it was.
    result.clear();
  }
  // The key is closed on both the normal and the caught-error path before the result is returned.
  reg.CloseKey();
  return result;
}

// The title of an earlier install found by its identifier, or "" when it has no folder.
struct IdentifierHit {
  bool found = false;
  Text title;
};
IdentifierHit findIdentifier(SetupMachine& machine, std::string_view identifier) {
  IdentifierHit hit;
  // The identifier names a section of (Win)QORRA98.INI, and its Folder value is the earlier
  // install's folder.
  const Text folder =
      machine.ini().ReadIniString(identifier, "Folder", "", machine.folders().Win + "QORRA98.INI");
  if (folder.empty()) return hit;
  hit.found = true;
  // The title comes from UNSETUP.INI in that folder, with a fixed fallback text when none is
  // stored; found stays true even then.
  hit.title = machine.ini().ReadIniString("Title", "UnSetup", sj("不明なタイトル"),
                                          AddBackslash(folder, "B") + "UNSETUP.INI");
  return hit;
}

enum class CheckHit { None, File, Identifier };
CheckHit evaluateCheck(SetupMachine& machine, std::string_view value, std::string_view folder,
                       Text& title) {
  // The value is either an identifier check or a file check relative to the proposed folder; the
  // callers pass "NoData" when the key is missing.
  const PreviousInstallCheck check = parsePreviousInstallCheck(value);
  if (check.ByIdentifier) {
    const IdentifierHit hit = findIdentifier(machine, check.Identifier);
    // Only the identifier branch sets title; the file branch leaves the caller's title as it was.
    title = hit.title;
    return hit.found ? CheckHit::Identifier : CheckHit::None;
  }
  // A file check looks for RelativeFile below the proposed folder, so its result depends on the
  // folder the start-up proposed.
  return machine.files().FileExists(AddBackslash(folder, "B") + check.RelativeFile)
             ? CheckHit::File
             : CheckHit::None;
}

// A box that is not offered ends up unchecked and disabled; an offered one is checked and is
// disabled only when the choices are locked.
void boxes(StartupControl& box, bool offered, bool locked) {
  box.checked = offered;
  box.enabled = offered && !locked;
}

}  // namespace

StartupResult startUp(SetupMachine& machine, const StartupInput& input) {
  StartupResult result;
  StartupScreen& screen = result.screen;
  StartupValues& v = machine.values();
  // Clears the page flags and the checker state, so a repeated start does not keep the pages of a
  // previous one.
  v.Pages = {};
  v.CheckerDone = false;
  Text errors;

  const WindowsVersion& version = machine.root().config().version;
  v.PlatformKind = GetPlatformKind(version);
  v.WindowsName = GetWindowsName(version);
  screen.lblTitleA2 = "Quorra Setup Lynx(on " + v.WindowsName + ")";

  v.SourceFolder = machine.mapper().sourceFolder();
  FolderTable table =
      buildFolderTable(machine.root(), machine.mapper(), machine.registry(), v.SourceFolder);
  // Folder-table errors join the start-up's own, and any of them makes the start fatal below.
  errors += table.startupErrors;
  v.Folders = table.folders;
  v.ShfolderDll = table.shfolderDll;

  const Text argument = input.argument.value_or("");
  // Only an argument whose file name is UNSETUP.INI selects uninstall mode; no argument, or any
  // other file, starts an install.
  v.SetupMode = extractFileName(argument) == "UNSETUP.INI" ? "UNSETUP" : "SETUP";
  const bool install = v.SetupMode == "SETUP";

  v.WorkFolder = makeWorkFolder(machine);
  if (v.WorkFolder.empty()) {
    errors += sj("【致命的エラー → 作業フォルダ作成失敗】") + kCrLf;
  } else {
    copyExecutable(machine, input.executable);
  }
  // The working copy is named after the mode; the presentation values below are read through it.
  v.WorkIniFile = v.WorkFolder + (install ? "SETUP.INI" : "UNSETUP.INI");
  if (!v.WorkFolder.empty()) {
    if (install) {
      const Text script = v.SourceFolder + "SETUP.INI";
      if (machine.files().FileExists(script) && !tooLargeToRead(machine, script)) {
        machine.files().CopyFileOver(script, v.WorkIniFile);
      }
    } else if (!tooLargeToRead(machine, argument)) {
      machine.files().CopyFileOver(argument, v.WorkIniFile);
    }
  }
  // An absent, oversized or uncopied script all show up here as one read failure; with no work
  // folder, both fatal lines are listed.
  if (v.WorkFolder.empty() || !machine.files().FileExists(v.WorkIniFile)) {
    errors += sj("【致命的エラー → iniファイル読み込み失敗】") + kCrLf;
  }

  if (!errors.empty()) {
    result.startupErrors = errors;
    screen.lblMessage = errors + kCrLf + sj("処理は続行できません。");
    // The fields run caption, enabled, visible, checked, readOnly: the action button stays visible
    // but disabled, and only the end button works.
    screen.btnEvent = {sj("処理開始(&S)"), false, true, false, false};
    screen.btnEnd = {sj("終了(&E)"), true, true, false, false};
    screen.showGroups = true;
    result.outcome = StartupOutcome::FatalError;
    return result;
  }

  const PresentationValues p = readPresentation(machine.scriptReader());
  v.SetupString = p.SetupString;
  v.UnSetupString = p.UnSetupString;
  const Text& S = v.SetupString;
  const Text& U = v.UnSetupString;

  screen.credits = p.CopyRight1 + kCrLf + p.CopyRight2;
  if (p.CopyRight1.empty() && p.CopyRight2.empty()) {
    screen.credits = "Quorra Setup Lynx" + kCrLf + "Lobirex setup for Linux";
  }
  v.StepDelay = p.StepDelay;
  v.TitleSetup = p.TitleSetup;
  v.TitleUnSetup = p.TitleUnSetup;

  Text proposal;
  // Later sources override earlier ones, each only when it gives a non-empty value: DefaultFolder,
  // then the earlier install's folder by ProgramID, then the registry, then an INI file. If the
  // registry and the INI file both give a folder, the INI one wins.
  if (install) {
    proposal = p.DefaultFolder;
    if (!p.ProgramID.empty()) {
      v.ProgramID = p.ProgramID;
      const Text earlier =
          machine.ini().ReadIniString(p.ProgramID, "Folder", "", v.Folders.Win + "QORRA98.INI");
      if (!earlier.empty()) proposal = earlier;
    }
    if (!p.ReferRegistry.empty()) {
      const Text fromRegistry = readReferRegistry(machine, p.ReferRegistry);
      if (!fromRegistry.empty()) proposal = fromRegistry;
    }
    if (!p.ReferIniFile.empty()) {
      const ReferIniFileEntry e = parseReferIniFile(p.ReferIniFile, v.Folders);
      const Text fromIni = machine.ini().ReadIniString(e.Section, e.Key, "", e.File);
      if (!fromIni.empty()) proposal = fromIni;
    }
  } else {
    // An uninstall proposes the folder recorded in its log.
    proposal = p.SetupFolder;
  }
  // Macros are expanded and a backslash is ensured; this caption is the folder checkBeforeInstall
  // checks against.
  screen.txtFolder.caption = AddBackslash(ExpandFolderMacros(proposal, v.Folders), "B");
  screen.txtFolder.enabled = false;

  // The script can lock the choices only in install mode.
  const bool locked = install && p.ChoicesLocked;
  if (install) {
    // The boxes offered are those the run itself would select by: every [ShortCut] entry up
    // to the first empty Make<n>, its name "Default" when missing.
    ShortCutOffer offer;
    const IniReader read = machine.scriptReader();
    const std::vector<Text> makes = readNumberedList(read, "ShortCut", "Make");
    for (std::size_t i = 0; i < makes.size(); ++i) {
      // Name<i+1> pairs with Make<i+1>; an empty name is taken as "Default", just like a missing
      // one.
      const Text name = read("ShortCut", "Name" + std::to_string(i + 1), "Default");
      switch (shortCutBox(name.empty() ? Text("Default") : name)) {
        case ShortCutBox::Desktop:
          offer.Desktop = true;
          break;
        case ShortCutBox::StartMenu:
          offer.StartMenu = true;
          break;
        case ShortCutBox::StartUp:
          offer.StartUp = true;
          break;
        case ShortCutBox::SendTo:
          offer.SendTo = true;
          break;
        // An entry that is always made offers no box to tick.
        case ShortCutBox::Always:
          break;
      }
    }
    boxes(screen.chkSCutDesktop, offer.Desktop, locked);
    boxes(screen.chkSCutStartMenu, offer.StartMenu, locked);
    boxes(screen.chkSCutStartUp, offer.StartUp, locked);
    boxes(screen.chkSCutSendTo, offer.SendTo, locked);

    bool anyMessage = false;
    v.MessageText.clear();
    for (const Text& line : p.TopMessage) {
      v.MessageText += line + kCrLf;
      anyMessage = anyMessage || !line.empty();
    }
    // When every TopMessage line is empty, or there are none, a one-line default message replaces
    // the blank lines.
    if (!anyMessage) v.MessageText = S + sj("を行います。") + kCrLf;
  } else {
    v.MessageText = U + sj("を行います。") + kCrLf + kCrLf + sj("開始するには、「") + U +
                    sj("開始(S)」を選択してください。") + kCrLf;
  }
  screen.lblMessage = v.MessageText;

  if (install) {
    // The folder field, its browse button and both option boxes become editable only when the
    // choices are not locked.
    screen.txtFolder.enabled = !locked;
    screen.btnRefer.enabled = !locked;
    screen.chkOverWrite.enabled = !locked;
    screen.chkHiSpeed.enabled = !locked;
  }

  screen.wizardCaption = install ? v.TitleSetup : v.TitleUnSetup;
  screen.grpSetupFolder = S + sj("フォルダ");
  screen.grpOption = S + sj("オプション");
  // These install captions are replaced below in uninstall mode.
  screen.btnEnd.caption = S + sj("終了(&E)");

  if (!install) {
    screen.grpSetupFolder = U + sj("フォルダ");
    // Read-only but enabled, so the recorded folder can be seen but not edited.
    screen.txtFolder.readOnly = true;
    screen.txtFolder.enabled = true;
    screen.btnEvent = {U + sj("続行(&C)"), true, true, false, false};
    screen.btnEnd = {U + sj("終了(&E)"), true, true, false, false};
    screen.grpOption = U + sj("オプション");
    screen.chkOverWrite.visible = false;
    screen.chkHiSpeed.visible = false;
    screen.fraShortCut = sj("ファイルの追加削除");
    // With DeleteAll, the first box is checked and the other three are hidden and disabled.
    if (p.UnSetupOption.DeleteAll) {
      screen.chkSCutDesktop = {U + sj("フォルダ以下の全ファイル・フォルダ"), true, true, true,
                               false};
      screen.chkSCutStartMenu = {{}, false, false, false, false};
      screen.chkSCutStartUp = {{}, false, false, false, false};
      screen.chkSCutSendTo = {{}, false, false, false, false};
    } else {
      // The first two boxes carry fixed patterns, the last two the log's captions, each visible
      // only when its caption is non-empty; Ticked[0] to Ticked[3] give their ticks in box order.
      screen.chkSCutDesktop = {"*.INI", true, true, p.UnSetupOption.Ticked[0], false};
      screen.chkSCutStartMenu = {"*.GID", true, true, p.UnSetupOption.Ticked[1], false};
      screen.chkSCutStartUp = {p.UnSetupCheckBox3, !p.UnSetupCheckBox3.empty(), true,
                               p.UnSetupOption.Ticked[2], false};
      screen.chkSCutSendTo = {p.UnSetupCheckBox4, !p.UnSetupCheckBox4.empty(), true,
                              p.UnSetupOption.Ticked[3], false};
    }
    screen.lblUnSetupInfo = {
        sj("　") + U +
            sj("フォルダの中で、コピーされたファイル以外に追加削除するファイルをチェック(選択)"
               "してください。"),
        false, true, false, false};
    // Only the readme page is pending in uninstall mode; the other flags keep the cleared state
    // set at the start.
    v.Pages.ReadmePending = true;
    screen.clickAction = true;
    result.outcome = StartupOutcome::UninstallPages;
    return result;
  }

  // All four pages are pending for an install, in the field order title, option, licence, readme.
  v.Pages = {true, true, true, true};
  screen.clickAction = true;
  result.outcome = StartupOutcome::InstallPages;
  return result;
}

bool checkBeforeInstall(SetupMachine& machine, std::string_view proposedFolder) {
  const StartupValues& v = machine.values();
  const Text& S = v.SetupString;
  const Text& U = v.UnSetupString;
  const IniReader read = machine.scriptReader();
  auto& messages = machine.messages();
  // Every box uses OK with a warning icon, including those titled as errors.
  constexpr int kFlags = kMbOk | kMbIconWarning;

  const Text rejectOS = read("Extend", "RejectOS", "");
  // The refused-OS test runs before both previous-install checks, so a refused system never
  // reaches them.
  if (PosText(v.WindowsName, rejectOS) > 0) {
    MessageBoxText(messages,
                   sj("このオペレーティングシステムへの") + S +
                       sj("は、プログラム配布者により認められていません。") + kCrLf +
                       sj("詳細については、プログラム配布者へご確認ください。") + kCrLf + S +
                       sj("を続行することはできません。"),
                   sj("警告"), kFlags);
    return false;
  }

  Text title;
  // The strict UnInstallCheckEx refuses the install on either kind of hit.
  switch (evaluateCheck(machine, read("Caution", "UnInstallCheckEx", "NoData"), proposedFolder,
                        title)) {
    case CheckHit::File:
      MessageBoxText(messages,
                     sj("インストーラはチェック対象プログラムを検出しました。") + kCrLf + S +
                         sj("を続行するためには、前バージョンの") + U +
                         sj("を行う必要があります。"),
                     sj("エラー"), kFlags);
      return false;
    case CheckHit::Identifier:
      MessageBoxText(messages,
                     sj("インストーラはチェック対象プログラム識別子を検出しました。") + kCrLf +
                         sj("【") + title + sj("】") + kCrLf + S +
                         sj("を続行するためには、上記プログラムの") + U +
                         sj("を行う必要があります。"),
                     sj("エラー"), kFlags);
      return false;
    case CheckHit::None:
      break;
  }

  const Text advice = S + sj("はこのまま続行できますが、予期せぬ結果を招く可能性があります。") +
                      kCrLf + sj("できる限り中断して、前バージョンの") + U +
                      sj("を行うことをお勧めします。");
  // The plain UnInstallCheck only warns; after OK the install goes on and true is returned.
  switch (
      evaluateCheck(machine, read("Caution", "UnInstallCheck", "NoData"), proposedFolder, title)) {
    case CheckHit::File:
      MessageBoxText(messages,
                     sj("インストーラはチェック対象プログラムを検出しました。") + kCrLf +
                         sj("パッケージ配布者は、前バージョンのプログラムの") + U +
                         sj("を推奨しています。") + kCrLf + advice,
                     sj("警告"), kFlags);
      break;
    case CheckHit::Identifier:
      MessageBoxText(messages,
                     sj("インストーラはチェック対象プログラム識別子を検出しました。") + kCrLf +
                         sj("【") + title + sj("】") + kCrLf +
                         sj("パッケージ配布者は、上記プログラムの") + U + sj("を推奨しています。") +
                         kCrLf + advice,
                     sj("警告"), kFlags);
      break;
    case CheckHit::None:
      break;
  }
  return true;
}

StartupResult runStartup(SetupMachine& machine, const StartupInput& input) {
  StartupResult result = startUp(machine, input);
  // Only an install that reached its pages is checked; fatal and uninstall results are returned
  // unchanged.
  if (result.outcome != StartupOutcome::InstallPages) return result;
  // The checks run against the folder the start-up proposed, with its trailing backslash.
  if (!checkBeforeInstall(machine, result.screen.txtFolder.caption)) {
    result.outcome = StartupOutcome::Refused;
    result.screen.btnEvent.enabled = false;
    result.screen.focusEnd = true;
  }
  return result;
}

void removeWorkFolders(SetupMachine& machine) {
  // All 99 candidate names are tried, so work folders left by other starts are removed too, each
  // through RemoveFolder with the pattern "*.*".
  for (int n = 1; n <= 99; ++n) {
    const Text folder = machine.folders().Tmp + "QRTMP" + std::to_string(n) + "\\";
    if (machine.files().FolderExists(folder)) machine.files().RemoveFolder(folder, "*.*");
  }
}

}  // namespace lobirex::setup
