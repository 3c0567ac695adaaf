// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/page_modes.h"

#include "core/limits.h"

namespace lobirex::editing {

// The placement's own flags (AxisPlacePending, AxisSelected, DragActive) are cleared only when a
// placement is pending. Otherwise DragActive is left as it is.
void endModesForDrawing(PageState& page, DrawMode mode) {
  page.clearObjectSelections();
  page.clearDrawModes();
  page.PasteMode = 0;
  if (page.AxisPlacePending == core::kTrue) {
    page.AxisPlacePending = 0;
    page.AxisSelected = 0;
    page.DragActive = 0;
  }
  // The drag flag of the mode's own kind ends as well, so the new drawing does not carry on a line
  // end or corner drag. Text has no such flag here.
  switch (mode) {
    case DrawMode::Line:
      page.LineEndDrag = 0;
      break;
    case DrawMode::Rect:
      page.RectCornerDrag = 0;
      break;
    case DrawMode::Ellipse:
      page.EllipseCornerDrag = 0;
      break;
    case DrawMode::Text:
      break;
  }
}

void armDrawing(PageState& page, DrawMode mode, std::int16_t arrowKind) {
  switch (mode) {
    case DrawMode::Line:
      // The arrowhead kind is kept in the page state for the line that the next press draws.
      page.NewLineArrowKind = arrowKind;
      page.LineDrawMode = core::kTrue;
      break;
    case DrawMode::Rect:
      page.RectDrawMode = core::kTrue;
      break;
    case DrawMode::Ellipse:
      page.EllipseDrawMode = core::kTrue;
      break;
    case DrawMode::Text:
      page.TextPlaceMode = core::kTrue;
      break;
  }
}

void endModesForPaste(PageState& page) {
  page.clearObjectSelections();
  page.clearDrawModes();
  if (page.AxisPlacePending == core::kTrue) {
    page.AxisPlacePending = 0;
    page.AxisSelected = 0;
    page.DragActive = 0;
  }
}

void armPaste(PageState& page, DrawMode mode) {
  // A paste is the paste flag together with the kind's drawing mode. Passing the current
  // NewLineArrowKind leaves the arrow kind unchanged.
  page.PasteMode = core::kTrue;
  armDrawing(page, mode, page.NewLineArrowKind);
}

void armAxisPlacement(PageState& page, int axis) {
  page.clearObjectSelections();
  page.clearDrawModes();
  page.clearDrags();
  page.PasteMode = core::kTrue;
  page.AxisPlacePending = core::kTrue;
  // DragActive is raised before any press, so the move handler shows the axis outline following
  // the pointer at once.
  page.DragActive = core::kTrue;
  page.PickAxis = static_cast<std::int16_t>(axis);
}

void clearSelection(PageState& page) {
  page.forgetPage();
}

}  // namespace lobirex::editing
