// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/script/lz_expand.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/fs/binary_stream.h"
#include "platform/fs/file_descriptor.h"
#include "platform/text/cp932.h"
#include "setup/script/win_error.h"

namespace lobirex::setup {
namespace {

constexpr unsigned char kSignature[8] = {'S', 'Z', 'D', 'D', 0x88, 0xF0, 0x27, 0x33};
// Masks a position into the 4096-byte window, so writing and reading wrap around. For example,
// (4095 + 1) & 4095 is 0.
constexpr unsigned kWindowMask = 4095;

}  // namespace

// A head shorter than the signature, or one that does not match it, is Plain. Once the signature
// matches, a head that ends before the size field makes the reader fail, and so does a mode other
// than 'A'; both give BadHeader. `header` is filled only for Szdd.
SzddKind readSzddHeader(std::string_view head, SzddHeader& header) {
  if (head.size() < sizeof kSignature ||
      std::memcmp(head.data(), kSignature, sizeof kSignature) != 0) {
    return SzddKind::Plain;
  }
  fs::BinaryReader reader(head);
  reader.seek(sizeof kSignature);
  const std::uint8_t mode = reader.readU8();
  const auto missing = static_cast<char>(reader.readU8());
  const std::uint32_t size = reader.readU32();
  if (reader.failed() || mode != 'A') return SzddKind::BadHeader;
  header.missingChar = missing;
  header.size = size;
  return SzddKind::Szdd;
}

SzddDecoder::SzddDecoder(std::uint32_t expectedSize) : m_expected(expectedSize) {
  // A reference to a position not yet written yields blanks.
  std::memset(m_window, 0x20, sizeof m_window);
}

bool SzddDecoder::feed(std::string_view data, std::string& out) {
  if (m_failed) return false;
  // The hot loop keeps its state in locals and writes into room made beforehand, grown as
  // needed up to the most the input can yield (18 bytes a byte) or the header promised.
  const std::size_t start = out.size();
  // 18 bytes per input byte is the most that can come out: a reference whose first byte came in
  // the previous piece expands to 3..18 bytes from one byte of this piece. Since the produced
  // total never passes the expected one, the subtraction cannot wrap.
  const auto cap = static_cast<std::size_t>(
      std::min<std::uint64_t>(m_expected - m_produced, data.size() * 18ull));
  // The first guess is 4x the input plus 64, capped. For example, a 1000-byte piece with 100000
  // bytes still expected gives a cap of 18000 and a room of 4064.
  std::size_t room = std::min(cap, data.size() * 4 + 64);
  out.resize(start + room);
  char* dst = out.data() + start;
  char* end = dst + room;
  // Grows the room by doubling, up to the cap. It returns false only when `need` would go past the
  // cap, which is how output beyond the header's size is caught.
  auto makeRoom = [&](std::size_t need) {
    if (static_cast<std::size_t>(end - dst) >= need) return true;
    // `written` is taken before the resize. The resize may move the buffer, so dst and end are
    // rebuilt from the new data pointer.
    const std::size_t written = room - static_cast<std::size_t>(end - dst);
    if (room == cap || written + need > cap) return false;
    room = std::min(cap, std::max(room * 2, written + need));
    out.resize(start + room);
    dst = out.data() + start + written;
    end = out.data() + start + room;
    return true;
  };
  unsigned pos = m_pos;
  unsigned control = m_control;
  int bits = m_bits;
  int pendingLow = m_pendingLow;
  bool overflow = false;
  for (const char ch : data) {
    const auto b = static_cast<unsigned char>(ch);
    // When no bits are left, the byte is a new control byte whose eight bits drive the next eight
    // items.
    if (bits == 0) {
      control = b;
      bits = 8;
      continue;
    }
    if (control & 1u) {
      if (!makeRoom(1)) {
        overflow = true;
        break;
      }
      *dst++ = static_cast<char>(b);
      m_window[pos] = b;
      pos = (pos + 1) & kWindowMask;
    } else if (pendingLow < 0) {
      // The `continue` skips the shift of the control bits, so the two bytes of a reference count
      // as one item even when they arrive in separate feeds.
      pendingLow = b;
      continue;
    } else {
      // The low 8 bits of the offset come from the first byte and the high 4 bits from the top
      // nibble of the second byte. The length is the low nibble plus 3. For example, 0x10 then
      // 0x25 gives offset 0x210 and length 8.
      unsigned from = static_cast<unsigned>(pendingLow) | (b & 0xF0u) << 4;
      const unsigned length = (b & 0x0Fu) + 3;
      pendingLow = -1;
      if (!makeRoom(length)) {
        overflow = true;
        break;
      }
      // Byte by byte: a reference may overlap what it is writing.
      for (unsigned i = 0; i < length; ++i) {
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
  // Trims `out` to the bytes really written and saves the loop state, so the next feed carries on
  // mid-control-byte or mid-reference.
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

bool SzddDecoder::finish() const {
  // Unused control bits at the end are allowed. Output that is too short fails, just as a
  // reference missing its second byte does.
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
  // The substring is in range because Szdd means the head held the whole 14-byte header. On
  // failure the partial output is dropped, so callers get either an error or the full bytes.
  if (!decoder.feed(file.substr(kSzddHeaderSize), result.bytes) || !decoder.finish()) {
    result.error = kErrorInvalidData;
    result.bytes.clear();
  }
  return result;
}

int expandLzFile(int sourceFd, int destFd) {
  constexpr std::size_t kPiece = 1 << 18;
  std::string in(kPiece, '\0');
  // The header bytes are read into the start of the same buffer that later holds each piece.
  ssize_t n = fs::readFully(sourceFd, in.data(), kSzddHeaderSize);
  if (n < 0) return win32FromErrno(errno);
  SzddHeader header;
  const SzddKind kind =
      readSzddHeader(std::string_view(in.data(), static_cast<std::size_t>(n)), header);
  if (kind == SzddKind::BadHeader) return kErrorInvalidData;
  if (kind == SzddKind::Plain) {
    // The header bytes already read are written first. Copying then goes on until a read returns
    // nothing.
    std::string_view piece(in.data(), static_cast<std::size_t>(n));
    while (!piece.empty()) {
      if (const int err = fs::writeAll(destFd, piece)) return win32FromErrno(err);
      n = fs::readFully(sourceFd, in.data(), kPiece);
      if (n < 0) return win32FromErrno(errno);
      piece = std::string_view(in.data(), static_cast<std::size_t>(n));
    }
    return 0;
  }
  // One decoder spans every piece. `out` is cleared each round, so only that piece's expansion is
  // written.
  SzddDecoder decoder(header.size);
  std::string out;
  for (;;) {
    n = fs::readFully(sourceFd, in.data(), kPiece);
    if (n < 0) return win32FromErrno(errno);
    if (n == 0) break;
    out.clear();
    if (!decoder.feed(std::string_view(in.data(), static_cast<std::size_t>(n)), out)) {
      return kErrorInvalidData;
    }
    if (const int err = fs::writeAll(destFd, out)) return win32FromErrno(err);
  }
  // The size check can only be made after the last piece.
  return decoder.finish() ? 0 : kErrorInvalidData;
}

std::string expandedFileName(std::string_view fileName, std::string_view head) {
  std::string name(fileName);
  SzddHeader header;
  if (readSzddHeader(head, header) != SzddKind::Szdd || name.empty()) return name;
  // Only a single-byte "_" counts: 0x5F is also a trail byte of some CP932 characters.
  std::size_t last = 0;
  // Steps over the trail byte of each double-byte character, so `last` is where the final
  // character starts. A lead byte at the very end stands alone.
  for (std::size_t i = 0; i < name.size(); ++i) {
    last = i;
    if (text::isCp932LeadByte(static_cast<std::uint8_t>(name[i])) && i + 1 < name.size()) ++i;
  }
  // For example, "SETUP.EX_" with 'E' recorded gives "SETUP.EXE". A name ending in a double-byte
  // character whose trail byte is 0x5F has `last` on its lead byte, so it stays unchanged.
  if (last != name.size() - 1 || name[last] != '_') return name;
  const auto c = static_cast<unsigned char>(header.missingChar);
  const bool printable = c > 0x20 && c < 0x7F;
  // Blanks and control characters are rejected, as is any character in the set of characters
  // barred from Windows file names.
  if (!printable || std::strchr("\\/:*?\"<>|", c) != nullptr) return name;
  name[last] = static_cast<char>(c);
  return name;
}

}  // namespace lobirex::setup
