// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/data_file_reader.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>

#include "core/limits.h"
#include "data/trace_store.h"
#include "platform/text/cp932.h"

namespace lobirex::data {

namespace {

// The buffer starts small and grows to hold the longest line plus its end and a block to
// read behind it.
constexpr std::size_t kFirstBufferBytes = 16 * 1024;
constexpr std::size_t kMaxBufferBytes = 256 * 1024;
constexpr std::size_t kReadBlock = 4 * 1024;

constexpr bool isLeadByte(unsigned char b) {
  return (b >= 0x80 && b <= 0xA0) || b >= 0xE0;
}
constexpr bool isSeparator(unsigned char b) {
  return b == ' ' || b == '\t' || b == ',';
}
constexpr bool isDigit(unsigned char b) {
  return b >= '0' && b <= '9';
}

// The characters a data line may hold besides separators: + - . / digits D E d e.
constexpr std::array<bool, 256> dataCharTable() {
  std::array<bool, 256> t{};
  for (int c = 43; c <= 57; ++c) t[static_cast<std::size_t>(c)] = true;
  for (unsigned char c : {'D', 'E', 'd', 'e'}) t[c] = true;
  t[','] = false;
  return t;
}
constexpr std::array<bool, 256> kDataChar = dataCharTable();

// 1 + the decimal exponent of the first non-zero digit (the value lies in 10^(m-1)..10^m),
// saturated: tells overflow from underflow when the conversion leaves the float range.
long magnitudeOf(std::string_view mantissa, long exponent) {
  long intDigits = 0;
  long leadingFractionZeros = 0;
  bool seenNonZero = false;
  bool inFraction = false;
  for (char c : mantissa) {
    if (c == '.') {
      inFraction = true;
    } else if (!inFraction) {
      if (c != '0' || seenNonZero) {
        seenNonZero = true;
        ++intDigits;
      }
    } else if (!seenNonZero) {
      if (c != '0') {
        seenNonZero = true;
      } else {
        ++leadingFractionZeros;
      }
    }
  }
  return (intDigits > 0 ? intDigits : -leadingFractionZeros) + exponent;
}

}  // namespace

LineReader::LineReader(ByteSource& source) : m_source(source), m_buffer(kFirstBufferBytes) {}

bool LineReader::fill() {
  // Moving the pending bytes only when the room behind them runs short keeps a source that
  // hands out small blocks from costing a move per block; the buffer grows only for lines
  // longer than it.
  if (m_begin > 0 && m_buffer.size() - m_end < kReadBlock) {
    std::memmove(m_buffer.data(), m_buffer.data() + m_begin, m_end - m_begin);
    m_end -= m_begin;
    m_scanned -= m_begin;
    m_begin = 0;
  }
  if (m_buffer.size() - m_end < kReadBlock && m_buffer.size() < kMaxBufferBytes) {
    m_buffer.resize(std::min(2 * m_buffer.size(), kMaxBufferBytes));
  }
  const std::ptrdiff_t n = m_source.read(m_buffer.data() + m_end, m_buffer.size() - m_end);
  if (n < 0) {
    m_failed = true;
    return false;
  }
  if (n == 0) m_eof = true;
  m_end += static_cast<std::size_t>(n);
  return true;
}

LineKind LineReader::next(std::string_view& line) {
  for (;;) {
    if (m_failed) return LineKind::Failed;
    const char* base = m_buffer.data();
    const void* lf = std::memchr(base + m_scanned, '\n', m_end - m_scanned);
    if (lf != nullptr || (m_eof && m_begin < m_end)) {
      const std::size_t stop =
          lf != nullptr ? static_cast<std::size_t>(static_cast<const char*>(lf) - base) : m_end;
      std::size_t len = stop - m_begin;
      if (lf != nullptr && len > 0 && base[stop - 1] == '\r') --len;
      line = std::string_view(base + m_begin, len);
      m_begin = m_scanned = lf != nullptr ? stop + 1 : m_end;
      return len > kMaxLineBytes ? LineKind::TooLong : LineKind::Line;
    }
    if (m_eof) return LineKind::End;
    m_scanned = m_end;
    if (m_end - m_begin > kMaxLineBytes + 1) {
      // Too long whatever follows: drop what is held and skip to the line's end.
      m_begin = m_scanned = m_end;
      for (;;) {
        if (!fill()) return LineKind::Failed;
        const void* end = std::memchr(m_buffer.data() + m_begin, '\n', m_end - m_begin);
        if (end != nullptr) {
          m_begin = m_scanned =
              static_cast<std::size_t>(static_cast<const char*>(end) - m_buffer.data()) + 1;
          return LineKind::TooLong;
        }
        m_begin = m_scanned = m_end;
        if (m_eof) return LineKind::TooLong;
      }
    }
    if (!fill()) return LineKind::Failed;
  }
}

std::string decodeSjisLine(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    if (b < 0x80) {
      out.push_back(static_cast<char>(b));
    } else if (!isLeadByte(b)) {
      out += text::utf8FromCp932(bytes.substr(i, 1));  // half-width katakana
    } else if (i + 1 < bytes.size()) {
      bool ok = true;
      const std::string ch = text::utf8FromCp932(bytes.substr(i, 2), &ok);
      out += ok ? ch : std::string("\xEF\xBF\xBD");
      ++i;
    }
  }
  return out;
}

