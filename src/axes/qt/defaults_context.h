// SPDX-License-Identifier: GPL-3.0-or-later
// The services and state the two defaults forms take from their owner.
#pragma once

#include <QWidget>
#include <filesystem>

#include "core/dialog_transfer.h"
#include "core/document.h"
#include "core/name_tables.h"
#include "platform/ui/color_dialog_service.h"
#include "platform/ui/message_service.h"
#include "platform/ui/qt/modal_show_service.h"

namespace lobirex::axes {

// What the two defaults forms take from their owner.
struct DefaultsContext {
  core::Document& doc;
  core::DialogFlags& flags;
  ui::MessageService& messages;
  ui::ModalShowService& shows;
  ui::ColorDialogService& colors;
  const core::OfferedFonts& fonts;
  std::filesystem::path settingsDir;  // where the settings files lie
  QWidget* parent = nullptr;
};

}  // namespace lobirex::axes
