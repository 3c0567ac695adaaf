// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/runs/uninstall_run.h"

#include <filesystem>
#include <optional>
#include <string>

#include "platform/text/cp932.h"
#include "setup/machine/machine_registry.h"
#include "setup/machine/message_box.h"
#include "setup/machine/relate_restore.h"
#include "setup/machine/system_folders.h"
#include "setup/runs/uninstall_guards.h"
#include "setup/script/map_string.h"
#include "setup/script/win_error.h"

namespace lobirex::setup {
namespace {

// Windows line breaks, used in every status, failure and message text built below.
constexpr const char* kCrLf = "\r\n";

// Each text is written here as UTF-8 and converted to CP932, the form every status, message and
// log text of the run takes.
Text sjis(std::string_view utf8) {
  return text::cp932FromUtf8(utf8);
}

// The number of "/S" marks in a flags field, ignoring case.
int sharedMarks(std::string_view flags) {
  int marks = 0;
  // PosText gives a 1-based position, or 0 when the mark is absent, and each search resumes past
  // the last hit; for "/S/L/s" the hits are at 1 and 5, so the count is 2.
  for (int at = PosText("/S", flags); at > 0; at = PosText("/S", flags, at + 2)) ++marks;
  return marks;
}

// One uninstall, driven once through run(): every step shares m_state, where a step's result is
// appended to StatusLog when the next step starts and failures gather in FailureLog for finish().
class UninstallRun {
 public:
  UninstallRun(SetupMachine& machine, SetupRunUi& ui, const RunChoices& choices,
               std::string_view logPath)
      : m_machine(machine),
        m_ui(ui),
        m_choices(choices),
        m_logPath(logPath),
        m_u(machine.values().UnSetupString) {}

  RunState run();

 private:
  Text read(std::string_view section, std::string_view key) {
    return m_machine.ReadIniString(section, key, "");
  }
  void show() {
    m_ui.setProgressText(m_state.StatusLog);
    m_ui.processMessages();
  }
  // The registry is saved first, so the previous step's key changes reach the hives before this
  // step begins; the previous result and this step's label are then appended, and the result is
  // reset to done until fail() lowers it.
  void stepStart(const Text& word) {
    saveRegistry();
    m_state.StatusLog += m_state.StepResult + kCrLf + word + m_u + sjis("処理．．．");
    m_state.StepResult = sjis("完了");
    show();
  }
  // The registry's changes reach the hives once per step, not per key or count.
  void saveRegistry() {
    try {
      m_machine.registry().save();
    } catch (const registry::RegistryError&) {
      // The uninstall reports no registry failure; the hive stays marked and is tried again
      // at the next step and when the run ends.
    }
  }
  // Before a program starts and when the run ends: the hives and the INI files on the disk.
  void commit() {
    m_machine.ini().flush();
    saveRegistry();
  }
  // Each failure adds its text block, marks the current step as partly failed and counts toward
  // the question finish() asks.
  void fail(const Text& block) {
    m_state.FailureLog += block;
    m_state.StepResult = sjis("一部失敗");
    ++m_state.FailureCount;
  }
  void refuse(std::string_view tag, std::string_view item) { fail(refusalBlock(tag, item)); }
  // Yes/No with the question icon: true for any answer but No.
  bool confirmDelete(const Text& text) {
    return MessageBoxText(m_ui.messages(), text, sjis("ファイル削除の確認"),
                          kMbIconQuestion | kMbYesNo) != 7;
  }

  void beforeUninstall();
  void files();
  int fileEntry(Text& flags, const Text& path);
  int sharedFile(Text& flags, const Text& path);
  void shortcuts();
  void folders();
  void registryKeys();
  void associations();
  void uninstallEntry();
  void installFolder();
  void finish();

