// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/runs/install_run.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "platform/fs/file_descriptor.h"
#include "platform/fs/files.h"
#include "platform/registry/registry.h"
#include "platform/text/cp932.h"
#include "setup/machine/machine_registry.h"
#include "setup/machine/message_box.h"
#include "setup/machine/shell_link.h"
#include "setup/machine/system_folders.h"
#include "setup/script/install_sections.h"
#include "setup/script/map_string.h"
#include "setup/script/presentation.h"
#include "setup/script/unsetup_entry.h"
#include "setup/script/win_error.h"

namespace lobirex::setup {
namespace {

namespace stdfs = std::filesystem;
using registry::RegistryError;

Text sj(std::string_view utf8) {
  return text::cp932FromUtf8(utf8);
}

const Text kCrLf = "\r\n";
constexpr const char* kUninstallKey = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\";

registry::RootKey rootKeyOf(RegistryRoot root) {
  switch (root) {
    case RegistryRoot::CurrentUser:
      return registry::RootKey::CurrentUser;
    case RegistryRoot::ClassesRoot:
      return registry::RootKey::ClassesRoot;
    case RegistryRoot::LocalMachine:
      return registry::RootKey::LocalMachine;
    case RegistryRoot::Users:
      return registry::RootKey::Users;
  }
  return registry::RootKey::CurrentUser;
}

bool sameIgnoringCase(std::string_view a, std::string_view b) {
  return MapString(a, kMapUpperCase) == MapString(b, kMapUpperCase);
}

// The run ends here: the user aborted (the windows have ended the wizard already), or the
// run stopped at a question (the run ends the wizard).
struct RunAborted {};
struct RunStopped {};
// A registry or link failure that nothing in the step handles: the run writes its records
// for what it has done, tells the user, and ends.
struct PlatformFailure {
  Text what;  // "<Registry> " + key
  int code = kErrorAccessDenied;
};

// The lists the uninstall log records, each new entries first, then the previous log's.
struct RecordLists {
  std::vector<Text> folders, files, shortcuts, registryKeys, extraFiles;
  std::vector<Text> previousFolders, previousFiles, previousShortcuts, previousRegistryKeys,
      previousExtraFiles;
  std::array<Text, 20> restoreRelate;
};

class InstallRun {
 public:
  InstallRun(SetupMachine& machine, SetupRunUi& ui, const RunChoices& choices)
      : m_machine(machine),
        m_ui(ui),
        m_choices(choices),
        m_values(machine.values()),
        m_folders(machine.folders()),
        m_files(machine.files()),
        S(m_values.SetupString),
        U(m_values.UnSetupString) {}

  RunState run();

 private:
  // What the progress window shows.
  void show() {
    m_ui.setProgressText(m_state.StatusLog);
    m_ui.processMessages();
  }
  void showUnder(const Text& lines) {
    m_ui.setProgressText(m_state.StatusLog + kCrLf + lines);
    m_ui.processMessages();
  }
  // The step's registry changes reach the hives once, when the step ends. While the abort
  // button is on, an abort confirmed during the show ends the run here, before the next step
  // starts.
  void closeStep() {
    m_state.StatusLog += m_state.StepResult + kCrLf;
    m_state.StepResult = sj("完了");
    show();
    saveRegistry();
    if (m_abortOn) abortCheck();
  }
  // A hive that cannot be written ends the run as a value that cannot be written does, named
  // by the last key the run wrote.
  void saveRegistry() {
    try {
      m_machine.registry().save();
    } catch (const RegistryError&) {
      throw PlatformFailure{m_registryWritten};
    }
  }
  // Before a program starts and when the run ends: the hives and the INI files on the disk.
  void commit() {
    try {
      m_machine.commit();
    } catch (const RegistryError&) {
      // A run that ended on a registry error has told the user already.
      if (m_state.End == RunEnd::PlatformError) return;
      box(m_registryWritten + kCrLf + GetErrorText(kErrorAccessDenied), sj("エラー"),
          kMbOk | kMbIconStop);
      if (m_state.End == RunEnd::Finished) m_state.End = RunEnd::PlatformError;
    }
  }
  // A step whose line ends in "なし" unless one of its entries is carried out.
  void openStepNone(const Text& line) {
    m_state.StatusLog += line;
    m_state.StepResult = sj("なし");
    show();
  }
  void abortCheck() {
    if (m_ui.abortRequested()) throw RunAborted{};
  }
  void setAbortOn(bool on) {
    m_ui.setAbortButton(sj("中断(&A)"), on);
    m_abortOn = on;
  }
  int box(const Text& text, const Text& caption, int flags) {
    return MessageBoxText(m_machine.messages(), text, caption, flags);
  }
  [[noreturn]] void stop() {
    box(S + sj("を続行できませんでした。"), S + sj("中止"), kMbOk | kMbIconStop);
    throw RunStopped{};
  }
  IniReader script() { return m_machine.scriptReader(); }

  void information();
  void survey();
  void diskSpace();
  void installFolder();
  void loadPreviousLog();
  void makeFolders();
  void copyFiles();
  void copyOne(const CopyFileEntry& entry, int n);
  void shortcuts();
  void registryValues();
  void iniEntries();
  void associations();
  void records();
  void finish();

  bool raiseSharedCount(const Text& path, bool existedBefore);
  std::optional<std::int64_t> sizeOf(const Text& path) const;
  std::optional<stdfs::file_time_type> timeOf(const Text& path) const;
  int makeOneFolder(const Text& folder) const;
  Text buildLog(std::optional<PlatformFailure>& failure);
  void writeUninstallEntry(const UninstallEntryNames& names);
  bool saveLog(const Text& log);

