// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop clipboard, behind an interface so tests fill it and read what a command put
// there.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace lobirex::ui {

// One form of the clipboard's content: its MIME type and bytes.
struct ClipboardItem {
  std::string mimeType;
  std::vector<std::uint8_t> bytes;
};

class ClipboardService {
 public:
  virtual ~ClipboardService() = default;
  // The clipboard's text (UTF-8); nullopt when it holds no text, an empty text, or cannot
  // be read.
  virtual std::optional<std::string> text() = 0;
  // Replaces the clipboard's content with these forms of one picture. The clipboard takes
  // the bytes over, each form's given bytes released once it holds them, so a large picture
  // is held twice at most while it is handed over. std::bad_alloc when it cannot be, the
  // clipboard then as it was.
  virtual void setItems(std::vector<ClipboardItem> items) = 0;
};

}  // namespace lobirex::ui
