// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qt/qt_page_port.h"

#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QStyleHints>

#include "app/qt/frm_main.h"
#include "platform/ui/qt/popup_menu_service.h"

namespace lobirex::app {

// The editor works on the session's document, view and state and gets this object as its port, so
// every call it makes to the window comes back through the methods below.
QtPagePort::QtPagePort(MainSession& session, frmMain& window, MainController& controller,
                       Services services)
    : m_session(session), m_window(window), m_controller(controller), m_services(services) {
  m_editor =
      std::make_unique<editing::PageEditor>(*session.doc, session.view, session.state, *this);
  PageCanvas* canvas = m_window.canvas();
  // The outline of an axis being placed follows the pointer without a button held.
  canvas->setMouseTracking(true);
  // The filter sends the canvas's mouse events to eventFilter before the canvas itself sees them.
  canvas->installEventFilter(this);
}

// Removes the filter only while the window still has a canvas.
QtPagePort::~QtPagePort() {
  if (PageCanvas* canvas = m_window.canvas()) canvas->removeEventFilter(this);
}

// A press counts as second when it uses the same button, comes sooner than the platform interval
// and lies within the platform distance. For example, with a 400 ms interval and a 4 px distance,
// presses at 1000 ms and 1300 ms that are 3 px apart form a pair.
bool QtPagePort::isSecondPress(const QMouseEvent& event) {
  const QStyleHints* hints = QGuiApplication::styleHints();
  const QPoint at = event.position().toPoint();
  const bool second = m_lastPressButton == event.button() &&
                      event.timestamp() - m_lastPressTime <
                          static_cast<quint64>(hints->mouseDoubleClickInterval()) &&
                      (at - m_lastPressAt).manhattanLength() <= hints->mouseDoubleClickDistance();
  // A third press starts afresh.
  m_lastPressButton = second ? Qt::NoButton : event.button();
  m_lastPressTime = event.timestamp();
  m_lastPressAt = at;
  return second;
}

// Buttons other than left, right and middle give nullopt, so callers drop those events. Positions
// are converted from pixels to twips; with 15 twips per pixel, x = 10 gives 150.
std::optional<editing::PageMouseEvent> QtPagePort::pageEvent(const QMouseEvent& event) const {
  editing::PageMouseEvent e;
  switch (event.button()) {
    case Qt::LeftButton:
      e.button = editing::MouseButton::Left;
      break;
    case Qt::RightButton:
      e.button = editing::MouseButton::Right;
      break;
    case Qt::MiddleButton:
      e.button = editing::MouseButton::Middle;
      break;
    case Qt::NoButton:  // a move
      break;
    default:
      return std::nullopt;
  }
  e.shift = event.modifiers().testFlag(Qt::ShiftModifier);
  e.ctrl = event.modifiers().testFlag(Qt::ControlModifier);
  const float tpp = m_session.state.ScreenTwipsPerPixel;
  e.x = static_cast<float>(event.position().x()) * tpp;
  e.y = static_cast<float>(event.position().y()) * tpp;
  return e;
}

// Mouse events on the canvas return true, so the canvas never handles them itself; every other
// object and event type passes through.
bool QtPagePort::eventFilter(QObject* watched, QEvent* event) {
  if (watched != m_window.canvas()) return false;
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      const std::optional<editing::PageMouseEvent> e = pageEvent(*mouse);
      if (!e || m_pressOnPage) return true;  // a second button during a drag is ignored
      m_pressOnPage = true;
      m_pressButton = mouse->button();
      m_doubleClick = false;
      // The second press of a double click: the double click comes in its place.
      if (isSecondPress(*mouse)) {
        m_doubleClick = true;
        m_dropRelease = false;
        return true;
      }
      // showMessage counts each box it shows, so a count that changed during press() shows that a
      // box appeared.
      const int before = m_messages;
      m_editor->press(*e);
      // A box shown by the press took the mouse: its release never reaches the editor.
      m_dropRelease = m_messages != before;
      // Clearing the flag makes the coming release take the !m_pressOnPage branch, where it is
      // dropped.
      if (m_dropRelease) m_pressOnPage = false;
      return true;
    }
    case QEvent::MouseButtonDblClick: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      if (!pageEvent(*mouse)) return true;
      // Some platforms send no press before it: it stands for the press then.
      m_pressOnPage = true;
      m_pressButton = mouse->button();
      m_doubleClick = true;
      m_dropRelease = false;
      // The release that follows still reaches release(), but it brings no click.
      m_editor->doubleClick();
      return true;
    }
    // Moves carry no button and no modifiers, and they reach the editor whether or not a button is
    // held.
    case QEvent::MouseMove: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      editing::PageMouseEvent e;
      const float tpp = m_session.state.ScreenTwipsPerPixel;
      e.x = static_cast<float>(mouse->position().x()) * tpp;
      e.y = static_cast<float>(mouse->position().y()) * tpp;
      m_editor->move(e);
      return true;
    }
    case QEvent::MouseButtonRelease: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      const std::optional<editing::PageMouseEvent> e = pageEvent(*mouse);
      // A release of a button other than the pressed one is ignored, so that press stays pending.
      if (!e || mouse->button() != m_pressButton) return true;
      // This release belongs to a press that was dropped; only the flag is reset.
      if (!m_pressOnPage) {
        m_dropRelease = false;
        return true;
      }
      m_pressOnPage = false;
      m_editor->release(*e);
      // Each release of a press on the page ends in a click, except the release of a double click.
      if (!m_doubleClick) m_editor->click();
      m_doubleClick = false;
      return true;
    }
    default:
      return false;
  }
}

