// SPDX-License-Identifier: GPL-3.0-or-later
// The first steps: the information, the sizes of the files, the free space, the install
// folder and the previous log.
#include <fcntl.h>
#include <sys/stat.h>

#include <chrono>
#include <string>

#include "setup/runs/install_run.h"
#include "setup/runs/install_steps.h"
#include "setup/script/script_values.h"

namespace lobirex::setup::install {
namespace {

Text driveOf(std::string_view folder) {
  if (folder.size() >= 2 && folder[1] == ':') return Text(folder.substr(0, 2)) + "\\";
  if (folder.starts_with("\\\\")) {
    const Text server = GetField(folder.substr(2), "\\", 1);
    const Text share = GetField(folder.substr(2), "\\", 2);
    return "\\\\" + server + "\\" + share + "\\";
  }
  return Text(folder);
}

}  // namespace

void InstallRun::information() {
  m_state.StatusLog += S + sj("の情報を作成しています．．．");
  show();
  m_relate = readRelatePairs(script());
  closeStep();
  m_ui.pause(m_stepDelay);
}

std::optional<struct ::stat> InstallRun::entryStatus(const Text& path) const {
  const MappedPath m = m_machine.mapper().map(path);
  if (m.error != 0 || !m.exists || m.isFolder) return std::nullopt;
  // The entry's own status, reached through its folder: a link is an entry of its own, and
  // its date is its own, not that of what it names.
  const fs::EntryBelow entry = m_machine.mapper().entryOf(m.host, PathMapper::EntryUse::Read);
  struct ::stat st {};
  if (entry.error != 0 ||
      ::fstatat(entry.folder(), entry.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
    return std::nullopt;
  }
  return st;
}

std::optional<std::int64_t> InstallRun::sizeOf(const Text& path) const {
  const auto st = entryStatus(path);
  if (!st || !S_ISREG(st->st_mode)) return std::nullopt;
  return static_cast<std::int64_t>(st->st_size);
}

std::optional<stdfs::file_time_type> InstallRun::timeOf(const Text& path) const {
  const auto st = entryStatus(path);
  if (!st || S_ISDIR(st->st_mode)) return std::nullopt;
  const auto since =
      std::chrono::seconds(st->st_mtim.tv_sec) + std::chrono::nanoseconds(st->st_mtim.tv_nsec);
  return std::chrono::file_clock::from_sys(std::chrono::sys_time<std::chrono::nanoseconds>(since));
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
    const std::optional<std::int64_t> size = sizeOf(m_values.SourceFolder + extractFileName(part));
    if (!size) {
      m_sizeMode = false;
    } else {
      m_byteTotal += *size == 0 ? 1 : *size;
    }
  }
  closeStep();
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
  setInstallFolder(m_folders, m_installFolder);
  m_logPath = m_installFolder + "UNSETUP.INI";
  closeStep();
}

void InstallRun::loadPreviousLog() {
  const Text copy = m_values.WorkFolder + "UNSETUPB.INI";
  WinIniFiles& ini = m_machine.ini();
  if (m_files.FileExists(m_logPath)) {
    // The earlier entries are read from this copy: a copy that cannot be made or read would
    // lose them without a word, so the run stops here, where the install folder was there
    // already and nothing has been changed. Without a log to carry them into, none is lost.
    const int code = m_files.CopyFileOver(m_logPath, copy);
    if (!m_setupOnly && code != 0) {
      refusePreviousLog(m_logPath, sj("既存の「UNSETUP.INI」を作業フォルダにコピーできません。"),
                        GetErrorText(code));
    }
    if (const int err = ini.readError(copy); !m_setupOnly && err != 0) {
      refusePreviousLog(m_logPath, sj("既存の「UNSETUP.INI」が読み込めません。"),
                        unreadableLogCause(err));
    }
  }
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

}  // namespace lobirex::setup::install
