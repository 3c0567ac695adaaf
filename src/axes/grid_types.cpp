// SPDX-License-Identifier: GPL-3.0-or-later
#include "axes/grid_types.h"

namespace lobirex::axes {
namespace {

template <std::size_t N>
std::int16_t codeIn(const std::array<std::string_view, N>& names, std::string_view name) {
  for (std::size_t i = 0; i < N; ++i) {
    if (names[i] == name) return static_cast<std::int16_t>(i);
  }
  return 1;
}

}  // namespace

std::int16_t RectGridTypeCode(std::string_view name) {
  return codeIn(kRectGridTypeNames, name);
}

std::int16_t PolarGridTypeCode(std::string_view name) {
  return codeIn(kPolarGridTypeNames, name);
}

}  // namespace lobirex::axes
