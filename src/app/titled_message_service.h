// SPDX-License-Identifier: GPL-3.0-or-later
// Gives every message box without a title of its own the program's name as its title.
#pragma once

#include <string>
#include <utility>

#include "platform/ui/message_service.h"

namespace lobirex::app {

class TitledMessageService final : public ui::MessageService {
 public:
  TitledMessageService(ui::MessageService& inner, std::string title)
      : m_inner(inner), m_title(std::move(title)) {}

  ui::MsgResult show(const ui::MessageRequest& request) override {
    if (!request.title.empty()) return m_inner.show(request);
    ui::MessageRequest titled = request;
    titled.title = m_title;
    return m_inner.show(titled);
  }
  void beep() override { m_inner.beep(); }

 private:
  ui::MessageService& m_inner;
  std::string m_title;
};

}  // namespace lobirex::app
