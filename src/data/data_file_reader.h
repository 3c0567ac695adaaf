// SPDX-License-Identifier: GPL-3.0-or-later
// The measurement data file: one point per line, the x value and the amplitude in two of up
// to 100 blank-, tab- or comma-separated columns, usually after some header lines.
//
// Lines end at LF (a CR right before it is dropped); a line of 100,000 bytes or more is
// never held: it is skipped to its end and counts as unreadable. Data lines are plain ASCII,
// so they are parsed as bytes; only the preview lines are decoded from CP932.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/work_buffers.h"
#include "data/byte_source.h"
#include "platform/ui/message_service.h"

namespace lobirex::data {

inline constexpr std::size_t kMaxLineBytes = 99999;  // without the line end
inline constexpr int kMaxDataColumns = 100;
inline constexpr int kPreviewLines = 1001;

enum class LineKind {
  Line,     // a line was read
  TooLong,  // a line of 100,000 bytes or more was skipped to its end
  End,      // the end of the file: no line read
  Failed,   // a read error
};

// Splits a byte source into lines. The view handed out stays valid until the next call.
class LineReader {
 public:
  explicit LineReader(ByteSource& source);
  LineKind next(std::string_view& line);

 private:
  bool fill();  // reads more behind the pending bytes; false on a read error

  ByteSource& m_source;
  std::vector<char> m_buffer;
  std::size_t m_begin = 0;  // first pending byte
  std::size_t m_end = 0;    // one past the last pending byte
  std::size_t m_scanned = 0;
  bool m_eof = false;
  bool m_failed = false;
};

// A line's bytes decoded for display: a byte 0x80..0xA0 or 0xE0..0xFF starts a two-byte
// character with the next byte (decoded as CP932, U+FFFD when it names no character) and is
// dropped when it ends the line; 0xA1..0xDF are half-width katakana; the rest is ASCII.
std::string decodeSjisLine(std::string_view bytes);

// The next line of `lines` decoded; `kind` tells whether there was one.
std::string ReadSjisLine(LineReader& lines, LineKind& kind);

// The first lines of a file for the read-position dialog (at most `maxLines`). False when
// the file cannot be read or one of those lines is too long.
bool readPreviewLines(ByteSource& source, std::vector<std::string>& lines,
                      int maxLines = kPreviewLines);

// One number of a data line: optional sign, digits with at most one point (at least one
// digit), optional exponent (E, e, D or d, optional sign, digits). Rounded correctly to
// single precision; false for another form or a value beyond the float range. A magnitude
// below the float range reads as 0.
bool parseDataNumber(std::string_view field, float& value);

// Parses one line's bytes: 0 when it gives the point (angle, amp), 1 when it has fewer fields
// than the larger column, 2 when it is not a data line (a character other than separators,
// digits, + - . / D E d e; more than 100 fields) or a read field does not convert.
std::int16_t ParseDataLine(std::string_view line, int angleCol, int ampCol, float& angle,
                           float& amp);

struct DataReadResult {
  std::int16_t status = 1;        // 0 read, 1 the file is unusable
  bool pointLimitPassed = false;  // a 36002nd point was met: only the first 36001 are kept
};

// Reads one trace into WorkAngle/WorkAmp(1..WorkCount). autoStart -1 finds the first data
// line itself (the first line whose first non-separator is one of + - . / or a digit, then
// the first line from there that gives a point); 0 starts at line startLine (below 1 acts
// as 1). The data end at the first line that gives no point. The caller shows the messages:
// for status 1, and for a passed point limit right after the read.
DataReadResult ReadDataFile(ByteSource& source, int angleCol, int ampCol, std::int16_t autoStart,
                            int startLine, core::WorkBuffers& work);
// As above for a regular file (anything else is unusable).
DataReadResult ReadDataFile(const std::filesystem::path& path, int angleCol, int ampCol,
                            std::int16_t autoStart, int startLine, core::WorkBuffers& work);

// "ﾃﾞｰﾀﾎﾟｲﾝﾄ数は、36001個以下で" CR LF "なくてはなりません。" titled "データ入力エラー".
void showPointLimit(ui::MessageService& messages);

}  // namespace lobirex::data
