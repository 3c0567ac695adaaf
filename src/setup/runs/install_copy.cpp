// SPDX-License-Identifier: GPL-3.0-or-later
// The folders and the files: made and copied, and the shared files counted.
#include <string>

#include "setup/machine/machine_registry.h"
#include "setup/runs/install_steps.h"

namespace lobirex::setup::install {

// Returns a Win32-style error code, with 0 meaning the folder was made.
int InstallRun::makeOneFolder(const Text& folder) const {
  // The trailing backslash is removed before mapping, so "C:\A\" and "C:\A" map alike.
  const MappedPath m = m_machine.mapper().map(RemoveBackslash(folder, "B"));
  if (m.error != 0) return m.error;
  // makeFolders treats this code as success and still records the folder.
  if (m.exists) return kErrorAlreadyExists;
  if (m.readOnly) return kErrorWriteProtect;
  if (!m.parentExists) return kErrorPathNotFound;
  // A host errno from makeFolder is converted to its Win32-style code.
  if (const int err = m_files.makeFolder(m.host, 0755)) return win32FromErrno(err, false, true);
  return 0;
}

void InstallRun::makeFolders() {
  m_state.StatusLog += sj("フォルダを作成しています．．．");
  show();
  for (const Text& folder : readMakeFolders(script(), m_folders)) {
    showUnder(sj("【作成中】 -> ") + folder);
    abortCheck();
    const int code = makeOneFolder(folder);
    // Folders that already existed are recorded too.
    if (code == 0 || code == kErrorAlreadyExists) {
      m_lists.folders.push_back(folder);
    } else {
      m_state.FailureLog += "<Folder> " + folder + kCrLf + GetErrorText(code) + kCrLf;
      ++m_state.FailureCount;
      m_state.StepResult = sj("一部失敗");
    }
    // Each folder is followed by the step delay, failed ones included.
    m_ui.pause(m_stepDelay);
  }
  closeStep();
}

bool InstallRun::raiseSharedCount(const Text& path, bool existedBefore) {
  registry::RegistryStore& store = m_machine.registry();
  // Set before the attempt, so a failure carries the key path it was writing.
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
    // Any registry error is turned into a PlatformFailure naming the key path.
    throw PlatformFailure{m_registryWritten};
  }
  return true;
}

void InstallRun::copyFiles() {
  m_ui.setGaugeVisible(true);
  m_state.StatusLog += sj("ファイルをコピーしています．．．");
  m_state.StepResult = sj("完了");
  // Counts the entries processed; this number is the counter's numerator.
  m_handled = 0;
  const std::vector<CopyFileEntry> entries =
      readCopyFiles(script(), m_folders, m_values.SourceFolder);
  // Entry numbers passed to copyOne start at 1.
  for (std::size_t i = 0; i < entries.size(); ++i) copyOne(entries[i], static_cast<int>(i) + 1);
  // If the step result already contains the partial-failure text, the locked-file mark is combined
  // with it; otherwise the result becomes the locked-file text alone.
  if (m_state.LockedFileSeen) {
    m_state.StepResult = PosText(sj("一部失敗"), m_state.StepResult) > 0
                             ? sj("一部失敗・ロックファイルあり")
                             : sj("ロックファイルあり");
  }
  m_state.StatusLog += m_state.StepResult + kCrLf;
  // The step result is reset so the next step starts from the completed text.
  m_state.StepResult = sj("完了");
  m_ui.setGaugeVisible(false);
  // The log file is listed with the installed files.
  m_lists.files.push_back(m_logPath);
}

void InstallRun::copyOne(const CopyFileEntry& entry, int n) {
  Text source = entry.Source;
  Text destination = entry.Destination;
  // Flags are appended to the recorded entry after a comma, for example "C:\A\x.dll,/S".
  const Text flags = entry.Flags.empty() ? Text() : "," + entry.Flags;
  if (entry.DiskChange) {
    ++m_disk;
    for (;;) {
      // The disk number rises once per change entry. The prompt repeats until the source file
      // exists, and an answer of 2 stops the run.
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
  // A missing source is counted as handled and as a failure, and nothing is copied.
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
      compressedName = extractFileName(source);
      const ExpandedFile expanded = m_files.ExpandLzFile(source, destination);
      // Expansion may name a different destination, which replaces the one from the script.
      if (!expanded.destination.empty()) destination = expanded.destination;
      // An expansion error becomes the entry's code, so no copy is attempted.
      if (expanded.error != 0) {
        code = expanded.error;
      } else {
        scratch = expanded.scratch;
        source = scratch;
      }
    }
    // An expanded entry is copied from its scratch file, which the line names.
    showUnder(sj("【コピー元】") + extractFileName(source) + kCrLf + sj("【コピー先】") +
              destination + kCrLf);
    abortCheck();
    if (code == 0) {
      const bool existedBefore = m_files.FileExists(destination);
      bool copy = true;
      bool declined = false;
      // An existing file without the overwrite choice is asked about; an answer of 7 keeps it and
      // marks it as declined.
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
      // The /W flag forces the copy, overriding both the user's refusal and the time test.
      if (hasCopyFlag(entry.Flags, "/W")) {
        copy = true;
        declined = false;
      }
      if (copy) code = m_files.CopyFileOver(source, destination);
      // With /R, registration happens whenever the destination exists, even if the copy was
      // skipped or failed.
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
      // The shared count is raised only for recorded files with /S. The existedBefore value
      // decides its starting count.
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
    // The expansion's scratch file is removed after use.
    if (!scratch.empty()) m_files.DeleteFiles(scratch);
    // Size progress for a compressed entry is measured from the original compressed file, not from
    // the scratch file.
    if (entry.Compressed) source = m_values.SourceFolder + compressedName;
  }

  if (m_sizeMode) {
    if (const auto size = sizeOf(source)) {
      // A zero-byte file counts as 1 so the gauge still moves. Once a size cannot be read, the run
      // switches to entry counting for the rest of the copy.
      m_bytesDone += *size == 0 ? 1 : *size;
    } else {
      m_sizeMode = false;
      box(sj("ファイルサイズの取得に失敗したため、進行状況の表示方法を変更します。"),
          sj("内部エラー"), kMbOk | kMbIconWarning);
    }
  }
  int percent = 0;
  if (m_sizeMode) {
    // For example, 250 of 1000 bytes done gives 25.
    percent = m_byteTotal > 0 ? static_cast<int>(static_cast<double>(m_bytesDone) /
                                                 static_cast<double>(m_byteTotal) * 100.0)
                              : 0;
  } else {
    // For example, entry 3 of 8 gives 300 / 8 = 37 by integer division.
    percent = m_itemCount > 0 ? n * 100 / m_itemCount : 0;
  }
  // The counter reads handled over total, for example "(3/8)".
  m_ui.setGauge(percent, "(" + std::to_string(m_handled) + "/" + std::to_string(m_itemCount) + ")");
  abortCheck();
  m_ui.pause(m_stepDelay);
}

}  // namespace lobirex::setup::install
