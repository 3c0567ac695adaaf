// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/runs/install_run.h"

#include <algorithm>

#include "setup/machine/system_folders.h"
#include "setup/runs/install_steps.h"
#include "setup/script/presentation.h"

namespace lobirex::setup {
namespace install {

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
    checkLog();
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

}  // namespace install

using install::kCrLf;
using install::sj;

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
  if (isProtectedFolder(folders, folder)) {
    return head + sj("このフォルダはシステムが使用するため、インストール先に指定できません。");
  }
  return {};
}

RunState RunSetup(SetupMachine& machine, SetupRunUi& ui, const RunChoices& choices,
                  std::uint64_t logLimit) {
  return install::InstallRun(machine, ui, choices, logLimit).run();
}

}  // namespace lobirex::setup
