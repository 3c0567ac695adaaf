// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/fs/checked_reader.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "platform/fs/binary_stream.h"

namespace lobirex::fs {
namespace {

// Reads back what BinaryWriter wrote. count(3) accepts 3, so its bound is inclusive. charText
// reports the text's length in characters through its pointer: 8 here.
TEST(CheckedReader, ReadsSoundFields) {
  BinaryWriter w;
  w.writeI16(-7);
  w.writeI32(100000);
  w.writeU32(0x00FF8000u);
  w.writeF32(2.5f);
  w.writeI16(3);
  w.writeCp932WithCharCount("ＭＳ ｺﾞｼｯｸ");
  w.writeCp932WithByteCount("(dB)");
  CheckedReader r(w.bytes());
  EXPECT_EQ(r.i16(), -7);
  EXPECT_EQ(r.i32(), 100000);
  EXPECT_EQ(r.u32(), 0x00FF8000u);
  EXPECT_EQ(r.f32(), 2.5f);
  EXPECT_EQ(r.count(3), 3);
  int chars = 0;
  EXPECT_EQ(r.charText(&chars), "ＭＳ ｺﾞｼｯｸ");
  EXPECT_EQ(chars, 8);
  EXPECT_EQ(r.byteText(), "(dB)");
  EXPECT_TRUE(r.atEnd());
  EXPECT_EQ(r.remaining(), 0u);
}

// Each malformed field throws BadFile rather than returning a default: reads past the end, a NaN
// float, counts or lengths that are negative or over their bound (4 against 3), a text longer than
// the bytes left, and a skip past the end.
TEST(CheckedReader, EveryUnsoundFieldThrows) {
  BinaryWriter nan;
  nan.writeF32(std::numeric_limits<float>::quiet_NaN());
  BinaryWriter negative;
  negative.writeI16(-1);
  BinaryWriter shortText;
  shortText.writeI16(5);
  shortText.writeBytes("ab");
  BinaryWriter four;
  four.writeI16(4);
  const struct {
    const char* name;
    std::string bytes;
    std::function<void(CheckedReader&)> read;
  } cases[] = {
      {"past the end", "\x01", [](CheckedReader& r) { r.i16(); }},
      {"i32 past the end", "\x01\x02\x03", [](CheckedReader& r) { r.i32(); }},
      {"not finite", nan.bytes(), [](CheckedReader& r) { r.f32(); }},
      {"negative count", negative.bytes(), [](CheckedReader& r) { r.count(10); }},
      {"count over its table", four.bytes(), [](CheckedReader& r) { r.count(3); }},
      {"negative text length", negative.bytes(), [](CheckedReader& r) { r.charText(); }},
      {"negative byte length", negative.bytes(), [](CheckedReader& r) { r.byteText(); }},
      {"text past the end", shortText.bytes(), [](CheckedReader& r) { r.byteText(); }},
      {"skip past the end", "ab", [](CheckedReader& r) { r.skip(3); }},
  };
  for (const auto& c : cases) {
    CheckedReader r(c.bytes);
    EXPECT_THROW(c.read(r), BadFile) << c.name;
  }
  // A raw float is any bit pattern.
  CheckedReader raw(nan.bytes());
  // rawF32 skips the finiteness check that f32 applies, so the same NaN bytes read without a
  // throw.
  EXPECT_NO_THROW(raw.rawF32());
}

}  // namespace
}  // namespace lobirex::fs
