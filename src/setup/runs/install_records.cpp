// SPDX-License-Identifier: GPL-3.0-or-later
// The records for the uninstaller: the uninstaller program, the machine-wide record, the
// log and the uninstall entry.
#include <cerrno>
#include <string>

#include "platform/fs/files.h"
#include "setup/runs/install_steps.h"
#include "setup/script/unsetup_entry.h"

namespace lobirex::setup::install {
namespace {

constexpr const char* kUninstallKey = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\";

}  // namespace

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
  return m_machine.files().replaceFile(m.host, log, {.durability = fs::Durability::Flushed}) == 0;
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
        const int err = m_machine.files().replaceFile(
            m.host, log, {.durability = fs::Durability::Flushed, .exclusive = true});
        if (err == EEXIST) continue;
        if (err != 0) break;
        saved = true;
      }
      if (saved) {
        box(sj("インストールフォルダに仮ファイル") + extractFileName(fallback) +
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

}  // namespace lobirex::setup::install
