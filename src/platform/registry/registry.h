// SPDX-License-Identifier: GPL-3.0-or-later
// The machine registry of the installer's emulated Windows: three hives (HKLM, HKCU, HKU)
// kept as sorted text files in one folder, and the key-and-value class the installer works
// with. HKCR is HKLM\SOFTWARE\Classes under a second name. Key and value names are matched
// ignoring case and keep the spelling they were created with; names and strings are CP932
// inside and UTF-8 in the files.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lobirex::registry {

// Raised by a write that fails and by reading a value as the wrong type.
class RegistryError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class RootKey : std::uint32_t {
  ClassesRoot = 0x80000000u,
  CurrentUser = 0x80000001u,
  LocalMachine = 0x80000002u,
  Users = 0x80000003u,
};

enum class DataType { String = 1, ExpandString = 2, Binary = 3, DWord = 4 };

struct Value {
  std::string name;  // spelling as created; "" is the key's default value
  DataType type = DataType::String;
  std::string data;  // CP932 text (String, ExpandString), raw bytes (Binary), 4 bytes LE (DWord)
};

struct Key {
  std::string name;                     // spelling as created
  std::map<std::string, Key> children;  // by folded name
  std::map<std::string, Value> values;  // by folded name
};

// The hives of one machine (HKLM.reg, HKCU.reg, HKU.reg), loaded when made from the folder
// `folder` below `base` and saved there. The folders below `base` are opened one by one
// without following a link, for the reads and the writes alike, so a folder swapped for a link
// while the store is in use leads neither outside; `base` itself is opened as given. A link
// at a hive's name is no hive: it reads as a missing file, and the first save replaces it.
// A hive whose file has no write permission bit is read-only: writes to it raise. So is one
// whose file is there but cannot be read (readError), which is never replaced.
class RegistryStore {
 public:
  enum class Hive { LocalMachine, CurrentUser, Users };
  static constexpr int kHiveCount = 3;
  // A longer hive file counts as one that cannot be read (EFBIG), so a huge or sparse file
  // costs neither time nor memory.
  static constexpr std::uint64_t kMaxHiveBytes = std::uint64_t{64} << 20;

  // The hives in `folder` itself.
  explicit RegistryStore(std::filesystem::path folder)
      : RegistryStore(std::move(folder), std::filesystem::path()) {}
  RegistryStore(std::filesystem::path base, std::filesystem::path folder);
  // One store per machine: views hold it by reference, so it is never copied.
  RegistryStore(const RegistryStore&) = delete;
  RegistryStore& operator=(const RegistryStore&) = delete;
  RegistryStore(RegistryStore&&) = default;
  RegistryStore& operator=(RegistryStore&&) = default;

  // The hive file was missing or empty when the store was loaded.
  bool isNew(Hive hive) const { return m_hives[index(hive)].fresh; }
  bool isReadOnly(Hive hive) const { return m_hives[index(hive)].readOnly; }
  // Why the hive's file, which is there, could not be read (an errno: EISDIR for a folder at
  // its name, EFBIG above kMaxHiveBytes, EACCES, ...), or 0 when it was read or is missing.
  int readError(Hive hive) const { return m_hives[index(hive)].readError; }
  // The hive's file, as messages name it.
  std::filesystem::path hivePath(Hive hive) const;
  // Problems met while loading (an unreadable file, a line that does not parse), UTF-8.
  const std::vector<std::string>& loadProblems() const { return m_problems; }

  Key& hiveRoot(Hive hive) { return m_hives[index(hive)].root; }
  void markChanged(Hive hive) { m_hives[index(hive)].changed = true; }
  // Writes every changed hive atomically; raises RegistryError when one cannot be written.
  void save();
  // While saves are held, closing, making and deleting keys leave their changes in memory
  // (the hives marked changed) until save() is called: a run of thousands of values writes
  // each hive once per step instead of once per value. Otherwise each of them saves at once.
  void holdSaves(bool hold) { m_holdSaves = hold; }
  bool savesHeld() const { return m_holdSaves; }
  // save(), unless saves are held.
  void saveUnlessHeld() {
    if (!m_holdSaves) save();
  }

