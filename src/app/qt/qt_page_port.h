// SPDX-License-Identifier: GPL-3.0-or-later
// The page editor on the real window: turns the canvas's mouse events into the editor's, in
// the order it relies on (press, moves with the mouse captured, release, then a click after
// every release of a press on the page; a double click in place of the second press, whose
// release brings no click), and gives the editor the window: redraw, feedback shapes over
// the back buffer, marks onto it, status bar, menus, boxes, the text dialog and popups.
#pragma once

#include <QObject>
#include <QPoint>
#include <memory>

#include "app/commands/command_forms.h"
#include "app/main_controller.h"
#include "app/main_session.h"
#include "editing/page_editor.h"
#include "editing/page_port.h"
#include "platform/gdi/text_measurer.h"
#include "platform/ui/message_service.h"

class QMouseEvent;

namespace lobirex::ui {
class PopupMenuService;
}  // namespace lobirex::ui

namespace lobirex::app {

class frmMain;

class QtPagePort final : public QObject, public editing::PagePort {
  Q_OBJECT
 public:
  struct Services {
    ui::MessageService& messages;
    StyleForms& styles;
    ui::PopupMenuService& popups;
    const gdi::TextMeasurer& measurer;
  };

  QtPagePort(MainSession& session, frmMain& window, MainController& controller, Services services);
  ~QtPagePort() override;

  editing::PageEditor& editor() { return *m_editor; }

  // editing::PagePort.
  void fullRedraw() override;
  void showFeedback(editing::Feedback which, const editing::FeedbackShape& shape) override;
  void hideFeedback(editing::Feedback which) override;
  gdi::Device& markDevice() override;
  void marksDrawn() override;
  void setStatusText(const std::string& text) override;
  void setMenuVisible(std::string_view item, bool visible) override;
  void checkCurrentAxis(int axis) override;
  void menusChanged() override;
  ui::MsgResult showMessage(const ui::MessageRequest& request) override;
  std::optional<editing::TextInpValues> askText(std::string_view caption, std::string_view text,
                                                std::string_view direction,
                                                editing::AcceptanceCheck textCheck) override;
  void popup(std::string_view menu) override;
  void axisSettings(int index) override;
  void legendWindow(int index) override;
  const gdi::TextMeasurer& textMeasurer() const override { return m_services.measurer; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::optional<editing::PageMouseEvent> pageEvent(const QMouseEvent& event) const;
  // Whether this press is the second of a double click, by the platform's own rule.
  bool isSecondPress(const QMouseEvent& event);

  MainSession& m_session;
  frmMain& m_window;
  MainController& m_controller;
  Services m_services;
  std::unique_ptr<editing::PageEditor> m_editor;
  int m_messages = 0;          // boxes shown so far
  bool m_pressOnPage = false;  // a press went to the editor and awaits its release
  Qt::MouseButton m_pressButton = Qt::NoButton;
  bool m_dropRelease = false;  // the press showed a box: its release and click are dropped
  bool m_doubleClick = false;  // the pending release is that of a double click
  Qt::MouseButton m_lastPressButton = Qt::NoButton;
  quint64 m_lastPressTime = 0;
  QPoint m_lastPressAt;
};

}  // namespace lobirex::app
