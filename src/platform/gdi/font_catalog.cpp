// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/gdi/font_catalog.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <initializer_list>

namespace lobirex::gdi {
namespace {

// One row of the alias table: the face name as a graph stores it, and the installed face drawn in
// its place.
struct Alias {
  std::string_view stored;
  std::string_view render;
};

// Faces that graphs made on Windows name, and the installed face that draws them alike.
constexpr std::array<Alias, 7> kAliases{{
    {"ＭＳ ゴシック", "IPAGothic"},
    {"ＭＳ Ｐゴシック", "IPAPGothic"},
    {"ＭＳ 明朝", "IPAMincho"},
    {"ＭＳ Ｐ明朝", "IPAPMincho"},
    {"Arial", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
    {"Courier New", "Liberation Mono"},
}};

// The cast through unsigned char keeps bytes 0x80 and above, as found in UTF-8 names, a valid
// argument to std::tolower, so only ASCII letters change.
char lower(char c) {
  return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char x, char y) { return lower(x) == lower(y); });
}

bool containsIgnoringAsciiCase(std::string_view hay, std::string_view needle) {
  return std::search(hay.begin(), hay.end(), needle.begin(), needle.end(),
                     [](char x, char y) { return lower(x) == lower(y); }) != hay.end();
}

bool containsAny(std::string_view name, std::initializer_list<std::string_view> needles) {
  return std::any_of(needles.begin(), needles.end(),
                     [name](std::string_view n) { return containsIgnoringAsciiCase(name, n); });
}

// The installed spelling of a face: exact first, then ignoring ASCII case, as font matching
// of the graphics interface does.
const std::string* findInstalled(const std::vector<std::string>& faces, std::string_view name) {
  auto exact = std::find(faces.begin(), faces.end(), name);
  if (exact != faces.end()) return &*exact;
  auto loose = std::find_if(faces.begin(), faces.end(), [name](const std::string& f) {
    return equalsIgnoringAsciiCase(f, name);
  });
  return loose != faces.end() ? &*loose : nullptr;
}

// Candidates for a face that is not installed, by what its name says about its look.
std::vector<std::string_view> closestCandidates(std::string_view name) {
  // Any byte at 0x80 or above marks a name outside ASCII, such as a Japanese face in UTF-8; unless
  // it names Mincho, such a name gets the Gothic candidates.
  const bool nonAscii = std::any_of(name.begin(), name.end(),
                                    [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
  // Matching is byte by byte on UTF-8, so the full-width "Ｐ" is found inside "ＭＳ Ｐ明朝", which then
  // lists IPAPMincho before IPAMincho.
  const bool proportional = containsAny(name, {"Ｐ", "PGothic", "PMincho", "UI Gothic"});
  if (containsAny(name, {"明朝", "Mincho"})) {
    if (proportional) return {"IPAPMincho", "IPAMincho", "IPAPGothic", "IPAGothic"};
    return {"IPAMincho", "IPAPMincho", "IPAGothic", "IPAPGothic"};
  }
  if (nonAscii || containsAny(name, {"Gothic", "Meiryo"})) {
    if (proportional) return {"IPAPGothic", "IPAGothic", "Droid Sans Fallback"};
    return {"IPAGothic", "IPAPGothic", "Droid Sans Fallback"};
  }
  // Tried only after the Japanese cases: "Lucida Console" gives Liberation Mono first, while a
  // Japanese name containing "Mono" still gets the Gothic list.
  if (containsAny(name,
                  {"Courier", "Mono", "Console", "Consolas", "Fixed", "Terminal", "Typewriter"}))
    return {"Liberation Mono", "DejaVu Sans Mono", "Noto Mono"};
  // A name containing "Sans" is never taken as serif, so "Gill Sans Book" falls to the sans list
  // although it contains "Book".
  if (!containsAny(name, {"Sans"}) &&
      containsAny(name, {"Times", "Roman", "Serif", "Century", "Georgia", "Garamond", "Bookman",
                         "Palatino", "Fraktur", "Embassy", "Script", "Book"}))
    return {"Liberation Serif", "DejaVu Serif"};
  // Every other name, an empty one included.
  return {"Liberation Sans", "DejaVu Sans"};
}

}  // namespace

std::string renderFaceFor(std::string_view storedName, const FontCatalog& catalog) {
  // Held for the whole call: findInstalled returns pointers into this list, and each is copied out
  // before the list goes.
  const std::vector<std::string> faces = catalog.installedFaces();
  for (const Alias& a : kAliases) {
    if (storedName != a.stored) continue;
    if (const std::string* f = findInstalled(faces, a.render)) return *f;
    // Stored names in the table differ, so at most one row matches; when its render face is not
    // installed, the later steps decide.
    break;
  }
  // An empty stored name skips the direct lookup and goes to the candidates, which for it are
  // Liberation Sans, then DejaVu Sans.
  if (!storedName.empty())
    if (const std::string* f = findInstalled(faces, storedName)) return *f;
  for (std::string_view candidate : closestCandidates(storedName))
    if (const std::string* f = findInstalled(faces, candidate)) return *f;
  // No candidate installed: any installed render face of the table, in table order, so the IPA
  // faces come first.
  for (const Alias& a : kAliases)
    if (const std::string* f = findInstalled(faces, a.render)) return *f;
  // Last, the first face in the catalog's order, so the answer depends only on the name and the
  // face list.
  if (!faces.empty()) return faces.front();
  // Nothing is installed at all: leave the choice to the font system.
  return std::string(storedName);
}

}  // namespace lobirex::gdi
