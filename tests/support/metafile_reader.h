// SPDX-License-Identifier: GPL-3.0-or-later
// A reader of the two metafile formats written apart from the writers, from the published
// record layouts: it checks a file's structure (sizes, header totals, objects used only while
// alive, the end record) and turns its records back into drawing calls, as one-line texts
// that can be compared with what the recording device saw (object numbers aside).
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/gdi/device.h"
#include "platform/text/cp932.h"

namespace lobirex::testsupport {

// Decodes a recorded metafile into this struct. decodeWmf reads the 16-bit format, with or without
// a placeable header, and decodeEmf reads the enhanced format. Both walk the records in order,
// check sizes and object bookkeeping against the header, and render each known drawing record as a
// one-line text through the shared penText, brushText, boxText and fontText helpers.
// normalisedCalls turns the calls captured from a gdi::Device into the same texts, so a test can
// compare the two lists directly. Objects appear by description rather than by handle or slot.
// Faults are collected in problems rather than stopping the read, except where a bad record size
// makes further parsing impossible.
struct DecodedMetafile {
  std::vector<std::string> calls;     // normalised drawing calls
  std::vector<std::string> problems;  // structural faults; empty for a sound file
  int records = 0;                    // records, the end record included
  // Set only when the file opens with the placeable key. The box and unitsPerInch are read from
  // that header and otherwise stay 0.
  bool placeable = false;
  std::int16_t boxRight = 0, boxBottom = 0;  // placeable header
  std::uint16_t unitsPerInch = 0;
  std::int32_t frameRight = 0, frameBottom = 0;  // enhanced header, 0.01 mm
};

namespace metafile_detail {

// Reads little-endian values at a byte offset with no bounds check, so callers must keep offset
// plus width within b. It holds b by reference, so the bytes must outlive it.
struct Reader {
  const std::vector<std::uint8_t>& b;
  std::uint16_t u16(std::size_t at) const {
    // Low byte first: bytes 0x34, 0x12 give 0x1234.
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
  }
  std::int16_t i16(std::size_t at) const { return static_cast<std::int16_t>(u16(at)); }
  std::uint32_t u32(std::size_t at) const {
    // Two 16-bit halves, low half first: bytes 01 00 02 00 give 0x00020001.
    return static_cast<std::uint32_t>(u16(at)) | (static_cast<std::uint32_t>(u16(at + 2)) << 16);
  }
  std::int32_t i32(std::size_t at) const { return static_cast<std::int32_t>(u32(at)); }
};

// Lowercase hex with no prefix or padding: 255 gives "ff" and 0 gives "0".
inline std::string hex(std::uint32_t v) {
  std::ostringstream s;
  s << std::hex << v;
  return s.str();
}

inline std::string penText(int style, int width, std::uint32_t color) {
  return "Pen " + std::to_string(style) + " " + std::to_string(width) + " " + hex(color);
}
inline std::string brushText(int style, std::uint32_t color) {
  // A hollow brush has no color.
  return "Brush " + std::to_string(style) + " " + hex(style == 1 ? 0 : color);
}
// A rectangle or ellipse as its box, whichever corners the record names first: the graphics
// interface sorts them.
inline std::string boxText(bool rectangle, std::int32_t x1, std::int32_t y1, std::int32_t x2,
                           std::int32_t y2) {
  // Corners 10,5 and 2,8 give "Rectangle 2 5 10 8".
  return std::string(rectangle ? "Rectangle " : "Ellipse ") + std::to_string(std::min(x1, x2)) +
         " " + std::to_string(std::min(y1, y2)) + " " + std::to_string(std::max(x1, x2)) + " " +
         std::to_string(std::max(y1, y2));
}
inline std::string fontText(int height, int escapement, int weight, int italic,
                            const std::string& faceUtf8) {
  return "Font " + std::to_string(height) + " " + std::to_string(escapement) + " " +
         std::to_string(weight) + " " + std::to_string(italic) + " " + faceUtf8;
}

inline std::u16string u16FromUtf8(const std::string& s) {
  std::u16string out;
  for (std::size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    std::uint32_t cp = c;
    std::size_t n = 1;
    if (c >= 0xF0) {
      cp = c & 7u;
      n = 4;
    } else if (c >= 0xE0) {
      cp = c & 15u;
      n = 3;
    } else if (c >= 0xC0) {
      cp = c & 31u;
      n = 2;
    }
    for (std::size_t k = 1; k < n && i + k < s.size(); ++k)
      cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3Fu);
    if (cp >= 0x10000) {
      cp -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(cp));
    }
    i += n;
  }
  return out;
}

