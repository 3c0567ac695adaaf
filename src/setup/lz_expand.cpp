// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/lz_expand.h"

#include <algorithm>
#include <cstring>

#include "platform/text/cp932.h"
#include "setup/win_error.h"

namespace lobirex::setup {
namespace {

// The eight bytes that open a compressed file; input that does not start with them is treated as
// plain data.
constexpr unsigned char kSignature[8] = {'S', 'Z', 'D', 'D', 0x88, 0xF0, 0x27, 0x33};
// Window positions wrap with this mask, so they stay in 0..4095: position 4095 plus one becomes 0.
constexpr unsigned kWindowMask = 4095;

}  // namespace

// Once the signature matches, byte 8 must be 'A', byte 9 holds the missing character and bytes 10
// to 13 hold the expanded size, low byte first, so 00 10 00 00 gives 4096.
SzddKind readSzddHeader(std::string_view head, SzddHeader& header) {
  const auto* p = reinterpret_cast<const unsigned char*>(head.data());
  if (head.size() < sizeof kSignature || std::memcmp(p, kSignature, sizeof kSignature) != 0) {
    return SzddKind::Plain;
  }
  // The signature matched but the header is short or of another mode, which is an error rather
  // than plain data.
  if (head.size() < kSzddHeaderSize || p[8] != 'A') return SzddKind::BadHeader;
  header.missingChar = static_cast<char>(p[9]);
  header.size = static_cast<std::uint32_t>(p[10]) | static_cast<std::uint32_t>(p[11]) << 8 |
                static_cast<std::uint32_t>(p[12]) << 16 | static_cast<std::uint32_t>(p[13]) << 24;
  return SzddKind::Szdd;
}

SzddDecoder::SzddDecoder(std::uint32_t expectedSize) : m_expected(expectedSize) {
  // Filling the window with spaces means a reference to positions not yet written copies spaces.
  std::memset(m_window, 0x20, sizeof m_window);
}

// Decoding can be resumed: everything needed to continue with the next chunk, including half of a
// reference, is saved in the members at the end.
bool SzddDecoder::feed(std::string_view data, std::string& out) {
  if (m_failed) return false;
  // The hot loop keeps its state in locals and writes into room made beforehand: a byte of
  // input yields at most 18 bytes, and never more than the header promised.
  const std::uint64_t room = m_expected - m_produced;
  const std::uint64_t most = std::min<std::uint64_t>(room, data.size() * 18ull);
  const std::size_t start = out.size();
  out.resize(start + static_cast<std::size_t>(most));
  char* dst = out.data() + start;
  char* const end = dst + most;
  unsigned pos = m_pos;
  unsigned control = m_control;
  int bits = m_bits;
  int pendingLow = m_pendingLow;
  bool overflow = false;
  for (const char ch : data) {
    const auto b = static_cast<unsigned char>(ch);
    // A control byte's eight bits, lowest first, say for each following item whether it is a
    // literal byte (1) or a two-byte reference (0).
    if (bits == 0) {
      control = b;
      bits = 8;
      continue;
    }
    if (control & 1u) {
      if (dst == end) {
        overflow = true;
        break;
      }
      *dst++ = static_cast<char>(b);
      m_window[pos] = b;
      pos = (pos + 1) & kWindowMask;
    } else if (pendingLow < 0) {
      pendingLow = b;
      // This skips the shift below, so half a reference does not use up a control bit.
      continue;
    } else {
      // The 12-bit offset is the first byte plus the second byte's high nibble, and the length is
      // the low nibble plus 3: first byte 0x34 and second byte 0x52 give offset 0x534 and length
      // 5.
      unsigned from = static_cast<unsigned>(pendingLow) | (b & 0xF0u) << 4;
      const int length = (b & 0x0F) + 3;
      pendingLow = -1;
      // Output beyond the size the header gave makes the decoder fail, and every later feed
      // returns false.
      if (end - dst < length) {
        overflow = true;
        break;
      }
      // Byte by byte: a reference may overlap what it is writing.
      for (int i = 0; i < length; ++i) {
        const unsigned char c = m_window[from];
        *dst++ = static_cast<char>(c);
        m_window[pos] = c;
        pos = (pos + 1) & kWindowMask;
        from = (from + 1) & kWindowMask;
      }
    }
    control >>= 1;
    --bits;
  }
  // The buffer shrinks back to the bytes actually written, since the room made beforehand is only
  // an upper bound.
  const auto written = static_cast<std::size_t>(dst - (out.data() + start));
  out.resize(start + written);
  m_produced += written;
  m_pos = pos;
  m_control = control;
  m_bits = bits;
  m_pendingLow = pendingLow;
  if (overflow) m_failed = true;
  return !m_failed;
}

// Decoding is complete only when no half reference is waiting and exactly the promised size came
// out.
bool SzddDecoder::finish() const {
  return !m_failed && m_pendingLow < 0 && m_produced == m_expected;
}

LzResult expandLz(std::string_view file) {
  LzResult result;
  SzddHeader header;
  switch (readSzddHeader(file, header)) {
    case SzddKind::Plain:
      result.bytes.assign(file);
      return result;
    case SzddKind::BadHeader:
      result.error = kErrorInvalidData;
      return result;
    case SzddKind::Szdd:
      break;
  }
  SzddDecoder decoder(header.size);
  result.bytes.reserve(std::min<std::size_t>(header.size, file.size() * 18));
  // On any failure the partial output is dropped, so the caller gets either the whole file or
  // nothing.
  if (!decoder.feed(file.substr(kSzddHeaderSize), result.bytes) || !decoder.finish()) {
    result.error = kErrorInvalidData;
    result.bytes.clear();
  }
  return result;
}

// A trailing "_" is replaced with the character the header kept: "SETUP.EX_" with 'E' becomes
// "SETUP.EXE".
std::string expandedFileName(std::string_view fileName, std::string_view head) {
  std::string name(fileName);
  SzddHeader header;
  if (readSzddHeader(head, header) != SzddKind::Szdd || name.empty()) return name;
  // Only a single-byte "_" counts: 0x5F is also a trail byte of some CP932 characters.
  std::size_t last = 0;
  // After this loop, last is the start of the final character; a lead byte takes its trail byte
  // with it.
  for (std::size_t i = 0; i < name.size(); ++i) {
    last = i;
    if (text::isCp932LeadByte(static_cast<std::uint8_t>(name[i])) && i + 1 < name.size()) ++i;
  }
  // If last is not the final index, the name ends in a two-byte character.
  if (last != name.size() - 1 || name[last] != '_') return name;
  const auto c = static_cast<unsigned char>(header.missingChar);
  // Only printable ASCII that Windows allows in a file name is put in; anything else leaves the
  // name as it is.
  const bool printable = c > 0x20 && c < 0x7F;
  if (!printable || std::strchr("\\/:*?\"<>|", c) != nullptr) return name;
  name[last] = static_cast<char>(c);
  return name;
}

}  // namespace lobirex::setup
