// SPDX-License-Identifier: GPL-3.0-or-later
// The field reader of every binary file parser: each read either yields a sound value or
// throws BadFile, so a parser reads its fields straight through and catches once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/fs/binary_stream.h"

namespace lobirex::fs {

// Thrown for a damaged or foreign file: a field past the end, a negative text length, a
// count outside its table, a float that is not finite.
struct BadFile {};

class CheckedReader {
 public:
  // The reader views the bytes; they must outlive it.
  explicit CheckedReader(std::string_view bytes) : m_r(bytes) {}
  explicit CheckedReader(std::string&&) = delete;  // would view a temporary

  std::int16_t i16();
  std::int32_t i32();
  std::uint32_t u32();
  float f32();     // finite only
  float rawF32();  // any bit pattern
  // A count in 0..max.
  std::int16_t count(int max);
  // A 16-bit count of characters, then the CP932 text; `chars` receives the count.
  std::string charText(int* chars = nullptr);
  // A 16-bit count of bytes, then the CP932 text.
  std::string byteText();
  void skip(std::size_t n);

  void seek(std::size_t pos) { m_r.seek(pos); }
  std::size_t pos() const { return m_r.pos(); }
  std::size_t size() const { return m_r.size(); }
  bool atEnd() const { return m_r.atEnd(); }
  // Bytes left behind the position (0 past the end).
  std::size_t remaining() const { return pos() < size() ? size() - pos() : 0; }

 private:
  void check() const;
  BinaryReader m_r;
};

}  // namespace lobirex::fs
