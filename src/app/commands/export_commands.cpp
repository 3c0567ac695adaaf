// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commands/export_commands.h"

#include <new>
#include <string>
#include <utility>

#include "app/commands/command_context.h"
#include "app/commands/file_commands.h"
#include "core/graph_file.h"
#include "core/metafile_export.h"
#include "platform/fs/files.h"

namespace lobirex::app {

// Keeps references to the view, state, window and controller, and copies the services struct,
// which itself only holds references, so every one of these objects must outlive this one.
ExportCommands::ExportCommands(core::PageView& view, MainWindowState& state, MainWindowPort& window,
                               MainController& controller, Services services)
    : m_view(view),
      m_state(state),
      m_window(window),
      m_controller(controller),
      m_services(services) {}

// Each handler captures this, so the table must not run them after this object is gone.
void ExportCommands::attach(ui::CommandTable& table) {
  table.attach("mnuclip", [this] { copyToClipboard(); });
  table.attach("mnuWMF", [this] { saveWmf(); });
}

void ExportCommands::copyToClipboard() {
  // The dialog writes ClipboardFormatEmf only at OK, so a Cancel leaves the setting and the
  // clipboard untouched, with no redraw.
  if (!m_services.metaSel.ask(m_state.ClipboardFormatEmf)) return;
  bool outOfMemory = false;
  {
    // The busy cursor ends with this block, before the redraw and before any error box is shown.
    const BusyCursor busy(m_window);
    // Every item is made before the clipboard is touched: a copy that runs out of memory
    // leaves what the clipboard held.
    try {
      std::vector<ui::ClipboardItem> items = clipboardItems();
      // An empty list, when no metafile could be made, leaves the clipboard as it was and shows no
      // message.
      if (!items.empty()) m_services.clipboard.setItems(std::move(items));
    } catch (const std::bad_alloc&) {
      outOfMemory = true;
    }
  }
  // The redraw runs after success and failure alike, so the window maps the pointer through its
  // own view again before any message box appears.
  redrawMain();
  if (outOfMemory) showOutOfMemory(m_services.messages, kClipboardErrorTitle);
}

std::vector<ui::ClipboardItem> ExportCommands::clipboardItems() {
  const core::PageContext ctx = m_services.surface.pageContext();
  const core::MeasuredPicture picture(ctx);
  std::vector<ui::ClipboardItem> items;
  // The EMF choice always gives an item; the WMF choice gives none when placeableWmf returns
  // nullopt, and then no PNG is added either.
  if (m_state.ClipboardFormatEmf == core::kTrue) {
    items.push_back({std::string(kEmfMimeType), picture.emf()});
  } else if (std::optional<std::vector<std::uint8_t>> wmf = picture.placeableWmf()) {
    items.push_back({std::string(kWmfMimeType), std::move(*wmf)});
  }
  if (!items.empty()) {
    const gdi::Size px = picture.viewportPx();
    items.push_back(
        {std::string(kPngMimeType), m_services.surface.renderPng(px, [&](gdi::Device& image) {
           core::drawPicture(ctx, core::kTargetEnhancedMetafile, image);
         })});
  }
  return items;
}

void ExportCommands::saveWmf() {
  ui::FileDialogRequest request;
  request.mode = ui::FileDialogMode::Save;
  request.title = std::string(kMetafileSaveTitle);
  request.filter = std::string(kMetafileSaveFilter);
  request.fileName = std::string(kMetafileSaveName);
  request.confirmOverwrite = true;
  const std::optional<std::string> path = m_services.files.choose(request);
  // A cancelled chooser ends the command with no busy cursor and no redraw.
  if (!path) return;
  bool saved = false;
  bool outOfMemory = false;
  {
    const BusyCursor busy(m_window);
    try {
      saved = exportWmf(*path);
    } catch (const std::bad_alloc&) {
      outOfMemory = true;  // the replacement left the chosen file as it was
    }
  }
  // The redraw runs before either message, as in copyToClipboard.
  redrawMain();
  if (outOfMemory) {
    showOutOfMemory(m_services.messages, kSaveFailedTitle);
  } else if (!saved) {
    showSaveFailed();
  }
}

bool ExportCommands::exportWmf(const std::string& path) {
  const core::MeasuredPicture picture(m_services.surface.pageContext());
  // A picture too large for 16-bit coordinates is refused here, before its pass and before
  // any file is made.
  if (!picture.wmfDivisor()) return false;
  // Only a zero result from the atomic replacement counts as saved; any other result leads to the
  // save-failed box.
  return fs::replaceFileAtomically(path, [&](int fd) { return picture.writePlaceableWmf(fd); }) ==
         0;
}

void ExportCommands::showSaveFailed() {
  ui::MessageRequest r;
  r.text = std::string(core::kSaveFailedMessage);
  r.title = std::string(kSaveFailedTitle);
  r.icon = ui::MsgIcon::Warning;
  r.buttons = ui::MsgButtons::Ok;
  m_services.messages.show(r);
}

void ExportCommands::redrawMain() {
  // Keep mode, then formResize, redraws at once without changing the zoom.
  m_view.ZoomRequest = core::kZoomKeep;
  m_controller.formResize();
}

}  // namespace lobirex::app
