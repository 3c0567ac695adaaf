// SPDX-License-Identifier: GPL-3.0-or-later
// The page editor's state that the menu and popup commands read and write: what is selected
// on the page, which drawing or placement mode is armed, the drags a command must end, the
// reports of the deleting popup commands and the copy held for a paste. The page editor
// adds the rest of its state (press point, pick boxes, drag shapes) when it lands.
// Flags hold -1 (set) or 0; indices are 1-based.
#pragma once

#include <cstdint>
#include <string>

#include "core/limits.h"
#include "editing/data_cursor.h"

namespace lobirex::app {

// The copies taken by the object copy command, one per kind, without the owner axis: the
// paste chooses the owner for its new place.
struct CopiedLine {
  float ClipLineX1 = 0.0f;
  float ClipLineY1 = 0.0f;
  float ClipLineX2 = 0.0f;
  float ClipLineY2 = 0.0f;
  float ClipLineWidth = 0.0f;
  core::ColorRef ClipLineColor = core::kBlack;
  std::int16_t ClipLineArrowKind = 0;
  float ClipLineArrowLength = 0.0f;
  float ClipLineArrowAngle = 0.0f;
  bool operator==(const CopiedLine&) const = default;
};

struct CopiedRect {
  float ClipRectX1 = 0.0f;
  float ClipRectY1 = 0.0f;
  float ClipRectX2 = 0.0f;
  float ClipRectY2 = 0.0f;
  float ClipRectLineWidth = 0.0f;
  core::ColorRef ClipRectLineColor = core::kBlack;
  std::int16_t ClipRectFillOn = 0;
  core::ColorRef ClipRectFillColor = core::kWhite;
  bool operator==(const CopiedRect&) const = default;
};

struct CopiedEllipse {
  float ClipEllipseX1 = 0.0f;
  float ClipEllipseY1 = 0.0f;
  float ClipEllipseX2 = 0.0f;
  float ClipEllipseY2 = 0.0f;
  float ClipEllipseLineWidth = 0.0f;
  core::ColorRef ClipEllipseLineColor = core::kBlack;
  std::int16_t ClipEllipseFillOn = 0;
  core::ColorRef ClipEllipseFillColor = core::kWhite;
  bool operator==(const CopiedEllipse&) const = default;
};

struct CopiedText {
  std::string ClipTextString;
  float ClipTextX1 = 0.0f;
  float ClipTextY1 = 0.0f;
  float ClipTextX2 = 0.0f;
  float ClipTextY2 = 0.0f;
  float ClipTextX3 = 0.0f;
  float ClipTextY3 = 0.0f;
  float ClipTextX4 = 0.0f;
  float ClipTextY4 = 0.0f;
  float ClipTextBoxRight = 0.0f;
  float ClipTextBoxBottom = 0.0f;
  std::int16_t ClipTextDirection = 0;
  std::string ClipTextFontName;
  core::ColorRef ClipTextColor = core::kBlack;
  float ClipTextFontSize = 0.0f;
  std::int16_t ClipTextBold = 0;
  std::int16_t ClipTextItalic = 0;
  bool operator==(const CopiedText&) const = default;
};

// Axis elements a click can pick (PickedElement); drawing objects are 1000 + i and so on.
inline constexpr std::int16_t kElementAngleTitle = 2;
inline constexpr std::int16_t kElementAmpTitle = 3;
inline constexpr std::int16_t kElementMainTitle = 4;
inline constexpr std::int16_t kElementSubTitle = 5;
inline constexpr std::int16_t kElementLegend = 6;
inline constexpr std::int16_t kElementDirArrow = 7;

struct PageState {
  // Selection: the selected object of each kind and its index.
  std::int16_t LineSelected = 0;
  std::int16_t SelectedLine = 0;
  std::int16_t RectSelected = 0;
  std::int16_t SelectedRect = 0;
  std::int16_t EllipseSelected = 0;
  std::int16_t SelectedEllipse = 0;
  std::int16_t TextSelected = 0;
  std::int16_t SelectedText = 0;
  // An axis element (PickedElement of axis PickAxis), a scale label, an axis body.
  std::int16_t ElementSelected = 0;
  std::int16_t LabelSelected = 0;
  std::int16_t LabelAxis = 0;
  std::int16_t LabelIndex = 0;
  std::int16_t AxisSelected = 0;
  // The axis of the selection; the axis to place after an axis was added or copied.
  std::int16_t PickAxis = 0;
  std::int16_t PickedElement = 0;

  // Modes armed by the commands; the next press on the page consumes them.
  std::int16_t LineDrawMode = 0;
  std::int16_t RectDrawMode = 0;
  std::int16_t EllipseDrawMode = 0;
  std::int16_t TextPlaceMode = 0;
  std::int16_t NewLineArrowKind = 0;
  std::int16_t PasteMode = 0;
  std::int16_t AxisPlacePending = 0;
  std::int16_t DragActive = 0;

  // Drags of a selected object's end or corner.
  std::int16_t LineEndDrag = 0;
  std::int16_t RectCornerDrag = 0;
  std::int16_t EllipseCornerDrag = 0;

  // Set by the popup commands that delete (or empty) what was selected: the click that opened
  // the popup then ends without its own redraw.
  std::int16_t LinePopupDone = 0;
  std::int16_t RectPopupDone = 0;
  std::int16_t EllipsePopupDone = 0;
  std::int16_t TextPopupDone = 0;
  std::int16_t LabelPopupDone = 0;

  CopiedLine copiedLine;
  CopiedRect copiedRect;
  CopiedEllipse copiedEllipse;
  CopiedText copiedText;

  // Where the data cursor sits; only a click that picks nothing and the arrow keys move it.
  editing::DataCursor cursor;

  // Lines, rectangles, ellipses, texts and axis elements: what a drawing command unselects.
  void clearObjectSelections() {
    LineSelected = RectSelected = EllipseSelected = TextSelected = ElementSelected = 0;
  }
  void clearDrawModes() { LineDrawMode = RectDrawMode = EllipseDrawMode = TextPlaceMode = 0; }
  // After the document was replaced or an axis deleted no selection, mode, pending
  // placement or data cursor may refer to what was there before.
  void forgetPage() {
    clearObjectSelections();
    LabelSelected = AxisSelected = 0;
    clearDrawModes();
    PasteMode = AxisPlacePending = DragActive = 0;
    LineEndDrag = RectCornerDrag = EllipseCornerDrag = 0;
    cursor.drop();
  }
};

}  // namespace lobirex::app
