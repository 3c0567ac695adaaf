// SPDX-License-Identifier: GPL-3.0-or-later
// A message service for tests: it records every box and beep in order and answers from
// a script, so code that asks the user can be driven without a screen.
#pragma once

#include <cstddef>
#include <deque>
#include <vector>

#include "platform/ui/message_service.h"

namespace lobirex::ui {

class ScriptedMessageService final : public MessageService {
 public:
  struct Event {
    enum class Kind { Box, Beep };
    Kind kind = Kind::Box;
    MessageRequest request;            // the box (Kind::Box only)
    MsgResult answer = MsgResult::Ok;  // what the box answered (Kind::Box only)
  };

  // Queues the answer of the next box. A box that finds the queue empty answers with its
  // default button. An answer the box does not offer is a fault of the script: show()
  // throws std::logic_error for it.
  void pushAnswer(MsgResult answer) { m_answers.push_back(answer); }
  std::size_t pendingAnswers() const { return m_answers.size(); }

  MsgResult show(const MessageRequest& request) override;
  void beep() override;

  // Every box shown, in order.
  const std::vector<MessageRequest>& shown() const { return m_shown; }
  int beepCount() const { return m_beeps; }
  // Boxes and beeps together, in the order they happened.
  const std::vector<Event>& events() const { return m_events; }

  // Forgets what was recorded and the answers still queued.
  void clear();

 private:
  std::deque<MsgResult> m_answers;
  std::vector<MessageRequest> m_shown;
  std::vector<Event> m_events;
  int m_beeps = 0;
};

}  // namespace lobirex::ui
