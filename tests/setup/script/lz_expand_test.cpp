// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/script/lz_expand.h"

#include <gtest/gtest.h>

#include <random>

#include "setup/script/szdd_encoder.h"
#include "setup/script/win_error.h"

namespace lobirex::setup {
namespace {

using testing::szddEncode;
using testing::szddHeader;

// The repeated lines compress well, and a random byte every 97 lines adds bytes that are not text.
// The fixed seed keeps the text the same on every run.
std::string sampleText() {
  std::string s;
  std::mt19937 rng(7);
  for (int i = 0; i < 20000; ++i) {
    s += "line " + std::to_string(rng() % 50) + " of the readme\r\n";
    if (i % 97 == 0) s.push_back(static_cast<char>(rng()));
  }
  return s;
}

TEST(LzExpand, RoundTripsEncodedStreams) {
  const std::string text = sampleText();
  std::string binary(70000, '\0');
  std::mt19937 rng(3);
  // About one byte in four is random and the rest are zero.
  for (char& c : binary) c = static_cast<char>(rng() % 4 == 0 ? rng() : 0);
  // Each input is encoded both with references and with literals only. For more than 1000 bytes,
  // the version with references must come out smaller than its input.
  for (const std::string& data : {std::string(), std::string("x"), text, binary}) {
    for (const bool literalsOnly : {false, true}) {
      const std::string packed = szddEncode(data, literalsOnly);
      const LzResult r = expandLz(packed);
      EXPECT_EQ(r.error, 0);
      EXPECT_EQ(r.bytes, data);
      if (!literalsOnly && data.size() > 1000) {
        EXPECT_LT(packed.size(), data.size());
      }
    }
  }
}

TEST(LzExpand, ReferencesReachThePresetBlanksAndOverlap) {
  // Control 0b0000'0010: a reference to 18 preset blanks at window offset 0, a literal "Q"
  // (the writer has wrapped from 4080 round to offset 2), then a reference that overlaps
  // itself: starting one byte behind the writer it repeats the "Q" five times.
  std::string stream(
      "\x02\x00\x0F"
      "Q\x02\x02",
      6);
  // The header declares 24 expanded bytes: 18 blanks plus 6 copies of "Q".
  const LzResult r = expandLz(szddHeader(24) + stream);
  EXPECT_EQ(r.error, 0);
  EXPECT_EQ(r.bytes, std::string(18, ' ') + "QQQQQQ");
}

TEST(LzExpand, DamagedStreamsAreRefused) {
  const std::string good = szddEncode(sampleText());
  const std::string literal = szddEncode("abcdefgh", true);
  std::string bigger = good;
  // In the SZDD header, byte 8 holds the compression mode and bytes 10 to 13 hold the expanded
  // size, little-endian. Changing byte 10 moves the declared size by one byte.
  bigger[10] = static_cast<char>(bigger[10] + 1);  // the header promises one byte more
  std::string smaller = good;
  smaller[10] = static_cast<char>(smaller[10] - 1);
  // The cases are damaged in different ways: the header is cut short, the stream is cut short, a
  // reference loses its second byte, the declared size is wrong in either direction, the mode is
  // not "A", or bytes follow the declared end.
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"truncated in the header", good.substr(0, 11)},
      {"truncated in the stream", good.substr(0, good.size() / 2)},
      {"a reference cut in half", szddHeader(18) + std::string("\x00\x00", 2)},
      {"promises more", bigger},
      {"promises less", smaller},
      {"another mode", std::string(good).replace(8, 1, "B")},
      {"a byte after the end", literal + "\xFFz"},
  };
  // A refused stream returns kErrorInvalidData and no partial output.
  for (const auto& c : cases) {
    const LzResult r = expandLz(c.bytes);
    EXPECT_EQ(r.error, kErrorInvalidData) << c.what;
    EXPECT_TRUE(r.bytes.empty()) << c.what;
  }
}

TEST(LzExpand, PlainFilesPassThrough) {
  // Inputs without the complete signature and mode come back unchanged with no error. This
  // includes a near-miss signature, the bare "SZDD", and the start of an executable.
  for (const std::string& data : {std::string(), std::string("SZDD"),
                                  std::string("SZDX\x88\xF0\x27\x33"
                                              "A",
                                              9),
                                  std::string("MZ\x90\x00", 4)}) {
    const LzResult r = expandLz(data);
    EXPECT_EQ(r.error, 0);
    EXPECT_EQ(r.bytes, data);
  }
}

TEST(LzExpand, DecoderTakesTheStreamInPieces) {
  const std::string data = sampleText();
  const std::string packed = szddEncode(data);
  SzddHeader header;
  ASSERT_EQ(readSzddHeader(packed, header), SzddKind::Szdd);
  // The decoder is given the expanded size from the header so that finish() can check the total.
  SzddDecoder decoder(header.size);
  std::string out;
  // Seven-byte pieces make control bytes and two-byte references fall across separate feed calls.
  for (std::size_t i = kSzddHeaderSize; i < packed.size(); i += 7)
    ASSERT_TRUE(decoder.feed(std::string_view(packed).substr(i, 7), out));
  EXPECT_TRUE(decoder.finish());
  EXPECT_EQ(out, data);
}

TEST(LzExpand, ExpandedNameTakesTheMissingCharacter) {
  // The recorded character replaces a final "_" only when it is printable and allowed in a name. A
  // "_" that is the trail byte of a double-byte character is not replaced.
  const struct {
    const char* name;
    char missing;
    const char* expected;
  } cases[] = {
      {"SETUP.EX_", 'E', "SETUP.EXE"},
      {"readme.tx_", 't', "readme.txt"},
      {"SETUP.EX_", '\0', "SETUP.EX_"},    // nothing recorded
      {"SETUP.EX_", '*', "SETUP.EX_"},     // not allowed in a name
      {"SETUP.EX_", '\x83', "SETUP.EX_"},  // not printable
      {"SETUP.EXE", 'X', "SETUP.EXE"},     // no "_" to replace
      {"\x83_", 'A', "\x83_"},             // the "_" is a trail byte
  };
  for (const auto& c : cases) {
    EXPECT_EQ(expandedFileName(c.name, szddHeader(1, c.missing)), c.expected) << c.name;
  }
  // A file without an SZDD header keeps its name.
  EXPECT_EQ(expandedFileName("SETUP.EX_", "plain file"), "SETUP.EX_");
}

}  // namespace
}  // namespace lobirex::setup
