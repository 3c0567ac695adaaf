// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/text/cp932.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>
#include <utility>

namespace lobirex::text {
namespace {

// "CP932" is the Microsoft table: 0x8160 is U+FF5E, 0x815F U+005C's full-width form
// U+FF3C, 0x817C U+FF0D, and the NEC and IBM rows are present. Plain "SHIFT_JIS" maps
// these to other code points, so text would not come back byte for byte.
constexpr const char* kCp932 = "CP932";
constexpr const char* kUtf8 = "UTF-8";

class Converter {
 public:
  Converter(const char* to, const char* from) : m_cd(iconv_open(to, from)) {
    if (m_cd == reinterpret_cast<iconv_t>(-1)) {
      throw std::runtime_error(std::string("iconv cannot convert from ") + from + " to " + to);
    }
  }
  ~Converter() { iconv_close(m_cd); }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  enum class Stop { Done, Invalid, Incomplete };

  // Converts as much of `in` as it can, appending to `out`; `in` is advanced past what
  // was converted.
  Stop run(std::string_view& in, std::string& out) {
    iconv(m_cd, nullptr, nullptr, nullptr, nullptr);  // fresh shift state
    char buf[1024];
    while (!in.empty()) {
      char* src = const_cast<char*>(in.data());
      std::size_t srcLeft = in.size();
      char* dst = buf;
      std::size_t dstLeft = sizeof buf;
      const std::size_t r = iconv(m_cd, &src, &srcLeft, &dst, &dstLeft);
      const int err = errno;
      out.append(buf, static_cast<std::size_t>(dst - buf));
      in.remove_prefix(in.size() - srcLeft);
      if (r != static_cast<std::size_t>(-1)) continue;
      if (err == E2BIG) continue;
      return err == EINVAL ? Stop::Incomplete : Stop::Invalid;
    }
    return Stop::Done;
  }

