// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/machine/relate_restore.h"

#include <string>

#include "setup/machine/machine_registry.h"

namespace lobirex::setup {
namespace {

using registry::foldName;

// The key below HKCR, or nullptr.
const registry::Key* classesKey(registry::RegistryStore& store, std::string_view name) {
  // Walks HKLM\SOFTWARE\Classes\<name> in the store itself, one case-folded name at a time, so the
  // result reflects the edits already made through Registry.
  const registry::Key& root = store.hiveRoot(registry::RegistryStore::Hive::LocalMachine);
  const registry::Key* key = &root;
  for (const std::string& part :
       {std::string("SOFTWARE"), std::string("Classes"), std::string(name)}) {
    const auto it = key->children.find(foldName(part));
    if (it == key->children.end()) return nullptr;
    key = &it->second;
  }
  return key;
}

}  // namespace

void RestoreRelate(registry::RegistryStore& store, std::string_view ext,
                   std::string_view previous) {
  const std::string extKey = "." + std::string(ext);
  const std::string autoFile = std::string(ext) + "_auto_file";
  try {
    registry::Registry reg(store, registry::RootKey::ClassesRoot);
    if (reg.OpenKey(extKey, false)) {
      bool ours = false;
      try {
        // Compared with ASCII case folded; ext "txt" means ".txt" must default to "txt_auto_file".
        // A missing default leaves ours false.
        ours = foldName(reg.ReadString("")) == foldName(autoFile);
      } catch (const registry::RegistryError&) {
        // A default of another type is not the installed file type.
      }
      if (ours && !previous.empty()) {
        reg.WriteString("", previous);
      } else if (ours) {
        reg.DeleteValue("");
      }
      reg.CloseKey();
      // Looked up after CloseKey, so the check sees the default just deleted; the key goes only
      // when no value and no subkey is left.
      const registry::Key* key = classesKey(store, extKey);
      if (ours && previous.empty() && key != nullptr && key->values.empty() &&
          key->children.empty()) {
        DeleteRegistryKey(store, "(Class)", extKey);
      }
    }
  } catch (const registry::RegistryError&) {
    // Association failures are not reported; the file type below still goes.
  }
  // Runs even after a caught registry error or with no extension key; skipped when previous names
  // the file type, so a default written back to it does not point at a deleted key.
  if (foldName(previous) != foldName(autoFile)) DeleteRegistryKey(store, "(Class)", autoFile);
}

}  // namespace lobirex::setup
