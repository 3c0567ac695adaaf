// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qt/page_cursor_port.h"

#include "app/qt/frm_main.h"

namespace lobirex::app {

void PageCursorPort::fullRedraw() {
  m_controller.formResize();
}

gdi::Device& PageCursorPort::markDevice() {
  return m_window.pageDevice();
}

void PageCursorPort::marksDrawn() {
  m_window.pageDevice().flush();
}

void PageCursorPort::setStatusText(const std::string& text) {
  // Not kept as the page's status text: the next full redraw replaces it.
  m_state.status = text;
  m_window.setStatusText(text);
}

void PageCursorPort::menusChanged() {
  m_window.menusChanged();
}

}  // namespace lobirex::app
