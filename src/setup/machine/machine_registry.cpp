// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/machine/machine_registry.h"

#include <system_error>

#include "platform/text/cp932.h"
#include "setup/machine/message_box.h"
#include "setup/machine/win_files.h"

namespace lobirex::setup {

using registry::Registry;
using registry::RegistryError;
using registry::RootKey;

registry::RegistryStore openMachineRegistry(const SetupRoot& root) {
  using Hive = registry::RegistryStore::Hive;
  // From the root, as the start-up checked it: a registry folder swapped for a link since
  // leads neither the reads nor the writes of the hives outside.
  registry::RegistryStore store(root.folder(), SetupRoot::kRegistryFolder);
  // A hive that cannot be read is kept read-only, so the first run that writes it would fail
  // after its files were copied: it is told now, before anything is written.
  for (const Hive hive : {Hive::LocalMachine, Hive::CurrentUser, Hive::Users}) {
    if (const int err = store.readError(hive)) {
      throw RegistryError("cannot read " + store.hivePath(hive).string() + ": " +
                          std::generic_category().message(err));
    }
  }
  // Written whenever it is missing, so a first start cut short before the hive was saved
  // still records it; a value that is there, even empty or stale, stays as it is.
  const Text programs = root.specialFolder(38);
  if (!programs.empty() && !store.isReadOnly(Hive::LocalMachine)) {
    Registry reg(store, RootKey::LocalMachine);
    const bool recorded =
        reg.OpenKey(kCurrentVersionKey, false) && reg.ValueExists("ProgramFilesDir");
    if (!recorded && reg.OpenKey(kCurrentVersionKey, true)) {
      // The system keeps the folder without its trailing backslash.
      reg.WriteString("ProgramFilesDir", RemoveBackslash(programs, "B"));
      reg.CloseKey();
    }
  }
  return store;
}

RootKey rootKeyOfName(std::string_view rootName) {
  const std::string_view prefix = rootName.substr(0, 7);
  if (prefix == "(Class)") return RootKey::ClassesRoot;
  if (prefix == "(Local)") return RootKey::LocalMachine;
  if (prefix == "(Users)") return RootKey::Users;
  return RootKey::CurrentUser;
}

int GetSharedDllCount(registry::RegistryStore& store, std::string_view path) {
  Registry reg(store, RootKey::LocalMachine);
  try {
    if (!reg.OpenKey(kSharedDllsKey, true)) return 0;
    return reg.ReadInteger(path);
  } catch (const RegistryError&) {
    return 0;
  }
}

int UpdateSharedDllCount(registry::RegistryStore& store, const WinFiles& files,
                         std::string_view path, bool increase) {
  int count = GetSharedDllCount(store, path);
  Registry reg(store, RootKey::LocalMachine);
  reg.OpenKey(kSharedDllsKey, true);
  if (increase) {
    if (count == 0 && files.FileExists(path)) count = 1;
    ++count;
    reg.WriteInteger(path, count);
  } else {
    --count;
    if (count > 0) {
      reg.WriteInteger(path, count);
    } else {
      reg.DeleteValue(path);
    }
  }
  reg.CloseKey();
  return count;
}

bool IsOcxOrDll(std::string_view name) {
  return PosText(".OCX", name) > 0 || PosText(".DLL", name) > 0;
}

bool DeleteRegistryKey(registry::RegistryStore& store, std::string_view rootName,
                       std::string_view keyPath) {
  if (keyPath.empty()) return true;
  Registry reg(store, rootKeyOfName(rootName));
  for (int attempt = 0; attempt < 99; ++attempt) {
    if (!reg.KeyExists(keyPath)) break;
    try {
      reg.DeleteKey(keyPath);
    } catch (const RegistryError&) {
      // Not reported: the next attempt, or the caller's next step, goes on.
    }
  }
  return true;
}

bool ServerRegistrar::RegisterServer(std::string_view path, bool registering) {
  if (m_setupMode == "SETUP") {
    MessageBoxText(m_messages, Text(path) + text::cp932FromUtf8("の読み込みに失敗しました。"),
                   "OCX/DLL" + text::cp932FromUtf8("登録エラー") + "(LoadLibrary)",
                   kMbIconWarning | kMbOk);
  }
  m_journal.push_back({Text(path), registering, false});
  return false;
}

}  // namespace lobirex::setup