std::string ReadSjisLine(LineReader& lines, LineKind& kind) {
  std::string_view raw;
  kind = lines.next(raw);
  return kind == LineKind::Line ? decodeSjisLine(raw) : std::string();
}

bool readPreviewLines(ByteSource& source, std::vector<std::string>& lines, int maxLines) {
  LineReader reader(source);
  lines.clear();
  while (static_cast<int>(lines.size()) < maxLines) {
    LineKind kind = LineKind::End;
    std::string line = ReadSjisLine(reader, kind);
    if (kind == LineKind::End) break;
    if (kind != LineKind::Line) return false;
    lines.push_back(std::move(line));
  }
  return true;
}

bool parseDataNumber(std::string_view field, float& value) {
  std::size_t i = 0;
  const std::size_t n = field.size();
  if (i < n && (field[i] == '+' || field[i] == '-')) ++i;
  const std::size_t mantissaBegin = i;
  int digits = 0;
  int points = 0;
  for (; i < n; ++i) {
    if (isDigit(static_cast<unsigned char>(field[i]))) {
      ++digits;
    } else if (field[i] == '.' && points == 0) {
      ++points;
    } else {
      break;
    }
  }
  if (digits == 0) return false;
  const std::string_view mantissa = field.substr(mantissaBegin, i - mantissaBegin);
  long exponent = 0;
  bool dExponent = false;
  if (i < n) {
    const char e = field[i];
    if (e != 'E' && e != 'e' && e != 'D' && e != 'd') return false;
    dExponent = e == 'D' || e == 'd';
    ++i;
    bool negative = false;
    if (i < n && (field[i] == '+' || field[i] == '-')) negative = field[i++] == '-';
    if (i == n) return false;
    for (; i < n; ++i) {
      if (!isDigit(static_cast<unsigned char>(field[i]))) return false;
      exponent = std::min(exponent * 10 + (field[i] - '0'), 100000000L);
    }
    if (negative) exponent = -exponent;
  }
  // from_chars takes neither a leading '+' nor the D exponent.
  std::string_view text = field[0] == '+' ? field.substr(1) : field;
  std::string copy;
  if (dExponent) {
    copy.assign(text);
    std::replace_if(
        copy.begin(), copy.end(), [](char c) { return c == 'D' || c == 'd'; }, 'E');
    text = copy;
  }
  float v = 0.0f;
  const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
  if (r.ec == std::errc::result_out_of_range) {
    if (magnitudeOf(mantissa, exponent) > 0) return false;  // overflow
    v = 0.0f;
  } else if (r.ec != std::errc() || r.ptr != text.data() + text.size()) {
    return false;
  }
  value = v;
  return true;
}

std::int16_t ParseDataLine(std::string_view line, int angleCol, int ampCol, float& angle,
                           float& amp) {
  // Only the two read fields are kept; the rest of the line is only checked.
  std::string_view angleField;
  std::string_view ampField;
  int count = 0;
  std::size_t open = 0;
  bool inField = false;
  const std::size_t n = line.size();
  const auto close = [&](std::size_t end) {
    if (count == angleCol) angleField = line.substr(open, end - open);
    if (count == ampCol) ampField = line.substr(open, end - open);
    inField = false;
  };
  for (std::size_t i = 0; i < n; ++i) {
    const auto b = static_cast<unsigned char>(line[i]);
    if (isSeparator(b)) {
      if (inField) close(i);
      continue;
    }
    if (!kDataChar[b]) {
      if (isLeadByte(b) && i + 1 == n) {  // a lead byte ending the line is dropped
        if (inField) close(i);
        break;
      }
      return 2;
    }
    if (!inField) {
      if (++count > kMaxDataColumns) return 2;
      open = i;
      inField = true;
    }
  }
  if (inField) close(n);
  if (angleCol > count || ampCol > count || angleCol < 1 || ampCol < 1) return 1;
  float a = 0.0f;
  float r = 0.0f;
  if (!parseDataNumber(angleField, a) || !parseDataNumber(ampField, r)) return 2;
  angle = a;
  amp = r;
  return 0;
}

