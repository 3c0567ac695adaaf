// SPDX-License-Identifier: GPL-3.0-or-later
// The installer's run windows answered from a script: every call a run makes is recorded
// byte for byte in order (message boxes included, their texts back in CP932), questions are
// answered from a queue, and a question the script did not expect is a fault of the test
// (std::logic_error). Pauses take no time but are recorded.
#pragma once

#include <cstdint>
#include <deque>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/cp932.h"
#include "platform/ui/message_buttons.h"
#include "setup/runs/setup_run_ui.h"
#include "setup/script/setup_text.h"

namespace lobirex::setup {

class ScriptedSetupRunUi final : public SetupRunUi {
 public:
  struct Call {
    std::string what;  // the call's name, e.g. "progressText", "messageBox", "pause"
    Text text;         // its text argument (CP932), or the box's text
    Text caption;      // the box's caption; a page's second text
    int number = 0;    // the box's buttons (ui::MsgButtons), a gauge percent, a pause, ...
    int answer = 0;    // what the script answered (message boxes: the classic code)
    bool operator==(const Call&) const = default;
  };

  // Queues the answer to the next question: "Yes", "No", "OK", "Cancel" for message boxes,
  // "Yes", "No", "Delete", "Save" for the question window.
  void pushAnswer(std::string_view answer) { m_answers.emplace_back(answer); }
  std::size_t pendingAnswers() const { return m_answers.size(); }
  // The option the final page returns (1 by default, as the page starts).
  void setFinalOption(int option) { m_finalOption = option; }
  // The user clicks "中断(&A)" and confirms during the n-th moment the windows handle
  // messages (1-based): each processMessages() and each pause() is one. As in the progress
  // window, the click only counts while the button is enabled with that caption.
  void abortAtMessages(int n) { m_abortAt = n; }

  const std::vector<Call>& calls() const { return m_calls; }
  // The texts of every call named `what`, in order.
  std::vector<Text> texts(std::string_view what) const {
    std::vector<Text> out;
    for (const Call& c : m_calls) {
      if (c.what == what) out.push_back(c.text);
    }
    return out;
  }
  std::vector<Call> callsOf(std::string_view what) const {
    std::vector<Call> out;
    for (const Call& c : m_calls) {
      if (c.what == what) out.push_back(c);
    }
    return out;
  }
  // The last progress text (what the progress window shows at the end).
  Text progressText() const { return m_progressText; }
  long long totalPause() const { return m_totalPause; }
  // The moments counted so far (message processing and pauses).
  int messageCalls() const { return m_messageCalls; }
  bool wizardEnded() const { return m_ended; }

  // The journal as text, one call a line: name, TAB, text, TAB, caption, TAB, number, TAB,
  // answer; CR and LF inside texts written as \r and \n, a backslash as \\.
  std::string journal() const {
    std::string out;
    for (const Call& c : m_calls) {
      out += c.what + "\t" + escape(c.text) + "\t" + escape(c.caption) + "\t" +
             std::to_string(c.number) + "\t" + std::to_string(c.answer) + "\n";
    }
    return out;
  }

  ui::MessageService& messages() override { return m_messages; }

  void setWizardVisible(bool visible) override { record("wizardVisible", {}, {}, visible); }
  void setProgressVisible(bool visible) override { record("progressVisible", {}, {}, visible); }
  void hideEndButton() override { record("hideEndButton"); }
  void setProgressText(const Text& text) override {
    m_progressText = text;
    record("progressText", text);
  }
  void setGaugeVisible(bool visible) override { record("gaugeVisible", {}, {}, visible); }
  void setGauge(int percent, const Text& counter) override {
    record("gauge", counter, {}, percent);
  }
  void setAbortButton(const Text& caption, bool enabled) override {
    m_abortButtonOn = enabled && caption == text::cp932FromUtf8("中断(&A)");
    record("abortButton", caption, {}, enabled);
  }
  void processMessages() override {
    record("messages");
    moment();
  }
  bool abortRequested() const override { return m_aborted; }
  // After an abort the progress window is closed and the wizard ended: a run that waits on
  // either would wait for ever.
  void waitForNext() override {
    refuseAfterAbort("waitForNext");
    record("waitForNext");
  }
  void waitOnDetailsPage(const DetailsPage& page) override {
    refuseAfterAbort("detailsPage");
    record("detailsPage", page.text, page.caption);
  }
  int waitOnFinalPage(const FinalPage& page) override {
    refuseAfterAbort("finalPage");
    record("finalPage", page.message, page.buttonCaption, m_finalOption);
    record("finalOptions", page.option1, page.option2);
    return m_finalOption;
  }
  CustomAnswer askCustomQuestion(const Text& question) override {
    const std::string a = nextAnswer(question);
    CustomAnswer answer = CustomAnswer::Yes;
    if (a == "Yes") {
      answer = CustomAnswer::Yes;
    } else if (a == "No") {
      answer = CustomAnswer::No;
    } else if (a == "Delete") {
      answer = CustomAnswer::Delete;
    } else if (a == "Save") {
      answer = CustomAnswer::Save;
    } else {
      throw std::logic_error("scripted answer \"" + a + "\" is not one of the question window");
    }
    record("question", question, {}, 0, static_cast<int>(answer));
    return answer;
  }
  void pause(int milliseconds) override {
    m_totalPause += milliseconds;
    record("pause", {}, {}, milliseconds);
    moment();
  }
  void endWizard(bool closeProgress) override {
    m_ended = true;
    record("endWizard", {}, {}, closeProgress);
  }

