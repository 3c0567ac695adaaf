// SPDX-License-Identifier: GPL-3.0-or-later
// The system clipboard and the wait cursor of the Qt program.
#pragma once

#include "platform/ui/busy_service.h"
#include "platform/ui/clipboard_service.h"

namespace lobirex::ui {

class QtClipboardService final : public ClipboardService {
 public:
  std::optional<std::string> text() override;
  void setItems(std::vector<ClipboardItem> items) override;
};

class QtBusyService final : public BusyService {
 public:
  void setBusy(bool busy) override;
};

}  // namespace lobirex::ui