void QtPagePort::fullRedraw() {
  m_controller.formResize();
}

void QtPagePort::showFeedback(editing::Feedback which, const editing::FeedbackShape& shape) {
  // The feedback kind, as an int, names the canvas slot; hideFeedback clears the same slot with
  // nullopt.
  m_window.canvas()->setFeedback(static_cast<int>(which), shape);
}

void QtPagePort::hideFeedback(editing::Feedback which) {
  m_window.canvas()->setFeedback(static_cast<int>(which), std::nullopt);
}

gdi::Device& QtPagePort::markDevice() {
  return m_window.backBuffer();
}

// Marks are drawn into the back buffer, and this flush shows them.
void QtPagePort::marksDrawn() {
  m_window.backBuffer().flush();
}

void QtPagePort::setStatusText(const std::string& text) {
  m_session.state.status = text;
  m_window.setStatusText(text);
}

// This only changes the session's menu state; the window shows the change when menusChanged is
// called.
void QtPagePort::setMenuVisible(std::string_view item, bool visible) {
  m_session.state.menus.setVisible(item, visible);
}

void QtPagePort::checkCurrentAxis(int axis) {
  app::checkCurrentAxis(m_session.state.menus, axis);
}

void QtPagePort::menusChanged() {
  m_window.menusChanged();
}

ui::MsgResult QtPagePort::showMessage(const ui::MessageRequest& request) {
  // The count goes up before the box is shown, which is how the press handler in eventFilter
  // detects it.
  ++m_messages;
  return m_services.messages.show(request);
}

std::optional<editing::TextInpValues> QtPagePort::askText(std::string_view caption,
                                                          std::string_view text,
                                                          std::string_view direction,
                                                          editing::AcceptanceCheck textCheck) {
  return m_services.styles.editText(caption, text, direction, std::move(textCheck));
}

void QtPagePort::popup(std::string_view menu) {
  QMenu* m = m_window.menu(std::string(menu));
  // A menu name that the window does not know shows nothing.
  if (!m) return;
  // The press that closes the menu is not replayed onto the page.
  m->setAttribute(Qt::WA_NoMouseReplay);
  m_services.popups.popup(*m, QCursor::pos());
}

void QtPagePort::axisSettings(int index) {
  // Runs the command of the indexed menu entry, then lets the window update its menus from any
  // state the command changed.
  m_controller.runCommand(menuArrayName("mnuAxisNo", index));
  m_window.menusChanged();
}

void QtPagePort::legendWindow(int index) {
  m_controller.runCommand(menuArrayName("mnuExplNo", index));
  m_window.menusChanged();
}

}  // namespace lobirex::app