 private:
  iconv_t m_cd;
};

// Opening a converter costs more than converting a line of text, and text is converted a
// line or a name at a time: each thread keeps one converter per direction. run() starts
// each conversion from a fresh shift state, so a kept converter carries nothing over.
Converter& toCp932() {
  thread_local Converter conv(kCp932, kUtf8);
  return conv;
}

Converter& fromCp932() {
  thread_local Converter conv(kUtf8, kCp932);
  return conv;
}

// Length of the well-formed UTF-8 sequence at the start of `s`, 0 when it is malformed
// (overlong forms, surrogates and values above U+10FFFF count as malformed).
std::size_t utf8SequenceLength(std::string_view s) {
  if (s.empty()) return 0;
  const auto b0 = static_cast<unsigned char>(s[0]);
  if (b0 < 0x80) return 1;
  std::size_t n = 0;
  unsigned lo = 0x80, hi = 0xBF;  // allowed range of the second byte
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    n = 2;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    n = 3;
    if (b0 == 0xE0) lo = 0xA0;
    if (b0 == 0xED) hi = 0x9F;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    n = 4;
    if (b0 == 0xF0) lo = 0x90;
    if (b0 == 0xF4) hi = 0x8F;
  } else {
    return 0;
  }
  if (s.size() < n) return 0;
  for (std::size_t i = 1; i < n; ++i) {
    const auto b = static_cast<unsigned char>(s[i]);
    if (i == 1 ? (b < lo || b > hi) : (b < 0x80 || b > 0xBF)) return 0;
  }
  return n;
}

// Both encodings write the ASCII range 0x00..0x7F as the same bytes: text that stays in it
// (most names and numbers in files) needs no converter.
bool isAscii(std::string_view s) {
  for (char c : s) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

std::string encode(Converter& conv, std::string_view utf8, bool* ok) {
  std::string out;
  out.reserve(utf8.size());
  bool clean = true;
  while (!utf8.empty()) {
    if (conv.run(utf8, out) == Converter::Stop::Done) break;
    // A character CP932 has no code for, or a malformed sequence: one '?' for it.
    clean = false;
    out.push_back('?');
    const std::size_t len = utf8SequenceLength(utf8);
    utf8.remove_prefix(len == 0 ? 1 : len);
  }
  if (ok) *ok = clean;
  return out;
}

}  // namespace

std::string cp932FromUtf8(std::string_view utf8, bool* ok) {
  if (isAscii(utf8)) {
    if (ok) *ok = true;
    return std::string(utf8);
  }
  return encode(toCp932(), utf8, ok);
}

std::string utf8FromCp932(std::string_view cp932, bool* ok) {
  if (isAscii(cp932)) {
    if (ok) *ok = true;
    return std::string(cp932);
  }
  Converter& conv = fromCp932();
  std::string out;
  out.reserve(cp932.size() * 3 / 2);
  bool clean = true;
  while (!cp932.empty()) {
    const Converter::Stop stop = conv.run(cp932, out);
    if (stop == Converter::Stop::Done) break;
    clean = false;
    out.append("\xEF\xBF\xBD");                      // U+FFFD
    if (stop == Converter::Stop::Incomplete) break;  // a lead byte at the very end
    cp932.remove_prefix(1);  // skip only the bad byte: a following ASCII byte survives
  }
  if (ok) *ok = clean;
  return out;
}

bool cp932RoundTrips(std::string_view utf8) {
  if (isAscii(utf8)) return true;
  bool ok = true;
  const std::string cp932 = encode(toCp932(), utf8, &ok);
  return ok && utf8FromCp932(cp932) == utf8;
}

std::string cp932Lookalikes(std::string_view utf8) {
  // Each character the converter writes one way only, and the look-alike whose CP932 form
  // reads back as itself.
  static constexpr std::pair<std::string_view, std::string_view> kLookalikes[] = {
      {"\u00A5", "\uFFE5"},  // ¥ ￥ (CP932 would write a backslash)
      {"\u203E", "\uFFE3"},  // ‾ ￣ (CP932 would write a tilde)
      {"\u301C", "\uFF5E"},  // 〜 ～
      {"\u2212", "\uFF0D"},  // − －
      {"\u2014", "\u2015"},  // — ―
      {"\u2016", "\u2225"},  // ‖ ∥
      {"\u00A2", "\uFFE0"},  // ¢ ￠
      {"\u00A3", "\uFFE1"},  // £ ￡
      {"\u00AC", "\uFFE2"},  // ¬ ￢
  };
  if (isAscii(utf8)) return std::string(utf8);
  std::string out;
  out.reserve(utf8.size());
  while (!utf8.empty()) {
    const std::size_t len = std::max<std::size_t>(utf8SequenceLength(utf8), 1);
    const std::string_view c = utf8.substr(0, len);
    std::string_view kept = c;
    for (const auto& [from, to] : kLookalikes) {
      if (c == from) kept = to;
    }
    out += kept;
    utf8.remove_prefix(len);
  }
  return out;
}

int cp932ByteLength(std::string_view utf8) {
  if (isAscii(utf8)) return static_cast<int>(utf8.size());
  return static_cast<int>(cp932FromUtf8(utf8).size());
}

int utf8CharCount(std::string_view utf8) {
  int count = 0;
  while (!utf8.empty()) {
    const std::size_t len = utf8SequenceLength(utf8);
    utf8.remove_prefix(len == 0 ? 1 : len);
    ++count;
  }
  return count;
}

std::string utf8PrefixWithinCp932Bytes(std::string_view utf8, int maxBytes) {
  Converter& conv = toCp932();
  const std::string_view whole = utf8;
  std::size_t taken = 0;
  int bytes = 0;
  while (!utf8.empty()) {
    std::size_t len = utf8SequenceLength(utf8);
    if (len == 0) len = 1;
    const int charBytes =
        len == 1 ? 1 : static_cast<int>(encode(conv, utf8.substr(0, len), nullptr).size());
    if (bytes + charBytes > maxBytes) break;
    bytes += charBytes;
    taken += len;
    utf8.remove_prefix(len);
  }
  return std::string(whole.substr(0, taken));
}

}  // namespace lobirex::text
