// SPDX-License-Identifier: GPL-3.0-or-later
// What the page editor needs of the main window, and the mouse events it takes. The editor
// is Qt-free: the Qt window implements PagePort and turns its mouse events into these, in
// the order press, moves, release, click (and a double click in place of a second press).
// Tests drive the editor with a scripted port.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "editing/style_values.h"
#include "platform/gdi/device.h"
#include "platform/gdi/gdi_types.h"
#include "platform/gdi/text_measurer.h"
#include "platform/ui/message_service.h"

namespace lobirex::editing {

enum class MouseButton { Left, Right, Middle };

// A mouse event on the page; x and y in window units (1/1440 inch from the drawing area's
// top-left corner, y down).
struct PageMouseEvent {
  MouseButton button = MouseButton::Left;
  bool shift = false;
  bool ctrl = false;
  float x = 0.0f;
  float y = 0.0f;
};

// The feedback shapes laid over the page during a drag: one line, one rectangle, one ellipse
// and the four lines that outline a turned text box.
enum class Feedback { linLine, shpRect, shpEllip, TextLine0, TextLine1, TextLine2, TextLine3 };
inline constexpr int kFeedbackCount = 7;

enum class BorderStyle { Solid, Dotted };

// A feedback shape in window units. A line runs from (x1, y1) to (x2, y2); a rectangle or
// ellipse fills the box left x1, top y1, right x2, bottom y2 (x1 <= x2, y1 <= y2).
struct FeedbackShape {
  float x1 = 0.0f;
  float y1 = 0.0f;
  float x2 = 0.0f;
  float y2 = 0.0f;
  int widthPx = 1;
  gdi::ColorRef color = gdi::ColorRef{};
  BorderStyle style = BorderStyle::Solid;
  bool operator==(const FeedbackShape&) const = default;
};

class PagePort {
 public:
  virtual ~PagePort() = default;

  // The full relayout and redraw (status text, layout, the page pass); it rewrites the hit
  // rectangles and label boxes and removes every mark.
  virtual void fullRedraw() = 0;

  // Feedback shapes: shown over the page without redrawing it; a redraw does not hide them.
  virtual void showFeedback(Feedback which, const FeedbackShape& shape) = 0;
  virtual void hideFeedback(Feedback which) = 0;

  // The device of the window's drawn page, for the marks of a selection or the data cursor:
  // what is drawn there stays until the next redraw. Draw through MarkPainter
  // (page_marks.h), which maps it in window units, and call marksDrawn() when done.
  virtual gdi::Device& markDevice() = 0;
  virtual void marksDrawn() = 0;

  // Part 0 of the status bar, until the next full redraw.
  virtual void setStatusText(const std::string& text) = 0;

  // The menus: an item shown or hidden, the current axis ticked in the axis list;
  // menusChanged() shows what was changed.
  virtual void setMenuVisible(std::string_view item, bool visible) = 0;
  virtual void checkCurrentAxis(int axis) = 0;
  virtual void menusChanged() = 0;

  virtual ui::MsgResult showMessage(const ui::MessageRequest& request) = 0;

  // frmTextInp with its caption and start contents, OK refused while `textCheck` refuses the
  // text; what it holds after OK, nullopt after Cancel.
  virtual std::optional<TextInpValues> askText(std::string_view caption, std::string_view text,
                                               std::string_view direction,
                                               AcceptanceCheck textCheck) = 0;

  // Shows the popup menu `menu` ("mnuFigm", "mnuAxpm", "mnuAxnumch", "mnuAxisSetP",
  // "mnuDisplay") at the pointer; the chosen command has run when it returns.
  virtual void popup(std::string_view menu) = 0;

  // The click handlers of mnuAxisNo(index) (axis settings) and mnuExplNo(index) (legend).
  virtual void axisSettings(int index) = 0;
  virtual void legendWindow(int index) = 0;

  // Measures text in the window's fonts, as the page draws it.
  virtual const gdi::TextMeasurer& textMeasurer() const = 0;
};

}  // namespace lobirex::editing
