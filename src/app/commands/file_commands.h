// SPDX-License-Identifier: GPL-3.0-or-later
// The File menu: New graph, Open, the recent-file entries, Save, Save As and End. They ask through
// the message service, choose files through the file-dialog service and build the first axis of a
// new graph through NewGraphDialogs, so every path runs in tests without a screen.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "app/main_controller.h"
#include "axes/new_axis_values.h"
#include "core/axis.h"
#include "core/dialog_transfer.h"
#include "core/document.h"
#include "core/page_view.h"
#include "platform/ui/command_table.h"
#include "platform/ui/file_dialog_service.h"
#include "platform/ui/message_service.h"

namespace lobirex::app {

inline constexpr std::string_view kNewGraphQuestion =
    "設定値が初期化されます。\r\nよろしいですか？";
inline constexpr std::string_view kNewGraphTitle = "初期化確認";
inline constexpr std::string_view kOpenQuestion =
    "現在の設定値がクリヤされます。\r\nよろしいですか？";
inline constexpr std::string_view kOpenTitle = "クリヤ確認";
inline constexpr std::string_view kRecentBadFileText =
    "ﾃﾞｰﾀﾌｧｲﾙが存在しないか、あるいは、ﾃﾞｰﾀﾌｧｲﾙが不正です。";
inline constexpr std::string_view kOverwriteQuestion = "上書きしていいですか？";
inline constexpr std::string_view kOverwriteTitle = "上書きﾁｪｯｸ";
inline constexpr std::string_view kSaveFailedTitle = "ﾌｧｲﾙ保存ｴﾗｰ";
inline constexpr std::string_view kOpenDialogTitle = "ｸﾞﾗﾌﾌｧｲﾙのｵｰﾌﾟﾝ";
inline constexpr std::string_view kOpenDialogFilter =
    "Lobirex Files(*.lxc; *.lxr; *.lxp; *.lxh)|*.lxc;*.lxr;*.lxp;*.lxh|";
inline constexpr std::string_view kSaveDialogTitle = "ｸﾞﾗﾌの名前を付けて保存";
inline constexpr std::string_view kSaveDialogFilter = "Lobirex Files(*.lxc)|*.lxc|";
inline constexpr std::string_view kNewGraphName = "noname.lxc";

// The two dialogs of File > New.
class NewGraphDialogs {
 public:
  virtual ~NewGraphDialogs() = default;
  // frmAxisSel: the kind chosen, or nullopt after Cancel.
  virtual std::optional<axes::NewAxisPreset> chooseAxisKind() = 0;
  // The new-axis dialog of `preset`, working on a scratch copy of axis slot `slot` of `doc`
  // (with axis 1, its new-axis defaults and paper): the axis built after OK, nullopt after
  // Cancel. `doc` itself is never written, so the limit-line marks a new axis gets
  // (SpecLineOnAxis of every line for the slot) are the caller's to set.
  virtual std::optional<core::Axis> buildNewAxis(axes::NewAxisPreset preset,
                                                 const core::Document& doc, int slot) = 0;
};

// Resets everything of a new graph but axis 1 itself: counts, series styles, line patterns,
// limit-line switches and settings, analysis settings, and the two defaults
// records from their built-in values and the settings files in `settingsDir`. Analysis
// results, point pools and the members of counted-out records are left as they are.
void resetForNewGraph(core::Document& doc, core::DialogFlags& flags,
                      const std::filesystem::path& settingsDir);

// The name Save As proposes: an older single-axis graph name (".lxr", ".lxp", ".lxh" in any
// letter case) with its extension changed to "lxc"; any other name as it is.
std::string saveAsProposal(std::string_view graphFileName);

class FileCommands {
 public:
  struct Services {
    ui::MessageService& messages;
    ui::FileDialogService& files;
    NewGraphDialogs& newGraph;
  };

  FileCommands(core::Document& doc, core::PageView& view, core::DialogFlags& flags,
               MainWindowState& state, MainWindowPort& window, MainController& controller,
               Services services);

  // Attaches the commands to their menu items: mnuFileNew, mnuFileOpen, mnuFileOsave,
  // mnuFileNsave, mnufilelist(0..) and mnuEnd.
  void attach(ui::CommandTable& commands);

  void newGraph();             // File > New
  void open();                 // File > Open
  void openRecent(int index);  // recent entry 0..; opens RecentFiles[index + 1]
  void save();                 // File > Save, over GraphFileName
  void saveAs();               // File > Save As

 private:
  bool askYesNo(std::string_view text, std::string_view title);
  // The redraw and flags that end every successful open.
  void finishOpen();
  void showSaveFailure(const std::string& message);

  core::Document& m_doc;
  core::PageView& m_view;
  core::DialogFlags& m_flags;
  MainWindowState& m_state;
  MainWindowPort& m_window;
  MainController& m_controller;
  Services m_services;
};

}  // namespace lobirex::app
