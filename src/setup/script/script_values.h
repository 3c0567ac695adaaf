// SPDX-License-Identifier: GPL-3.0-or-later
// The value forms of installer scripts and logs, each read by one pure parser. Flags and
// folder markers are found ignoring case anywhere in a value; keywords ("WINDOWS_REBOOT",
// "CreateProcess", "Default", "(Dch)", "(From)", type tags and root names) match exactly.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "setup/script/folder_macros.h"
#include "setup/script/setup_text.h"

namespace lobirex::setup {

// Reads one value of the script or log: the value, or `fallback` when the key is missing.
using IniReader =
    std::function<Text(std::string_view section, std::string_view key, std::string_view fallback)>;

// Keys <prefix>1, <prefix>2, ... up to the first empty value (a gap ends the list).
std::vector<Text> readNumberedList(const IniReader& read, std::string_view section,
                                   std::string_view prefix);

// A file named relative to the setup folder ([EULA] File, [Readme] File, InstallChecker):
// the folder (ending in a backslash) + the value with one leading backslash removed.
Text setupRelativeFile(std::string_view sourceFolder, std::string_view value);

// [CopyFile] File<n>: "[(Dch)]<file part>[,<flags>]", the file part "<dest>", "<dest>"
// ending in "_", "<dest>|<new name>" or "<dest>|(From)<path>".
struct CopyFileEntry {
  bool DiskChange = false;  // "(Dch)": the first file of the next disk
  Text Flags;               // the second comma field
  Text Source;              // in the setup folder
  Text Destination;
  bool Compressed = false;  // the source name ends in "_"
};
CopyFileEntry parseCopyFile(std::string_view value, const FolderValues& folders,
                            std::string_view sourceFolder);
// A flag such as "/S" anywhere in the flag field, in any case.
bool hasCopyFlag(std::string_view flags, std::string_view flag);

// [MakeFolder] Folder<n>: a trailing backslash added, then the macros expanded.
Text parseMakeFolder(std::string_view value, const FolderValues& folders);

// Registry keys "(Root)<subkey>" of [Registry], [DeleteRegistry], ReferRegistry and the
// uninstall; a key with neither "(" first nor ")" seventh is a whole subkey of the current
// user's root. Leading and trailing backslashes of the subkey are dropped.
enum class RegistryRoot { CurrentUser, ClassesRoot, LocalMachine, Users };
struct RegistryKeyRef {
  RegistryRoot Root = RegistryRoot::CurrentUser;
  Text SubKey;
};
RegistryKeyRef parseRegistryKey(std::string_view key);

// [Registry] Value<n>: "(Typ)<data>" with "(Pdd)" anywhere stripping one trailing backslash
// of the data after macro expansion.
enum class RegistryValueKind { None, String, ExpandString, DWord, Binary };
struct RegistryData {
  RegistryValueKind Kind = RegistryValueKind::None;  // None: nothing is written
  Text String;                                       // String and ExpandString
  std::uint32_t Number = 0;                          // DWord
  std::vector<std::uint8_t> Bytes;                   // Binary: 4 bytes, little-endian
};
RegistryData parseRegistryValue(std::string_view value, const FolderValues& folders);

// [ShortCut] Make<n> and Name<n> (pass "Default" for a missing Name<n>).
enum class ShortCutBox { Desktop, StartMenu, StartUp, SendTo, Always };
ShortCutBox shortCutBox(std::string_view name);
struct ShortCutEntry {
  ShortCutBox Box = ShortCutBox::Always;  // the wizard box that selects it
  Text Target;
  Text Arguments;
  Text LinkPath;
  Text WorkingFolder;
};
ShortCutEntry parseShortCut(std::string_view make, std::string_view name,
                            const FolderValues& folders);

// [IniFile] Data<n>: "<section>,<key>,<value>,<file>" after macro expansion.
struct IniFileEntry {
  Text Section;
  Text Key;
  Text Value;
  Text File;
};
IniFileEntry parseIniFileEntry(std::string_view value, const FolderValues& folders);

// [Relate] Name1..Name20 with File1..File20: the pairs with both texts set, in order.
struct RelatePair {
  Text Name;
  Text File;
};
std::vector<RelatePair> readRelatePairs(const IniReader& read);
// One pair: Name "<ext>[,<description>]", File "<verb>,<program>,<arg1>,<arg2>,<icon>".
struct RelateEntry {
  Text Extension;
  Text Description;  // "<whole Name> File" when the field is empty
  Text Verb;
  Text Program;   // as written
  Text Command;   // the program quoted when it holds a blank, then the arguments
  Text IconText;  // program + "," + icon index
};
RelateEntry parseRelate(std::string_view name, std::string_view file, const FolderValues& folders);

// [ExecuteFile] File: "WINDOWS_REBOOT", or "<program>[,<parameters>[,CreateProcess]]".
struct ExecuteFileEntry {
  bool Reboot = false;
  Text Program;  // empty: nothing to start
  Text Parameters;
  bool CreateProcess = false;  // else the shell's "open"
};
ExecuteFileEntry parseExecuteFile(std::string_view value, const FolderValues& folders);

// [DefaultFolder] ReferRegistry: "[(Root)]key,value-name".
struct ReferRegistryEntry {
  RegistryKeyRef Key;
  Text ValueName;
};
ReferRegistryEntry parseReferRegistry(std::string_view value);

// [DefaultFolder] ReferIniFile: "section,key,INI-file" after macro expansion.
struct ReferIniFileEntry {
  Text Section;
  Text Key;
  Text File;
};
ReferIniFileEntry parseReferIniFile(std::string_view value, const FolderValues& folders);

// [Caution] UnInstallCheckEx and UnInstallCheck: "IDCheck:<identifier>" (the marker in any
// case), else a file relative to the proposed install folder.
struct PreviousInstallCheck {
  bool ByIdentifier = false;
  Text Identifier;    // the second ":" field
  Text RelativeFile;  // one leading backslash removed
};
PreviousInstallCheck parsePreviousInstallCheck(std::string_view value);

// The log's [UnSetupOption] CheckBox: "DeleteAll", or characters 1, 3, 5 and 7 ticking the
// four removal boxes when they are "1".
struct UnSetupOptionBoxes {
  bool DeleteAll = false;
  std::array<bool, 4> Ticked{};
};
UnSetupOptionBoxes parseUnSetupOption(std::string_view value);

// [Extend] SetupSpeed: milliseconds between items; not a whole number gives 350, below 1
// gives 1.
inline constexpr int kDefaultStepDelay = 350;
int parseStepDelay(std::string_view value);

}  // namespace lobirex::setup
