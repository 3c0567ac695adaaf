// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/gdi/font_catalog.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace lobirex::gdi {
namespace {

// A FontCatalog whose installed faces are exactly the list it is given, in that order, so each
// test can choose what renderFaceFor may pick from.
class ListCatalog final : public FontCatalog {
 public:
  explicit ListCatalog(std::vector<std::string> faces) : m_faces(std::move(faces)) {}
  // Returns a copy of the list each time. The order is kept, which the fallback to the catalog's
  // first face relies on.
  std::vector<std::string> installedFaces() const override { return m_faces; }

 private:
  std::vector<std::string> m_faces;
};

// Built once, on the first call, and shared by every test below. It holds Liberation, DejaVu, IPA
// and Nimbus faces but none of the Windows names.
const ListCatalog& debianCatalog() {
  static const ListCatalog catalog({"DejaVu Sans", "DejaVu Sans Mono", "DejaVu Serif", "IPAGothic",
                                    "IPAMincho", "IPAPGothic", "IPAPMincho", "Liberation Mono",
                                    "Liberation Sans", "Liberation Serif", "Nimbus Roman"});
  return catalog;
}

TEST(RenderFaceFor, AliasesInstalledNamesAndClosestFaces) {
  struct Case {
    const char* stored;
    const char* rendered;
  } cases[] = {
      // The alias table.
      {"ＭＳ ゴシック", "IPAGothic"},
      {"ＭＳ Ｐゴシック", "IPAPGothic"},
      {"ＭＳ 明朝", "IPAMincho"},
      {"ＭＳ Ｐ明朝", "IPAPMincho"},
      {"Arial", "Liberation Sans"},
      {"Times New Roman", "Liberation Serif"},
      {"Courier New", "Liberation Mono"},
      // Installed names render as themselves, font matching ignores ASCII case.
      {"Nimbus Roman", "Nimbus Roman"},
      {"dejavu serif", "DejaVu Serif"},
      // Faces of Windows graphs that are not installed: the closest look.
      {"MS UI Gothic", "IPAPGothic"},
      {"MS PMincho", "IPAPMincho"},
      {"HG丸ｺﾞｼｯｸM-PRO", "IPAGothic"},
      {"HG明朝E", "IPAMincho"},
      {"CenturyOldst", "Liberation Serif"},
      {"Fraktur JS", "Liberation Serif"},
      {"Lucida Console", "Liberation Mono"},
      {"Microsoft Sans Serif", "Liberation Sans"},
      {"Tahoma", "Liberation Sans"},
      {"", "Liberation Sans"},
  };
  // The stored name is streamed with each failure, so a wrong row can be told apart from the
  // others.
  for (const Case& c : cases)
    EXPECT_EQ(renderFaceFor(c.stored, debianCatalog()), c.rendered) << c.stored;
}

// The order of fallbacks shown here: an installed face of the same kind, then the catalog's first
// face, and with an empty catalog the stored name itself.
TEST(RenderFaceFor, FallsBackWhenTheAliasTargetIsMissing) {
  ListCatalog noLiberation({"DejaVu Sans", "DejaVu Serif", "IPAGothic"});
  EXPECT_EQ(renderFaceFor("Arial", noLiberation), "DejaVu Sans");
  EXPECT_EQ(renderFaceFor("Times New Roman", noLiberation), "DejaVu Serif");
  EXPECT_EQ(renderFaceFor("ＭＳ Ｐ明朝", noLiberation), "IPAGothic");
  ListCatalog bare({"Zeta", "Alpha"});
  EXPECT_EQ(renderFaceFor("Arial", bare), "Zeta");  // the catalog's own first face
  EXPECT_EQ(renderFaceFor("Arial", ListCatalog({})), "Arial");
}

// An unknown face must not borrow the face of whatever was resolved before it.
TEST(RenderFaceFor, DoesNotDependOnEarlierLookups) {
  // The unknown face comes after a different known name each time, and the reversed pass meets it
  // after different results again.
  const std::vector<std::string> names = {"Unknown Face", "ＭＳ 明朝",    "Unknown Face",
                                          "Arial",        "Unknown Face", "ＭＳ ゴシック"};
  std::vector<std::string> first, second;
  for (const auto& n : names) first.push_back(renderFaceFor(n, debianCatalog()));
  for (auto it = names.rbegin(); it != names.rend(); ++it)
    second.push_back(renderFaceFor(*it, debianCatalog()));
  // Puts the second pass back in the order of names, so the two passes compare index by index.
  std::reverse(second.begin(), second.end());
  EXPECT_EQ(first, second);
  EXPECT_EQ(first[0], first[2]);
  EXPECT_EQ(first[2], first[4]);
}

}  // namespace
}  // namespace lobirex::gdi
