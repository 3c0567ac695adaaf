// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/runs/setup_machine.h"

namespace lobirex::setup {

// Members are built in declaration order: m_values and m_mapper come before the services, so the
// references to m_values.Folders and m_mapper handed to them point at members already built.
SetupMachine::SetupMachine(const SetupRoot& root, const std::filesystem::path& sourceFolder,
                           ui::MessageService& messages, ProgramRunner& runner)
    : m_root(root),
      m_mapper(root, sourceFolder),
      m_registry(openMachineRegistry(root)),
      m_messages(messages),
      m_files(root, m_mapper, m_values.Folders, messages),
      m_ini(m_mapper, m_values.Folders),
      m_programs(m_files, m_mapper, m_values.Folders, messages, runner),
      m_registrar(m_values.SetupMode, messages),
      m_reboot(root, m_mapper) {}

// Only a registry::RegistryError from the constructor becomes the error text, leaving `machine`
// empty; any other exception passes to the caller.
SetupMachine::Opened SetupMachine::open(const SetupRoot& root,
                                        const std::filesystem::path& sourceFolder,
                                        ui::MessageService& messages, ProgramRunner& runner) {
  Opened opened;
  try {
    opened.machine = std::make_unique<SetupMachine>(root, sourceFolder, messages, runner);
  } catch (const registry::RegistryError& e) {
    opened.error = e.what();
  }
  return opened;
}

// The INI files are flushed first, so a hive that cannot be saved still leaves them on the disk.
void SetupMachine::commit() {
  m_ini.flush();
  m_registry.save();
}

Text SetupMachine::ReadIniString(std::string_view section, std::string_view key,
                                 std::string_view fallback) {
  // The working copy lies in the folder this start made for itself alone, readable by nobody
  // else: its name is mapped once, not for each of the thousands of values a run reads.
  if (m_workIni.windows != m_values.WorkIniFile || !m_workIni.host) {
    // The host file is mapped again when WorkIniFile has changed or the last mapping found none;
    // while it cannot be mapped, each read retries and gives back `fallback`.
    m_workIni = {m_values.WorkIniFile, m_ini.readableHostFile(m_values.WorkIniFile)};
  }
  return m_workIni.host ? m_ini.ReadHostIniString(section, key, fallback, *m_workIni.host)
                        : Text(fallback);
}

IniReader SetupMachine::scriptReader() {
  // The reader keeps `this`, so it must not be used after the machine is gone.
  return [this](std::string_view section, std::string_view key, std::string_view fallback) {
    return ReadIniString(section, key, fallback);
  };
}

// Reads the folder text and the six check boxes of the screen at the moment of the call; later
// changes to the screen do not reach the returned choices.
RunChoices choicesOf(const StartupScreen& screen) {
  RunChoices c;
  c.Folder = screen.txtFolder.caption;
  c.OverWrite = screen.chkOverWrite.checked;
  c.HiSpeed = screen.chkHiSpeed.checked;
  c.SCutDesktop = screen.chkSCutDesktop.checked;
  c.SCutStartMenu = screen.chkSCutStartMenu.checked;
  c.SCutStartUp = screen.chkSCutStartUp.checked;
  c.SCutSendTo = screen.chkSCutSendTo.checked;
  return c;
}

}  // namespace lobirex::setup
