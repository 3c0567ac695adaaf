// SPDX-License-Identifier: GPL-3.0-or-later
// The page as a vector picture for other programs: the clipboard copy (an enhanced or a
// Windows metafile, with a PNG beside it) and the Windows metafile export. The clipboard's
// pictures are made in memory; the export streams its picture into a file that replaces the
// chosen one atomically. A copy or an export that runs out of memory says so and changes
// nothing: the clipboard and the file stay as they were.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "app/main_controller.h"
#include "core/page_pass.h"
#include "platform/gdi/device.h"
#include "platform/ui/clipboard_service.h"
#include "platform/ui/command_table.h"
#include "platform/ui/file_dialog_service.h"
#include "platform/ui/message_service.h"

namespace lobirex::app {

inline constexpr std::string_view kMetafileSaveTitle = "メタファイル形式保管";
// The chooser matches the extension in either letter case.
inline constexpr std::string_view kMetafileSaveFilter = "WMFﾌｧｲﾙ (*.WMF)|*.WMF;*.wmf|";
// The name field starts with the pattern, so the user sees what kind of name is asked.
inline constexpr std::string_view kMetafileSaveName = "*.wmf";
inline constexpr std::string_view kEmfMimeType = "image/emf";
inline constexpr std::string_view kWmfMimeType = "image/wmf";
inline constexpr std::string_view kPngMimeType = "image/png";
// The caption of the clipboard copy's error box: the command's name, as the other error boxes
// name theirs.
inline constexpr std::string_view kClipboardErrorTitle = "ｸﾘｯﾌﾟﾎﾞｰﾄﾞ出力ｴﾗｰ";

// Where the pictures are drawn from: the main window's page pass, and an image surface for
// the PNG that goes with the clipboard copy.
class PageSurface {
 public:
  virtual ~PageSurface() = default;
  // A page pass on the main window: its device is the reference screen and measures the
  // window's own font.
  virtual core::PageContext pageContext() = 0;
  // Runs `draw` on an image device for a picture of `px` pixels, on white, at the screen's
  // resolution, and gives the image as PNG. A picture beyond the image budget is drawn
  // shrunk as a whole to fit it, so that what lies far off the paper bounds its cost.
  // std::bad_alloc when the image cannot be had.
  virtual std::vector<std::uint8_t> renderPng(gdi::Size px,
                                              const std::function<void(gdi::Device&)>& draw) = 0;
};

// The values of frmMetaSel: the tick of chkEnhMeta.
struct MetaSelValues {
  bool chkEnhMeta = true;

  static MetaSelValues shown(std::int16_t clipboardFormatEmf) {
    return {clipboardFormatEmf == core::kTrue};
  }
  void apply(std::int16_t& clipboardFormatEmf) const {
    clipboardFormatEmf = chkEnhMeta ? core::kTrue : core::kFalse;
  }
};

// frmMetaSel: shows `ClipboardFormatEmf` (-1 ticked) and stores the tick at OK; true after
// OK. Cancel, and the close box, keep the value.
class MetaSelDialog {
 public:
  virtual ~MetaSelDialog() = default;
  virtual bool ask(std::int16_t& clipboardFormatEmf) = 0;
};

class ExportCommands {
 public:
  struct Services {
    ui::MessageService& messages;
    ui::FileDialogService& files;
    ui::ClipboardService& clipboard;
    MetaSelDialog& metaSel;
    PageSurface& surface;
  };

  ExportCommands(core::PageView& view, MainWindowState& state, MainWindowPort& window,
                 MainController& controller, Services services);

  // mnuclip (and the toolbar's clipboard button) and mnuWMF.
  void attach(ui::CommandTable& table);

  void copyToClipboard();
  void saveWmf();

 private:
  // The clipboard's items of the picture in the chosen format; none when it cannot be made.
  std::vector<ui::ClipboardItem> clipboardItems();
  // Writes the placeable Windows metafile to `path`; false when it was not written.
  bool exportWmf(const std::string& path);
  void showSaveFailed();
  // The main window at once, in keep mode: the pointer then maps through the window's own
  // view again, not through the picture's.
  void redrawMain();

  core::PageView& m_view;
  MainWindowState& m_state;
  MainWindowPort& m_window;
  MainController& m_controller;
  Services m_services;
};

}  // namespace lobirex::app
