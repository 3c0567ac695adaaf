// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/fs/checked_reader.h"

#include <cmath>

namespace lobirex::fs {

// BinaryReader's failed flag is sticky, so checking after each read throws at the first overrun,
// and the zero it returned is never used.
void CheckedReader::check() const {
  if (m_r.failed()) throw BadFile{};
}

std::int16_t CheckedReader::i16() {
  const std::int16_t v = m_r.readI16();
  check();
  return v;
}

std::int32_t CheckedReader::i32() {
  const std::int32_t v = m_r.readI32();
  check();
  return v;
}

std::uint32_t CheckedReader::u32() {
  const std::uint32_t v = m_r.readU32();
  check();
  return v;
}

float CheckedReader::rawF32() {
  const float v = m_r.readF32();
  check();
  return v;
}

// Rejects NaN and infinities; rawF32 is for fields that keep any bit pattern.
float CheckedReader::f32() {
  const float v = rawF32();
  if (!std::isfinite(v)) throw BadFile{};
  return v;
}

// With max 10, both 11 and -1 throw.
std::int16_t CheckedReader::count(int max) {
  const std::int16_t n = i16();
  if (n < 0 || n > max) throw BadFile{};
  return n;
}

// A negative length throws here rather than reaching readCp932Chars, which would only mark the
// reader failed.
std::string CheckedReader::charText(int* chars) {
  const std::int16_t n = i16();
  if (n < 0) throw BadFile{};
  std::string s = m_r.readCp932Chars(n);
  check();
  if (chars) *chars = n;
  return s;
}

std::string CheckedReader::byteText() {
  const std::int16_t n = i16();
  if (n < 0) throw BadFile{};
  std::string s = m_r.readCp932Bytes(n);
  check();
  return s;
}

// Reads and discards n bytes, so a skip past the end throws.
void CheckedReader::skip(std::size_t n) {
  m_r.readBytes(n);
  check();
}

}  // namespace lobirex::fs
