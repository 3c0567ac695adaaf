// SPDX-License-Identifier: GPL-3.0-or-later
#include "axes/grid_types.h"

namespace lobirex::axes {
namespace {

// Searches the names for an exact match, and the index of the match becomes the stored code. A
// name that is not found gives 1, so in both tables an unknown name maps to the second entry.
template <std::size_t N>
std::int16_t codeIn(const std::array<std::string_view, N>& names, std::string_view name) {
  for (std::size_t i = 0; i < N; ++i) {
    if (names[i] == name) return static_cast<std::int16_t>(i);
  }
  return 1;
}

template <std::size_t N>
std::string_view nameIn(const std::array<std::string_view, N>& names, std::int16_t code,
                        std::size_t fallback) {
  // A negative code wraps to a huge index, but the code >= 0 test comes first: code -1, or code 10
  // on the rectangular table, gives the fallback name.
  const auto i = static_cast<std::size_t>(code);
  return code >= 0 && i < N ? names[i] : names[fallback];
}

}  // namespace

std::string_view RectGridTypeName(std::int16_t code) {
  return nameIn(kRectGridTypeNames, code, 0);
}

std::string_view PolarGridTypeName(std::int16_t code) {
  return nameIn(kPolarGridTypeNames, code, 1);
}

std::int16_t RectGridTypeCode(std::string_view name) {
  return codeIn(kRectGridTypeNames, name);
}

std::int16_t PolarGridTypeCode(std::string_view name) {
  return codeIn(kPolarGridTypeNames, name);
}

}  // namespace lobirex::axes
