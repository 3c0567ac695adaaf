// SPDX-License-Identifier: GPL-3.0-or-later
// The data cursor and the keys of the page joined to the window: a click that picked nothing
// reads out what lies under the press point, and every key pressed in the main window comes
// here first (the focused control still gets it). The decisions are the pure functions of
// data_cursor.h and data_cursor_keys.h; this class only carries them out through the
// window's port and the vertical scroll bar.
#pragma once

#include <functional>

#include "core/document.h"
#include "core/page_view.h"
#include "editing/data_cursor.h"
#include "editing/data_cursor_keys.h"
#include "editing/page_port.h"
#include "editing/page_window.h"

namespace lobirex::editing {

class PageKeys {
 public:
  // `bar` tells the vertical scroll bar as last set; `scrollTo` moves it to a value of its
  // own through the bar's change path.
  PageKeys(core::Document& doc, const core::PageView& view, PageWindowState& state, PagePort& port,
           std::function<VerticalBar()> bar, std::function<void(int)> scrollTo);

  // A key by its virtual-key code; Shift, Ctrl and Alt are not read.
  void keyDown(int keyCode);

  // The page editor's click found nothing to pick at PressX, PressY (the page was redrawn).
  void nothingPicked();

 private:
  // The full redraw, then the readout and the mark of the cursor at its point.
  void showCursor();
  void drawMark(const CursorMark& mark);

  core::Document& m_doc;
  const core::PageView& m_view;
  PageWindowState& m_state;
  PagePort& m_port;
  std::function<VerticalBar()> m_bar;
  std::function<void(int)> m_scrollTo;
};

}  // namespace lobirex::editing