 private:
  class Messages final : public ui::MessageService {
   public:
    explicit Messages(ScriptedSetupRunUi& owner) : m_owner(owner) {}
    ui::MsgResult show(const ui::MessageRequest& request) override {
      return m_owner.showBox(request);
    }
    void beep() override { m_owner.record("beep"); }

   private:
    ScriptedSetupRunUi& m_owner;
  };

  // Trail bytes of double-byte characters (a 0x5C among them) are kept as they are.
  static std::string escape(const std::string& s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
      const char ch = s[i];
      if (IsLeadByte(static_cast<std::uint8_t>(ch)) && i + 1 < s.size()) {
        out += ch;
        out += s[++i];
      } else if (ch == '\r') {
        out += "\\r";
      } else if (ch == '\n') {
        out += "\\n";
      } else if (ch == '\\') {
        out += "\\\\";
      } else {
        out += ch;
      }
    }
    return out;
  }

  // One moment at which the windows handle what the user did.
  void moment() {
    ++m_messageCalls;
    if (m_abortAt > 0 && m_messageCalls == m_abortAt && !m_aborted && m_abortButtonOn) {
      m_aborted = true;
      m_ended = true;
      m_abortButtonOn = false;
      record("abort");
    }
  }
  void refuseAfterAbort(const char* what) const {
    if (m_aborted)
      throw std::logic_error(std::string(what) + " waits on a window the abort closed");
  }

  void record(std::string what, Text text = {}, Text caption = {}, int number = 0, int answer = 0) {
    m_calls.push_back({std::move(what), std::move(text), std::move(caption), number, answer});
  }

  std::string nextAnswer(const Text& question) {
    if (m_answers.empty()) {
      throw std::logic_error("unexpected question: " + text::utf8FromCp932(question));
    }
    std::string a = m_answers.front();
    m_answers.pop_front();
    return a;
  }

  ui::MsgResult showBox(const ui::MessageRequest& request) {
    const Text boxText = text::cp932FromUtf8(request.text);
    ui::MsgResult answer = ui::MsgResult::Ok;
    if (request.buttons != ui::MsgButtons::Ok) {
      const std::string a = nextAnswer(boxText);
      if (a == "Yes") {
        answer = ui::MsgResult::Yes;
      } else if (a == "No") {
        answer = ui::MsgResult::No;
      } else if (a == "OK") {
        answer = ui::MsgResult::Ok;
      } else if (a == "Cancel") {
        answer = ui::MsgResult::Cancel;
      } else {
        answer = ui::MsgResult::Abort;  // never offered: refused below
      }
      if (!ui::offers(request.buttons, answer)) {
        throw std::logic_error("scripted answer \"" + a + "\" is not a button of the box \"" +
                               request.text + "\"");
      }
    }
    record("messageBox", boxText, text::cp932FromUtf8(request.title),
           static_cast<int>(request.buttons) * 16 + static_cast<int>(request.icon),
           static_cast<int>(answer));
    return answer;
  }

  Messages m_messages{*this};
  std::deque<std::string> m_answers;
  std::vector<Call> m_calls;
  Text m_progressText;
  long long m_totalPause = 0;
  int m_finalOption = 1;
  int m_abortAt = 0;
  int m_messageCalls = 0;
  bool m_aborted = false;
  bool m_abortButtonOn = false;
  bool m_ended = false;
};

}  // namespace lobirex::setup
