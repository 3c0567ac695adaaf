// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/script/install_sections.h"

#include <array>
#include <string>

namespace lobirex::setup {
namespace {

// Builds the numbered key names of a list, such as "Name" and 3 giving "Name3". Callers pass i + 1
// because the keys count from 1 while the vectors count from 0.
Text numbered(std::string_view key, std::size_t n) {
  return Text(key) + std::to_string(n);
}

}  // namespace

std::vector<CopyFileEntry> readCopyFiles(const IniReader& read, const FolderValues& folders,
                                         std::string_view sourceFolder) {
  std::vector<CopyFileEntry> entries;
  // Entries keep the order of the numbered list. Each one is parsed against the same folder values
  // and source folder.
  for (const Text& value : readNumberedList(read, "CopyFile", "File")) {
    entries.push_back(parseCopyFile(value, folders, sourceFolder));
  }
  return entries;
}

std::vector<Text> readMakeFolders(const IniReader& read, const FolderValues& folders) {
  std::vector<Text> out;
  for (const Text& value : readNumberedList(read, "MakeFolder", "Folder")) {
    out.push_back(parseMakeFolder(value, folders));
  }
  return out;
}

std::vector<ShortCutEntry> readShortCuts(const IniReader& read, const FolderValues& folders) {
  std::vector<ShortCutEntry> entries;
  // The Make<n> list alone sets how many shortcuts there are. Name<n> is read by the same number,
  // so a Name past the last Make is never read.
  const std::vector<Text> makes = readNumberedList(read, "ShortCut", "Make");
  for (std::size_t i = 0; i < makes.size(); ++i) {
    const Text name = read("ShortCut", numbered("Name", i + 1), "Default");
    entries.push_back(parseShortCut(makes[i], name, folders));
  }
  return entries;
}

std::vector<RegistryEntry> readRegistryEntries(const IniReader& read, const FolderValues& folders) {
  std::vector<RegistryEntry> entries;
  // Key<n> sets the count. Name<n> and Value<n> with the same n default to "". The value is parsed
  // with the folder values, and the key text is parsed without them.
  const std::vector<Text> keys = readNumberedList(read, "Registry", "Key");
  for (std::size_t i = 0; i < keys.size(); ++i) {
    entries.push_back(
        {parseRegistryKey(keys[i]), read("Registry", numbered("Name", i + 1), ""),
         parseRegistryValue(read("Registry", numbered("Value", i + 1), ""), folders)});
  }
  return entries;
}

std::vector<IniFileEntry> readIniFileEntries(const IniReader& read, const FolderValues& folders) {
  std::vector<IniFileEntry> entries;
  for (const Text& value : readNumberedList(read, "IniFile", "Data")) {
    entries.push_back(parseIniFileEntry(value, folders));
  }
  return entries;
}

std::vector<Text> readDeleteRegistryKeys(const IniReader& read) {
  return readNumberedList(read, "DeleteRegistry", "Key");
}

std::vector<Text> readAddDeleteFiles(const IniReader& read, const FolderValues& folders) {
  std::vector<Text> out;
  for (const Text& value : readNumberedList(read, "AddDeleteFile", "File")) {
    out.push_back(ExpandFolderMacros(value, folders));
  }
  return out;
}

std::vector<std::pair<Text, Text>> readSupportValues(const IniReader& read) {
  static constexpr std::array<std::string_view, 9> kNames = {
      "Publisher",     "URLInfoAbout", "DisplayVersion", "Contact", "HelpLink",
      "HelpTelephone", "Readme",       "URLUpdateInfo",  "Comments"};
  std::vector<std::pair<Text, Text>> out;
  for (const std::string_view name : kNames) {
    // A key that is present but empty is dropped just like a missing one. The output keeps the
    // order of kNames and not the order of the file.
    Text value = read("Support", name, "");
    if (!value.empty()) out.emplace_back(Text(name), std::move(value));
  }
  return out;
}

UninstallEntryNames readUninstallEntryNames(const IniReader& read, std::string_view titleUnSetup) {
  UninstallEntryNames names;
  names.Key = read("Title", "UnSetupKey", titleUnSetup);
  // The fallback is the Key already resolved. With neither key present, both fields come out as
  // titleUnSetup.
  names.Display = read("Title", "UnSetupDisplay", names.Key);
  return names;
}

}  // namespace lobirex::setup
