// SPDX-License-Identifier: GPL-3.0-or-later
// Everything the program holds while it runs, owned by main and passed by reference.
#pragma once

#include <memory>

#include "app/main_controller.h"
#include "core/dialog_transfer.h"
#include "core/document.h"
#include "core/page_pass.h"
#include "core/page_view.h"
#include "core/work_buffers.h"

namespace lobirex::app {

struct MainSession {
  std::unique_ptr<core::Document> doc = std::make_unique<core::Document>();
  core::PageView view;
  core::WorkBuffers work;
  core::DialogFlags flags;
  // The start values of the style dialogs.
  core::DialogTransfer transfer;
  MainWindowState state;
  // The drawing state of every page pass; it reads the offered fonts built at start-up.
  core::DrawingState drawing{state.fonts};
};

}  // namespace lobirex::app
