// SPDX-License-Identifier: GPL-3.0-or-later
// The colour chooser that colour swatches open, behind an interface so tests answer it.
// Colours are 32-bit values in the 0x00BBGGRR layout the documents store.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

namespace lobirex::ui {

class ColorDialogService {
 public:
  virtual ~ColorDialogService() = default;
  // Opens the chooser on `start`; the chosen colour, or nullopt when it was cancelled.
  virtual std::optional<std::uint32_t> chooseColor(std::uint32_t start) = 0;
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

}  // namespace lobirex::ui
