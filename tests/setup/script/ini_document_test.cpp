// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/script/ini_document.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "setup/test_support.h"

namespace lobirex::setup {
namespace {

using test::sjis;

TEST(IniDocument, ReadsFirstMatchIgnoringCase) {
  // The text mixes CRLF and LF endings. It also has a comment, a key before any section, padded
  // keys and values, quoted values, two keys differing only in case, a second section whose name
  // matches "Extend" without regard to case, and a section header followed by trailing text.
  const IniDocument ini(std::string("; comment\r\n"
                                    "top=before any section\r\n"
                                    "[Extend]\r\n"
                                    "  SetupString  =  \" セットアップ \"  \r\n"
                                    "Empty=\r\n"
                                    "Quote1=\"a\r\n"
                                    "Quote2='b'\r\n"
                                    "Mixed=\"c'\r\n"
                                    "Eq=a=b\r\n"
                                    "eq=second\r\n"
                                    "[EXTEND]\r\n"
                                    "Later=in the duplicate section\n"
                                    "[Title]\n"
                                    "Setup=Quorra\n") +
                        sjis("[ゾ] trailing text\r\nKey=ゾ\r\n"));
  // The cases show the reading rules. Blanks around keys and values are trimmed, but a pair of
  // double or single quotes is stripped and the blanks inside it are kept. An unpaired or mixed
  // quote stays as written. Only the first "=" splits the key from the value. Only the first of
  // the duplicate "Extend" sections is searched, and a key that sits before any header cannot be
  // reached through an empty section name.
  const struct {
    const char* section;
    const char* key;
    const char* expected;
  } cases[] = {
      {"extend", "SETUPSTRING", " セットアップ "},
      {"Extend", "Empty", ""},
      {"Extend", "Quote1", "\"a"},
      {"Extend", "Quote2", "b"},
      {"Extend", "Mixed", "\"c'"},
      {"Extend", "Eq", "a=b"},
      {"Extend", "Later", "<default>"},
      {"Extend", "Missing", "<default>"},
      {"Nowhere", "Setup", "<default>"},
      {"Title", "setup", "Quorra"},
      {"", "top", "<default>"},
  };
  // The trail byte of ゾ is "]", so the header has to be read by character to find its real closing
  // bracket. The text after that bracket is ignored.
  EXPECT_EQ(ini.readString(sjis("ゾ"), "key", ""), sjis("ゾ"));
  for (const auto& c : cases) {
    EXPECT_EQ(ini.readString(c.section, c.key, "<default>"), c.expected)
        << c.section << "/" << c.key;
  }
  // Keys are listed in file order and only from the first matching section. "Eq" and "eq" both
  // appear, although a lookup of "eq" returns the value of the first one.
  EXPECT_EQ(ini.keys("Extend"),
            (std::vector<Text>{"SetupString", "Empty", "Quote1", "Quote2", "Mixed", "Eq", "eq"}));
}

TEST(IniDocument, KeepsValuesOfAnyLength) {
  const std::string value(300, 'x');
  // A 300-byte value is returned whole.
  EXPECT_EQ(IniDocument("[A]\r\nK=" + value + "\r\n").readString("A", "K", ""), value);
}

// One write call, together with the exact bytes expected before and after it.
struct WriteCase {
  const char* name;
  const char* before;
  const char* section;
  const char* key;    // nullptr: delete the section
  const char* value;  // nullptr: delete the key
  const char* after;
};

class IniWriteTable : public ::testing::TestWithParam<WriteCase> {};

TEST_P(IniWriteTable, GoldenBytes) {
  const WriteCase& c = GetParam();
  IniDocument ini(c.before);
  ini.write(c.section, c.key ? std::optional<std::string_view>(c.key) : std::nullopt,
            c.value ? std::optional<std::string_view>(c.value) : std::nullopt);
  EXPECT_EQ(ini.bytes(), c.after);
}

// The sample mixes line endings and has a comment line, a padded key line, and a blank line
// closing section A. It also has a later "[a]" that matches "A" without regard to case but is
// never the section used.
constexpr const char* kSample =
    "; keep me\n"
    "[A]\r\n"
    "K1 = old \r\n"
    "K2=two\r\n"
    "\r\n"
    "[B]\n"
    "X=1\n"
    "[a]\r\n"
    "K3=dup\r\n";

// The cases cover several placements. A replaced line is rewritten with the caller's spelling and
// no padding. A new key goes after the last key line of the section, ahead of the blank line. A
// new section is appended with CRLF endings. A deleted section loses its header and all lines up
// to the next header. When the file has no final line break, a break is added before the new line,
// and a new section is given its own trailing CRLF.
INSTANTIATE_TEST_SUITE_P(
    Cases, IniWriteTable,
    ::testing::Values(
        WriteCase{"ReplaceInPlace", kSample, "a", "k1", "new",
                  "; keep me\n[A]\r\nk1=new\r\nK2=two\r\n\r\n[B]\nX=1\n[a]\r\nK3=dup\r\n"},
        WriteCase{
            "AddAfterLastLineOfSection", kSample, "A", "K3", "3",
            "; keep me\n[A]\r\nK1 = old \r\nK2=two\r\nK3=3\r\n\r\n[B]\nX=1\n[a]\r\nK3=dup\r\n"},
        WriteCase{"AddSectionAtEnd", kSample, "C", "K", "v",
                  "; keep me\n[A]\r\nK1 = old \r\nK2=two\r\n\r\n[B]\nX=1\n[a]\r\nK3=dup\r\n"
                  "[C]\r\nK=v\r\n"},
        WriteCase{"DeleteKey", kSample, "A", "K1", nullptr,
                  "; keep me\n[A]\r\nK2=two\r\n\r\n[B]\nX=1\n[a]\r\nK3=dup\r\n"},
        WriteCase{"DeleteSection", kSample, "B", nullptr, nullptr,
                  "; keep me\n[A]\r\nK1 = old \r\nK2=two\r\n\r\n[a]\r\nK3=dup\r\n"},
        WriteCase{"DeleteMissingKeyChangesNothing", kSample, "A", "K9", nullptr, kSample},
        WriteCase{"EmptyFile", "", "S", "K", "v", "[S]\r\nK=v\r\n"},
        WriteCase{"NoFinalLineBreak", "[S]\r\nA=1", "S", "B", "2", "[S]\r\nA=1\r\nB=2"},
        WriteCase{"NoFinalLineBreakNewSection", "x=1", "S", "B", "2", "x=1\r\n[S]\r\nB=2\r\n"},
        WriteCase{"EmptyValue", "[S]\r\nA=1\r\n", "S", "A", "", "[S]\r\nA=\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// The writer keeps its index up to date without reading its bytes again: after any series of
// writes it answers as a document read fresh from the same bytes. And the first change it
// reports is never after the first byte that changed, for a file writer that rewrites only
// from there.
TEST(IniDocument, WritesKeepTheIndexAFreshReadBuildsAndTellTheFirstChange) {
  // Section and key names include "]", "=", "[Z]", padding and the empty key. Values include a CR
  // and quotes, so every write has to keep these from being misread on a fresh parse.
  const std::string zo = sjis("ゾ");  // its trail byte is "]"
  const std::vector<std::string> sections = {"A", "a", "B", "C", zo, "x]y", " A "};
  const std::vector<std::string> keys = {"K1", "k1", "K2", "X", "K=3", "[Z]", ""};
  const std::vector<std::string> values = {"", "v", "long value with = sign", "a\rb", "\"q\""};
  // True when the edited document and one parsed fresh from its bytes list the same keys and give
  // the same values for every section and key in the lists.
  const auto agree = [&](const IniDocument& doc) {
    const IniDocument fresh(doc.bytes());
    for (const std::string& section : sections) {
      if (doc.keys(section) != fresh.keys(section)) return false;
      for (const std::string& key : keys) {
        if (doc.value(section, key) != fresh.value(section, key)) return false;
      }
    }
    return true;
  };
  // The fixed seed makes a failing series repeat exactly.
  std::mt19937 random(4242);
  const auto pick = [&](const std::vector<std::string>& from) {
    return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
  };
  // The starting texts include a file ending in a lone CR and runs of empty lines.
  for (const char* start :
       {kSample, "", "[S]\r\nA=1", "x=1", "[A]\r\nK1=1\r", "[A]\n\n\nK2=2\n\n"}) {
    // Many short series: the odd shapes of the first bytes are met before writes smooth them.
    for (int series = 0; series < 40; ++series) {
      IniDocument doc(start);
      for (int step = 0; step < 25; ++step) {
        // Out of 20 draws, one deletes a section, two delete a key, and seventeen write a value.
        const int op = std::uniform_int_distribution<int>(0, 19)(random);
        const std::string section = pick(sections);
        const std::string key = pick(keys);
        const std::string before = doc.bytes();
        if (op == 0) {
          doc.write(section, std::nullopt, std::nullopt);
        } else if (op < 3) {
          doc.write(section, key, std::nullopt);
        } else {
          doc.write(section, key, pick(values));
        }
        ASSERT_TRUE(agree(doc)) << "start " << ::testing::PrintToString(std::string(start))
                                << ", step " << step << ":\n"
                                << doc.bytes();
        const std::string& after = doc.bytes();
        // `same` is the length of the common prefix of the old and new bytes, capped at the
        // shorter of the two.
        const auto same = static_cast<std::size_t>(
            std::mismatch(before.begin(), before.begin() + std::min(before.size(), after.size()),
                          after.begin())
                .first -
            before.begin());
        // The reported offset must be no later than the first byte that differs, and this is
        // checked only when the bytes really changed.
        const std::size_t first = doc.takeFirstChange();
        if (before != after) {
          ASSERT_LE(first, same) << "step " << step << ":\n" << after;
        }
        // Taking the change resets it, so a second call at once reports kNoChange.
        EXPECT_EQ(doc.takeFirstChange(), IniDocument::kNoChange);
      }
    }
  }
}

}  // namespace
}  // namespace lobirex::setup
