// SPDX-License-Identifier: GPL-3.0-or-later
// The grid-type names the axis dialogs offer and the codes stored for them.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace lobirex::axes {

// Rectangular axes: the name of code i is element i.
inline constexpr std::array<std::string_view, 10> kRectGridTypeNames = {"片側目盛り",
                                                                        "実線ｸﾞﾘｯﾄﾞ",
                                                                        "点線ｸﾞﾘｯﾄﾞ",
                                                                        "長破線ｸﾞﾘｯﾄﾞ",
                                                                        "短破線ｸﾞﾘｯﾄﾞ",
                                                                        "両側目盛り",
                                                                        "実線ｸﾞﾘｯﾄﾞ＋補助目盛",
                                                                        "点線ｸﾞﾘｯﾄﾞ＋補助目盛",
                                                                        "長破線ｸﾞﾘｯﾄﾞ＋補助目盛",
                                                                        "短破線ｸﾞﾘｯﾄﾞ＋補助目盛"};

// Polar circle, half circle and Smith axes: the name of code i is element i.
inline constexpr std::array<std::string_view, 9> kPolarGridTypeNames = {"目盛りのみ",
                                                                        "実線ｸﾞﾘｯﾄﾞ",
                                                                        "点線ｸﾞﾘｯﾄﾞ",
                                                                        "長破線ｸﾞﾘｯﾄﾞ",
                                                                        "短破線ｸﾞﾘｯﾄﾞ",
                                                                        "実線ｸﾞﾘｯﾄﾞ＋補助目盛",
                                                                        "点線ｸﾞﾘｯﾄﾞ＋補助目盛",
                                                                        "長破線ｸﾞﾘｯﾄﾞ＋補助目盛",
                                                                        "短破線ｸﾞﾘｯﾄﾞ＋補助目盛"};

// Name of a code; an unknown code gives the name of code 0 (rectangular) or 1 (polar).
std::string_view RectGridTypeName(std::int16_t code);
std::string_view PolarGridTypeName(std::int16_t code);

// Code of a name (exact comparison); a name that is none of the list gives 1.
std::int16_t RectGridTypeCode(std::string_view name);
std::int16_t PolarGridTypeCode(std::string_view name);

}  // namespace lobirex::axes
