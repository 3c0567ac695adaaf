// SPDX-License-Identifier: GPL-3.0-or-later
// Reads a shell-link file back for tests: the header's show command, the LinkInfo's local
// base path and the string data, checking every size and offset on the way.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/text/cp932.h"

namespace lobirex::setup::test {

// Reads a shell-link file back from a byte view into a ParsedLink, or gives nothing when any check
// fails. parse walks the sections in file order: the header, an optional sized block, the
// LinkInfo's local base path, up to five counted UTF-16 strings and a zero terminal block. Each
// section starts where the one before it ends, so every read depends on the sizes before it. u16
// and u32 read little-endian and yield 0 past the end instead of reading out of range.
struct ParsedLink {
  std::uint32_t flags = 0;
  std::uint32_t showCommand = 0;
  std::string target;         // CP932
  std::string workingFolder;  // CP932
  std::string arguments;      // CP932
};

class LinkParser {
 public:
  explicit LinkParser(std::string_view bytes) : m_bytes(bytes) {}

  std::optional<ParsedLink> parse() {
    ParsedLink link;
    if (u32(0) != 0x4C ||
        m_bytes.substr(4, 16) != std::string_view("\x01\x14\x02\x00\x00\x00\x00\x00"
                                                  "\xC0\x00\x00\x00\x00\x00\x00\x46",
                                                  16)) {
      return std::nullopt;
    }
    link.flags = u32(20);
    link.showCommand = u32(60);
    std::size_t pos = 0x4C;
    // Bit 0x01 adds a block whose u16 size sits at pos: a size of 0x20 at 0x4C moves pos to 0x4C +
    // 2 + 0x20 = 0x6E.
    if (link.flags & 0x01) pos += 2 + u16(pos);
    if (link.flags & 0x02) {
      const std::uint32_t size = u32(pos);
      const std::uint32_t infoFlags = u32(pos + 8);
      if (!(infoFlags & 1) || size > m_bytes.size() - pos) return std::nullopt;
      const std::uint32_t base = u32(pos + 16);
      if (base >= size) return std::nullopt;
      // The base path is a NUL-ended string at offset base inside the block; with pos 0x4C, size
      // 0x40 and base 0x1C it starts at 0x68, and its NUL must come before 0x8C.
      const std::size_t end = m_bytes.find('\0', pos + base);
      if (end == std::string_view::npos || end >= pos + size) return std::nullopt;
      link.target = std::string(m_bytes.substr(pos + base, end - pos - base));
      pos += size;
    }
    // The strings not kept are still read, so pos moves past them to the next one.
    std::string* strings[] = {nullptr, nullptr, &link.workingFolder, &link.arguments, nullptr};
    const std::uint32_t bits[] = {0x04, 0x08, 0x10, 0x20, 0x40};
    for (int i = 0; i < 5; ++i) {
      if (!(link.flags & bits[i])) continue;
      const std::size_t count = u16(pos);
      pos += 2;
      // Bit 0x80 is required because counts are taken as UTF-16 units of two bytes each: count 11
      // at pos 0x100 reads units from 0x102 and leaves pos at 0x118.
      if (!(link.flags & 0x80) || pos + count * 2 > m_bytes.size()) return std::nullopt;
      std::u16string units;
      for (std::size_t k = 0; k < count; ++k) units += static_cast<char16_t>(u16(pos + 2 * k));
      pos += count * 2;
      if (strings[i] != nullptr) *strings[i] = text::cp932FromUtf8(utf8Of(units));
    }
    // Any data block after the strings makes these four bytes nonzero, and the parse fails.
    if (m_bytes.size() < pos + 4 || u32(pos) != 0) return std::nullopt;  // terminal block
    return link;
  }

 private:
  std::uint32_t u16(std::size_t at) const {
    if (at + 2 > m_bytes.size()) return 0;
    return static_cast<std::uint8_t>(m_bytes[at]) | static_cast<std::uint8_t>(m_bytes[at + 1]) << 8;
  }
  std::uint32_t u32(std::size_t at) const { return u16(at) | u16(at + 2) << 16; }

  // Turns UTF-16 into UTF-8, joining a high surrogate with the unit after it: D83D DE00 gives
  // 0x1F600 and the bytes F0 9F 98 80.
  static std::string utf8Of(const std::u16string& units) {
    std::string out;
    for (std::size_t i = 0; i < units.size(); ++i) {
      std::uint32_t cp = units[i];
      if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < units.size()) {
        cp = 0x10000 + ((cp - 0xD800) << 10) + (units[++i] - 0xDC00);
      }
      if (cp < 0x80) {
        out += static_cast<char>(cp);
      } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | cp >> 6);
        out += static_cast<char>(0x80 | (cp & 0x3F));
      } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | cp >> 12);
        out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
      } else {
        out += static_cast<char>(0xF0 | cp >> 18);
        out += static_cast<char>(0x80 | (cp >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
      }
    }
    return out;
  }

  std::string_view m_bytes;
};

}  // namespace lobirex::setup::test
