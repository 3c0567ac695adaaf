// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/machine/shell_link.h"

#include <cstdint>

#include "platform/fs/entry_below.h"
#include "platform/fs/files.h"
#include "platform/text/cp932.h"
#include "setup/machine/win_files.h"

namespace lobirex::setup {
namespace {

// The header is exactly 0x4C (76) bytes: size 4, class identifier 16, flags 4, attributes 4, three
// times 24, file size 4, icon index 4, show command 4, hot key 2 and reserved 10. encodeShellLink
// writes these fields in that order, and the two checks below use the same value as the least
// length to accept and the length to read.
constexpr std::uint32_t kHeaderSize = 0x4C;
// {00021401-0000-0000-C000-000000000046} as stored: the first three fields little-endian.
constexpr unsigned char kLinkClsid[16] = {0x01, 0x14, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00,
                                          0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46};
// These are link flags. The link-info and Unicode bits are always set; the working-folder and
// arguments bits are set only when that string is not empty. No item-ID bit is set, so LinkInfo
// follows the header directly.
constexpr std::uint32_t kHasLinkInfo = 0x02;
constexpr std::uint32_t kHasWorkingDir = 0x10;
constexpr std::uint32_t kHasArguments = 0x20;
constexpr std::uint32_t kIsUnicode = 0x80;
constexpr std::uint32_t kShowNormal = 1;
// Only the VolumeID and the local base path are present in LinkInfo; there is no network part.
constexpr std::uint32_t kVolumeIdAndLocalBasePath = 0x01;
constexpr std::uint32_t kDriveFixed = 3;

// Writes the low 16 bits little-endian and drops any higher bits. For example, 0x1234 becomes the
// bytes 34 12.
void put16(std::string& out, std::uint32_t v) {
  out += static_cast<char>(v & 0xff);
  out += static_cast<char>(v >> 8 & 0xff);
}

// The low half goes first, so 0x4C becomes 4C 00 00 00, the bytes isShellLink compares against.
void put32(std::string& out, std::uint32_t v) {
  put16(out, v & 0xffff);
  put16(out, v >> 16);
}

// UTF-16LE code units of a UTF-8 text (malformed bytes were already '?' after conversion).
std::u16string utf16Of(std::string_view utf8) {
  std::u16string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    std::uint32_t cp = b;
    int extra = 0;
    // The lead byte sets how many continuation bytes follow. Any byte below 0xC0, such as ASCII or
    // a stray continuation byte, is taken as its own code point.
    if (b >= 0xF0) {
      cp = b & 0x07;
      extra = 3;
    } else if (b >= 0xE0) {
      cp = b & 0x0F;
      extra = 2;
    } else if (b >= 0xC0) {
      cp = b & 0x1F;
      extra = 1;
    }
    ++i;
    // The loop stops at the end of the text, so a cut-off sequence yields the bits gathered so
    // far.
    for (int k = 0; k < extra && i < utf8.size(); ++k, ++i) {
      cp = cp << 6 | (static_cast<unsigned char>(utf8[i]) & 0x3F);
    }
    // Code points above the 16-bit range become a surrogate pair. For example, U+1F600 gives
    // 0xF600, which splits into 0xD83D and 0xDE00.
    if (cp >= 0x10000) {
      cp -= 0x10000;
      out += static_cast<char16_t>(0xD800 + (cp >> 10));
      out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
    } else {
      out += static_cast<char16_t>(cp);
    }
  }
  return out;
}

// The text is written as a 16-bit count of UTF-16 units followed by the units. When there are more
// than 0xFFFF units, nothing is written and the caller discards the whole link.
bool putStringData(std::string& out, std::string_view cp932) {
  const std::u16string units = utf16Of(text::utf8FromCp932(cp932));
  if (units.size() > 0xFFFF) return false;
  put16(out, static_cast<std::uint32_t>(units.size()));
  for (const char16_t u : units) put16(out, u);
  return true;
}

// For the target "C:\A" the values are: basePathOffset 0x1C+0x11 = 45, basePathSize 5,
// suffixOffset 50 and total 51. This total equals the 28 header bytes, the 17 VolumeID bytes, the
// 5 path bytes and the 1 suffix byte.
std::string linkInfo(std::string_view target) {
  constexpr std::uint32_t kInfoHeaderSize = 0x1C;
  constexpr std::uint32_t kVolumeIdSize = 0x11;  // 16 bytes and an empty label
  const std::uint32_t basePathOffset = kInfoHeaderSize + kVolumeIdSize;
  const auto basePathSize = static_cast<std::uint32_t>(target.size() + 1);
  const std::uint32_t suffixOffset = basePathOffset + basePathSize;
  const std::uint32_t total = suffixOffset + 1;
  std::string out;
  put32(out, total);
  put32(out, kInfoHeaderSize);
  put32(out, kVolumeIdAndLocalBasePath);
  put32(out, kInfoHeaderSize);  // VolumeID
  put32(out, basePathOffset);
  put32(out, 0);  // no network location
  put32(out, suffixOffset);
  put32(out, kVolumeIdSize);
  put32(out, kDriveFixed);
  put32(out, 0);     // serial number
  // This offset counts from the start of the VolumeID: the empty label sits right after its four
  // 32-bit fields.
  put32(out, 0x10);  // the label follows the fixed fields
  out += '\0';
  out += target;
  out += '\0';
  out += '\0';  // empty common path suffix
  return out;
}

}  // namespace

