// SPDX-License-Identifier: GPL-3.0-or-later
// Little-endian binary fields over a byte buffer, as the graph files store them.
// The reader never reads outside its buffer: a read that passes the end yields zero
// (or an empty text), and the reader stays failed from then on.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace lobirex::fs {

class BinaryReader {
 public:
  // The reader views the bytes; they must outlive it.
  explicit BinaryReader(std::string_view bytes) : m_bytes(bytes) {}
  explicit BinaryReader(std::string&&) = delete;  // would view a temporary

  std::uint8_t readU8();
  std::int16_t readI16();
  std::uint16_t readU16();
  std::int32_t readI32();
  std::uint32_t readU32();
  float readF32();
  double readF64();
  // `count` raw bytes.
  std::string readBytes(std::size_t count);
  // A CP932 text of `count` characters (a lead byte takes its trail byte with it),
  // returned as UTF-8. A negative count fails the reader.
  std::string readCp932Chars(int count);
  // A CP932 text of `count` bytes, returned as UTF-8. A negative count fails the reader.
  std::string readCp932Bytes(int count);

  // Moves to an absolute position; a position beyond the end is allowed, the next read
  // there fails.
  void seek(std::size_t pos) { m_pos = pos; }
  std::size_t pos() const { return m_pos; }
  std::size_t size() const { return m_bytes.size(); }
  bool atEnd() const { return m_pos >= m_bytes.size(); }
  // True once a read has passed the end of the buffer.
  bool failed() const { return m_failed; }
  // True once a text held a byte sequence that is not valid CP932 (replaced by U+FFFD).
  bool lossy() const { return m_lossy; }

 private:
  // The next n bytes, or nullptr (and failed) when fewer are left.
  const unsigned char* take(std::size_t n);

  std::string_view m_bytes;
  std::size_t m_pos = 0;
  bool m_failed = false;
  bool m_lossy = false;
};

class BinaryWriter {
 public:
  void writeU8(std::uint8_t v);
  void writeI16(std::int16_t v);
  void writeU16(std::uint16_t v);
  void writeI32(std::int32_t v);
  void writeU32(std::uint32_t v);
  void writeF32(float v);
  void writeF64(double v);
  void writeBytes(std::string_view bytes);
  // The CP932 form of a UTF-8 text, without a length.
  void writeCp932(std::string_view utf8);
  // A 16-bit count of characters, then the CP932 text (the graph file's text field).
  void writeCp932WithCharCount(std::string_view utf8);
  // A 16-bit count of bytes, then the CP932 text (the older graph files' text field).
  void writeCp932WithByteCount(std::string_view utf8);

  // Moves to an absolute position; writing beyond the end fills the gap with zeros.
  void seek(std::size_t pos) { m_pos = pos; }
  std::size_t pos() const { return m_pos; }
  const std::string& bytes() const { return m_bytes; }
  // True once a text held a character CP932 cannot hold (written as '?').
  bool lossy() const { return m_lossy; }

 private:
  void put(const unsigned char* data, std::size_t n);

  std::string m_bytes;
  std::size_t m_pos = 0;
  bool m_lossy = false;
};

}  // namespace lobirex::fs
