// SPDX-License-Identifier: GPL-3.0-or-later
// Which font faces the machine offers, and which installed face renders a stored name.
// Stored names never change: a graph made with a Windows face keeps that name, and only
// rendering goes through the alias table.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lobirex::gdi {

class FontCatalog {
 public:
  virtual ~FontCatalog() = default;
  // Installed face names (UTF-8) in a deterministic order.
  virtual std::vector<std::string> installedFaces() const = 0;
};

// The installed face that renders `storedName`: the alias table first ("ＭＳ ゴシック" ->
// IPAGothic, "Arial" -> Liberation Sans, ...), then the name itself when installed, then the
// closest installed face. Never depends on what was drawn before.
std::string renderFaceFor(std::string_view storedName, const FontCatalog& catalog);

}  // namespace lobirex::gdi
