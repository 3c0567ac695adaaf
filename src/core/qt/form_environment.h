// SPDX-License-Identifier: GPL-3.0-or-later
// What every form takes from its owner: the document and the shared values the dialogs work
// on, and the services the forms show themselves and their boxes through. The composition
// root builds it once for the program, a test fixture once for its scripted services; a form
// that opens dialogs of its own hands them a copy with itself as their parent.
#pragma once

#include <filesystem>

#include "core/dialog_transfer.h"
#include "core/document.h"
#include "core/name_tables.h"
#include "core/work_buffers.h"
#include "platform/ui/busy_service.h"
#include "platform/ui/clipboard_service.h"
#include "platform/ui/color_dialog_service.h"
#include "platform/ui/file_dialog_service.h"
#include "platform/ui/message_service.h"
#include "platform/ui/qt/modal_show_service.h"
#include "platform/ui/qt/popup_menu_service.h"

class QWidget;

namespace lobirex::core {

struct FormEnvironment {
  Document& doc;
  DialogFlags& flags;
  DialogTransfer& transfer;  // the start values of the style dialogs
  WorkBuffers& work;
  const OfferedFonts& fonts;
  std::filesystem::path settingsDir;  // where the settings and preset files lie
  ui::MessageService& messages;
  ui::ModalShowService& shows;
  ui::ColorDialogService& colors;
  ui::PopupMenuService& popups;
  ui::FileDialogService& files;
  ui::ClipboardService& clipboard;
  ui::BusyService& busy;
  QWidget* parent = nullptr;

  // The same environment on another document (a scratch copy the forms may write).
  FormEnvironment withDocument(Document& other) const {
    return {other, flags,  transfer, work,  fonts,     settingsDir, messages,
            shows, colors, popups,   files, clipboard, busy,        parent};
  }
  // The same environment for the dialogs a form opens: their parent is the form.
  FormEnvironment withParent(QWidget* form) const {
    FormEnvironment e = *this;
    e.parent = form;
    return e;
  }
};

}  // namespace lobirex::core
