// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commands/export_commands.h"

#include <string>

#include "core/graph_file.h"
#include "core/metafile_export.h"
#include "platform/fs/files.h"

namespace lobirex::app {

ExportCommands::ExportCommands(core::PageView& view, MainWindowState& state, MainWindowPort& window,
                               MainController& controller, Services services)
    : m_view(view),
      m_state(state),
      m_window(window),
      m_controller(controller),
      m_services(services) {}

void ExportCommands::attach(ui::CommandTable& table) {
  table.attach("mnuclip", [this] { copyToClipboard(); });
  table.attach("mnuWMF", [this] { saveWmf(); });
}

void ExportCommands::copyToClipboard() {
  if (!m_services.metaSel.ask(m_state.ClipboardFormatEmf)) return;
  {
    const BusyCursor busy(m_window);
    const core::PageContext ctx = m_services.surface.pageContext();
    const core::MeasuredPicture picture(ctx);
    std::vector<ui::ClipboardItem> items;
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
      m_services.clipboard.setItems(items);
    }
  }
  redrawMain();
}

void ExportCommands::saveWmf() {
  ui::FileDialogRequest request;
  request.mode = ui::FileDialogMode::Save;
  request.title = std::string(kMetafileSaveTitle);
  request.filter = std::string(kMetafileSaveFilter);
  request.fileName = std::string(kMetafileSaveName);
  request.confirmOverwrite = true;
  const std::optional<std::string> path = m_services.files.choose(request);
  if (!path) return;
  bool saved = false;
  {
    const BusyCursor busy(m_window);
    const std::optional<std::vector<std::uint8_t>> bytes =
        core::placeableWmfOf(m_services.surface.pageContext());
    if (bytes)
      saved = fs::replaceFileAtomically(
                  *path, std::string_view(reinterpret_cast<const char*>(bytes->data()),
                                          bytes->size())) == 0;
  }
  redrawMain();
  if (!saved) showSaveFailed();
}

void ExportCommands::showSaveFailed() {
  ui::MessageRequest r;
  r.text = std::string(core::kSaveFailedMessage);
  r.title = "ﾌｧｲﾙ保存ｴﾗｰ";
  r.icon = ui::MsgIcon::Warning;
  r.buttons = ui::MsgButtons::Ok;
  m_services.messages.show(r);
}

void ExportCommands::redrawMain() {
  m_view.ZoomRequest = core::kZoomKeep;
  m_controller.formResize();
}

}  // namespace lobirex::app
