// SPDX-License-Identifier: GPL-3.0-or-later
// The Axis menu and the axis popups of the page: add, copy and delete an axis, choose the
// current axis, show every title, edit or delete a scale label, and open the dialog of a
// selected axis element. Adding and copying arm the placement the page editor finishes with
// the next press. The commands keep the axis-number menus in step with AxisCount: entry i
// of each is visible while axis i + 1 exists, and exactly one current-axis entry is checked.
#pragma once

#include <string>
#include <string_view>

#include "app/commands/command_context.h"
#include "app/commands/command_forms.h"
#include "app/commands/file_commands.h"
#include "app/commands/window_commands.h"
#include "platform/ui/command_table.h"

namespace lobirex::app {

inline constexpr std::string_view kAxisLimitText =
    "これ以上、座標軸を追加できません。\n\r座標軸総数は、10個までです。";
inline constexpr std::string_view kAxisLimitTitle = "座標軸総数ｴﾗｰ";
inline constexpr std::string_view kScaleLabelEditCaption = "目盛り文字テキストの編集（1行）";

// The prompt after an axis was added or copied.
std::string axisPlacePrompt(int axis);
// Title and text of the question before axis `axis` of `axisCount` is deleted.
std::string axisDeleteTitle(int axis);
std::string axisDeleteText(int axis, int axisCount);

// Takes axis `axis` (1..AxisCount) out of the document: later axes move down a slot, its
// drawing objects go and the owners above it move down, its series draw on no axis and the
// series of later axes follow their axes. The menus and the page are the caller's.
void removeAxis(core::Document& doc, int axis);

class AxisCommands {
 public:
  struct Services {
    NewGraphDialogs& newAxis;  // frmAxisSel and the new-axis dialogs
    AxisCopyForm& copy;
    StyleForms& styles;  // frmTextInp1 for the scale labels
  };

  AxisCommands(CommandContext context, WindowCommands& windows, Services services);

  // mnuAxAdd, mnuAxcopy, mnuAxCopyP, mnuAtitlDisp, mnuAxCurNo(*), mnuAxDelNo(*), mnuAxdelP,
  // mnuAxnumEdit; mnuaxpEdit when the title, legend and arrow forms exist.
  void attach(ui::CommandTable& commands);

  void addAxis();
  void copyAxis();
  void chooseCurrentAxis(int index);  // 0..9 axis index + 1, 10 none
  void deleteAxis(int index);         // axis index + 1
  void showAllTitles();
  void editScaleLabel();
  void editElement();

 private:
  CommandContext m_ctx;
  WindowCommands& m_windows;
  Services m_services;
};

}  // namespace lobirex::app
