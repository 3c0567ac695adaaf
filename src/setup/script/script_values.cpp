// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/script/script_values.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>

#include "platform/text/numbers.h"

namespace lobirex::setup {
namespace {

// Exact, case-sensitive match. substr clamps its length, so a text shorter than `head` yields a
// shorter piece that never compares equal.
bool startsWith(std::string_view text, std::string_view head) {
  return text.substr(0, head.size()) == head;
}

bool endsWith(std::string_view text, std::string_view tail) {
  return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

// Ignores case and only matches on character boundaries, through PosText. An empty marker is never
// found, because MBPos answers 0 for an empty `sub`.
bool contains(std::string_view text, std::string_view marker) {
  return PosText(marker, text) > 0;
}

// The folder of a path without its final delimiter ("C:\A" of "C:\A\b.txt").
Text folderOf(std::string_view path) {
  // extractFilePath keeps the final delimiter and RemoveBackslash "B" drops exactly one. A bare
  // name such as "b.txt" gives an empty folder.
  return RemoveBackslash(extractFilePath(path), "B");
}

// Strips every leading and trailing backslash, not just one. A final 0x5C that is the trail byte
// of a double-byte character stays, since isPathDelimiterAt rejects it.
Text dropBackslashes(Text path) {
  while (!path.empty() && isPathDelimiterAt(path, 0)) path.erase(0, 1);
  while (!path.empty() && isPathDelimiterAt(path, path.size() - 1)) path.pop_back();
  return path;
}

// At most 8 digits, so the shifted value always fits in 32 bits. Blanks around the digits are
// trimmed. Empty text, a ninth digit or a non-hex byte gives nullopt, and so does a "$", which the
// caller must strip first. "1A" gives 26.
std::optional<std::uint32_t> parseHex(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  if (s.empty() || s.size() > 8) return std::nullopt;
  std::uint32_t value = 0;
  for (const char c : s) {
    int digit = 0;
    if (c >= '0' && c <= '9') {
      digit = c - '0';
    } else if (c >= 'A' && c <= 'F') {
      digit = c - 'A' + 10;
    } else if (c >= 'a' && c <= 'f') {
      digit = c - 'a' + 10;
    } else {
      return std::nullopt;
    }
    value = value << 4 | static_cast<std::uint32_t>(digit);
  }
  return value;
}

// A 32-bit integer as the registry takes it: decimal, or hexadecimal after "$".
std::optional<std::uint32_t> parseDWord(std::string_view s) {
  // All blanks make find_first_not_of return npos, and the min turns that into an empty view. The
  // trimmed text only decides whether "$" leads; the decimal path parses the untrimmed `s`.
  const std::string_view trimmed = s.substr(std::min(s.find_first_not_of(' '), s.size()));
  if (startsWith(trimmed, "$")) return parseHex(trimmed.substr(1));
  // Decimal values must fit a signed 32-bit int. "4294967295" is rejected, while "-1" passes and
  // the cast below stores it as 0xFFFFFFFF.
  const auto value = text::parseInteger(s);
  if (!value || *value < std::numeric_limits<std::int32_t>::min() ||
      *value > std::numeric_limits<std::int32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<std::uint32_t>(static_cast<std::int32_t>(*value));
}

}  // namespace

// A missing key reads as the "" fallback, so a missing key and an empty value both end the list.
// With Name1 and Name3 set, only Name1 is returned.
std::vector<Text> readNumberedList(const IniReader& read, std::string_view section,
                                   std::string_view prefix) {
  std::vector<Text> out;
  for (int n = 1;; ++n) {
    Text value = read(section, Text(prefix) + std::to_string(n), "");
    if (value.empty()) break;
    out.push_back(std::move(value));
  }
  return out;
}

// `sourceFolder` must already end in a backslash. Only one leading backslash of the value is
// removed: "D:\S\" with "\doc\a.txt" gives "D:\S\doc\a.txt".
Text setupRelativeFile(std::string_view sourceFolder, std::string_view value) {
  return Text(sourceFolder) + RemoveBackslash(value, "T");
}

CopyFileEntry parseCopyFile(std::string_view value, const FolderValues& folders,
                            std::string_view sourceFolder) {
  CopyFileEntry entry;
  // Folder macros are expanded before "(Dch)" is looked for. The marker must then lead the value,
  // exact in case, and its 5 bytes are cut off.
  Text rest = ExpandFolderMacros(value, folders);
  if (startsWith(rest, "(Dch)")) {
    entry.DiskChange = true;
    rest.erase(0, 5);
  }
  // Only the second comma field is kept as flags; any third field is dropped. The comma split is
  // byte-wise.
  entry.Flags = GetField(rest, ",", 2);
  const Text filePart = GetField(rest, ",", 1);
  // The DBCS-aware search, so a "|" that is the trail byte of ポ never splits a name.
  const int bar = MBPos("|", filePart);
  // `bar` is 1-based, so bar - 1 bytes are the text before the "|".
  const Text dest = bar > 0 ? StrLeft(filePart, bar - 1) : filePart;
  const Text after = bar > 0 ? StrFrom(filePart, bar + 1) : Text();
  // "(From)" must follow the bar exactly, and its 6 bytes are skipped. The source then comes from
  // that path in the setup folder, and `dest` is used whole as the destination path.
  if (bar > 0 && startsWith(after, "(From)")) {
    entry.Source = setupRelativeFile(sourceFolder, after.substr(6));
    entry.Destination = dest;
  } else {
    // Otherwise the source is the destination's file name taken from the setup folder. Example:
    // "C:\A\x.tx_|y.txt" gives source "<setup>x.tx_" and destination "C:\A" + "\y.txt" =
    // "C:\A\y.txt".
    entry.Source = Text(sourceFolder) + extractFileName(dest);
    if (bar > 0) {
      entry.Destination = folderOf(dest) + AddBackslash(after, "T");
    } else if (endsWith(dest, "_")) {
      entry.Destination = folderOf(dest) + "\\AUTO.EXT";
    } else {
      entry.Destination = dest;
    }
  }
  // Judged by the source, so a "(From)" path ending in "_" is compressed too.
  entry.Compressed = endsWith(entry.Source, "_");
  return entry;
}

bool hasCopyFlag(std::string_view flags, std::string_view flag) {
  return contains(flags, flag);
}

// The backslash is appended before expansion, so the expansion sees it right after the last macro.
Text parseMakeFolder(std::string_view value, const FolderValues& folders) {
  return ExpandFolderMacros(AddBackslash(value, "B"), folders);
}

RegistryKeyRef parseRegistryKey(std::string_view key) {
  RegistryKeyRef ref;
  // Either sign alone is enough to treat the first 7 bytes as a root name, since every known root
  // name is 7 bytes long.
  const bool open = !key.empty() && key[0] == '(';
  const bool close = key.size() >= 7 && key[6] == ')';
  if (!open && !close) {
    ref.SubKey = dropBackslashes(Text(key));
    return ref;
  }
  const std::string_view root = key.substr(0, 7);
  // A root name that is none of the three keeps CurrentUser, and its 7 bytes are still dropped:
  // "(Abcde)Foo" gives CurrentUser with subkey "Foo".
  if (root == "(Class)") {
    ref.Root = RegistryRoot::ClassesRoot;
  } else if (root == "(Local)") {
    ref.Root = RegistryRoot::LocalMachine;
  } else if (root == "(Users)") {
    ref.Root = RegistryRoot::Users;
  }
  // StrFrom at position 8 starts right after the 7-byte root: "(Local)\Software\X\" gives
  // LocalMachine with subkey "Software\X".
  ref.SubKey = dropBackslashes(StrFrom(key, 8));
  return ref;
}

RegistryData parseRegistryValue(std::string_view value, const FolderValues& folders) {
  RegistryData data;
  // "(Pdd)" is found and removed ignoring case, before expansion. The trailing backslash it asks
  // to strip is only removed after expansion.
  const bool pathWithoutDelimiter = contains(value, "(Pdd)");
  Text whole = pathWithoutDelimiter ? ReplaceText(value, "(Pdd)", "") : Text(value);
  whole = ExpandFolderMacros(whole, folders);
  // A value that is empty after expansion stays None, and nothing is written.
  if (whole.empty()) return data;
  // The tag is the first 5 bytes, compared exactly. `rest` starts at the sixth byte: "(Dwd)$1F"
  // gives a tag of "(Dwd)" and data 31.
  const Text tag = StrLeft(whole, 5);
  Text rest = StrFrom(whole, 6);
  if (pathWithoutDelimiter) rest = RemoveBackslash(rest, "B");
  if (tag == "(Str)" || tag == "(Exp)") {
    data.Kind = tag == "(Str)" ? RegistryValueKind::String : RegistryValueKind::ExpandString;
    data.String = rest;
  } else if (tag == "(Int)" || tag == "(Dwd)") {
    data.Kind = RegistryValueKind::DWord;
    // Unparsable data still writes a DWord, with the value 0.
    data.Number = parseDWord(rest).value_or(0);
  } else if (tag == "(Bin)") {
    // Up to 8 hex digits, stored low byte first: "(Bin)0A0B0C0D" gives the bytes 0D 0C 0B 0A.
    // Unparsable data leaves Kind None.
    if (const auto number = parseHex(rest)) {
      data.Kind = RegistryValueKind::Binary;
      for (int i = 0; i < 4; ++i)
        data.Bytes.push_back(static_cast<std::uint8_t>(*number >> (8 * i)));
    }
  } else {
    // No known tag (or a value shorter than one): the whole value is a string.
    data.Kind = RegistryValueKind::String;
    // tag + rest equals the whole value, apart from the trailing backslash that "(Pdd)" may have
    // removed from `rest`.
    data.String = whole.size() < 5 ? whole : tag + rest;
  }
  return data;
}

ShortCutBox shortCutBox(std::string_view name) {
  // The first marker found wins, in this order. The markers omit the "(" and PosText ignores case,
  // so "(dsk)" or "Dsk)" anywhere both select Desktop.
  if (contains(name, "Dsk)")) return ShortCutBox::Desktop;
  if (contains(name, "Sta)") || name == "Default") return ShortCutBox::StartMenu;
  if (contains(name, "Sup)")) return ShortCutBox::StartUp;
  if (contains(name, "Sen)")) return ShortCutBox::SendTo;
  return ShortCutBox::Always;
}

ShortCutEntry parseShortCut(std::string_view make, std::string_view name,
                            const FolderValues& folders) {
  ShortCutEntry entry;
  // The box comes from the raw name. A "Default" name therefore gives StartMenu, which matches the
  // "(Sta)" prefix the link gets below.
  entry.Box = shortCutBox(name);
  const Text target = ExpandFolderMacros(make, folders);
  entry.Target = GetField(target, ",", 1);
  entry.Arguments = GetField(target, ",", 2);
  // With "Default", the link is named after the target's file name.
  Text link = name == "Default" ? extractFileName(entry.Target) : Text(name);
  // A bare name goes into the Start menu's program folder.
  if (MBPos("(", link) == 0 && MBPos(")", link) == 0) link = "(Sta)" + link;
  link = ExpandFolderMacros(link, folders);
  // The comma split happens after expansion: field 1 is the link path and field 2 the working
  // folder.
  entry.LinkPath = GetField(link, ",", 1);
  entry.WorkingFolder = GetField(link, ",", 2);
  return entry;
}

IniFileEntry parseIniFileEntry(std::string_view value, const FolderValues& folders) {
  const Text v = ExpandFolderMacros(value, folders);
  // The fields are split after expansion, so a comma inside an expanded folder value splits the
  // fields too.
  return {GetField(v, ",", 1), GetField(v, ",", 2), GetField(v, ",", 3), GetField(v, ",", 4)};
}

std::vector<RelatePair> readRelatePairs(const IniReader& read) {
  std::vector<RelatePair> pairs;
  // All 20 numbers are read: a gap does not end the list, unlike readNumberedList. A pair with
  // either text empty is skipped.
  for (int n = 1; n <= 20; ++n) {
    RelatePair pair{read("Relate", "Name" + std::to_string(n), ""),
                    read("Relate", "File" + std::to_string(n), "")};
    if (!pair.Name.empty() && !pair.File.empty()) pairs.push_back(std::move(pair));
  }
  return pairs;
}

RelateEntry parseRelate(std::string_view name, std::string_view file, const FolderValues& folders) {
  RelateEntry entry;
  entry.Extension = GetField(name, ",", 1);
  entry.Description = GetField(name, ",", 2);
  // The fallback uses the whole Name: "txt" gives "txt File".
  if (entry.Description.empty()) entry.Description = Text(name) + " File";
  const Text f = ExpandFolderMacros(file, folders);
  entry.Verb = GetField(f, ",", 1);
  entry.Program = GetField(f, ",", 2);
  const Text first = GetField(f, ",", 3);
  // Field 3 and field 4 are joined by a blank when field 3 is set. Example: "open,C:\My
  // App\a.exe,/x,%1,0" gives Command "\"C:\My App\a.exe\" /x %1" and IconText "C:\My App\a.exe,0".
  const Text arguments = first.empty() ? GetField(f, ",", 4) : first + " " + GetField(f, ",", 4);
  entry.Command = MBPos(" ", entry.Program) > 0 ? "\"" + entry.Program + "\"" : entry.Program;
  if (!arguments.empty()) entry.Command += " " + arguments;
  entry.IconText = entry.Program + "," + GetField(f, ",", 5);
  return entry;
}

ExecuteFileEntry parseExecuteFile(std::string_view value, const FolderValues& folders) {
  ExecuteFileEntry entry;
  // The keyword is compared exactly and before expansion, so only the literal value triggers a
  // reboot.
  if (value == "WINDOWS_REBOOT") {
    entry.Reboot = true;
    return entry;
  }
  const Text v = ExpandFolderMacros(value, folders);
  entry.Program = GetField(v, ",", 1);
  entry.Parameters = GetField(v, ",", 2);
  entry.CreateProcess = GetField(v, ",", 3) == "CreateProcess";
  return entry;
}

ReferRegistryEntry parseReferRegistry(std::string_view value) {
  // No macro expansion here. The key ends at the first comma byte.
  return {parseRegistryKey(GetField(value, ",", 1)), GetField(value, ",", 2)};
}

ReferIniFileEntry parseReferIniFile(std::string_view value, const FolderValues& folders) {
  const Text v = ExpandFolderMacros(value, folders);
  return {GetField(v, ",", 1), GetField(v, ",", 2), GetField(v, ",", 3)};
}

PreviousInstallCheck parsePreviousInstallCheck(std::string_view value) {
  PreviousInstallCheck check;
  // "IDCheck" may stand anywhere, in any case. The identifier is the second ":" field, so
  // "IDCheck:abc:def" gives "abc".
  if (contains(value, "IDCheck")) {
    check.ByIdentifier = true;
    check.Identifier = GetField(value, ":", 2);
  } else {
    // This file value is not macro-expanded.
    check.RelativeFile = RemoveBackslash(value, "T");
  }
  return check;
}

UnSetupOptionBoxes parseUnSetupOption(std::string_view value) {
  UnSetupOptionBoxes boxes;
  // "DeleteAll" is matched exactly and leaves every Ticked box false.
  if (value == "DeleteAll") {
    boxes.DeleteAll = true;
    return boxes;
  }
  for (std::size_t i = 0; i < boxes.Ticked.size(); ++i) {
    // Bytes 0, 2, 4 and 6 are read. Short values leave the remaining boxes unticked: "1,0,1" gives
    // true, false, true, false.
    boxes.Ticked[i] = value.size() > 2 * i && value[2 * i] == '1';
  }
  return boxes;
}

int parseStepDelay(std::string_view value) {
  const auto number = text::parseInteger(value);
  if (!number) return kDefaultStepDelay;
  // "0" or "-5" gives 1, and values past the int range give INT_MAX.
  return static_cast<int>(std::clamp<std::int64_t>(*number, 1, std::numeric_limits<int>::max()));
}

}  // namespace lobirex::setup
