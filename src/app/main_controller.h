// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's behaviour without the widgets: start-up, the full redraw with its layout
// and scroll bars, scrolling, zoom, the toolbar, help and exit. The Qt window implements
// MainWindowPort and forwards its events here; tests drive the controller with a fake port.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "app/graph_readers.h"
#include "app/menu_model.h"
#include "app/printer_service.h"
#include "app/view_controls.h"
#include "core/dialog_transfer.h"
#include "core/document.h"
#include "core/name_tables.h"
#include "core/page_hits.h"
#include "core/page_view.h"
#include "core/recent_files.h"
#include "core/work_buffers.h"
#include "editing/page_window.h"
#include "platform/ui/command_table.h"
#include "platform/ui/message_service.h"

namespace lobirex::app {

inline constexpr std::string_view kProgramTitle = "Lobirex";
inline constexpr std::string_view kEmptyPagePrompt =
    "「新規ｸﾞﾗﾌの作成」or「ｸﾞﾗﾌを開く」を選定してください。";
inline constexpr std::string_view kBadDataFileTitle = "ﾃﾞｰﾀ入力ｴﾗｰ";
inline constexpr std::string_view kNoPrinterText =
    "ﾌﾟﾘﾝﾀがｲﾝｽﾄｰﾙされていません。\n\rLobirexは、ﾌﾟﾘﾝﾀがｲﾝｽﾄｰﾙされていないと使えません。";
inline constexpr std::string_view kNoPrinterTitle = "ﾌﾟﾘﾝﾀｴﾗｰ";
inline constexpr std::string_view kExitQuestion =
    "設定が変更されています。\r\n本当に終了してよろしいですか？";
inline constexpr std::string_view kExitTitle = "ロビレクス　終了確認";
inline constexpr std::string_view kNoHelpText = "ﾍﾙﾌﾟがｲﾝｽﾄｰﾙされていません。";
inline constexpr std::string_view kRecentListFileName = "recentfiles.lst";
inline constexpr std::string_view kScaleLabelOverflowText =
    "ERROR! Number of Scale Characters must be <= 100. ";

// The window's own state that is not document data.
// The page editor's part (page state, hits, page status text, screen resolution) comes first.
struct MainWindowState : editing::PageWindowState {
  std::filesystem::path SettingsDir;  // empty when no settings folder could be made
  core::RecentFileList recent;
  MenuModel menus;
  std::int16_t LoadInProgress = 0;
  std::int16_t ClipboardFormatEmf = core::kTrue;
  PrinterInfo CurrentPrinter;
  // 1/1440 inch per pixel of the current printer (mean of x and y); the screen's is in the
  // page's part.
  float PrinterTwipsPerPixel = 15.0f;
  core::OfferedFonts fonts;
  std::string caption;  // what the window's title bar shows
  std::string status;   // what the status bar shows
  // The vertical scroll bar as last set, its value following every change.
  ScrollBarSettings verticalBar;
};

// The drawing area of the window in 1/1440 inch.
struct DrawAreaSize {
  float width = 0;
  float height = 0;
};

// What the controller needs of the window.
class MainWindowPort {
 public:
  virtual ~MainWindowPort() = default;
  virtual void setCaption(const std::string& caption) = 0;
  virtual void setStatusText(const std::string& text) = 0;
  // Mirror the menu model (and the toolbar and scroll-bar visibility) now.
  virtual void menusChanged() = 0;
  virtual DrawAreaSize drawArea() = 0;
  // Clears the window's persistent image to the background.
  virtual void clearWindow() = 0;
  // Computes the view for view.ZoomRequest, draws the paper outline and the page pass into
  // the window's persistent image.
  virtual void drawPage() = 0;
  virtual void setScrollBars(const ScrollBars& bars) = 0;
  virtual void setBusy(bool busy) = 0;
  // Moves the keyboard focus off the scroll bars.
  virtual void parkFocus() = 0;
  // Opens a local HTML page in the desktop's browser.
  virtual void openHelpPage(const std::filesystem::path& page) = 0;
  // Ends the program at once.
  virtual void quit() = 0;
  // True once after a page pass that found an axis with more scale labels than its table
  // holds; the flag is cleared by the call.
  virtual bool takeScaleLabelOverflow() { return false; }
  // Moves the vertical bar's thumb to `value` (the bar's own values) without reporting it.
  virtual void moveVerticalThumb(int value) { (void)value; }
};

// The N % dialog of the View menu: edits view.ZoomPercent; true when it ended with OK.
class ZoomPercentDialog {
 public:
  virtual ~ZoomPercentDialog() = default;
  virtual bool askZoomPercent() = 0;
};

// The busy cursor for the life of a scope, taken off on every way out.
class BusyCursor {
 public:
  explicit BusyCursor(MainWindowPort& window) : m_window(window) { m_window.setBusy(true); }
  ~BusyCursor() { m_window.setBusy(false); }
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;

