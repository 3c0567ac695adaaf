// SPDX-License-Identifier: GPL-3.0-or-later
// The scripted stand-ins of the Qt-free user services: message boxes, file choosers and the
// colour chooser answer from a queue and record what was asked, so code that asks the user
// runs in tests without a screen.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ui/busy_service.h"
#include "platform/ui/clipboard_service.h"
#include "platform/ui/color_dialog_service.h"
#include "platform/ui/file_dialog_service.h"
#include "platform/ui/message_buttons.h"
#include "platform/ui/message_service.h"

namespace lobirex::ui {

// Records every box and beep in order and answers from a script.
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

inline MsgResult ScriptedMessageService::show(const MessageRequest& request) {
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

inline void ScriptedMessageService::beep() {
  ++m_beeps;
  m_events.push_back({Event::Kind::Beep, {}, MsgResult::Ok});
}

inline void ScriptedMessageService::clear() {
  m_answers.clear();
  m_shown.clear();
  m_events.clear();
  m_beeps = 0;
}

// For tests: answers from a queue (an empty queue cancels) and records every request.
class ScriptedFileDialogService final : public FileDialogService {
 public:
  void pushAnswer(std::optional<std::string> path) { m_answers.push_back(std::move(path)); }
  const std::vector<FileDialogRequest>& requests() const { return m_requests; }
  std::size_t pendingAnswers() const { return m_answers.size(); }

  std::optional<std::string> choose(const FileDialogRequest& request) override {
    m_requests.push_back(request);
    if (m_answers.empty()) return std::nullopt;
    std::optional<std::string> answer = std::move(m_answers.front());
    m_answers.pop_front();
    return answer;
  }

 private:
  std::deque<std::optional<std::string>> m_answers;
  std::vector<FileDialogRequest> m_requests;
};

// For tests: answers from a queue (an empty queue cancels) and records the start colours.
class ScriptedColorDialogService final : public ColorDialogService {
 public:
  void pushAnswer(std::optional<std::uint32_t> answer) { m_answers.push_back(answer); }
  const std::vector<std::uint32_t>& starts() const { return m_starts; }

  std::optional<std::uint32_t> chooseColor(std::uint32_t start) override {
    m_starts.push_back(start);
    if (m_answers.empty()) return std::nullopt;
    const std::optional<std::uint32_t> answer = m_answers.front();
    m_answers.pop_front();
    return answer;
  }

 private:
  std::deque<std::optional<std::uint32_t>> m_answers;
  std::vector<std::uint32_t> m_starts;
};

// For tests: holds a text or nothing, and keeps every content put there, the latest last.
class ScriptedClipboardService final : public ClipboardService {
 public:
  void setText(std::optional<std::string> text) { m_text = std::move(text); }
  std::optional<std::string> text() override { return m_text; }
  void setItems(std::vector<ClipboardItem> items) override {
    m_contents.push_back(std::move(items));
  }
  const std::vector<std::vector<ClipboardItem>>& contents() const { return m_contents; }

 private:
  std::optional<std::string> m_text;
  std::vector<std::vector<ClipboardItem>> m_contents;
};

// For tests: counts the showings and tells whether the pointer is back to normal.
class CountingBusyService final : public BusyService {
 public:
  void setBusy(bool busy) override {
    if (busy) ++m_shown;
    m_busyNow = busy;
  }
  int shown() const { return m_shown; }
  bool busyNow() const { return m_busyNow; }

 private:
  int m_shown = 0;
  bool m_busyNow = false;
};

}  // namespace lobirex::ui