std::string encodeShellLink(const ShellLink& link) {
  // This limit keeps the LinkInfo offsets within 32 bits. An empty result means no link, and
  // CreateShortCut then writes nothing.
  if (link.target.size() > 0xFFFF) return {};
  std::uint32_t flags = kHasLinkInfo | kIsUnicode;
  if (!link.workingFolder.empty()) flags |= kHasWorkingDir;
  if (!link.arguments.empty()) flags |= kHasArguments;
  std::string out;
  put32(out, kHeaderSize);
  out.append(reinterpret_cast<const char*>(kLinkClsid), sizeof kLinkClsid);
  put32(out, flags);
  put32(out, 0);            // file attributes
  out.append(24, '\0');     // creation, access and write times
  put32(out, 0);            // file size
  put32(out, 0);            // icon index
  put32(out, kShowNormal);  // show command
  put16(out, 0);            // hot key
  out.append(10, '\0');     // reserved
  out += linkInfo(link.target);
  // The working folder is written before the arguments, each only when its flag is set. A string
  // that is too long discards everything built so far.
  if ((flags & kHasWorkingDir) && !putStringData(out, link.workingFolder)) return {};
  if ((flags & kHasArguments) && !putStringData(out, link.arguments)) return {};
  // Four zero bytes end the extra-data section.
  put32(out, 0);  // terminal block
  return out;
}

// Both the size field and the class identifier must match, and anything shorter than the header
// never matches.
bool isShellLink(std::string_view bytes) {
  return bytes.size() >= kHeaderSize && bytes.substr(0, 4) == std::string_view("\x4C\0\0\0", 4) &&
         bytes.substr(4, 16) ==
             std::string_view(reinterpret_cast<const char*>(kLinkClsid), sizeof kLinkClsid);
}

bool isShellLinkFile(const PathMapper& mapper, std::string_view path) {
  const MappedPath m = mapper.map(path);
  // A mapping error, a missing entry, a folder or a symbolic link each gives false without reading
  // any bytes.
  if (m.error != 0 || !m.exists || m.isFolder || m.isLink) return false;
  // What is found decides whether the uninstall may delete the file: read through the folder
  // opened from the root without a link, not by the path again.
  const fs::FileBytes head =
      fs::readFileHeadAt(mapper.entryOf(m.host, PathMapper::EntryUse::Read), kHeaderSize);
  // A short read fails even when the bytes it did get would match.
  return head.error == 0 && head.bytes.size() == kHeaderSize && isShellLink(head.bytes);
}

Text CreateShortCut(WinFiles& files, const PathMapper& mapper, std::string_view platformKind,
                    std::string_view target, std::string_view linkName,
                    std::string_view workingFolder, std::string_view arguments) {
  const Text linkFile = Text(linkName) + ".lnk";
  Text folder(workingFolder);
  // A working folder that is empty or not there falls back to the target's folder. Because the
  // result is never empty here, the link always carries a working folder.
  if (folder.empty() || !files.FolderExists(folder)) folder = extractFilePath(target);
  folder = AddBackslash(folder, "B");
  const Text linkFolder = extractFilePath(linkFile);
  // The result of creating the folder is not checked; a failure shows up later as the missing link
  // file.
  if (!linkFolder.empty() && !files.FolderExists(linkFolder)) files.ForceFolders(linkFolder);
  // A target whose name holds ".LNK" is copied as a file instead of being encoded.
  if (PosText(".LNK", target) > 0) {
    return files.CopyFileOver(target, linkFile) == 0 && files.FileExists(linkFile) ? linkFile
                                                                                   : Text();
  }
  const std::string bytes = encodeShellLink({Text(target), folder, Text(arguments)});
  const MappedPath to = mapper.map(linkFile);
  // The link is not saved when encoding gave no bytes or when the destination is read-only or a
  // folder.
  if (!bytes.empty() && to.error == 0 && !to.readOnly && !to.isFolder) {
    files.replaceFile(to.host, bytes, {.durability = fs::Durability::Flushed});
  }
  // Saving can fail without a word: only a link file that is there is reported.
  if (files.FileExists(linkFile)) return linkFile;
  // On "notNT" a ".pif" beside the requested link name is reported when no ".lnk" exists.
  if (platformKind == "notNT") {
    const Text pif = Text(linkName) + ".pif";
    if (files.FileExists(pif)) return pif;
  }
  return {};
}

}  // namespace lobirex::setup
