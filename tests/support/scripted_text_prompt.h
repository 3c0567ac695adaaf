// SPDX-License-Identifier: GPL-3.0-or-later
// The scripted text prompt of the tests: answers from a queue ("" when it is empty, as
// Cancel does) and records every request.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/ui/text_prompt_service.h"

namespace lobirex::ui {

class ScriptedTextPromptService final : public TextPromptService {
 public:
  void pushAnswer(std::string answer) { m_answers.push_back(std::move(answer)); }
  std::string ask(const TextPromptRequest& request) override {
    m_asked.push_back(request);
    if (m_answers.empty()) return {};
    std::string a = std::move(m_answers.front());
    m_answers.pop_front();
    return a;
  }
  const std::vector<TextPromptRequest>& asked() const { return m_asked; }

 private:
  std::deque<std::string> m_answers;
  std::vector<TextPromptRequest> m_asked;
};

}  // namespace lobirex::ui
