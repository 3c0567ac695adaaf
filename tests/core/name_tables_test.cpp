// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/name_tables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lobirex::core {
namespace {

// A catalog that reports exactly the faces it was built with, in that order and with any
// duplicates, so the font list depends only on this vector.
class FakeCatalog : public gdi::FontCatalog {
 public:
  explicit FakeCatalog(std::vector<std::string> faces) : m_faces(std::move(faces)) {}
  std::vector<std::string> installedFaces() const override { return m_faces; }

 private:
  std::vector<std::string> m_faces;
};

// Line-type codes 0 to 6 and marker codes 0 to 5 each map to a name and back to the same code, so
// no two codes in range share a name. Codes outside those ranges name nothing, and an unknown or
// empty name falls back to code 0.
TEST(NameTablesTest, LineTypesAndMarkersRoundTrip) {
  for (int code = 0; code <= 6; ++code) EXPECT_EQ(LineTypeCode(LineTypeName(code)), code);
  for (int code = 0; code <= 5; ++code) EXPECT_EQ(MarkerTypeCode(MarkerTypeName(code)), code);
  EXPECT_EQ(LineTypeCode("短破線"), 4);
  EXPECT_EQ(LineTypeName(4), "短破線");
  EXPECT_EQ(LineTypeName(5), "１点鎖線");
  EXPECT_EQ(LineTypeName(7), "");
  EXPECT_EQ(LineTypeName(-1), "");
  EXPECT_EQ(LineTypeCode("unknown"), 0);
  EXPECT_EQ(LineTypeCode(""), 0);
  EXPECT_EQ(MarkerTypeCode("クロス"), 5);
  EXPECT_EQ(MarkerTypeName(-1), "");
  EXPECT_EQ(MarkerTypeName(6), "");
}

TEST(NameTablesTest, OfferedFontsPutThePreferredFacesFirst) {
  // The catalog holds "DejaVu Sans" twice, "Arial", which is also a preferred face, a name with a
  // leading "@", and several faces that the result leaves out.
  const FakeCatalog catalog({"DejaVu Sans", "Arial", "@IPAGothic", "Terminal", "IPAGothic",
                             "ＭＳ ゴシック", "DejaVu Sans", "Small Fonts", "나눔고딕", "Café Sans",
                             "Face〜"});
  const OfferedFonts fonts = BuildFontList(catalog);
  // The list starts with an empty entry. Then come the fixed preferred faces in their own order,
  // whether installed or not. Last come the remaining installed faces in catalog order with
  // repeats dropped, so "Arial" and "ＭＳ ゴシック" appear once, in their preferred slots.
  const std::vector<std::string> expected = {"",
                                             "ＭＳ Ｐ明朝",
                                             "ＭＳ Ｐゴシック",
                                             "ＭＳ 明朝",
                                             "ＭＳ ゴシック",
                                             "Arial",
                                             "CenturyOldst",
                                             "Courier New",
                                             "Embassy JS",
                                             "Fraktur JS",
                                             "Times New Roman",
                                             "DejaVu Sans",
                                             "IPAGothic"};
  EXPECT_EQ(fonts.FontList, expected);
  // FontCount leaves out the empty entry at index 0, so the 13-entry list counts 12 faces, held at
  // 1 to FontCount.
  EXPECT_EQ(fonts.FontCount, 12);
  // The charset and pitch-family tables run parallel to FontList, one value per index.
  ASSERT_EQ(fonts.FontCharSet.size(), expected.size());
  EXPECT_EQ(fonts.FontCharSet[4], 128);  // ＭＳ ゴシック
  EXPECT_EQ(fonts.FontPitchFamily[4], 49);
  EXPECT_EQ(fonts.FontPitchFamily[5], 34);  // Arial
  // A face added from the catalog gets charset 1 and pitch-family 0, while preferred faces carry
  // their own fixed values, as entries 4 and 5 show.
  EXPECT_EQ(fonts.FontCharSet[11], 1);      // DejaVu Sans
  EXPECT_EQ(fonts.FontPitchFamily[11], 0);

  // A name is known only if it matches a FontList entry exactly, case included, so "arial" is
  // unknown. The empty entry at index 0 does not make "" known, and preferred faces count as known
  // even when not installed.
  EXPECT_EQ(IsUnknownFont(fonts, "IPAGothic"), 0);
  EXPECT_EQ(IsUnknownFont(fonts, "ＭＳ Ｐ明朝"), 0);
  EXPECT_EQ(IsUnknownFont(fonts, "Terminal"), 1);
  EXPECT_EQ(IsUnknownFont(fonts, "arial"), 1);
  EXPECT_EQ(IsUnknownFont(fonts, ""), 1);
  // Faces whose names a graph file would give back changed are not offered.
  EXPECT_EQ(IsUnknownFont(fonts, "나눔고딕"), 1);
  EXPECT_EQ(IsUnknownFont(fonts, "Café Sans"), 1);
  EXPECT_EQ(IsUnknownFont(fonts, "Face〜"), 1);
}

// Unit names match whole, parentheses included: "(dBi)" is known but bare "dBi" is not, and an
// empty unit is unknown.
TEST(NameTablesTest, UnitsAndFontSizes) {
  EXPECT_EQ(IsUnknownUnit("(dBi)"), 0);
  EXPECT_EQ(IsUnknownUnit("なし"), 0);
  EXPECT_EQ(IsUnknownUnit("dBi"), 1);
  EXPECT_EQ(IsUnknownUnit(""), 1);
  EXPECT_EQ(FontSizeList[9], "10.5");
  // The last size sits at index FontSizeCount itself, so valid indices run up to and including the
  // count.
  EXPECT_EQ(FontSizeList[FontSizeCount], "72.0");
}

// Halves round away from zero: 12.5 gives "13" and -12.5 gives "-13". A value that rounds to zero
// loses its sign, so -0.4 gives "0" and -0.04 gives "0.0". Decimal counts outside 0 to 6 give "".
TEST(NameTablesTest, FormatDecimals) {
  struct Case {
    float value;
    int decimals;
    const char* text;
  };
  // 2.675f and 1.05f are held as floats slightly below their written halves, yet they round up, so
  // the result follows the written decimal rather than the float's exact binary value.
  const Case cases[] = {
      {12.5f, 0, "13"},
      {-12.5f, 0, "-13"},
      {0.5f, 0, "1"},
      {-0.4f, 0, "0"},
      {-1.25f, 1, "-1.3"},
      {1.05f, 1, "1.1"},
      {-0.04f, 1, "0.0"},
      {2.675f, 2, "2.68"},
      {-40.0f, 1, "-40.0"},
      {0.0f, 2, "0.00"},
      {0.0005f, 3, "0.001"},
      {-3.14159f, 4, "-3.1416"},
      {123456.0f, 5, "123456.00000"},
      {1.0000005f, 6, "1.000001"},
      {0.25f, 6, "0.250000"},
      {1234567.0f, 0, "1234567"},
      {3.0f, 7, ""},
      {3.0f, -1, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatDecimals(c.value, c.decimals), c.text) << c.value << " / " << c.decimals;
  }
}

}  // namespace
}  // namespace lobirex::core