  SetupMachine& m_machine;
  SetupRunUi& m_ui;
  const RunChoices& m_choices;
  StartupValues& m_values;
  FolderValues& m_folders;
  WinFiles& m_files;
  const Text& S;
  const Text& U;

  RunState m_state;
  Text m_registryWritten = "<Registry>";  // the failure text of the last key written
  int m_stepDelay = 0;
  bool m_abortOn = false;
  bool m_setupOnly = false;
  Text m_installFolder;
  Text m_logPath;
  std::vector<RelatePair> m_relate;
  int m_itemCount = 0;
  std::int64_t m_byteTotal = 0;
  bool m_sizeMode = true;
  std::int64_t m_bytesDone = 0;
  int m_handled = 0;
  int m_disk = 1;
  RecordLists m_lists;
};

RunState InstallRun::run() {
  m_state.StepResult = sj("完了");
  m_stepDelay = m_choices.HiSpeed ? 10 : m_values.StepDelay;
  m_setupOnly = isSetupOnly(m_values.TitleUnSetup);
  bool recordsWritten = false;
  bool listsRead = false;
  // The registry is written once per step, not per key or value (see closeStep).
  const registry::HeldSaves held(m_machine.registry());
  try {
    m_ui.setWizardVisible(false);
    m_ui.processMessages();
    m_ui.pause(500);
    m_ui.setProgressVisible(true);
    m_ui.hideEndButton();

    m_state.StatusLog = S + sj("を開始します．．．") + kCrLf + kCrLf;
    show();
    m_ui.pause(1000);
    m_state.StatusLog.clear();

    information();
    survey();
    if (m_sizeMode) diskSpace();
    installFolder();
    loadPreviousLog();
    setAbortOn(true);
    makeFolders();
    copyFiles();
    shortcuts();
    registryValues();
    iniEntries();
    m_lists.registryKeys = readDeleteRegistryKeys(script());
    m_lists.extraFiles = readAddDeleteFiles(script(), m_folders);
    listsRead = true;
    associations();
    recordsWritten = true;
    records();
    finish();
  } catch (const RunAborted&) {
    m_state.End = RunEnd::Aborted;
  } catch (const RunStopped&) {
    m_state.End = RunEnd::Stopped;
    m_ui.endWizard(false);
  } catch (const PlatformFailure& failure) {
    // What was made so far stays removable: the records come first, then the error. The
    // log lists itself and the script's own removal lists even when the run ended before
    // it reached them.
    bool aborted = false;
    if (!recordsWritten) {
      if (std::find(m_lists.files.begin(), m_lists.files.end(), m_logPath) == m_lists.files.end()) {
        m_lists.files.push_back(m_logPath);
      }
      if (!listsRead) {
        m_lists.registryKeys = readDeleteRegistryKeys(script());
        m_lists.extraFiles = readAddDeleteFiles(script(), m_folders);
      }
      try {
        records();
      } catch (const PlatformFailure&) {
        // The uninstall entry failed as well; the log itself is saved by then.
      } catch (const RunAborted&) {
        // The user aborted before the button went off: no log, and the wizard has ended.
        aborted = true;
      }
    }
    box(failure.what + kCrLf + GetErrorText(failure.code), sj("エラー"), kMbOk | kMbIconStop);
    m_state.End = aborted ? RunEnd::Aborted : RunEnd::PlatformError;
    if (!aborted) m_ui.endWizard(true);
  }
  // However the run ended, what it did is on the disk when it returns.
  commit();
  return m_state;
}

void InstallRun::information() {
  m_state.StatusLog += S + sj("の情報を作成しています．．．");
  show();
  m_relate = readRelatePairs(script());
  closeStep();
  m_ui.pause(m_stepDelay);
}

std::optional<std::int64_t> InstallRun::sizeOf(const Text& path) const {
  const MappedPath m = m_machine.mapper().map(path);
  if (m.error != 0 || !m.exists || m.isFolder || m.isLink) return std::nullopt;
  std::error_code ec;
  const auto size = stdfs::file_size(m.host, ec);
  if (ec) return std::nullopt;
  return static_cast<std::int64_t>(size);
}

std::optional<stdfs::file_time_type> InstallRun::timeOf(const Text& path) const {
  const MappedPath m = m_machine.mapper().map(path);
  if (m.error != 0 || !m.exists || m.isFolder) return std::nullopt;
  std::error_code ec;
  const auto time = stdfs::last_write_time(m.host, ec);
  if (ec) return std::nullopt;
  return time;
}

void InstallRun::survey() {
  m_state.StatusLog += S + sj("に必要な容量を調べています．．．");
  show();
  abortCheck();
  m_ui.pause(m_stepDelay);
  // Sizes are taken as written, before macros, disk marks or (From) are looked at; the
  // totals are 64-bit, so large packages still show their progress by bytes.
  for (const Text& value : readNumberedList(script(), "CopyFile", "File")) {
    ++m_itemCount;
    Text part = GetField(value, ",", 1);
    if (const int bar = MBPos("|", part); bar > 0) part = StrLeft(part, bar - 1);
    const std::optional<std::int64_t> size = sizeOf(m_values.SourceFolder + ExtractFileName(part));
    if (!size) {
      m_sizeMode = false;
    } else {
      m_byteTotal += *size == 0 ? 1 : *size;
    }
  }
  closeStep();
}

Text driveOf(std::string_view folder) {
  if (folder.size() >= 2 && folder[1] == ':') return Text(folder.substr(0, 2)) + "\\";
  if (folder.starts_with("\\\\")) {
    const Text server = GetField(folder.substr(2), "\\", 1);
    const Text share = GetField(folder.substr(2), "\\", 2);
    return "\\\\" + server + "\\" + share + "\\";
  }
  return Text(folder);
}

void InstallRun::diskSpace() {
  m_state.StatusLog += sj("ディスクの空き容量をチェックしています．．．");
  show();
  const Text drive = driveOf(m_choices.Folder);
  std::int64_t freeBytes = -1;
  if (!m_files.GetFreeSpaceEx(drive, freeBytes) && !m_files.GetFreeSpace(drive, freeBytes)) {
    freeBytes = -1;
  }
  if (freeBytes <= m_byteTotal) {
    Text question;
    if (freeBytes >= 0) {
      question = sj("ディスクの空き容量が不足しているため、エラーになる可能性があります。") +
                 kCrLf + sj("このまま") + S + sj("を続行しますか？");
      m_state.StepResult = sj("不足の可能性あり");
    } else {
      question = sj("ディスクの空き容量取得関数が失敗しました。") + kCrLf + S +
                 sj("に必要なディスク容量は ") + std::to_string(m_byteTotal) + sj("Byteです。") +
                 kCrLf + sj("空き容量があるようであれば、") + S + sj("を続行してください。") +
                 kCrLf + kCrLf + S + sj("を続行しますか？");
      m_state.StepResult = sj("関数失敗");
    }
    if (box(question, sj("空き容量チェックエラー"), kMbYesNo | kMbIconQuestion) == 7) stop();
  }
  closeStep();
  m_ui.pause(m_stepDelay);
}

void InstallRun::installFolder() {
  m_state.StatusLog += S + sj("フォルダをチェックしています．．．");
  show();
  abortCheck();
  m_installFolder = AddBackslash(m_choices.Folder, "B");
  if (const Text refusal = checkInstallFolder(m_folders, m_installFolder); !refusal.empty()) {
    box(refusal, S + sj("中止"), kMbOk | kMbIconStop);
    throw RunStopped{};
  }
  if (!m_files.FolderExists(m_installFolder)) {
    if (box(m_installFolder + kCrLf + kCrLf +
                sj("このフォルダは存在しません。作成してもよろしいですか？"),
            sj("フォルダ作成"), kMbYesNo | kMbIconQuestion) != 6) {
      stop();
    }
    if (!m_files.ForceFolders(m_installFolder)) {
      box(S + sj("フォルダの作成に失敗しました。") + kCrLf + kCrLf +
              sj("プログラム作者へご報告ください。"),
          sj("致命的エラー"), kMbOk | kMbIconStop);
      m_state.StepResult = sj("作成失敗");
      stop();
    }
  }
  m_folders.App = m_installFolder;
  m_folders.Set = StrLeft(m_installFolder, 2) + "\\";
  m_logPath = m_installFolder + "UNSETUP.INI";
  closeStep();
}

void InstallRun::loadPreviousLog() {
  const Text copy = m_values.WorkFolder + "UNSETUPB.INI";
  if (m_files.FileExists(m_logPath)) m_files.CopyFileOver(m_logPath, copy);
  WinIniFiles& ini = m_machine.ini();
  for (int i = 1; i <= 20; ++i) {
    const Text value = ini.ReadIniString("RestoreRelate", "Key" + std::to_string(i), "", m_logPath);
    if (value.empty()) continue;
    // Extensions compare whole: "doc" is not taken for a recorded "docx".
    const Text ext = GetField(value, ",", 1);
    bool known = false;
    for (Text& slot : m_lists.restoreRelate) {
      if (!slot.empty() && sameIgnoringCase(GetField(slot, ",", 1), ext)) {
        known = true;
        break;
      }
    }
    if (known) continue;
    for (Text& slot : m_lists.restoreRelate) {
      if (slot.empty()) {
        slot = value;
        break;
      }
    }
  }
  if (!m_files.FileExists(copy)) return;
  const IniReader read = [&](std::string_view section, std::string_view key,
                             std::string_view fallback) {
    return ini.ReadIniString(section, key, fallback, copy);
  };
  m_lists.previousFolders = readNumberedList(read, "DeleteFolder", "Folder");
  m_lists.previousFiles = readNumberedList(read, "DeleteFile", "File");
  m_lists.previousShortcuts = readNumberedList(read, "DeleteShortCut", "File");
  m_lists.previousRegistryKeys = readNumberedList(read, "DeleteRegistry", "Key");
  m_lists.previousExtraFiles = readNumberedList(read, "AddDeleteFile", "File");
}

int InstallRun::makeOneFolder(const Text& folder) const {
  const MappedPath m = m_machine.mapper().map(RemoveBackslash(folder, "B"));
  if (m.error != 0) return m.error;
  if (m.exists) return kErrorAlreadyExists;
  if (m.readOnly) return kErrorWriteProtect;
  if (!m.parentExists) return kErrorPathNotFound;
  if (::mkdir(m.host.c_str(), 0755) != 0) return win32FromErrno(errno, false, true);
  m_machine.mapper().noteChanged(m.host);
  return 0;
}

void InstallRun::makeFolders() {
  m_state.StatusLog += sj("フォルダを作成しています．．．");
  show();
  for (const Text& folder : readMakeFolders(script(), m_folders)) {
    showUnder(sj("【作成中】 -> ") + folder);
    abortCheck();
    const int code = makeOneFolder(folder);
    if (code == 0 || code == kErrorAlreadyExists) {
      m_lists.folders.push_back(folder);
    } else {
      m_state.FailureLog += "<Folder> " + folder + kCrLf + GetErrorText(code) + kCrLf;
      ++m_state.FailureCount;
      m_state.StepResult = sj("一部失敗");
    }
    m_ui.pause(m_stepDelay);
  }
  closeStep();
}

bool InstallRun::raiseSharedCount(const Text& path, bool existedBefore) {
  registry::RegistryStore& store = m_machine.registry();
  m_registryWritten = "<Registry> (Local)" + Text(kSharedDllsKey) + "\\" + path;
  try {
    int count = GetSharedDllCount(store, path);
    // A file that was there without a count had a user already; a new one starts at 1.
    if (count == 0 && existedBefore) count = 1;
    registry::Registry reg(store, registry::RootKey::LocalMachine);
    reg.OpenKey(kSharedDllsKey, true);
    reg.WriteInteger(path, count + 1);
    reg.CloseKey();
  } catch (const RegistryError&) {
    throw PlatformFailure{m_registryWritten};
  }
  return true;
}

void InstallRun::copyFiles() {
  m_ui.setGaugeVisible(true);
  m_state.StatusLog += sj("ファイルをコピーしています．．．");
  m_state.StepResult = sj("完了");
  m_handled = 0;
  const std::vector<CopyFileEntry> entries =
      readCopyFiles(script(), m_folders, m_values.SourceFolder);
  for (std::size_t i = 0; i < entries.size(); ++i) copyOne(entries[i], static_cast<int>(i) + 1);
  if (m_state.LockedFileSeen) {
    m_state.StepResult = PosText(sj("一部失敗"), m_state.StepResult) > 0
                             ? sj("一部失敗・ロックファイルあり")
                             : sj("ロックファイルあり");
  }
  m_state.StatusLog += m_state.StepResult + kCrLf;
  m_state.StepResult = sj("完了");
  m_ui.setGaugeVisible(false);
  m_lists.files.push_back(m_logPath);
}

void InstallRun::copyOne(const CopyFileEntry& entry, int n) {
  Text source = entry.Source;
  Text destination = entry.Destination;
  const Text flags = entry.Flags.empty() ? Text() : "," + entry.Flags;
  if (entry.DiskChange) {
    ++m_disk;
    for (;;) {
      if (box(std::to_string(m_disk) + sj("枚目のディスクに交換してください。"), sj("ディスク交換"),
              kMbOkCancel | kMbIconInformation) == 2) {
        box(S + sj("を続行できませんでした。"), sj("致命的エラー"), kMbOk | kMbIconStop);
        // The run stops as at any other refusal, so the wizard ends rather than waits.
        throw RunStopped{};
      }
      if (m_files.FileExists(source)) break;
    }
  }

  bool recorded = false;
  if (!m_files.FileExists(source)) {
    showUnder(sj("【コピー元】") + source + kCrLf + sj("【コピー先】") + destination + kCrLf +
              sj("ファイルが存在しないためコピーをスキップしています．．．"));
    abortCheck();
    m_state.FailureLog +=
        "<File> " + source + kCrLf + sj("コピー元のファイルが見つかりません。") + kCrLf + kCrLf;
    m_state.StepResult = sj("一部失敗");
    ++m_state.FailureCount;
    ++m_handled;
  } else {
    Text compressedName;
    Text scratch;
    int code = 0;
    if (entry.Compressed) {
      compressedName = ExtractFileName(source);
      const ExpandedFile expanded = m_files.ExpandLzFile(source, destination);
      if (!expanded.destination.empty()) destination = expanded.destination;
      if (expanded.error != 0) {
        code = expanded.error;
      } else {
        scratch = expanded.scratch;
        source = scratch;
      }
    }
    // An expanded entry is copied from its scratch file, which the line names.
    showUnder(sj("【コピー元】") + ExtractFileName(source) + kCrLf + sj("【コピー先】") +
              destination + kCrLf);
    abortCheck();
    if (code == 0) {
      const bool existedBefore = m_files.FileExists(destination);
      bool copy = true;
      bool declined = false;
      if (existedBefore && !m_choices.OverWrite) {
        if (box(destination + kCrLf + kCrLf + sj("このファイルは既に存在します。") + kCrLf +
                    sj("上書きしてもよろしいですか？"),
                sj("上書き確認"), kMbYesNo | kMbIconQuestion) == 7) {
          copy = false;
          declined = true;
        }
      } else if (existedBefore) {
        const auto from = timeOf(source);
        const auto to = timeOf(destination);
        copy = from && to && *from > *to;
      }
      if (hasCopyFlag(entry.Flags, "/W")) {
        copy = true;
        declined = false;
      }
      if (copy) code = m_files.CopyFileOver(source, destination);
      if (hasCopyFlag(entry.Flags, "/R") && m_files.FileExists(destination)) {
        m_machine.registrar().RegisterServer(destination, true);
      }
      if (code == 0) {
        // A file the user kept is not ours to remove later.
        recorded = !declined;
      } else if (code == kErrorSharingViolation) {
        m_state.LockedFileSeen = true;
        m_files.ReplaceLockedFile(source, destination);
        recorded = true;
      }
      if (recorded && hasCopyFlag(entry.Flags, "/S")) raiseSharedCount(destination, existedBefore);
    }
    ++m_handled;
    if (recorded) {
      m_lists.files.push_back(destination + flags);
    } else if (code != 0) {
      m_state.FailureLog += "<File> " + destination + kCrLf + GetErrorText(code) + kCrLf;
      m_state.StepResult = sj("一部失敗");
      ++m_state.FailureCount;
    }
    if (!scratch.empty()) m_files.DeleteFiles(scratch);
    if (entry.Compressed) source = m_values.SourceFolder + compressedName;
  }

  if (m_sizeMode) {
    if (const auto size = sizeOf(source)) {
      m_bytesDone += *size == 0 ? 1 : *size;
    } else {
      m_sizeMode = false;
      box(sj("ファイルサイズの取得に失敗したため、進行状況の表示方法を変更します。"),
          sj("内部エラー"), kMbOk | kMbIconWarning);
    }
  }
  int percent = 0;
  if (m_sizeMode) {
    percent = m_byteTotal > 0 ? static_cast<int>(static_cast<double>(m_bytesDone) /
                                                 static_cast<double>(m_byteTotal) * 100.0)
                              : 0;
  } else {
    percent = m_itemCount > 0 ? n * 100 / m_itemCount : 0;
  }
  m_ui.setGauge(percent, "(" + std::to_string(m_handled) + "/" + std::to_string(m_itemCount) + ")");
  abortCheck();
  m_ui.pause(m_stepDelay);
}

void InstallRun::shortcuts() {
  openStepNone(sj("ショートカットを作成しています．．．"));
  for (const ShortCutEntry& e : readShortCuts(script(), m_folders)) {
    bool selected = true;
    switch (e.Box) {
      case ShortCutBox::Desktop:
        selected = m_choices.SCutDesktop;
        break;
      case ShortCutBox::StartMenu:
        selected = m_choices.SCutStartMenu;
        break;
      case ShortCutBox::StartUp:
        selected = m_choices.SCutStartUp;
        break;
      case ShortCutBox::SendTo:
        selected = m_choices.SCutSendTo;
        break;
      case ShortCutBox::Always:
        break;
    }
    if (!selected) continue;
    showUnder(sj("【作成元】") + e.Target + kCrLf + sj("【作成先】") +
              RemoveBackslash(e.LinkPath, "T") + kCrLf);
    abortCheck();
    const Text made = CreateShortCut(m_files, m_machine.mapper(), m_values.PlatformKind, e.Target,
                                     e.LinkPath, e.WorkingFolder, e.Arguments);
    m_ui.pause(m_stepDelay);
    if (made.empty()) {
      // Recording nothing keeps the uninstall's list whole; the user learns of it here.
      m_state.FailureLog +=
          "<ShortCut> " + e.LinkPath + ".lnk" + kCrLf + GetErrorText(kErrorAccessDenied) + kCrLf;
      ++m_state.FailureCount;
    } else {
      m_lists.shortcuts.push_back(made);
    }
    m_state.StepResult = sj("完了");
  }
  closeStep();
}

void InstallRun::registryValues() {
  openStepNone(sj("レジストリキーを作成しています．．．"));
  const IniReader read = script();
  const std::vector<Text> keys = readNumberedList(read, "Registry", "Key");
  for (std::size_t i = 0; i < keys.size(); ++i) {
    show();
    abortCheck();
    const std::string n = std::to_string(i + 1);
    const RegistryKeyRef key = parseRegistryKey(keys[i]);
    const Text name = read("Registry", "Name" + n, "");
    const RegistryData data = parseRegistryValue(read("Registry", "Value" + n, ""), m_folders);
    m_registryWritten = "<Registry> " + keys[i];
    try {
      registry::Registry reg(m_machine.registry(), rootKeyOf(key.Root));
      if (!reg.CreateKey(key.SubKey) || !reg.OpenKey(key.SubKey, true)) {
        throw RegistryError("key");
      }
      switch (data.Kind) {
        case RegistryValueKind::None:
          break;
        case RegistryValueKind::String:
          reg.WriteString(name, data.String);
          break;
        case RegistryValueKind::ExpandString:
          reg.WriteExpandString(name, data.String);
          break;
        case RegistryValueKind::DWord:
          reg.WriteInteger(name, static_cast<std::int32_t>(data.Number));
          break;
        case RegistryValueKind::Binary:
          try {
            reg.WriteBinaryData(name,
                                std::string_view(reinterpret_cast<const char*>(data.Bytes.data()),
                                                 data.Bytes.size()));
          } catch (const RegistryError&) {
            // A binary value that cannot be written is left out, as one that does not
            // parse; the key itself stands.
          }
          break;
      }
      reg.CloseKey();
    } catch (const RegistryError&) {
      throw PlatformFailure{m_registryWritten};
    }
    m_state.StepResult = sj("完了");
  }
  closeStep();
}

void InstallRun::iniEntries() {
  openStepNone(sj("INIファイルを設定しています．．．"));
  for (const IniFileEntry& e : readIniFileEntries(script(), m_folders)) {
    show();
    abortCheck();
    m_machine.ini().WriteIniString(e.Section, e.Key, e.Value, e.File);
    m_state.StepResult = sj("完了");
  }
  closeStep();
}

void InstallRun::associations() {
  openStepNone(sj("関連付けを設定しています．．．"));
  for (const RelatePair& pair : m_relate) {
    show();
    abortCheck();
    const RelateEntry e = parseRelate(pair.Name, pair.File, m_folders);
    if (box(sj("拡張子 *.") + e.Extension + sj(" を") + kCrLf + e.Program + kCrLf +
                sj("に関連付けします。よろしいですか？"),
            sj("関連付けの確認"), kMbYesNo | kMbIconQuestion) != 6) {
      continue;
    }
    const Text type = e.Extension + "_auto_file";
    m_registryWritten = "<Registry> (Class)." + e.Extension;
    try {
      registry::Registry reg(m_machine.registry(), registry::RootKey::ClassesRoot);
      if (!reg.OpenKey("." + e.Extension, true)) throw RegistryError("key");
      bool recorded = false;
      for (const Text& slot : m_lists.restoreRelate) {
        if (!slot.empty() && sameIgnoringCase(GetField(slot, ",", 1), e.Extension)) {
          recorded = true;
          break;
        }
      }
      if (!recorded) {
        Text previous;
        try {
          previous = reg.ReadString("");
        } catch (const RegistryError&) {
          previous.clear();  // a default value of another type names no file type
        }
        for (Text& slot : m_lists.restoreRelate) {
          if (slot.empty()) {
            slot = e.Extension + "," + previous;
            break;
          }
        }
      }
      reg.CloseKey();
      const auto writeDefault = [&](const Text& key, const Text& value) {
        registry::Registry r(m_machine.registry(), registry::RootKey::ClassesRoot);
        if (!r.OpenKey(key, true)) throw RegistryError("key");
        r.WriteString("", value);
        r.CloseKey();
      };
      writeDefault("." + e.Extension, type);
      writeDefault(type, e.Description);
      writeDefault(type + "\\DefaultIcon", e.IconText);
      writeDefault(type + "\\shell\\" + e.Verb + "\\command", e.Command);
    } catch (const RegistryError&) {
      throw PlatformFailure{m_registryWritten};
    }
    m_state.StepResult = sj("完了");
  }
  closeStep();
}

void InstallRun::writeUninstallEntry(const UninstallEntryNames& names) {
  registry::Registry reg(m_machine.registry(), registry::RootKey::LocalMachine);
  const Text key = Text(kUninstallKey) + names.Key;
  m_registryWritten = "<Registry> (Local)" + key;
  if (!reg.CreateKey(key) || !reg.OpenKey(key, true)) throw RegistryError("key");
  const Text uninstaller = m_folders.Win + "UNQRLYNX.EXE";
  reg.WriteString("DisplayName", names.Display);
  reg.WriteExpandString("UninstallString", uninstaller + " \"" + m_logPath + "\"");
  reg.WriteString("DisplayIcon", uninstaller);
  for (const auto& [name, value] : readSupportValues(script())) {
    if (name == "HelpLink" || name == "Readme") {
      reg.WriteExpandString(name, value);
    } else {
      reg.WriteString(name, value);
    }
  }
  reg.CloseKey();
}

Text InstallRun::buildLog(std::optional<PlatformFailure>& failure) {
  const IniReader read = script();
  UnsetupLogText log;
  int dots = 3;
  const auto dot = [&] {
    ++dots;
    Text row;
    for (int i = 0; i < dots; ++i) row += sj("．");
    m_ui.setProgressText(m_state.StatusLog + row);
    m_ui.processMessages();
  };
  const auto section = [&](const char* name) { log.append("[" + Text(name) + "]" + kCrLf); };
  const auto end = [&] { log.append(kCrLf); };
  const auto list = [&](const char* name, const char* prefix, const std::vector<Text>& fresh,
                        const std::vector<Text>& previous, bool shared) {
    section(name);
    for (const std::vector<Text>* items : {&fresh, &previous}) {
      for (const Text& item : *items) {
        const bool isShared = shared && PosText("/S", item) > 0;
        const Text line = log.BuildUnsetupEntry(item, name, prefix, isShared);
        if (isShared && log.lastDuplicate()) {
          const Text existing = *log.lastDuplicate();
          log.replaceLastDuplicate(existing + (MBPos(",", existing) > 0 ? "/S" : ",/S"));
        } else {
          log.append(line);
        }
      }
    }
    end();
  };

  section("Information");
  log.append("Message1=Quorra Setup Lynx UnSetup(UnInstall) Initialize File" + kCrLf);
  log.append(sj("Message2=！！！　警告　！！！") + kCrLf);
  log.append(sj("Message3=このファイルをエディタなどで書き換えたり、削除しないでください。") +
             kCrLf);
  log.append(sj("Message4=書き換えた場合、") + U + sj("動作の保証はできません。") + kCrLf);
  end();
  section("Title");
  log.append("UnSetup=" + m_values.TitleUnSetup + kCrLf);
  end();
  section("SetupFolder");
  log.append("Folder=" + m_installFolder + kCrLf);
  end();
  dot();
  list("DeleteFolder", "Folder", m_lists.folders, m_lists.previousFolders, false);
  dot();
  list("DeleteFile", "File", m_lists.files, m_lists.previousFiles, true);
  dot();
  list("DeleteShortCut", "File", m_lists.shortcuts, m_lists.previousShortcuts, false);
  dot();
  list("DeleteRegistry", "Key", m_lists.registryKeys, m_lists.previousRegistryKeys, false);
  dot();
  list("AddDeleteFile", "File", m_lists.extraFiles, m_lists.previousExtraFiles, false);
  section("RestoreRelate");
  for (std::size_t i = 0; i < m_lists.restoreRelate.size(); ++i) {
    if (!m_lists.restoreRelate[i].empty()) {
      log.append("Key" + std::to_string(i + 1) + "=" + m_lists.restoreRelate[i] + kCrLf);
    }
  }
  end();
  section("UnSetupOption");
  for (const auto& [key, source] :
       {std::pair<const char*, const char*>{"CheckBox", "UnSetupOption"},
        {"CheckBox3", "UnSetupCheckBox3"},
        {"CheckBox4", "UnSetupCheckBox4"}}) {
    const Text value = read("Extend", source, "");
    if (!value.empty()) log.append(Text(key) + "=" + value + kCrLf);
  }
  end();
  section("BeforeUnInstall");
  for (const char* key : {"ReadmeFile", "File"}) {
    const Text value = read("BeforeUnInstall", key, "");
    if (!value.empty()) log.append(Text(key) + "=" + value + kCrLf);
  }
  end();
  section("Extend");
  log.append("SetupString=" + S + kCrLf);
  log.append("UnSetupString=" + U + kCrLf);
  end();

  // An empty name, or one holding a "\", would write onto or below the Uninstall key itself.
  UninstallEntryNames names = readUninstallEntryNames(read, m_values.TitleUnSetup);
  const auto unusable = [](const Text& key) { return key.empty() || MBPos("\\", key) > 0; };
  if (unusable(names.Key)) {
    const Text bad = names.Key;
    names.Key = unusable(m_values.TitleUnSetup) ? Text("Quorra Setup") : m_values.TitleUnSetup;
    if (names.Display == bad) names.Display = names.Key;
  }
  section("UnSetupRegistryKey");
  log.append("Key=" + Text(kUninstallKey) + names.Key + kCrLf);
  end();
  try {
    writeUninstallEntry(names);
  } catch (const RegistryError&) {
    failure = PlatformFailure{m_registryWritten};
  }
  section("ProgramID");
  log.append("ID=" + m_values.ProgramID + kCrLf);
  return log.text();
}

bool InstallRun::saveLog(const Text& log) {
  const MappedPath m = m_machine.mapper().map(m_logPath);
  if (m.error != 0 || m.readOnly || m.isFolder || m.isLink) return false;
  return m_machine.root().replaceFile(m.host, log, {.durability = fs::Durability::Flushed}) == 0;
}

void InstallRun::records() {
  m_state.StatusLog += U + sj("情報を更新しています");
  m_state.StepResult = sj("．．．完了");
  m_ui.setProgressText(m_state.StatusLog + sj("．"));
  m_ui.processMessages();
  // An abort confirmed up to the moment the button goes off still ends the run: the window
  // it would wait on is closed, and no log may be written for it.
  setAbortOn(false);
  abortCheck();

  const Text source = m_values.WorkFolder + "SETUPB.EXE";
  const Text uninstaller = m_folders.Win + "UNQRLYNX.EXE";
  const auto from = timeOf(source);
  const auto to = timeOf(uninstaller);
  if ((!m_setupOnly || to) && (!to || (from && *from > *to))) {
    if (const int code = m_files.CopyFileOver(source, uninstaller); code != 0) {
      m_state.FailureLog += "<SetupFile> " + uninstaller + kCrLf + GetErrorText(code);
      ++m_state.FailureCount;
    }
  }
  m_ui.setProgressText(m_state.StatusLog + sj("．．"));
  m_ui.processMessages();
  if (!m_values.ProgramID.empty()) {
    m_machine.ini().WriteIniString(m_values.ProgramID, "Folder", m_installFolder,
                                   m_folders.Win + "QORRA98.INI");
  }
  m_ui.setProgressText(m_state.StatusLog + sj("．．．"));
  m_ui.processMessages();
  if (!m_setupOnly) {
    std::optional<PlatformFailure> failure;
    const Text log = buildLog(failure);
    // The new log replaces the old one in one step: until it is saved, the old one stands.
    if (!saveLog(log)) {
      bool saved = false;
      Text fallback;
      for (int n = 1; n <= 9999 && !saved; ++n) {
        fallback = m_installFolder + "UNTMP" + std::to_string(n) + ".INI";
        const MappedPath m = m_machine.mapper().map(fallback);
        if (m.error != 0 || m.readOnly) break;
        if (m.exists) continue;
        // Made only as a new file: a name taken meanwhile moves on to the next.
        const int err = m_machine.root().replaceFile(
            m.host, log, {.durability = fs::Durability::Flushed, .exclusive = true});
        if (err == EEXIST) continue;
        if (err != 0) break;
        saved = true;
      }
      if (saved) {
        box(sj("インストールフォルダに仮ファイル") + ExtractFileName(fallback) +
                sj("を作成しました") + kCrLf +
                sj("上記ファイルを「UNSETUP.INI」にリネームしてください。") + kCrLf +
                sj("リネームを行わないと、正常に") + U + sj("できません。"),
            sj("警告"), kMbOk | kMbIconWarning);
      } else {
        m_state.FailureLog +=
            "<SetupFile> " + m_logPath + kCrLf + GetErrorText(kErrorAccessDenied) + kCrLf;
        ++m_state.FailureCount;
      }
    }
    if (failure) throw *failure;
  }
  closeStep();
}

void InstallRun::finish() {
  if (m_state.FailureCount > 0) {
    if (box(sj("フォルダの作成・ファイルのコピーで、一部の処理が失敗しました。") + kCrLf +
                sj("詳細を表示しますか？"),
            sj("警告"), kMbYesNo | kMbIconWarning) == 6) {
      m_ui.waitOnDetailsPage({sj("作成・コピー処理失敗　詳細表示"), m_state.FailureLog});
      m_ui.setProgressVisible(true);
      m_ui.setWizardVisible(false);
      m_ui.pause(500);
    }
  }

  m_state.StatusLog += kCrLf + sj("【処理完了】") + kCrLf;
  if (!m_setupOnly) {
    m_state.StatusLog += sj("　プログラムの") + U +
                         sj("は、「プログラム(アプリケーション)の追加と削除」から行うことができ"
                            "ます。") +
                         kCrLf;
  }
  m_state.StatusLog += sj("　「次へ(N)」をクリックして、") + S + sj("を完了してください。") + kCrLf;
  show();
  m_machine.messages().beep();
  m_ui.waitForNext();

  const ExecuteFileEntry exec = parseExecuteFile(script()("ExecuteFile", "File", ""), m_folders);
  FinalPage page;
  m_state.RebootFlag = exec.Reboot || m_state.LockedFileSeen;
  if (m_state.RebootFlag) {
    page.message = sj("　") + S + sj("を完了するには、Windowsを再起動する必要があります。") +
                   kCrLf + kCrLf +
                   sj("　Windowsの再起動を選択した場合、現在稼動している他のプログラムは強制的に"
                      "終了され、かつ、終了後プログラムは実行されませんので、十分にご注意くださ"
                      "い。");
  } else {
    page.message = S + sj("を完了しました。");
  }
  const Text program = exec.Reboot ? Text() : exec.Program;
  if (!program.empty()) {
    page.message += kCrLf + kCrLf + sj("【インストーラ終了後、以下のプログラムが実行されます。】") +
                    kCrLf + kCrLf +
                    (exec.CreateProcess ? sj("(CreateProcess APIを利用します。)")
                                        : sj("(ShellExecute APIを利用します。)")) +
                    kCrLf + program + " " + exec.Parameters;
  }
  if (m_state.RebootFlag) {
    page.option1 = sj("はい、Windowsを再起動します。(&Y)");
    page.option2 = program.empty()
                       ? sj("いいえ、Windowsは再起動せずに、インストーラーを終了します。(&N)")
                       : sj("いいえ、Windowsは再起動せずに、プログラムを実行します。(&N)");
  } else {
    page.option1 = program.empty() ? sj("インストーラを終了します。(&Y)")
                                   : sj("インストーラを終了して、プログラムを実行します。(&Y)");
  }
  page.buttonCaption = S + sj("完了(&E)");
  const int option = m_ui.waitOnFinalPage(page);
  m_ui.setWizardVisible(false);
  m_ui.setProgressVisible(false);

  if (m_state.RebootFlag && option == 2) m_state.RebootFlag = false;
  // The restart or the program comes after everything the run wrote is on the disk.
  if (m_state.RebootFlag || !program.empty()) commit();
  if (m_state.RebootFlag) {
    m_machine.reboot().RebootWindows(2);
  } else if (!program.empty()) {
    const Text folder = ExtractFilePath(program);
    const int result =
        exec.CreateProcess
            ? m_machine.programs().RunByCreateProcess(program, exec.Parameters, folder)
            : m_machine.programs().RunByShellExecute(program, exec.Parameters, folder);
    if (result > 0) {
      box(sj("終了後プログラムの起動に失敗しました。") + kCrLf +
              sj("iniファイルの記述ミスの可能性があります。") + kCrLf +
              sj("プログラム提供者へご報告ください。"),
          sj("警告"), kMbOk | kMbIconWarning);
    }
  }
  m_ui.endWizard(true);
}

}  // namespace

Text checkInstallFolder(const FolderValues& folders, std::string_view folder) {
  const Text head = Text(folder) + kCrLf + kCrLf;
  if (MBPos(",", folder) > 0 || MBPos("|", folder) > 0) {
    return head + sj("フォルダ名に「,」や「|」は使用できません。");
  }
  for (const char* macro : {"(App)", "(Prg)", "(Win)", "(Sys)", "(Tmp)", "(Boo)", "(Set)", "(Edr)",
                            "(Smn)", "(Sta)", "(Dsk)", "(Sup)", "(Sen)", "(Myd)", "(C_Smn)",
                            "(C_Sta)", "(C_Dsk)", "(C_Sup)", "(C_Myd)"}) {
    if (PosText(macro, folder) > 0) {
      return head + sj("フォルダ名にフォルダマクロ") + macro + sj("は使用できません。");
    }
  }
  const bool drive =
      folder.size() >= 3 && folder[1] == ':' && folder[2] == '\\' &&
      ((folder[0] >= 'A' && folder[0] <= 'Z') || (folder[0] >= 'a' && folder[0] <= 'z'));
  const bool share = folder.starts_with("\\\\") && !GetField(folder.substr(2), "\\", 1).empty() &&
                     !GetField(folder.substr(2), "\\", 2).empty();
  if (!drive && !share) {
    return head + sj("ドライブ名またはネットワーク共有名から始まるフォルダを指定してください。");
  }
  if (IsProtectedFolder(folders, folder)) {
    return head + sj("このフォルダはシステムが使用するため、インストール先に指定できません。");
  }
  return {};
}

RunState RunSetup(SetupMachine& machine, SetupRunUi& ui, const RunChoices& choices) {
  return InstallRun(machine, ui, choices).run();
}

}  // namespace lobirex::setup
