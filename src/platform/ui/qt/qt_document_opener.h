// SPDX-License-Identifier: GPL-3.0-or-later
// Documents opened through the desktop's URL handlers.
#pragma once

#include "platform/ui/document_opener.h"

namespace lobirex::ui {

class QtDocumentOpener final : public DocumentOpener {
 public:
  bool open(const std::filesystem::path& document) override;
};

}  // namespace lobirex::ui