 private:
  MainWindowPort& m_window;
};

// What start-up is told of its surroundings.
struct StartupEnvironment {
  std::filesystem::path settingsDir;       // the ready settings folder, or empty
  std::optional<std::string> commandLine;  // argv[1], taken whole
  double screenTwipsPerPixelX = 15.0;
  double screenTwipsPerPixelY = 15.0;
  std::filesystem::path dataDir;  // the program's data folder (help pages)
};

class MainController {
 public:
  struct Services {
    ui::MessageService& messages;
    PrinterService& printers;
    const gdi::FontCatalog& fonts;
    GraphReaders readers;
    ZoomPercentDialog& zoomPercent;
  };

  MainController(core::Document& doc, core::PageView& view, core::WorkBuffers& work,
                 core::DialogFlags& flags, MainWindowState& state, MainWindowPort& window,
                 Services services);

  enum class StartResult { Ready, NoPrinter };
  // The whole start-up of the window, before it is first shown. NoPrinter: the message was
  // shown and the program must end without showing its window.
  StartResult formLoad(const StartupEnvironment& env);

  // The full redraw: status text, layout, and with an axis the view, the page pass, the
  // limit-line points and the scroll bars.
  void formResize();
  // The caption of an open graph: the program's name and the graph file's name.
  void showGraphCaption();
  // The window cleared and the full redraw under the busy cursor, as after an open or a
  // zoom change.
  void redrawWholeGraph();

  // Scroll-bar changes, in the bars' own values (see ScrollBarSettings).
  void hScrollChanged(int value);
  void vScrollChanged(int value);
  // Both bars at once, with one redraw: a bar without a value keeps its place.
  void scrollChanged(std::optional<int> hValue, std::optional<int> vValue);

  // Moves the vertical bar to `value` as the user would: the thumb moves and the bar's change
  // path moves the view. A value the bar already holds changes nothing.
  void scrollVerticallyTo(int value);

  // View menu entry 0..9.
  void displayZoom(int index);

  // A toolbar button by key.
  void toolbarClicked(std::string_view key);

  // Runs the command of a menu item by its name ("mnuEnd", "mnuDisplayNo(3)"); an item
  // whose command is not built yet does nothing. A name the menus do not hold is a fault of
  // the caller: std::invalid_argument.
  void runCommand(std::string_view menuName);
  // The handlers of the menu commands; each menu's command class attaches its own.
  ui::CommandTable& commands() { return m_commands; }
  const ui::CommandTable& commands() const { return m_commands; }

  // The window's close request: false keeps the window open.
  bool queryUnload();
  // File > End.
  void endCommand();
  // Help > help.
  void helpCommand();

  // The steps after a reader accepted a file: caption, menus, zoom, recent list. The redraw
  // is the caller's. `atStartup` false: the open commands, which pass the current axis that
  // was in force before the file was read.
  void presentOpenedGraph();
  // Rewrites the recent-file menu entries and recentfiles.lst; a file that cannot be written
  // is skipped silently.
  void rewriteRecentList();

  // Opens `path` with the reader its name asks for; false (after the message) when the name
  // has no reader or the reader refused the file. The document, GraphFileName included, is
  // untouched then. `failureText` replaces the reader's own message when given.
  bool readGraph(const std::string& path, std::string_view failureText = {});

  // Draws the page into the window and reports a scale-label table that overflowed.
  void runPagePass();

  const MainWindowState& state() const { return m_state; }

  // Makes `printer` current: the graph's paper and PrinterTwipsPerPixel follow it.
  void applyPrinter(const PrinterInfo& printer);

 private:
  void updateStatus();
  void showBadDataFile(const std::string& message);
  bool askExit();

  core::Document& m_doc;
  core::PageView& m_view;
  core::WorkBuffers& m_work;
  core::DialogFlags& m_flags;
  MainWindowState& m_state;
  MainWindowPort& m_window;
  Services m_services;
  std::filesystem::path m_dataDir;
  ui::CommandTable m_commands;
};

// The help page in the program's data folder.
std::filesystem::path helpPagePath(const std::filesystem::path& dataDir);

// "Lobirex for Windows Ver.2.52" for version 252.
std::string programCaption(int version);

}  // namespace lobirex::app