  SetupMachine& m_machine;
  SetupRunUi& m_ui;
  const RunChoices& m_choices;
  Text m_logPath;
  const Text m_u;  // UnSetupString
  RunState m_state;
  Text m_installFolder;
  std::optional<UninstallGuard> m_guard;
  bool m_deleteAllMode = false;
  Text m_extraPatterns;
  std::optional<CustomAnswer> m_standing;  // "Delete" or "Save" from the question window
};

// Returns with RunEnd::Stopped when no folder binds; otherwise it returns after finish() has ended
// the wizard and the last commit() has run.
RunState UninstallRun::run() {
  m_state.StatusLog = m_u + sjis("を行っています。") + kCrLf + kCrLf + sjis("【処理状況】") + kCrLf;
  const RemovalBoxes boxes = readRemovalBoxes(m_machine);
  // Delete-all mode needs both the DeleteAll form and SCutDesktop; in that form extraPatternsOf
  // returns no patterns, and the install folder step uses "*.*|" instead.
  m_deleteAllMode = boxes.DeleteAllForm && m_choices.SCutDesktop;
  m_extraPatterns = extraPatternsOf(boxes, m_choices);
  m_ui.setWizardVisible(false);
  m_ui.setProgressVisible(true);
  m_ui.hideEndButton();
  show();

  // The folder must be the one the log lies in, and one an uninstall may empty.
  FolderValues& folders = m_machine.folders();
  // An empty choices.Folder fails without a lookup; otherwise boundInstallFolder checks it against
  // logPath.
  const std::optional<Text> bound =
      m_choices.Folder.empty()
          ? std::nullopt
          : boundInstallFolder(m_machine.mapper(), folders, m_logPath, m_choices.Folder);
  if (!bound) {
    MessageBoxText(m_ui.messages(),
                   m_u + sjis("フォルダが不明です。") + kCrLf + m_u + sjis("は続行できません。"),
                   sjis("致命的エラー"), kMbIconStop | kMbOk);
    m_state.End = RunEnd::Stopped;
    m_ui.endWizard(false);
    return m_state;
  }
  m_installFolder = *bound;
  // App leaves its literal "(App)" for the bound folder, and the guard is built from these same
  // values.
  folders.App = m_installFolder;
  m_guard.emplace(m_machine.mapper(), folders, m_installFolder);
  // A control or library is unregistered before it goes (the hook outlives this run, so it
  // holds the machine, not the run).
  m_machine.files().setBeforeDelete([&machine = m_machine](const Text& path) {
    if (IsOcxOrDll(path)) machine.registrar().RegisterServer(path, false);
  });

  const registry::HeldSaves held(m_machine.registry());
  const Text programId = read("ProgramID", "ID");
  // Only when the log holds a program ID: that section of QORRA98.INI under folders.Win is written
  // with no key and no value, before any step runs.
  if (!programId.empty()) {
    m_machine.ini().WriteIniString(programId, std::nullopt, std::nullopt,
                                   RemoveBackslash(folders.Win, "B") + "\\QORRA98.INI");
  }
  // The order is fixed: the install folder comes last, so files, shortcuts and folders inside it
  // are already gone, and the final commit() writes out what finish() left.
  beforeUninstall();
  files();
  shortcuts();
  // this-> is needed because the local FolderValues reference named folders hides the member
  // function.
  this->folders();
  registryKeys();
  associations();
  uninstallEntry();
  installFolder();
  finish();
  commit();
  return m_state;
}

void UninstallRun::beforeUninstall() {
  // Not a stepStart, since no step precedes it; the result stays "none" when the log names no
  // program.
  m_state.StatusLog += m_u + sjis("処理前のプログラム実行．．．");
  m_state.StepResult = sjis("なし");
  show();
  const Text value = read("BeforeUnInstall", "File");
  if (value.empty()) return;
  const Text command = AddBackslash(m_installFolder, "B") + RemoveBackslash(value, "T");
  Text program = command;
  Text parameters;
  if (PosText(",", command) > 0) {
    program = GetField(command, ",", 1);
    parameters = GetField(command, ",", 2);
  }
  if (!m_guard->programAllowed(program)) {
    // fail() sets the step to partly failed, but a refusal fails this whole step, so the result is
    // set again.
    fail(refusalBlock("<BeforeUnInstall>", program));
    m_state.StepResult = sjis("失敗");
    return;
  }
  // Written out first, so the program sees the INI files and hives as they now are.
  commit();
  // Only -1 from ExecuteAndWait counts as run; any other value marks the step failed without a
  // failure block, so nothing reaches FailureLog.
  const bool ran = m_machine.programs().ExecuteAndWait(program, parameters) == -1;
  m_state.StepResult = sjis(ran ? "完了" : "失敗");
}

void UninstallRun::files() {
  stepStart(sjis("ファイルの"));
  // The installer keeps nothing open in the install folder while it goes.
  m_machine.mapper().setCurrentFolder(m_machine.folders().Tmp);
  for (const char* section : {"DeleteFile", "AddDeleteFile"}) {
    // DeleteFile entries go through fileAllowed and are reported when they fail; AddDeleteFile
    // entries go through addFileAllowed and fail silently, though a refusal is still reported.
    const bool recorded = std::string_view(section) == "DeleteFile";
    // Keys File1, File2, ... are read until the first empty one, so a gap ends the list.
    for (int n = 1;; ++n) {
      const Text entry = read(section, "File" + std::to_string(n));
      if (entry.empty()) break;
      // An entry is "path,flags"; flags is passed by reference so fileEntry can add "/L" for a
      // file kept on purpose.
      Text flags = GetField(entry, ",", 2);
      const Text path = GetField(entry, ",", 1);
      const bool allowed = recorded ? m_guard->fileAllowed(path) : m_guard->addFileAllowed(path);
      if (!allowed) {
        refuse("<File>", path);
        continue;
      }
      // Where the entry is now, found while it is there (cheap), so that after a deletion
      // reported as done its host entry can be looked at directly: looking the name up
      // again would search the whole folder for another spelling, for every file.
      const MappedPath before = m_machine.mapper().map(path);
      int code = fileEntry(flags, path);
      Text note;
      // A file kept on purpose skips the check; otherwise a reported success is checked against
      // the host path mapped before deletion, and a failure asks the file layer again.
      // symlink_status counts a dangling link as present, and an error as absent.
      if (PosText("/L", flags) == 0) {
        std::error_code ec;
        const bool stays =
            code == 0
                ? before.error == 0 && before.exists &&
                      std::filesystem::exists(std::filesystem::symlink_status(before.host, ec))
                : m_machine.files().FileExists(path);
        // A file still there after a reported success counts as access denied.
        if (stays && code == 0) code = kErrorAccessDenied;
        // With /F, a file that stays is scheduled for deletion at restart; the restart word in the
        // note is what finish() searches for.
        if (stays && PosText("/F", flags) > 0) {
          m_machine.files().DeleteAtReboot(path);
          note = sjis("(追加情報)このファイルはWindowsの再起動後に削除が試行されます。") + kCrLf;
        }
      }
      // Only recorded entries are reported, scheduled ones included, with the note after the error
      // text.
      if (recorded && code != 0) {
        fail("<File> " + path + kCrLf + GetErrorText(code) + note + kCrLf);
      }
    }
  }
}

int UninstallRun::fileEntry(Text& flags, const Text& path) {
  WinFiles& files = m_machine.files();
  // A file with a shared count goes to sharedFile whatever its flags, /C included.
  if (GetSharedDllCount(m_machine.registry(), path) != 0) return sharedFile(flags, path);
  // /C asks first; a No adds "/L", so files() treats the file as kept and reports nothing.
  if (PosText("/C", flags) > 0) {
    const Text question = path + kCrLf + kCrLf + sjis("このファイルを削除してもよろしいですか？") +
                          kCrLf + kCrLf + sjis("<<　注意　>>") + kCrLf +
                          sjis("DLL/OCXなどは他のプログラムでも使用される可能性があります。") +
                          kCrLf +
                          sjis("確実に使用されないことがわかっている場合のみ削除してください。");
    if (!confirmDelete(question)) {
      flags += "/L";
      return 0;
    }
    return files.DeleteFiles(path);
  }
  // A file the log marks /L stays.
  if (PosText("/L", flags) > 0) return 0;
  if (IsOcxOrDll(path)) {
    const FolderValues& f = m_machine.folders();
    const Text upper = MapString(path, kMapUpperCase);
    const bool system = (!f.Win.empty() && MBPos(MapString(f.Win, kMapUpperCase), upper) > 0) ||
                        (!f.Sys.empty() && MBPos(MapString(f.Sys, kMapUpperCase), upper) > 0);
    if (system) {
      const Text question = path + kCrLf + kCrLf +
                            sjis("このDLL/OCXファイルは、共有登録されていませんが、") + kCrLf +
                            sjis("今後、他のプログラムで使われる可能性があります。") + kCrLf +
                            sjis("このファイルを削除してもよろしいですか？");
      if (!confirmDelete(question)) {
        flags += "/L";
        return 0;
      }
    }
  }
  return files.DeleteFiles(path);
}

int UninstallRun::sharedFile(Text& flags, const Text& path) {
  // Without a mark the file belongs only to other installs' counts.
  const int marks = sharedMarks(flags);
  if (marks == 0) {
    flags += "/L";  // counted by others: never ours to delete
    return 0;
  }
  // One user less per mark: a reinstall marks the file once more for the count it added.
  int count = GetSharedDllCount(m_machine.registry(), path);
  try {
    for (int i = 0; i < marks && count > 0; ++i) {
      count = UpdateSharedDllCount(m_machine.registry(), m_machine.files(), path, false);
    }
  } catch (const registry::RegistryError&) {
    count = GetSharedDllCount(m_machine.registry(), path);
  }
  if (count > 0) {
    flags += "/L";  // still in use: staying is no failure
    return 0;
  }
  // A Delete or Save answer stands for every later shared file in this run, while Yes and No apply
  // to this file only; Yes and Delete delete.
  CustomAnswer answer = CustomAnswer::Yes;
  if (m_standing) {
    answer = *m_standing;
  } else {
    answer = m_ui.askCustomQuestion(
        path + kCrLf + kCrLf +
        sjis("この共有ファイルは、現在、他のどのプログラムからも使われていません。") + kCrLf +
        sjis("しかし、今後、他のプログラムで使われる可能性があります。") + kCrLf +
        sjis("このファイルを削除してもよろしいですか？"));
    if (answer == CustomAnswer::Delete || answer == CustomAnswer::Save) m_standing = answer;
  }
  if (answer == CustomAnswer::Save || answer == CustomAnswer::No) {
    flags += "/L";
    return 0;
  }
  return m_machine.files().DeleteFiles(path);
}

void UninstallRun::shortcuts() {
  stepStart(sjis("ショートカットの"));
  const FolderValues& f = m_machine.folders();
  for (int n = 1;; ++n) {
    const Text link = read("DeleteShortCut", "File" + std::to_string(n));
    if (link.empty()) break;
    if (!m_guard->shortcutAllowed(link)) {
      refuse("<ShortCut>", link);
      continue;
    }
    const int code = m_machine.files().DeleteFiles(link);
    if (code != 0) fail("<ShortCut> " + link + kCrLf + GetErrorText(code) + kCrLf);
    // The link's folder, with a trailing backslash, is compared as text with Sta, Dsk, Sup, Sen
    // and the C_ values, and none of those is removed.
    const Text folder = AddBackslash(extractFilePath(link), "B");
    bool kept = false;
    for (const Text* group : {&f.Sta, &f.Dsk, &f.Sup, &f.Sen, &f.C_Sta, &f.C_Dsk, &f.C_Sup}) {
      if (folder == *group) kept = true;
    }
    // Only an empty group of the package goes; the result does not matter.
    if (!kept && m_guard->folderAllowed(folder)) m_machine.files().RemoveFolder(folder, "");
  }
}

void UninstallRun::folders() {
  stepStart(sjis("フォルダの"));
  std::vector<Text> list;
  for (int n = 1;; ++n) {
    Text folder = read("DeleteFolder", "Folder" + std::to_string(n));
    if (folder.empty()) break;
    list.push_back(std::move(folder));
  }
  // Folders are removed last-listed first, so one recorded after its parent goes before the
  // parent.
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    const Text& folder = *it;
    if (!m_guard->folderAllowed(folder)) {
      refuse("<Folder>", folder);
      continue;
    }
    // Inside the install folder, the extra patterns let matching leftover files go with the
    // folder.
    const bool inside = m_guard->insideInstallFolder(folder);
    int code = m_machine.files().RemoveFolder(folder, inside ? m_extraPatterns : Text());
    if (inside && m_deleteAllMode) code = 0;  // the install folder step empties it
    if (code != 0) fail("<Folder> " + folder + kCrLf + GetErrorText(code) + kCrLf);
  }
}

void UninstallRun::registryKeys() {
  stepStart(sjis("レジストリの"));
  for (int n = 1;; ++n) {
    const Text entry = read("DeleteRegistry", "Key" + std::to_string(n));
    if (entry.empty()) break;
    const RegistryEntryName name = splitDeleteRegistryEntry(entry);
    if (!deleteRegistryAllowed(name.rootName, name.key)) {
      refuse("<Registry>", entry);
      continue;
    }
    DeleteRegistryKey(m_machine.registry(), name.rootName, name.key);
  }
}

void UninstallRun::associations() {
  stepStart(sjis("関連付けの"));
  for (int n = 1;; ++n) {
    const Text entry = read("RestoreRelate", "Key" + std::to_string(n));
    if (entry.empty()) break;
    // An entry is "ext,previous": ".abc,abcfile" restores abcfile for .abc, and without a comma
    // the previous value is empty.
    const std::size_t comma = entry.find(',');
    const Text ext = entry.substr(0, comma);
    const Text previous = comma == Text::npos ? Text() : entry.substr(comma + 1);
    if (!relateExtensionAllowed(ext)) {
      refuse("<RestoreRelate>", entry);
      continue;
    }
    RestoreRelate(m_machine.registry(), ext, previous);
  }
}

void UninstallRun::uninstallEntry() {
  // Not a stepStart: the keys and associations changed so far are saved when the next step starts.
  m_state.StatusLog +=
      m_state.StepResult + kCrLf + sjis("「プログラム(アプリケーション)の追加と削除」の処理．．．");
  m_state.StepResult = sjis("完了");
  show();
  const Text key = read("UnSetupRegistryKey", "Key");
  if (key.empty()) return;
  if (!uninstallKeyAllowed(key)) {
    refuse("<UnSetupRegistryKey>", key);
    return;
  }
  DeleteRegistryKey(m_machine.registry(), "(Local)", key);
}

void UninstallRun::installFolder() {
  stepStart(m_machine.values().SetupString + sjis("フォルダの"));
  const FolderValues& f = m_machine.folders();
  const Text upper = MapString(m_installFolder, kMapUpperCase);
  // A three-character folder such as "C:\" is never removed, and neither is one equal to any
  // listed folder value, ignoring case; a protected folder reports no failure.
  bool isProtected = m_installFolder.size() == 3 || isProtectedFolder(f, m_installFolder);
  for (const Text* value : {&f.Win, &f.Sys, &f.Tmp, &f.Smn, &f.Sta, &f.Dsk, &f.Sup, &f.Sen, &f.Myd,
                            &f.C_Smn, &f.C_Sta, &f.C_Dsk, &f.C_Sup, &f.C_Myd}) {
    if (MapString(*value, kMapUpperCase) == upper) isProtected = true;
  }
  int code = 0;
  if (!isProtected) {
    // Delete-all mode passes "*.*|" so every file below may go; otherwise only the ticked patterns
    // do.
    code = m_machine.files().RemoveFolder(m_installFolder,
                                          m_deleteAllMode ? Text("*.*|") : m_extraPatterns);
    // A folder already gone (an entry of the folders step) has been removed.
    if ((code == kErrorFileNotFound || code == kErrorPathNotFound) &&
        !m_machine.mapper().map(m_installFolder).exists) {
      code = 0;
    }
  }
  if (code != 0) {
    Text block = "<SetupFolder> " + m_installFolder + kCrLf;
    // A folder left non-empty or locked gets a hint to delete it by hand; any other code gets its
    // error text.
    if (code == kErrorDirNotEmpty || code == kErrorAccessDenied) {
      block +=
          sjis(m_deleteAllMode ? "全ファイル・フォルダの削除を試みましたが、エラーが発生したため、"
                               : "ファイル・フォルダが残っているため、") +
          m_machine.values().SetupString +
          sjis("フォルダを削除できませんでした。エクスプローラなどから、直接削除してください。") +
          kCrLf + kCrLf;
    } else {
      block += GetErrorText(code) + kCrLf;
    }
    fail(block);
  }
  // No step follows, so this one writes its own result.
  m_state.StatusLog += m_state.StepResult + kCrLf;
  show();
}

void UninstallRun::finish() {
  // With any failure, the user may open FailureLog on the details page before the closing text.
  if (m_state.FailureCount > 0) {
    m_state.StatusLog +=
        sjis("《情報》") + m_u + sjis("の過程で、一部の処理が失敗しました。") + kCrLf;
    show();
    const int answer = MessageBoxText(
        m_ui.messages(),
        m_u + sjis("の過程で、一部の処理が失敗しました。") + kCrLf + sjis("詳細を表示しますか？"),
        sjis("情報"), kMbIconWarning | kMbYesNo);
    if (answer == 6) {
      m_ui.waitOnDetailsPage({sjis("削除処理失敗　詳細表示"), m_state.FailureLog});
      // After the details page the progress window comes back, following a short pause.
      m_ui.setWizardVisible(false);
      m_ui.processMessages();
      m_ui.pause(500);
      m_ui.setProgressVisible(true);
    }
  }
  m_state.StatusLog += Text(kCrLf) + sjis("【処理完了】") + kCrLf +
                       sjis("　「次へ(N)」をクリックして、") + m_u + sjis("を完了してください。") +
                       kCrLf;
  show();
  m_ui.messages().beep();
  // The closing page waits until the user presses Next.
  m_ui.waitForNext();

  // A restart is offered only when FailureLog holds the restart word, as the DeleteAtReboot note
  // from files() does.
  m_state.RebootFlag = PosText(sjis("再起動"), m_state.FailureLog) > 0;
  FinalPage page;
  page.buttonCaption = m_u + sjis("完了(&E)");
  if (m_state.RebootFlag) {
    page.message =
        sjis("　") + m_u + sjis("を完了するには、Windowsを再起動する必要があります。") + kCrLf +
        kCrLf +
        sjis(
            "　Windowsの再起動を選択した場合、現在稼動している他のプログラムは強制的に終了され、") +
        sjis("かつ、終了後プログラムは実行されませんので、十分にご注意ください。");
    page.option1 = sjis("はい、Windowsを再起動します。(&Y)");
    page.option2 = sjis("いいえ、Windowsは再起動せずに、アンインストーラーを終了します。(&N)");
  } else {
    page.message = m_u + sjis("を完了しました。");
    page.option1 = sjis("アンインストーラを終了します。(&Y)");
  }
  const int option = m_ui.waitOnFinalPage(page);
  m_ui.setWizardVisible(false);
  m_ui.setProgressVisible(false);
  m_ui.processMessages();
  // Option 2 declines the restart; without a restart the page offers a single option.
  if (m_state.RebootFlag && option == 2) m_state.RebootFlag = false;
  if (m_state.RebootFlag) {
    // The INI files and hives are written before the restart is requested.
    commit();
    m_machine.reboot().RebootWindows(2);
  }
  m_state.End = RunEnd::Finished;
  m_ui.endWizard(true);
}

}  // namespace