  // The text of a hive file, and all three in order: equal dumps mean equal registries.
  std::string hiveText(Hive hive) const;
  std::string dump() const;

  static std::string hiveFileName(Hive hive);

 private:
  struct HiveState {
    Key root;
    bool fresh = true;
    bool readOnly = false;
    bool changed = false;
    int readError = 0;
  };
  static int index(Hive hive) { return static_cast<int>(hive); }
  // Loads the hive from the open folder `dir`, or tells the errno of opening it.
  void load(Hive hive, int dir, int dirError);

  std::filesystem::path m_base;
  std::filesystem::path m_folder;  // below m_base
  HiveState m_hives[kHiveCount];
  std::vector<std::string> m_problems;
  bool m_holdSaves = false;
};

// Holds a store's saves while it lives (RegistryStore::holdSaves) and leaves them as it found
// them, however the holder ends.
class HeldSaves {
 public:
  explicit HeldSaves(RegistryStore& store) : m_store(store), m_was(store.savesHeld()) {
    store.holdSaves(true);
  }
  ~HeldSaves() { m_store.holdSaves(m_was); }
  HeldSaves(const HeldSaves&) = delete;
  HeldSaves& operator=(const HeldSaves&) = delete;

 private:
  RegistryStore& m_store;
  bool m_was;
};

// One view of the registry with a root key and at most one open key, as the installer uses
// it: made for one operation and dropped after. Key paths are "\"-separated; leading and
// trailing "\" are ignored and always count from the root key; an empty component is an
// error (false, or a raise on write). Changes reach the hive files when the key is closed
// (unless the store holds its saves).
class Registry {
 public:
  explicit Registry(RegistryStore& store, RootKey root = RootKey::CurrentUser);
  ~Registry();
  Registry(const Registry&) = delete;
  Registry& operator=(const Registry&) = delete;

  RootKey rootKey() const { return m_root; }
  void setRootKey(RootKey root);

  bool OpenKey(std::string_view key, bool canCreate);
  bool OpenKeyReadOnly(std::string_view key) { return OpenKey(key, false); }
  bool CreateKey(std::string_view key);
  bool KeyExists(std::string_view key) const;
  // Deletes the key with all its subkeys; false when it is not there or cannot go.
  bool DeleteKey(std::string_view key);
  // Closes the open key, writing the hive when something changed (raises when it cannot).
  void CloseKey();
  bool hasCurrentKey() const { return m_current != nullptr; }

  bool ValueExists(std::string_view name) const;
  bool DeleteValue(std::string_view name);
  DataType GetDataType(std::string_view name) const;  // raises when the value is missing

  // A missing value reads as ""; a value that is not a string raises.
  std::string ReadString(std::string_view name) const;
  // A missing value or one of another type raises.
  std::int32_t ReadInteger(std::string_view name) const;
  std::string ReadBinaryData(std::string_view name) const;

  void WriteString(std::string_view name, std::string_view value);
  void WriteExpandString(std::string_view name, std::string_view value);
  void WriteInteger(std::string_view name, std::int32_t value);
  void WriteBinaryData(std::string_view name, std::string_view bytes);

 private:
  struct Place {
    RegistryStore::Hive hive;
    std::vector<std::string> path;  // components below the hive's root
  };
  bool resolve(std::string_view key, Place& place) const;
  Key* find(const Place& place) const;
  const Value* findValue(std::string_view name) const;
  void write(std::string_view name, DataType type, std::string data);

  RegistryStore& m_store;
  RootKey m_root;
  Key* m_current = nullptr;
  RegistryStore::Hive m_currentHive = RegistryStore::Hive::CurrentUser;
  bool m_changed = false;
};

// The form in which names are compared: ASCII letters upper-cased, double-byte CP932
// characters left as they are.
std::string foldName(std::string_view name);

}  // namespace lobirex::registry
