// SPDX-License-Identifier: GPL-3.0-or-later
// The installer's registry services over the machine's hives: opening them, the shared-file
// reference counts, deleting keys named with the script's root prefixes, and the
// self-registration of controls and libraries, which no library here can take part in.
#pragma once

#include <string_view>
#include <vector>

#include "platform/registry/registry.h"
#include "platform/ui/message_service.h"
#include "setup/machine/setup_root.h"
#include "setup/script/setup_text.h"

namespace lobirex::setup {

class WinFiles;

// The key whose values count the users of shared files, by full path.
constexpr const char* kSharedDllsKey = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\SharedDLLs";
constexpr const char* kCurrentVersionKey = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion";

// The hives in the root's registry folder, reached from the root without following a link.
// The program files folder is recorded where the system keeps it when no value is there yet
// (one that is there stays as it is, even empty). Raises registry::RegistryError, before
// anything is written, when a hive is there but cannot be read, and when the missing value
// cannot be written.
registry::RegistryStore openMachineRegistry(const SetupRoot& root);

// The root key of a seven-character prefix, compared exactly: "(Class)", "(Local)",
// "(Users)"; anything else is the current user.
registry::RootKey rootKeyOfName(std::string_view rootName);

// The count of `path`, 0 when it has none or it cannot be read.
int GetSharedDllCount(registry::RegistryStore& store, std::string_view path);
// Counts one user more (a file already there without a count has one user) or one less
// (the value goes at 0); returns the new count, -1 when a missing count was decreased.
// A count that cannot be written raises registry::RegistryError.
int UpdateSharedDllCount(registry::RegistryStore& store, const WinFiles& files,
                         std::string_view path, bool increase);

// ".OCX" or ".DLL" anywhere in the name, in any case.
bool IsOcxOrDll(std::string_view name);

// Deletes the key with its subkeys under the root that `rootName` selects; always true.
bool DeleteRegistryKey(registry::RegistryStore& store, std::string_view rootName,
                       std::string_view keyPath);

// Self-registration: a library cannot be loaded here, so registering fails with the load
// message in the install mode and silently otherwise. Every call is kept in the journal.
class ServerRegistrar {
 public:
  struct Call {
    Text path;
    bool registering = false;
    bool result = false;
    bool operator==(const Call&) const = default;
  };

  // `setupMode` ("SETUP" or "UNSETUP") is read at each call.
  ServerRegistrar(const Text& setupMode, ui::MessageService& messages)
      : m_setupMode(setupMode), m_messages(messages) {}

  bool RegisterServer(std::string_view path, bool registering);
  const std::vector<Call>& journal() const { return m_journal; }

 private:
  const Text& m_setupMode;
  ui::MessageService& m_messages;
  std::vector<Call> m_journal;
};

}  // namespace lobirex::setup
