// SPDX-License-Identifier: GPL-3.0-or-later
// The clipboard service on the desktop's clipboard.
#pragma once

#include "platform/ui/clipboard_service.h"

namespace lobirex::ui {

class QtClipboardService final : public ClipboardService {
 public:
  void setItems(const std::vector<ClipboardItem>& items) override;
};

}  // namespace lobirex::ui
