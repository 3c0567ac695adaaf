// SPDX-License-Identifier: GPL-3.0-or-later
// The gestures of the page editor. A gesture is what one kind of press starts, shows while
// the mouse moves and writes into the document on release: moving a text, drawing a line,
// placing an axis, and so on. Gestures keep no state of their own: a drag lives in the page
// state under its given names (the drag flags, the drag shape, DragActive), where the click,
// the commands and the keys read it too. The page editor asks its gestures in turn, and the
// first that takes the event ends it.
#pragma once

#include "core/document.h"
#include "core/page_hits.h"
#include "core/page_view.h"
#include "editing/page_port.h"
#include "editing/page_state.h"
#include "editing/page_window.h"

namespace lobirex::editing {

// What the gestures and the pick pass work on, with the conversions and feedback they share.
class GestureContext {
 public:
  GestureContext(core::Document& doc, const core::PageView& view, PageWindowState& state,
                 PagePort& port)
      : m_doc(doc), m_view(view), m_state(state), m_port(port) {}

  core::Document& doc() { return m_doc; }
  const core::PageView& view() const { return m_view; }
  PageState& page() { return m_state.page; }
  const PageState& page() const { return m_state.page; }
  core::PageHits& hits() { return m_state.hits; }
  PagePort& port() { return m_port; }

  // A window point in page mm, and back.
  float pageX(float x) const;
  float pageY(float y) const;
  float windowX(float x) const;
  float windowY(float y) const;
  // A pen width in mm as a feedback border width in pixels (at least 1).
  int borderPixels(float widthMm) const;

  // Feedback shapes from page mm: a box between two corners in any order, a line with its
  // ends rounded to whole window units.
  void showBox(Feedback which, float x1, float y1, float x2, float y2, int widthPx,
               gdi::ColorRef color, BorderStyle style);
  void showLine(Feedback which, float x1, float y1, float x2, float y2, int widthPx,
                gdi::ColorRef color, BorderStyle style);
  void hideAllFeedback();

  // What a drag or drawing changed is in the document: mark it modified and redraw.
  void commit();

  // The press starts the rubber band of an armed drawing command.
  void startRubberBand(const PageMouseEvent& event);
  // The pointer's displacement from the press point into DragDX, DragDY.
  void setDisplacement(float x, float y);
  void setDrag(float x1, float y1, float x2, float y2);

 private:
  core::Document& m_doc;
  const core::PageView& m_view;
  PageWindowState& m_state;
  PagePort& m_port;
};

// One kind of press, drag and release on the page. The editor holds one instance of each,
// or one per object kind where a class serves several.
class Gesture {
 public:
  virtual ~Gesture() = default;
  Gesture(const Gesture&) = delete;
  Gesture& operator=(const Gesture&) = delete;

  // A press on the page, its point, button and Ctrl already in the page state: true when the
  // press is this gesture's (it started, pasted, placed or was refused) and ends there.
  virtual bool press(const PageMouseEvent& event) = 0;
  // A move while DragActive, the pointer (x, y) in page mm: true when this gesture's drag
  // is under way and it showed it.
  virtual bool move(float x, float y) = 0;
  // The left release of an active drag, after DragActive was cleared and the feedback
  // hidden: true when the drag was this gesture's.
  virtual bool release(const PageMouseEvent& event) = 0;

 protected:
  explicit Gesture(GestureContext& ctx) : m_ctx(ctx) {}

  core::Document& doc() { return m_ctx.doc(); }
  PageState& page() { return m_ctx.page(); }
  bool pressedLeft() { return page().PressLeft == core::kTrue; }
  bool pressedCtrl() { return page().PressCtrl == core::kTrue; }

  GestureContext& m_ctx;
};

}  // namespace lobirex::editing
