// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/fs/binary_stream.h"

#include <gtest/gtest.h>

#include <string>

namespace lobirex::fs {
namespace {

TEST(BinaryStream, FieldsAreLittleEndianAndReadBack) {
  BinaryWriter w;
  w.writeI16(252);
  w.writeI16(-1);
  w.writeI32(0x00332211);
  w.writeF32(0.4f);
  w.writeF64(-2.5);
  w.writeCp932WithCharCount("ＭＳ ｺﾞｼｯｸ");
  w.writeCp932WithByteCount("(dB)");
  EXPECT_EQ(w.bytes().substr(0, 8), std::string("\xFC\x00\xFF\xFF\x11\x22\x33\x00", 8));

  BinaryReader r(w.bytes());
  EXPECT_EQ(r.readI16(), 252);
  EXPECT_EQ(r.readI16(), -1);
  EXPECT_EQ(r.readU32(), 0x00332211u);
  EXPECT_EQ(r.readF32(), 0.4f);
  EXPECT_EQ(r.readF64(), -2.5);
  EXPECT_EQ(r.readI16(), 8);  // characters, not bytes (11)
  EXPECT_EQ(r.readCp932Chars(8), "ＭＳ ｺﾞｼｯｸ");
  EXPECT_EQ(r.readI16(), 4);
  EXPECT_EQ(r.readCp932Bytes(4), "(dB)");
  EXPECT_TRUE(r.atEnd());
  EXPECT_FALSE(r.failed());
  EXPECT_FALSE(r.lossy());
}

TEST(BinaryStream, SeekingPastTheEndFillsTheGapWithZeros) {
  BinaryWriter w;
  w.seek(4);
  w.writeI16(3);
  w.seek(1);
  w.writeU8(9);
  EXPECT_EQ(w.bytes(), std::string("\x00\x09\x00\x00\x03\x00", 6));
}

TEST(BinaryStream, ReadsPastTheEndFailAndStayFailed) {
  const std::string bytes("\x01\x02\x03", 3);
  {
    BinaryReader r(bytes);
    EXPECT_EQ(r.readI16(), 0x0201);
    EXPECT_EQ(r.readI16(), 0);  // one byte left: nothing is read
    EXPECT_TRUE(r.failed());
    EXPECT_EQ(r.readU8(), 0);  // failed stays failed, even where a byte is left
  }
  {
    BinaryReader r(bytes);
    r.seek(100);
    EXPECT_EQ(r.readU8(), 0);
    EXPECT_TRUE(r.failed());
  }
  {
    BinaryReader r(bytes);
    EXPECT_EQ(r.readBytes(4), "");
    EXPECT_TRUE(r.failed());
  }
  {
    BinaryReader r(bytes);
    EXPECT_EQ(r.readCp932Chars(-1), "");
    EXPECT_TRUE(r.failed());
  }
  {
    // A text whose last lead byte lost its trail byte to the end of the file.
    const std::string truncated("a\x82", 2);
    BinaryReader r(truncated);
    EXPECT_EQ(r.readCp932Chars(2), "");
    EXPECT_TRUE(r.failed());
  }
}

TEST(BinaryStream, LossyTextsAreFlagged) {
  BinaryWriter w;
  w.writeCp932WithCharCount("a\xF0\x9F\x98\x80");
  EXPECT_TRUE(w.lossy());
  EXPECT_EQ(w.bytes(), std::string("\x02\x00"
                                   "a?",
                                   4));

  const std::string badTrail("\x81\x20", 2);
  BinaryReader r(badTrail);
  EXPECT_EQ(r.readCp932Chars(1), "\xEF\xBF\xBD ");  // the bad lead byte alone is lost
  EXPECT_TRUE(r.lossy());
  EXPECT_FALSE(r.failed());
}

}  // namespace
}  // namespace lobirex::fs
