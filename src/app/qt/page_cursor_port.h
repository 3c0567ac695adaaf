// SPDX-License-Identifier: GPL-3.0-or-later
// The window as the data cursor and the page keys need it: the full redraw, the marks on the
// drawn page, the status bar and the menus. It serves until the page editor's own window
// adapter takes over; the editor's dialogs and popups are not reached through it.
#pragma once

#include "app/main_controller.h"
#include "editing/page_port.h"
#include "platform/gdi/qt/qt_font_catalog.h"

namespace lobirex::app {

class frmMain;

class PageCursorPort final : public editing::PagePort {
 public:
  PageCursorPort(frmMain& window, MainController& controller, MainWindowState& state,
                 ui::MessageService& messages, const gdi::TextMeasurer& measurer)
      : m_window(window),
        m_controller(controller),
        m_state(state),
        m_messages(messages),
        m_measurer(measurer) {}

  void fullRedraw() override;
  void showFeedback(editing::Feedback, const editing::FeedbackShape&) override {}
  void hideFeedback(editing::Feedback) override {}
  gdi::Device& markDevice() override;
  void marksDrawn() override;
  void setStatusText(const std::string& text) override;
  MenuModel& menus() override { return m_state.menus; }
  void menusChanged() override;
  ui::MsgResult showMessage(const ui::MessageRequest& request) override {
    return m_messages.show(request);
  }
  std::optional<editing::TextInpValues> askText(std::string_view, std::string_view,
                                                std::string_view) override {
    return std::nullopt;
  }
  void popup(std::string_view) override {}
  void axisSettings(int) override {}
  void legendWindow(int) override {}
  const gdi::TextMeasurer& textMeasurer() const override { return m_measurer; }

 private:
  frmMain& m_window;
  MainController& m_controller;
  MainWindowState& m_state;
  ui::MessageService& m_messages;
  const gdi::TextMeasurer& m_measurer;
};

}  // namespace lobirex::app
