// SPDX-License-Identifier: GPL-3.0-or-later
// The modal text prompt: a title, a prompt text and a default answer; the typed text comes
// back, an empty text after Cancel. Behind an interface so tests answer it from a script.
#pragma once

#include <string>

namespace lobirex::ui {

struct TextPromptRequest {
  std::string title;   // UTF-8
  std::string prompt;  // UTF-8
  std::string defaultAnswer;
};

class TextPromptService {
 public:
  virtual ~TextPromptService() = default;
  virtual std::string ask(const TextPromptRequest& request) = 0;
};

}  // namespace lobirex::ui
