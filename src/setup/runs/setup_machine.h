// SPDX-License-Identifier: GPL-3.0-or-later
// One emulated Windows machine as the installer sees it while it runs: the start-up values
// and every service over the root (paths, registry, files, INI files, programs,
// self-registration, restart), made once and handed by reference to the start-up and the
// runs.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/registry/registry.h"
#include "platform/ui/message_service.h"
#include "setup/machine/machine_registry.h"
#include "setup/machine/path_mapper.h"
#include "setup/machine/program_runner.h"
#include "setup/machine/programs.h"
#include "setup/machine/setup_root.h"
#include "setup/machine/win_files.h"
#include "setup/machine/win_ini.h"
#include "setup/machine/win_reboot.h"
#include "setup/runs/startup_values.h"
#include "setup/script/script_values.h"

namespace lobirex::setup {

class SetupMachine {
 public:
  // `sourceFolder` is the setup folder on the host (where SETUP.INI lies). The services
  // read the folder values and the mode from values() when they use them. The registry of a
  // new machine is written at once: raises registry::RegistryError when it cannot be, and
  // when a hive is there but cannot be read.
  SetupMachine(const SetupRoot& root, const std::filesystem::path& sourceFolder,
               ui::MessageService& messages, ProgramRunner& runner);

  // The machine for one start of the program, or why it cannot be used: what the
  // constructor raises comes back as the error a start tells before it ends.
  struct Opened;
  static Opened open(const SetupRoot& root, const std::filesystem::path& sourceFolder,
                     ui::MessageService& messages, ProgramRunner& runner);
  SetupMachine(const SetupMachine&) = delete;
  SetupMachine& operator=(const SetupMachine&) = delete;

  StartupValues& values() { return m_values; }
  const StartupValues& values() const { return m_values; }
  FolderValues& folders() { return m_values.Folders; }

  const SetupRoot& root() const { return m_root; }
  PathMapper& mapper() { return m_mapper; }
  registry::RegistryStore& registry() { return m_registry; }
  WinFiles& files() { return m_files; }
  WinIniFiles& ini() { return m_ini; }
  Programs& programs() { return m_programs; }
  ServerRegistrar& registrar() { return m_registrar; }
  TWinReboot& reboot() { return m_reboot; }
  ui::MessageService& messages() { return m_messages; }

  // Puts what the runs keep in memory on the disk: the registry's changed hives are written
  // and the INI files written since are made durable. Raises registry::RegistryError when a
  // hive cannot be written (the INI files are made durable first).
  void commit();

  // A value of the working copy of the script or log (WorkIniFile).
  Text ReadIniString(std::string_view section, std::string_view key, std::string_view fallback);
  // The working copy as the reader the script parsers take.
  IniReader scriptReader();

 private:
  const SetupRoot& m_root;
  StartupValues m_values;
  PathMapper m_mapper;
  registry::RegistryStore m_registry;
  ui::MessageService& m_messages;
  WinFiles m_files;
  WinIniFiles m_ini;
  Programs m_programs;
  ServerRegistrar m_registrar;
  TWinReboot m_reboot;
  // The working copy's host file, by the name it was mapped for.
  struct WorkIni {
    Text windows;
    std::optional<std::filesystem::path> host;
  } m_workIni;
};

struct SetupMachine::Opened {
  std::unique_ptr<SetupMachine> machine;
  std::string error;  // the file and the cause (UTF-8), when machine is empty
};

}  // namespace lobirex::setup