namespace {

// The reader's open file and the points read so far.
class TraceParser {
 public:
  TraceParser(ByteSource& source, int angleCol, int ampCol, core::WorkBuffers& work)
      : lines(source), m_angleCol(angleCol), m_ampCol(ampCol), m_work(work) {}

  // -1 at the end of the file, else the code of ParseDataLine for point n; a line too long
  // to hold gives 2, and so does a point past the limit (stored in element 36002).
  std::int16_t parseNext(int n, LineKind& kind) {
    std::string_view line;
    kind = lines.next(line);
    if (kind == LineKind::End) return -1;
    if (kind != LineKind::Line) return 2;
    return parse(line, n);
  }

  std::int16_t parse(std::string_view line, int n) {
    const std::int16_t code = ParseDataLine(line, m_angleCol, m_ampCol, m_angle, m_amp);
    if (code != 0) return code;
    const auto slot = static_cast<std::size_t>(std::min(n, core::kMaxTracePoints + 1));
    m_work.WorkAngle[slot] = m_angle;
    m_work.WorkAmp[slot] = m_amp;
    if (n <= core::kMaxTracePoints) return 0;
    limitPassed = true;
    return 2;
  }

  // Reads points n, n + 1, ... while lines give them; the result of the whole read.
  DataReadResult readOn(int n) {
    LineKind kind = LineKind::Line;
    while (parseNext(n, kind) == 0) ++n;
    return finish(n - 1, kind);
  }

  DataReadResult finish(int count, LineKind kind) {
    DataReadResult result;
    if (kind == LineKind::Failed) return result;
    m_work.WorkCount = count;
    result.status = 0;
    result.pointLimitPassed = limitPassed;
    return result;
  }

  LineReader lines;
  bool limitPassed = false;

 private:
  int m_angleCol;
  int m_ampCol;
  core::WorkBuffers& m_work;
  float m_angle = 0.0f;
  float m_amp = 0.0f;
};

bool isCandidate(std::string_view line) {
  for (std::size_t i = 0; i < line.size(); ++i) {
    const auto b = static_cast<unsigned char>(line[i]);
    if (isSeparator(b)) continue;
    if (isLeadByte(b) && i + 1 == line.size()) return false;  // dropped: separators only
    return b >= 43 && b <= 57;
  }
  return false;
}

}  // namespace

DataReadResult ReadDataFile(ByteSource& source, int angleCol, int ampCol, std::int16_t autoStart,
                            int startLine, core::WorkBuffers& work) {
  TraceParser parser(source, angleCol, ampCol, work);
  std::string_view line;
  if (autoStart == 0) {
    for (int skip = 1; skip < startLine; ++skip) {
      const LineKind kind = parser.lines.next(line);
      if (kind == LineKind::End) break;
      if (kind != LineKind::Line) return {};
    }
    return parser.readOn(1);
  }
  for (;;) {
    const LineKind kind = parser.lines.next(line);
    if (kind != LineKind::Line) return {};  // no candidate, a line too long, a read error
    if (isCandidate(line)) break;
  }
  // From the candidate on, lines that give no point are passed over until the first point.
  std::int16_t code = parser.parse(line, 1);
  LineKind kind = LineKind::Line;
  while (code != 0) {
    code = parser.parseNext(1, kind);
    if (code == -1 || kind == LineKind::Failed) return {};
  }
  return parser.readOn(2);
}

DataReadResult ReadDataFile(const std::filesystem::path& path, int angleCol, int ampCol,
                            std::int16_t autoStart, int startLine, core::WorkBuffers& work) {
  FileByteSource file(path);
  if (file.error() != 0) return {};
  return ReadDataFile(file, angleCol, ampCol, autoStart, startLine, work);
}

void showPointLimit(ui::MessageService& messages) {
  messages.show(
      inputMessage("ﾃﾞｰﾀﾎﾟｲﾝﾄ数は、36001個以下で\r\nなくてはなりません。", kInputErrorTitleWide));
}

}  // namespace lobirex::data
