// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/scripted_message_service.h"

#include <stdexcept>
#include <string>

#include "platform/ui/message_buttons.h"

namespace lobirex::ui {

// Each box takes the next queued answer, or the request's default when the queue is empty; an
// answer the box does not offer throws, failing the test, and the box goes unrecorded.
MsgResult ScriptedMessageService::show(const MessageRequest& request) {
  MsgResult answer = defaultAnswer(request);
  if (!m_answers.empty()) {
    answer = m_answers.front();
    m_answers.pop_front();
    if (!offers(request.buttons, answer)) {
      throw std::logic_error("scripted answer " + std::to_string(static_cast<int>(answer)) +
                             " is not a button of the box \"" + request.text + "\"");
    }
  }
  m_shown.push_back(request);
  m_events.push_back({Event::Kind::Box, request, answer});
  return answer;
}

// Logged among the boxes in order, with an empty request and Ok as placeholders.
void ScriptedMessageService::beep() {
  ++m_beeps;
  m_events.push_back({Event::Kind::Beep, {}, MsgResult::Ok});
}

void ScriptedMessageService::clear() {
  m_answers.clear();
  m_shown.clear();
  m_events.clear();
  m_beeps = 0;
}

}  // namespace lobirex::ui
