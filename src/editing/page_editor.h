// SPDX-License-Identifier: GPL-3.0-or-later
// The page editor: the mouse on the graph page. A press starts what is armed or selected
// (a paste, an axis placement, a rubber band, a move or a resize), the moves show the shape
// being dragged with the feedback shapes, the release writes it into the document, and the
// click that follows ends the drag or the drawing mode, or picks what lies under the press
// point and marks it. A click with another button shows the popup of the selection; a
// double click on an axis opens its settings.
// The editor itself only dispatches: each kind of drag is a gesture (gesture.h), and the
// click's pick pass and popups are PagePicker's (page_pick.h). All of it works on the page
// state shared with the menu commands (PageState) and reaches the window only through
// PagePort.
#pragma once

#include <functional>
#include <memory>

#include "core/document.h"
#include "core/page_view.h"
#include "editing/page_port.h"
#include "editing/page_state.h"
#include "editing/page_window.h"

namespace lobirex::editing {

class PageEditor {
 public:
  PageEditor(core::Document& doc, const core::PageView& view, PageWindowState& state,
             PagePort& port);
  ~PageEditor();
  PageEditor(const PageEditor&) = delete;
  PageEditor& operator=(const PageEditor&) = delete;

  // The mouse handlers, in the order the window delivers them: press, moves, release, then
  // a click after each release of a press on the page. A double click comes in place of the
  // second press; its release brings no click.
  void press(const PageMouseEvent& event);
  void move(const PageMouseEvent& event);
  void release(const PageMouseEvent& event);
  void click();
  void doubleClick();

  // What a click runs when its pick pass found nothing under the press point (the data
  // cursor's readout). The page has been redrawn and every selection flag is 0 by then.
  void setNothingPicked(std::function<void()> handler);

  PageState& page() { return m_state.page; }
  const PageState& page() const { return m_state.page; }

  // A window point in page mm, and back.
  float pageX(float x) const;
  float pageY(float y) const;
  float windowX(float x) const;
  float windowY(float y) const;
  // A pen width in mm as a feedback border width in pixels (at least 1).
  int borderPixels(float widthMm) const;

 private:
  struct Gestures;

  // Ends the drag or mode of the press: true when the click ends there.
  bool finishPress();

  core::Document& m_doc;
  PageWindowState& m_state;
  std::unique_ptr<Gestures> m_gestures;
};

}  // namespace lobirex::editing
