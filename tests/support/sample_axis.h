// SPDX-License-Identifier: GPL-3.0-or-later
// Sample axes for tests: an axis slot made as the new-axis command makes it, placed where the
// test wants it, and a free-standing axis record with values a user could have set.
#pragma once

#include <string>

#include "core/axis.h"
#include "core/axis_init.h"
#include "core/document.h"
#include "core/kinds.h"

namespace lobirex::testing {

// Axis slot `a` of `doc` as the new-axis command fills it: the kind stored, then the common
// and kind defaults of InitNewAxis, which centre it on the paper. What the test set on the
// slot before (ranges, steps, frame size, radius, titles, grid style) stays, as the new-axis
// dialog's values do. AxisCount and CurrentAxis are left to the test.
inline core::Axis& initAxis(core::Document& doc, int a, core::AxisKind kind) {
  core::Axis& ax = doc.axes[static_cast<std::size_t>(a)];
  ax.AxisKind = core::stored(kind);
  core::InitNewAxis(doc, a);
  return ax;
}

// Where a test puts an axis on the page, in page millimetres: the lower left corner of a
// rectangular axis's frame, the centre of a circle, half circle or Smith chart.
struct AxisPlace {
  float x = 0.0f;
  float y = 0.0f;
};

// The same, then moved to `at` (as the user's click after the new-axis dialog moves it).
inline core::Axis& initAxis(core::Document& doc, int a, core::AxisKind kind, AxisPlace at) {
  core::Axis& ax = initAxis(doc, a, kind);
  switch (kind) {
    case core::AxisKind::Rect:
      ax.RectFrameLeft = at.x;
      ax.RectFrameBottom = at.y;
      break;
    case core::AxisKind::Polar:
    case core::AxisKind::HalfPolar:
    case core::AxisKind::Smith:
      ax.PolarCenterX = at.x;
      ax.PolarCenterY = at.y;
      break;
  }
  return ax;
}

// A free-standing axis record of `kind` with values a user could have set on its settings
// forms (fonts, titles, ranges and steps of every kind, the frame and the circle), for the
// tests of those forms. Not run through InitNewAxis: every value is the one written here.
inline core::Axis sampleAxis(core::AxisKind kind) {
  core::Axis a;
  a.AxisKind = core::stored(kind);
  a.ScaleNumberFontName = "IPAGothic";
  a.ScaleNumberFontSize = 3.528f;
  for (std::string* face :
       {&a.MainTitleFontName, &a.SubTitleFontName, &a.AngleTitleFontName, &a.AmpTitleFontName})
    *face = "IPAGothic";
  for (float* size :
       {&a.MainTitleFontSize, &a.SubTitleFontSize, &a.AngleTitleFontSize, &a.AmpTitleFontSize})
    *size = 4.2336f;
  a.MainTitleText = "Pattern";
  a.AngleDecimals = 0;
  a.AmpDecimals = 0;
  a.RectFrameLeft = 30.0f;
  a.RectFrameBottom = 40.0f;
  a.RectFrameWidth = 150.0f;
  a.RectFrameHeight = 100.0f;
  a.RectXLeft = 0.0f;
  a.RectXRight = 360.0f;
  a.RectXStep = 30.0f;
  a.RectXMinorStep = 10.0f;
  a.RectYBottom = -40.0f;
  a.RectYTop = 0.0f;
  a.RectYStep = 10.0f;
  a.RectYMinorStep = 5.0f;
  a.PolarCenterX = 100.0f;
  a.PolarCenterY = 120.0f;
  a.PolarRadius = 60.0f;
  a.PolarTopAngle = 0.0f;
  a.PolarAngleStep = 30.0f;
  a.PolarAngleMinorStep = 10.0f;
  a.PolarAmpCenter = -40.0f;
  a.PolarAmpOuter = kind == core::AxisKind::Smith ? 1.0f : 0.0f;
  a.PolarAmpStep = 10.0f;
  a.PolarAmpMinorStep = 5.0f;
  a.PolarDirArrowHeadLen = 2.09f;
  return a;
}

}  // namespace lobirex::testing