// Joins a high surrogate with the next unit and writes each code point as 1 to 4 bytes. U+00E9
// gives C3 A9, and the pair D83D DE00 gives U+1F600 as four bytes. A high surrogate at the very
// end is written on its own as three bytes.
inline std::string utf8FromU16(const std::u16string& s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    std::uint32_t cp = s[i];
    if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < s.size()) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (s[i + 1] - 0xDC00);
      ++i;
    }
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (cp >> 18));
      out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }
  return out;
}

}  // namespace metafile_detail

// Reads a 16-bit metafile, with or without its placeable header.
inline DecodedMetafile decodeWmf(const std::vector<std::uint8_t>& bytes) {
  using namespace metafile_detail;
  DecodedMetafile out;
  Reader r{bytes};
  std::size_t base = 0;
  // A placeable header is recognised by its 32-bit key at offset 0 and needs 22 bytes. The 16-bit
  // header then starts at 22, and otherwise at 0.
  if (bytes.size() >= 22 && r.u32(0) == 0x9AC6CDD7u) {
    out.placeable = true;
    out.boxRight = r.i16(10);
    out.boxBottom = r.i16(12);
    out.unitsPerInch = r.u16(14);
    std::uint16_t sum = 0;
    // The checksum is the XOR of the ten 16-bit words before it, kept in the word at offset 20.
    for (std::size_t i = 0; i < 20; i += 2) sum ^= r.u16(i);
    if (sum != r.u16(20)) out.problems.push_back("placeable checksum");
    base = 22;
  }
  // The 16-bit header is 18 bytes. Without it nothing else can be read, so the walk is skipped.
  if (bytes.size() < base + 18) {
    out.problems.push_back("no header");
    return out;
  }
  // The header size is counted in 16-bit words, so it is 9 for the 18-byte header.
  if (r.u16(base + 2) != 9) out.problems.push_back("header size");
  // Sizes in the 16-bit header count words, so totalWords covers everything after any placeable
  // header: a 1000-byte body must read 500.
  const std::uint32_t totalWords = r.u32(base + 6);
  const std::uint16_t maxObjects = r.u16(base + 10);
  // Kept to compare at the end with the largest record size, in words, that the walk finds.
  const std::uint32_t maxRecord = r.u32(base + 12);
  if (totalWords * 2 != bytes.size() - base) out.problems.push_back("file size in header");
  // Creation records carry no slot number. Each new object takes the lowest free slot, as
  // addObject does, so a deleted slot is reused. Select and Delete refer to slots by number.
  std::map<int, std::string> objects;  // live slot -> description
  std::uint32_t largest = 0;
  bool ended = false;
  std::size_t at = base + 18;
  // Each record starts with a 32-bit size in words and a 16-bit function number, six bytes in all.
  while (at + 6 <= bytes.size()) {
    const std::uint32_t words = r.u32(at);
    const std::uint16_t fn = r.u16(at + 4);
    // Fewer than 3 words cannot hold the record's own size and function, and a record running past
    // the end cannot be read, so either one stops the walk.
    if (words < 3 || at + words * 2 > bytes.size()) {
      out.problems.push_back("record size at " + std::to_string(at));
      break;
    }
    ++out.records;
    largest = std::max(largest, words);
    const std::size_t p = at + 6;
    // w(i) is the i-th 16-bit parameter after the six-byte record header.
    auto w = [&](int i) { return r.i16(p + 2 * static_cast<std::size_t>(i)); };
    auto addObject = [&](std::string desc) {
      int slot = 0;
      while (objects.count(slot)) ++slot;
      // The object is still stored, so later selects of it decode normally.
      if (slot >= maxObjects) out.problems.push_back("more objects than the header says");
      objects[slot] = std::move(desc);
    };
    switch (fn) {
      case 0x0000:
        ended = true;
        if (at + words * 2 != bytes.size()) out.problems.push_back("bytes after the end record");
        break;
      case 0x0103:
        out.calls.push_back("MapMode " + std::to_string(w(0)));
        break;
      case 0x020B:
        // The two values are stored in reverse order, so w(1) is printed first to match the order
        // of the device call.
        out.calls.push_back("WindowOrg " + std::to_string(w(1)) + " " + std::to_string(w(0)));
        break;
      case 0x020C:
        out.calls.push_back("WindowExt " + std::to_string(w(1)) + " " + std::to_string(w(0)));
        break;
      case 0x020D:
        out.calls.push_back("ViewportOrg " + std::to_string(w(1)) + " " + std::to_string(w(0)));
        break;
      case 0x020E:
        out.calls.push_back("ViewportExt " + std::to_string(w(1)) + " " + std::to_string(w(0)));
        break;
      case 0x001E:
        out.calls.push_back("SaveDC");
        break;
      case 0x0127:
        out.calls.push_back("RestoreDC " + std::to_string(w(0)));
        break;
      case 0x02FA:
        // Style is the first word and width the second, and the color is the 32-bit value at
        // parameter byte 6.
        addObject(penText(r.u16(p), w(1), r.u32(p + 6)));
        break;
      case 0x02FC:
        addObject(brushText(r.u16(p), r.u32(p + 2)));
        break;
      case 0x02FB: {
        std::string face;
        // The face name runs from parameter byte 18 to a NUL or the end of the record. It is read
        // as CP932 bytes and turned into UTF-8.
        for (std::size_t i = p + 18; i < at + words * 2 && bytes[i] != 0; ++i)
          face += static_cast<char>(bytes[i]);
        // Height, escapement and weight are words 0, 2 and 4, and the italic flag is the byte at
        // offset 10.
        addObject(fontText(w(0), w(2), w(4), bytes[p + 10], text::utf8FromCp932(face)));
        break;
      }
      case 0x012D: {
        // The call text names the selected object's description, not its slot.
        auto it = objects.find(w(0));
        if (it == objects.end())
          out.problems.push_back("select of a dead object " + std::to_string(w(0)));
        else
          out.calls.push_back("Select " + it->second);
        break;
      }
      case 0x01F0:
        // Deleting frees the slot for the next created object.
        if (!objects.erase(w(0)))
          out.problems.push_back("delete of a dead object " + std::to_string(w(0)));
        break;
      case 0x0209:
        out.calls.push_back("TextColor " + hex(r.u32(p)));
        break;
      case 0x0201:
        out.calls.push_back("BkColor " + hex(r.u32(p)));
        break;
      case 0x0102:
        out.calls.push_back("BkMode " + std::to_string(w(0)));
        break;
      case 0x012E:
        out.calls.push_back("TextAlign " + std::to_string(w(0)));
        break;
      case 0x0214:
        out.calls.push_back("MoveTo " + std::to_string(w(1)) + " " + std::to_string(w(0)));
        break;
      case 0x0213:
        out.calls.push_back("LineTo " + std::to_string(w(1)) + " " + std::to_string(w(0)));
        break;
      case 0x0325: {
        std::string s = "Polyline";
        // w(0) is the point count, followed by that many x,y word pairs.
        for (int i = 0; i < w(0); ++i)
          s += " " + std::to_string(w(1 + 2 * i)) + "," + std::to_string(w(2 + 2 * i));
        out.calls.push_back(s);
        break;
      }
      case 0x041B:
      case 0x0418:
        // The corners are stored last first. boxText sorts them, so only the corner values matter.
        out.calls.push_back(boxText(fn == 0x041B, w(3), w(2), w(1), w(0)));
        break;
      case 0x0521: {
        // The n CP932 bytes are padded to an even length, then y and x follow. For n=3 the string
        // takes 4 bytes, so y is at p+6 and x at p+8.
        const int n = w(0);
        std::string s(reinterpret_cast<const char*>(&bytes[p + 2]), static_cast<std::size_t>(n));
        const std::size_t after = p + 2 + static_cast<std::size_t>((n + 1) / 2 * 2);
        out.calls.push_back("TextOut " + std::to_string(r.i16(after + 2)) + " " +
                            std::to_string(r.i16(after)) + " " + text::utf8FromCp932(s));
        break;
      }
      default:
        out.problems.push_back("unknown record " + hex(fn));
    }
    // After the end record the walk stops even if bytes remain, and those bytes were already
    // reported.
    at += words * 2;
    if (ended) break;
  }
  // A walk that stopped early on a bad size also ends up here with no end record.
  if (!ended) out.problems.push_back("no end record");
  // The header's largest record must equal the largest record actually found, in words.
  if (largest != maxRecord) out.problems.push_back("largest record in header");
  return out;
}

