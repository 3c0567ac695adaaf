// SPDX-License-Identifier: GPL-3.0-or-later
// An axis of each kind with values a user could have set, for the settings tests.
#pragma once

#include "core/axis.h"

namespace lobirex::axes::testing {

// Every rectangular and polar field is set whatever the kind, so one sample of each kind carries a
// full set of user values; fields not set here keep the defaults of a default-constructed Axis.
inline core::Axis sampleAxis(std::int16_t kind) {
  core::Axis a;
  a.AxisKind = kind;
  a.ScaleNumberFontName = "IPAGothic";
  a.ScaleNumberFontSize = 3.528f;
  // The pointer lists let one loop set all four title faces alike; the next loop does the same for
  // their sizes.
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
  // Only the Smith kind gets an outer amplitude of 1.0; every other kind gets 0.0, with the centre
  // at -40.
  a.PolarAmpOuter = kind == core::stored(core::AxisKind::Smith) ? 1.0f : 0.0f;
  a.PolarAmpStep = 10.0f;
  a.PolarAmpMinorStep = 5.0f;
  a.PolarDirArrowHeadLen = 2.09f;
  return a;
}

}  // namespace lobirex::axes::testing
