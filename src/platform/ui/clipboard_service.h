// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the clipboard's text, behind an interface so tests fill the clipboard.
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace lobirex::ui {

class ClipboardService {
 public:
  virtual ~ClipboardService() = default;
  // The clipboard's text (UTF-8); nullopt when it holds no text, an empty text, or cannot
  // be read.
  virtual std::optional<std::string> text() = 0;
};

// For tests: holds a text or nothing.
class ScriptedClipboardService final : public ClipboardService {
 public:
  void setText(std::optional<std::string> text) { m_text = std::move(text); }
  std::optional<std::string> text() override { return m_text; }

 private:
  std::optional<std::string> m_text;
};

}  // namespace lobirex::ui
