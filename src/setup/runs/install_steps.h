// SPDX-License-Identifier: GPL-3.0-or-later
// The install run as one class whose steps carry out the script's sections, shared by the
// files of its groups of steps: install_run.cpp (their order and how the run ends),
// install_survey.cpp, install_copy.cpp, install_settings.cpp, install_records.cpp and
// install_finish.cpp. Nothing else includes it.
#pragma once

#include <sys/stat.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/registry/registry.h"
#include "platform/text/cp932.h"
#include "setup/machine/message_box.h"
#include "setup/runs/run_state.h"
#include "setup/runs/setup_machine.h"
#include "setup/runs/setup_run_ui.h"
#include "setup/runs/startup_values.h"
#include "setup/script/install_sections.h"
#include "setup/script/map_string.h"
#include "setup/script/win_error.h"

namespace lobirex::setup::install {

namespace stdfs = std::filesystem;
using registry::RegistryError;

inline Text sj(std::string_view utf8) {
  return text::cp932FromUtf8(utf8);
}

inline const Text kCrLf = "\r\n";

inline bool sameIgnoringCase(std::string_view a, std::string_view b) {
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

// The folder values of a run once its install folder `folder` (ending in "\") is known:
// (App) is that folder, (Set) its drive.
inline void setInstallFolder(FolderValues& folders, const Text& folder) {
  folders.App = folder;
  folders.Set = StrLeft(folder, 2) + "\\";
}

// Why an earlier log cannot be read, as the user is told (ending in CR LF): above the read
// bound (EFBIG), or the system's reason.
Text unreadableLogCause(int err);

class InstallRun {
 public:
  InstallRun(SetupMachine& machine, SetupRunUi& ui, const RunChoices& choices,
             std::uint64_t logLimit)
      : m_machine(machine),
        m_ui(ui),
        m_choices(choices),
        m_logLimit(logLimit),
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
  // Stops the run before anything is changed: the earlier log `previous` cannot be carried
  // into the new one (`problem`, then its `cause` ending in CR LF), its entries would be lost.
  [[noreturn]] void refusePreviousLog(const Text& previous, const Text& problem, const Text& cause);

  void information();
  void checkLog();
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
  // The status of the entry `path` names, not a folder; nullopt when there is none.
  std::optional<struct ::stat> entryStatus(const Text& path) const;
  std::optional<std::int64_t> sizeOf(const Text& path) const;
  std::optional<stdfs::file_time_type> timeOf(const Text& path) const;
  int makeOneFolder(const Text& folder) const;
  Text buildLog(std::optional<PlatformFailure>& failure);
  void writeUninstallEntry(const UninstallEntryNames& names);
  bool saveLog(const Text& log);

  SetupMachine& m_machine;
  SetupRunUi& m_ui;
  const RunChoices& m_choices;
  std::uint64_t m_logLimit;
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

}  // namespace lobirex::setup::install
