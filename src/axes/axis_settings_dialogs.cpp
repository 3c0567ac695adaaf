// SPDX-License-Identifier: GPL-3.0-or-later
#include "axes/axis_settings_dialogs.h"

#include <array>
#include <string_view>

namespace lobirex::axes {

namespace {

// Indexed by AxisKind less 1.
constexpr std::array<std::string_view, 4> kKindNames = {"(直角座標)", "(極座標円)", "(極座標半円)",
                                                        "(スミスチャート)"};

std::string caption(int axis, std::int16_t kind, std::string_view tail) {
  // A kind outside 1..4 takes the first name. For axis 2 of kind 3 with the tail "の設定" the caption
  // is "座標軸 2(極座標半円)の設定".
  const std::size_t k = kind >= 1 && kind <= 4 ? static_cast<std::size_t>(kind - 1) : 0;
  return "座標軸 " + std::to_string(axis) + std::string(kKindNames[k]) + std::string(tail);
}

}  // namespace

std::string axisSettingsCaption(int axis, std::int16_t kind) {
  return caption(axis, kind, "の設定");
}

std::string titleSettingsCaption(int axis, std::int16_t kind) {
  return caption(axis, kind, "のタイトル設定");
}

}  // namespace lobirex::axes