// Reads an enhanced metafile.
inline DecodedMetafile decodeEmf(const std::vector<std::uint8_t>& bytes) {
  using namespace metafile_detail;
  DecodedMetafile out;
  Reader r{bytes};
  // The first record must be type 1 and at least 88 bytes long, with the 32-bit signature at
  // offset 40.
  if (bytes.size() < 88 || r.u32(0) != 1 || r.u32(40) != 0x464D4520u) {
    out.problems.push_back("no header");
    return out;
  }
  out.frameRight = r.i32(32);
  out.frameBottom = r.i32(36);
  // Byte total, record count and handle count from the header, each checked against what the walk
  // finds.
  const std::uint32_t total = r.u32(48);
  const std::uint32_t recordCount = r.u32(52);
  const std::uint16_t handles = r.u16(56);
  if (total != bytes.size()) out.problems.push_back("file size in header");
  // Stock objects are selected by an index with the high bit set and are never created. Their
  // texts equal the ones normalisedCalls gives the device's stock objects for an enhanced file, so
  // selecting a stock object compares equal.
  const std::map<std::uint32_t, std::string> stock = {{0x80000000u, brushText(0, 0xffffff)},
                                                      {0x80000005u, brushText(1, 0)},
                                                      {0x80000007u, penText(0, 0, 0)},
                                                      {0x80000008u, penText(5, 0, 0)},
                                                      {0x8000000Du, "Font system"}};
  std::map<std::uint32_t, std::string> objects;
  bool ended = false;
  // The header is itself the first record, so the walk starts at 0 and counts it.
  std::size_t at = 0;
  while (at + 8 <= bytes.size()) {
    const std::uint32_t type = r.u32(at);
    const std::uint32_t size = r.u32(at + 4);
    // Sizes are in bytes: at least the 8-byte type and size, and a multiple of 4.
    if (size < 8 || size % 4 != 0 || at + size > bytes.size()) {
      out.problems.push_back("record size at " + std::to_string(at));
      break;
    }
    ++out.records;
    const std::size_t p = at + 8;
    // v(i) is the i-th 32-bit parameter after the 8-byte record header.
    auto v = [&](int i) { return r.i32(p + 4 * static_cast<std::size_t>(i)); };
    auto two = [&](const char* name) {
      out.calls.push_back(std::string(name) + " " + std::to_string(v(0)) + " " +
                          std::to_string(v(1)));
    };
    auto addObject = [&](std::uint32_t index, std::string desc) {
      // Index 0 and any index at or above the header's handle count are out of range. A clash with
      // a live index is reported, and the new description replaces the old one.
      if (index == 0 || index >= handles) out.problems.push_back("object index out of range");
      if (objects.count(index)) out.problems.push_back("object index in use");
      objects[index] = std::move(desc);
    };
    switch (type) {
      case 1:
        // A type 1 record anywhere but offset 0 is a second header.
        if (at != 0) out.problems.push_back("second header");
        break;
      case 14:
        ended = true;
        if (at + size != bytes.size()) out.problems.push_back("bytes after the end record");
        break;
      case 17:
        out.calls.push_back("MapMode " + std::to_string(v(0)));
        break;
      case 10:
        two("WindowOrg");
        break;
      case 9:
        two("WindowExt");
        break;
      case 12:
        two("ViewportOrg");
        break;
      case 11:
        two("ViewportExt");
        break;
      case 33:
        out.calls.push_back("SaveDC");
        break;
      case 34:
        out.calls.push_back("RestoreDC " + std::to_string(v(0)));
        break;
      case 38:
        // The index comes first, then style at v(1) and width at v(2). The color is the 32-bit
        // value at parameter byte 16.
        addObject(r.u32(p), penText(v(1), v(2), r.u32(p + 16)));
        break;
      case 39:
        addObject(r.u32(p), brushText(v(1), r.u32(p + 8)));
        break;
      case 82: {
        std::u16string face;
        // Reads at most 32 UTF-16 units from parameter byte 32, stopping at a NUL.
        for (std::size_t i = p + 32; i + 1 < p + 32 + 64 && r.u16(i) != 0; i += 2)
          face.push_back(static_cast<char16_t>(r.u16(i)));
        // Height, escapement and weight are v(1), v(3) and v(5), and the italic flag is the byte
        // at offset 24.
        addObject(r.u32(p), fontText(v(1), v(3), v(5), bytes[p + 24], utf8FromU16(face)));
        break;
      }
      case 37: {
        const std::uint32_t index = r.u32(p);
        auto it = objects.find(index);
        // A created object is looked up before the stock table.
        auto st = stock.find(index);
        if (it != objects.end())
          out.calls.push_back("Select " + it->second);
        else if (st != stock.end())
          out.calls.push_back("Select " + st->second);
        else
          out.problems.push_back("select of a dead object " + std::to_string(index));
        break;
      }
      case 40:
        if (!objects.erase(r.u32(p)))
          out.problems.push_back("delete of a dead object " + std::to_string(r.u32(p)));
        break;
      case 24:
        out.calls.push_back("TextColor " + hex(r.u32(p)));
        break;
      case 25:
        out.calls.push_back("BkColor " + hex(r.u32(p)));
        break;
      case 18:
        out.calls.push_back("BkMode " + std::to_string(v(0)));
        break;
      case 22:
        out.calls.push_back("TextAlign " + std::to_string(v(0)));
        break;
      case 27:
        two("MoveTo");
        break;
      case 54:
        two("LineTo");
        break;
      case 4: {
        std::string s = "Polyline";
        // The count follows the 16-byte bounds, and each point takes 8 bytes. The record must
        // therefore be 28+8n bytes, so n=2 needs 44.
        const std::uint32_t n = r.u32(p + 16);
        if (20 + 8 * static_cast<std::size_t>(n) + 8 != size)
          out.problems.push_back("polyline size");
        // Points are read only while they lie inside the record, even if the count claims more.
        for (std::uint32_t i = 0; i < n && p + 20 + 8 * i + 8 <= at + size; ++i)
          s += " " + std::to_string(r.i32(p + 20 + 8 * i)) + "," +
               std::to_string(r.i32(p + 24 + 8 * i));
        out.calls.push_back(s);
        break;
      }
      case 43:
      case 42:
        // Left, top, right and bottom come in order here, unlike in the 16-bit records.
        out.calls.push_back(boxText(type == 43, v(0), v(1), v(2), v(3)));
        break;
      case 84: {
        // These are the character count, the string offset and the spacing-array offset. Both
        // offsets are measured from the record's start, not from p.
        const std::uint32_t chars = r.u32(p + 36);
        const std::uint32_t offString = r.u32(p + 40);
        const std::uint32_t offDx = r.u32(p + 64);
        // The string needs 2 bytes and the spacing array 4 bytes per character, all inside the
        // record.
        if (offString + 2 * chars > size || offDx + 4 * chars > size)
          out.problems.push_back("text offsets");
        std::u16string s;
        // Reading stops at the record's end, so a bad offset shortens the text instead of reading
        // past it.
        for (std::uint32_t i = 0; i < chars && offString + 2 * i + 2 <= size; ++i)
          s.push_back(static_cast<char16_t>(r.u16(at + offString + 2 * i)));
        // The reference point is v(7), v(8).
        out.calls.push_back("TextOut " + std::to_string(v(7)) + " " + std::to_string(v(8)) + " " +
                            utf8FromU16(s));
        break;
      }
      default:
        out.problems.push_back("unknown record " + std::to_string(type));
    }
    at += size;
    if (ended) break;
  }
  if (!ended) out.problems.push_back("no end record");
  // The header's count includes the header and end records, and the walk counts both as well.
  if (static_cast<std::uint32_t>(out.records) != recordCount)
    out.problems.push_back("record count in header");
  return out;
}

