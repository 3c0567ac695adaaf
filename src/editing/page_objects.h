// SPDX-License-Identifier: GPL-3.0-or-later
// What the page gestures and the pick pass share about the things on the page: the object
// kinds, rectangles and ellipses under one set of names, the grip squares of a selection,
// the hit rectangles of the axis elements and the inclusive box tests.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "core/document.h"
#include "core/hit_test.h"
#include "core/limits.h"
#include "core/owner_axis.h"
#include "editing/page_port.h"
#include "editing/page_state.h"

namespace lobirex::editing {

inline constexpr std::int16_t kT = core::kTrue;

// The object kinds, in the order of their paste and duplicate messages.
enum ObjectKind { kText = 0, kRect = 1, kEllipse = 2, kLine = 3 };

inline bool inBox(float x, float y, float left, float right, float bottom, float top) {
  return left <= x && x <= right && bottom <= y && y <= top;
}

inline bool inTable(int index, int count) {
  return index >= 1 && index <= count;
}

// The table slot of a 1-based index.
inline std::size_t at(int index) {
  return static_cast<std::size_t>(index);
}

inline float left(const core::HitRect& r) {
  return r[1][1];
}
inline float right(const core::HitRect& r) {
  return r[2][1];
}
inline float bottom(const core::HitRect& r) {
  return r[1][2];
}
inline float top(const core::HitRect& r) {
  return r[2][2];
}

inline bool inHitRect(float x, float y, const core::HitRect& r) {
  return inBox(x, y, left(r), right(r), bottom(r), top(r));
}

// The hit rectangle of axis element 2..7, nullptr for any other.
const core::HitRect* elementRect(const core::AxisHitRects& axis, int element);

// A rectangle or an ellipse: the same fields under two sets of names.
struct BoxFields {
  float& X1;
  float& Y1;
  float& X2;
  float& Y2;
  gdi::ColorRef& LineColor;
  float& LineWidth;
  std::int16_t& FillOn;
  gdi::ColorRef& FillColor;
  std::int16_t& Axis;
};

// What the editor keeps of each of the two box kinds.
struct BoxKind {
  ObjectKind kind;  // kRect or kEllipse
  std::int16_t PageState::*drawMode;
  std::int16_t PageState::*selected;
  std::int16_t PageState::*index;
  std::int16_t PageState::*cornerDrag;
  std::int16_t PageState::*moveDrag;
  std::int16_t core::DrawingObjects::*count;
  std::int16_t core::DefaultDrawSettings::*defaultFill;
  Feedback feedback;
  std::int16_t (*nearestAxis)(const core::Document&, int);
  int pickedBase;  // PickedElement of object i is pickedBase + i
};

inline constexpr BoxKind kBoxKinds[] = {
    {kRect, &PageState::RectDrawMode, &PageState::RectSelected, &PageState::SelectedRect,
     &PageState::RectCornerDrag, &PageState::RectMoveDrag, &core::DrawingObjects::RectCount,
     &core::DefaultDrawSettings::DefaultRectFill, Feedback::shpRect, &core::NearestAxisForRect,
     2000},
    {kEllipse, &PageState::EllipseDrawMode, &PageState::EllipseSelected,
     &PageState::SelectedEllipse, &PageState::EllipseCornerDrag, &PageState::EllipseMoveDrag,
     &core::DrawingObjects::EllipseCount, &core::DefaultDrawSettings::DefaultEllipseFill,
     Feedback::shpEllip, &core::NearestAxisForEllipse, 4000},
};
inline constexpr const BoxKind& kRectBox = kBoxKinds[0];
inline constexpr const BoxKind& kEllipseBox = kBoxKinds[1];

BoxFields boxAt(core::Document& d, const BoxKind& k, int i);

// The four grip squares of the state as (left, right, bottom, top), writable or not.
template <typename State>
auto gripFields(State& p) {
  using F = std::conditional_t<std::is_const_v<State>, const float*, float*>;
  return std::array<std::array<F, 4>, 4>{{
      {&p.Handle1MinX, &p.Handle1MaxX, &p.Handle1MinY, &p.Handle1MaxY},
      {&p.Handle2MinX, &p.Handle2MaxX, &p.Handle2MinY, &p.Handle2MaxY},
      {&p.Handle3MinX, &p.Handle3MaxX, &p.Handle3MinY, &p.Handle3MaxY},
      {&p.Handle4MinX, &p.Handle4MaxX, &p.Handle4MinY, &p.Handle4MaxY},
  }};
}

// The grip (1..count) under the press point, 0 for none.
int gripAt(const PageState& p, int count);

}  // namespace lobirex::editing
