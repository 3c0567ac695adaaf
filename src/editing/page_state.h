// SPDX-License-Identifier: GPL-3.0-or-later
// The page editor's state, shared with the menu and popup commands: where the last press was,
// what is selected on the page, which drawing or placement mode is armed, the drag in
// progress with its shape, the reports of the deleting popup commands and the copy held for
// a paste. Flags hold -1 (set) or 0; indices are 1-based; positions are page mm unless said.
#pragma once

#include <cstdint>
#include <string>

#include "core/hit_test.h"
#include "core/limits.h"

namespace lobirex::editing {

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

// Where the data cursor sits, kept between clicks so the arrow keys can move it. The place
// flags are read in their order (trace, line, mirrored line); the first that is -1 holds.
struct DataCursor {
  std::int16_t CursorOnTrace = 0;
  std::int16_t CursorOnSpecLine = 0;
  std::int16_t CursorOnMirrorLine = 0;
  std::int16_t CursorAxis = 0;
  std::int16_t CursorSeries = 0;
  std::int16_t CursorTrace = 0;
  std::int16_t CursorSpecLine = 0;
  std::int32_t CursorPoint = 0;  // 1..TracePoints of the trace, or 1..501 on a line
  std::int16_t CursorRightIsNext = 0;

  bool operator==(const DataCursor&) const = default;
  // After a new graph, an open or an axis deletion nothing the cursor names is there.
  void drop() { *this = DataCursor{}; }
};

struct PageState {
  // The last press made while the document had an axis.
  float PressX = 0.0f;
  float PressY = 0.0f;
  std::int16_t PressLeft = 0;
  std::int16_t PressCtrl = 0;
  // The pointer of the press that started a rubber band, in window units.
  float PressScreenX = 0.0f;
  float PressScreenY = 0.0f;

  // The drag under way: its displacement, the shape being dragged or drawn (a line's start
  // and end point) and the corner or line end that stays put.
  float DragDX = 0.0f;
  float DragDY = 0.0f;
  float DragX1 = 0.0f;
  float DragY1 = 0.0f;
  float DragX2 = 0.0f;
  float DragY2 = 0.0f;
  float FixedX = 0.0f;
  float FixedY = 0.0f;

  // The grip squares of the selected rectangle or ellipse (1..4) or line (1, 2).
  float Handle1MinX = 0.0f, Handle1MaxX = 0.0f, Handle1MinY = 0.0f, Handle1MaxY = 0.0f;
  float Handle2MinX = 0.0f, Handle2MaxX = 0.0f, Handle2MinY = 0.0f, Handle2MaxY = 0.0f;
  float Handle3MinX = 0.0f, Handle3MaxX = 0.0f, Handle3MinY = 0.0f, Handle3MaxY = 0.0f;
  float Handle4MinX = 0.0f, Handle4MaxX = 0.0f, Handle4MinY = 0.0f, Handle4MaxY = 0.0f;
  // The box of the selection (left, right, bottom, top); a selected line's X1, X2, Y1, Y2.
  float PickBoxMinX = 0.0f;
  float PickBoxMaxX = 0.0f;
  float PickBoxMinY = 0.0f;
  float PickBoxMaxY = 0.0f;
  // 50 window units in page mm at the zoom of the last pick.
  float PickTolerance = 0.0f;
  // The polygon of the selected or dragged text (vertices 1..5).
  core::PolygonTable polygon;
  std::int16_t ModeAxis = 0;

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

  // Drags of a selected object's end or corner, and the moves of a whole item.
  std::int16_t LineEndDrag = 0;
  std::int16_t LineEndIsEnd = 0;  // -1 the end point is dragged, 0 the start point
  std::int16_t RectCornerDrag = 0;
  std::int16_t EllipseCornerDrag = 0;
  std::int16_t LineMoveDrag = 0;
  std::int16_t RectMoveDrag = 0;
  std::int16_t EllipseMoveDrag = 0;
  std::int16_t TextMoveDrag = 0;
  std::int16_t ElementMoveDrag = 0;
  std::int16_t LabelMoveDrag = 0;
  std::int16_t AxisMoveDrag = 0;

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
  DataCursor cursor;

  // Lines, rectangles, ellipses, texts and axis elements: what a drawing command unselects.
  void clearObjectSelections() {
    LineSelected = RectSelected = EllipseSelected = TextSelected = ElementSelected = 0;
  }
  void clearDrawModes() { LineDrawMode = RectDrawMode = EllipseDrawMode = TextPlaceMode = 0; }
  void clearDrags() {
    LineEndDrag = RectCornerDrag = EllipseCornerDrag = 0;
    LineMoveDrag = RectMoveDrag = EllipseMoveDrag = TextMoveDrag = 0;
    ElementMoveDrag = LabelMoveDrag = AxisMoveDrag = 0;
  }
  // After the document was replaced or an axis deleted no selection, mode, pending
  // placement or data cursor may refer to what was there before.
  void forgetPage() {
    clearObjectSelections();
    LabelSelected = AxisSelected = 0;
    clearDrawModes();
    PasteMode = AxisPlacePending = DragActive = 0;
    clearDrags();
    PickedElement = 0;
    cursor.drop();
    PickBoxMinX = PickBoxMaxX = PickBoxMinY = PickBoxMaxY = 0.0f;
  }
};

}  // namespace lobirex::editing
