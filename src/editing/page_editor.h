// SPDX-License-Identifier: GPL-3.0-or-later
// The page editor: the mouse on the graph page. A press starts what is armed or selected
// (a paste, an axis placement, a rubber band, a move or a resize), the moves show the shape
// being dragged with the feedback shapes, the release writes it into the document, and the
// click that follows ends the drag or the drawing mode, or picks what lies under the press
// point and marks it. A click with another button shows the popup of the selection; a
// double click on an axis opens its settings.
// All of it works on the page state shared with the menu commands (PageState) and
// reaches the window only through PagePort.
#pragma once

#include <functional>

#include "core/document.h"
#include "core/page_view.h"
#include "editing/page_port.h"
#include "editing/page_state.h"
#include "editing/page_window.h"

namespace lobirex::editing {

class MarkPainter;
struct BoxKind;

// "Axis 2（ドラッグで座標軸全体を移動）": the status text of a picked axis body.
std::string axisPickedStatus(int axis);

class PageEditor {
 public:
  PageEditor(core::Document& doc, const core::PageView& view, PageWindowState& state,
             PagePort& port);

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
  void setNothingPicked(std::function<void()> handler) { m_nothingPicked = std::move(handler); }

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
  bool pressText();
  // A press while a drawing of `kind` is armed: the paste, its end, or the rubber band.
  void pressArmed(const PageMouseEvent& event, int kind, std::int16_t& selected);
  bool pressBox(const PageMouseEvent& event, const BoxKind& kind);
  bool pressLine(const PageMouseEvent& event);
  bool pressAxisParts();
  // The grip (1..count) under the press point, 0 for none.
  int gripAt(int count) const;
  void pasteArmed(int kind);
  // Ctrl press on a selected object: true when the table is full (the press ends).
  bool duplicateRefused(int kind);
  void placeAxis();
  void moveAxisBy(int axis, float dx, float dy, bool withObjects);

  // The feedback of a rectangle or ellipse drag or rubber band: true when `kind` has one.
  bool moveBox(const BoxKind& kind, float x, float y);
  void showBox(Feedback which, float x1, float y1, float x2, float y2, int widthPx,
               gdi::ColorRef color, BorderStyle style);
  void showLine(float x1, float y1, float x2, float y2, int widthPx, gdi::ColorRef color,
                BorderStyle style);
  void showLineAs(Feedback which, float x1, float y1, float x2, float y2, int widthPx,
                  gdi::ColorRef color, BorderStyle style);
  void hideAllFeedback();
  void loadTextPolygon(int text, float dx, float dy);

  void commit();
  void createText();

  // Ends the drag or mode of the press: true when the click ends there.
  bool finishPress();
  // Another button than the left one: true when the click ends without a pick.
  bool popupOnSelection();
  void pickPass();
  bool pickAxis(int a);
  bool pickAxisBody(int a);
  void objectPopupItems(int kind, bool arrowheads);
  void setGrip(int k, float x, float y);
  void markGrips(MarkPainter& marks, int count);
  void markPickBox(MarkPainter& marks);
  // Red marks onto the drawn page; the next redraw removes them.
  void drawMarks(const std::function<void(MarkPainter&)>& draw);

  core::Document& m_doc;
  const core::PageView& m_view;
  PageWindowState& m_state;
  PagePort& m_port;
  std::function<void()> m_nothingPicked;
};

}  // namespace lobirex::editing
