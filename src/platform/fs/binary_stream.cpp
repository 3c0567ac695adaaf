// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/fs/binary_stream.h"

#include <array>
#include <bit>
#include <limits>

#include "platform/text/cp932.h"

namespace lobirex::fs {
namespace {

// Builds the value from the last byte down, shifting left each time, so bytes 0x34 0x12 give
// 0x1234.
template <typename U>
U fromLittleEndian(const unsigned char* p) {
  U v = 0;
  for (std::size_t i = sizeof(U); i-- > 0;) v = static_cast<U>((v << 8) | p[i]);
  return v;
}

// Emits the lowest byte first: 0x1234 becomes {0x34, 0x12}.
template <typename U>
std::array<unsigned char, sizeof(U)> littleEndian(U v) {
  std::array<unsigned char, sizeof(U)> bytes{};
  for (unsigned char& b : bytes) {
    b = static_cast<unsigned char>(v & 0xFF);
    v = static_cast<U>(v >> 8);
  }
  return bytes;
}

}  // namespace

const unsigned char* BinaryReader::take(std::size_t n) {
  // m_pos is tested first because seek may leave it past the end, and the remaining size would
  // then wrap when subtracted. Writing the test as size minus pos, rather than pos plus n, keeps a
  // huge n from overflowing. A failed reader refuses every later take, even one that would fit.
  if (m_failed || m_pos > m_bytes.size() || m_bytes.size() - m_pos < n) {
    m_failed = true;
    return nullptr;
  }
  const auto* p = reinterpret_cast<const unsigned char*>(m_bytes.data() + m_pos);
  m_pos += n;
  return p;
}

std::uint8_t BinaryReader::readU8() {
  const unsigned char* p = take(1);
  return p ? p[0] : 0;
}

std::uint16_t BinaryReader::readU16() {
  const unsigned char* p = take(2);
  return p ? fromLittleEndian<std::uint16_t>(p) : 0;
}

std::int16_t BinaryReader::readI16() {
  // Reinterprets the two bytes as two's complement, so 0xFFFF reads as -1.
  return static_cast<std::int16_t>(readU16());
}

std::uint32_t BinaryReader::readU32() {
  const unsigned char* p = take(4);
  return p ? fromLittleEndian<std::uint32_t>(p) : 0;
}

std::int32_t BinaryReader::readI32() {
  return static_cast<std::int32_t>(readU32());
}

float BinaryReader::readF32() {
  return std::bit_cast<float>(readU32());
}

double BinaryReader::readF64() {
  const unsigned char* p = take(8);
  // A failed read gives all-zero bits, which is 0.0.
  return std::bit_cast<double>(p ? fromLittleEndian<std::uint64_t>(p) : std::uint64_t{0});
}

std::string BinaryReader::readBytes(std::size_t count) {
  const unsigned char* p = take(count);
  return p ? std::string(reinterpret_cast<const char*>(p), count) : std::string();
}

// Walks character by character, letting a lead byte pull its trail byte, then converts the whole
// span at once. With count 2 over a lead, its trail and 'A', three bytes are consumed. A lead byte
// whose trail lies past the end fails the reader, and the text is empty.
std::string BinaryReader::readCp932Chars(int count) {
  if (count < 0) {
    m_failed = true;
    return {};
  }
  const std::size_t start = m_pos;
  for (int i = 0; i < count && !m_failed; ++i) {
    const unsigned char* lead = take(1);
    if (lead && text::isCp932LeadByte(*lead)) take(1);
  }
  if (m_failed) return {};
  bool ok = true;
  // The lossy flag is sticky: once set, it stays set for the reader's life.
  std::string utf8 = text::utf8FromCp932(m_bytes.substr(start, m_pos - start), &ok);
  m_lossy = m_lossy || !ok;
  return utf8;
}

std::string BinaryReader::readCp932Bytes(int count) {
  if (count < 0) {
    m_failed = true;
    return {};
  }
  // A short buffer makes readBytes fail the reader and return empty, so only an empty text is
  // converted.
  const std::string raw = readBytes(static_cast<std::size_t>(count));
  bool ok = true;
  std::string utf8 = text::utf8FromCp932(raw, &ok);
  m_lossy = m_lossy || !ok;
  return utf8;
}

void BinaryWriter::put(const unsigned char* data, std::size_t n) {
  // Grows the buffer with zeros when a seek has moved past the end; otherwise it overwrites the
  // bytes already there.
  if (m_bytes.size() < m_pos + n) m_bytes.resize(m_pos + n, '\0');
  for (std::size_t i = 0; i < n; ++i) m_bytes[m_pos + i] = static_cast<char>(data[i]);
  m_pos += n;
}

void BinaryWriter::writeU8(std::uint8_t v) {
  put(&v, 1);
}

void BinaryWriter::writeU16(std::uint16_t v) {
  const auto b = littleEndian(v);
  put(b.data(), b.size());
}

void BinaryWriter::writeI16(std::int16_t v) {
  writeU16(static_cast<std::uint16_t>(v));
}

void BinaryWriter::writeU32(std::uint32_t v) {
  const auto b = littleEndian(v);
  put(b.data(), b.size());
}

void BinaryWriter::writeI32(std::int32_t v) {
  writeU32(static_cast<std::uint32_t>(v));
}

void BinaryWriter::writeF32(float v) {
  writeU32(std::bit_cast<std::uint32_t>(v));
}

void BinaryWriter::writeF64(double v) {
  const auto b = littleEndian(std::bit_cast<std::uint64_t>(v));
  put(b.data(), b.size());
}

void BinaryWriter::writeBytes(std::string_view bytes) {
  put(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

void BinaryWriter::writeCp932(std::string_view utf8) {
  bool ok = true;
  writeBytes(text::cp932FromUtf8(utf8, &ok));
  m_lossy = m_lossy || !ok;
}

void BinaryWriter::writeCp932WithCharCount(std::string_view utf8) {
  // A text too long for its 16-bit count is cut at a character, so count and bytes agree.
  constexpr int kMaxCount = std::numeric_limits<std::int16_t>::max();
  bool ok = true;
  std::string cp932 = text::cp932FromUtf8(utf8, &ok);
  m_lossy = m_lossy || !ok;
  std::size_t end = 0;
  int chars = 0;
  // Counts at most 32767 characters. A lead byte in the last position counts as a one-byte
  // character, so end never passes the buffer. Example: 'A' followed by a two-byte character gives
  // end 3 and chars 2.
  while (end < cp932.size() && chars < kMaxCount) {
    const bool lead = text::isCp932LeadByte(static_cast<std::uint8_t>(cp932[end]));
    end += lead && end + 1 < cp932.size() ? 2 : 1;
    ++chars;
  }
  writeI16(static_cast<std::int16_t>(chars));
  writeBytes(std::string_view(cp932).substr(0, end));
}

// The UTF-8 text is cut by the prefix helper, given the 16-bit maximum, before conversion. The
// count written is the size of what was converted, so count and bytes match.
void BinaryWriter::writeCp932WithByteCount(std::string_view utf8) {
  constexpr int kMaxCount = std::numeric_limits<std::int16_t>::max();
  bool ok = true;
  const std::string cp932 =
      text::cp932FromUtf8(text::utf8PrefixWithinCp932Bytes(utf8, kMaxCount), &ok);
  m_lossy = m_lossy || !ok;
  writeI16(static_cast<std::int16_t>(cp932.size()));
  writeBytes(cp932);
}

}  // namespace lobirex::fs