RemovalBoxes readRemovalBoxes(SetupMachine& machine) {
  RemovalBoxes boxes;
  // Only the exact value "DeleteAll" selects the form; the fallback never matches.
  boxes.DeleteAllForm =
      machine.ReadIniString("UnSetupOption", "CheckBox", "0,0,0,0") == "DeleteAll";
  boxes.Caption3 = machine.ReadIniString("UnSetupOption", "CheckBox3", "");
  boxes.Caption4 = machine.ReadIniString("UnSetupOption", "CheckBox4", "");
  return boxes;
}

// Example: SCutDesktop and SCutStartMenu ticked give "*.INI|*.GID|"; the DeleteAll form gives
// nothing.
Text extraPatternsOf(const RemovalBoxes& boxes, const RunChoices& choices) {
  if (boxes.DeleteAllForm) return {};
  Text patterns;
  if (choices.SCutDesktop) patterns += "*.INI|";
  if (choices.SCutStartMenu) patterns += "*.GID|";
  if (choices.SCutStartUp && isOneNamePattern(boxes.Caption3)) patterns += boxes.Caption3 + "|";
  if (choices.SCutSendTo && isOneNamePattern(boxes.Caption4)) patterns += boxes.Caption4 + "|";
  return patterns;
}

RunState RunUnSetup(SetupMachine& machine, SetupRunUi& ui, const RunChoices& choices,
                    std::string_view logPath) {
  // The run object lives only for this call.
  return UninstallRun(machine, ui, choices, logPath).run();
}

}  // namespace lobirex::setup