// The calls a recording device saw, in the decoder's form: objects by what they are, calls
// that leave no record dropped. A WMF cannot hold 32-bit coordinates, so `wmf` saturates them.
inline std::vector<std::string> normalisedCalls(const std::vector<gdi::Call>& calls, bool wmf) {
  using namespace metafile_detail;
  // Saturates to 16 bits only for a WMF: 40000 gives 32767 and -40000 gives -32768.
  auto c16 = [wmf](std::int32_t v) -> std::int32_t {
    if (!wmf) return v;
    return v > 32767 ? 32767 : (v < -32768 ? -32768 : v);
  };
  // Stock handles are seeded first, so selecting one yields the same text decodeEmf gives its
  // stock indices. decodeWmf has no stock table, so for a WMF the system font is expected as a
  // created font with this text.
  std::map<gdi::Handle, std::string> objects = {
      {gdi::Device::stockObject(gdi::StockObject::BlackPen), penText(0, 0, 0)},
      {gdi::Device::stockObject(gdi::StockObject::NullPen), penText(5, 0, 0)},
      {gdi::Device::stockObject(gdi::StockObject::WhiteBrush), brushText(0, 0xffffff)},
      {gdi::Device::stockObject(gdi::StockObject::HollowBrush), brushText(1, 0)},
      {gdi::Device::stockObject(gdi::StockObject::SystemFont),
       wmf ? fontText(16, 0, 700, 0, "System") : "Font system"},
  };
  std::vector<std::string> out;
  // Clamps both coordinates the way the 16-bit records would store them.
  auto two = [&](const char* name, std::int32_t a, std::int32_t b) {
    out.push_back(std::string(name) + " " + std::to_string(c16(a)) + " " + std::to_string(c16(b)));
  };
  for (const gdi::Call& c : calls) {
    switch (c.op) {
      case gdi::Op::SetMapMode:
        out.push_back("MapMode " + std::to_string(c.a[0]));
        break;
      case gdi::Op::SetWindowOrg:
        two("WindowOrg", c.a[0], c.a[1]);
        break;
      case gdi::Op::SetWindowExt:
        two("WindowExt", c.a[0], c.a[1]);
        break;
      case gdi::Op::SetViewportOrg:
        two("ViewportOrg", c.a[0], c.a[1]);
        break;
      case gdi::Op::SetViewportExt:
        two("ViewportExt", c.a[0], c.a[1]);
        break;
      case gdi::Op::SaveDC:
        out.push_back("SaveDC");
        break;
      case gdi::Op::RestoreDC:
        out.push_back("RestoreDC " + std::to_string(c.a[0]));
        break;
      case gdi::Op::CreatePen:
        // Only the width is clamped; style and color pass through unchanged.
        objects[c.result] = penText(static_cast<int>(c.pen.style), c16(c.pen.width), c.pen.color);
        break;
      case gdi::Op::CreateBrush:
        objects[c.result] = brushText(static_cast<int>(c.brush.style), c.brush.color);
        break;
      case gdi::Op::CreateFont:
        // The face name is cut to at most 31 CP932 bytes and passed through CP932 and back. This
        // makes it match the name a decoder reads, in either format.
        objects[c.result] = fontText(
            c16(c.font.height), c16(c.font.escapement), c16(c.font.weight), c.font.italic,
            text::utf8FromCp932(
                text::cp932FromUtf8(text::utf8PrefixWithinCp932Bytes(c.font.faceName, 31))));
        break;
      case gdi::Op::SelectObject:
        // Selecting a handle with no known object adds no line.
        if (auto it = objects.find(c.handle); it != objects.end())
          out.push_back("Select " + it->second);
        break;
      case gdi::Op::SetSurfaceFill:
        // A surface fill is expected as a brush select. A nonzero a[1] gives a solid brush of
        // color a[0], and zero gives a hollow one, "Select Brush 1 0".
        out.push_back("Select " + (c.a[1] ? brushText(0, static_cast<std::uint32_t>(c.a[0]))
                                          : brushText(1, 0)));
        break;
      case gdi::Op::SetTextColor:
        out.push_back("TextColor " + hex(static_cast<std::uint32_t>(c.a[0])));
        break;
      case gdi::Op::SetBkColor:
        out.push_back("BkColor " + hex(static_cast<std::uint32_t>(c.a[0])));
        break;
      case gdi::Op::SetBkMode:
        out.push_back("BkMode " + std::to_string(c.a[0]));
        break;
      case gdi::Op::SetTextAlign:
        out.push_back("TextAlign " + std::to_string(c.a[0]));
        break;
      case gdi::Op::MoveTo:
        two("MoveTo", c.a[0], c.a[1]);
        break;
      case gdi::Op::LineTo:
        two("LineTo", c.a[0], c.a[1]);
        break;
      case gdi::Op::Polyline: {
        // An empty polyline is expected to leave no record, so it adds no line.
        if (c.points.empty()) break;
        std::string s = "Polyline";
        for (const gdi::Point& pt : c.points)
          s += " " + std::to_string(c16(pt.x)) + "," + std::to_string(c16(pt.y));
        out.push_back(s);
        break;
      }
      case gdi::Op::Rectangle:
      case gdi::Op::Ellipse:
        out.push_back(boxText(c.op == gdi::Op::Rectangle, c16(c.a[0]), c16(c.a[1]), c16(c.a[2]),
                              c16(c.a[3])));
        break;
      case gdi::Op::TextOut:
        // Empty text is dropped in the same way, so no TextOut line is expected for it.
        if (!c.text.empty())
          out.push_back("TextOut " + std::to_string(c16(c.a[0])) + " " +
                        std::to_string(c16(c.a[1])) + " " + c.text);
        break;
      // Any other op adds no line.
      default:
        break;
    }
  }
  return out;
}

}  // namespace lobirex::testsupport
