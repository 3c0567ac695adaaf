// SPDX-License-Identifier: GPL-3.0-or-later
// A canvas over the recording device with a view of 10 device units to the millimetre:
// page (x, y) lies at device (10 x, 1000 - 10 y), so expected positions read off directly.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/gdi_selection.h"
#include "core/name_tables.h"
#include "core/page_view.h"
#include "core/primitives.h"
#include "core/records.h"
#include "platform/gdi/recording_device.h"

namespace lobirex::core::testing {

// The view shows the page from (0, 0) to (side, side): the screen draws nothing beyond it.
inline PageView tenUnitsPerMm(float sideMm = 100.0f) {
  PageView v;
  v.ViewOriginX = 0.0f;
  v.ViewOriginY = 0.0f;
  v.ViewWidthMm = sideMm;
  v.ViewHeightMm = sideMm;
  v.ViewScreenLeft = 0.0f;
  v.ViewScreenTop = 1000.0f;
  v.ViewScreenWidth = 10.0f * sideMm;
  v.ViewScreenHeight = -10.0f * sideMm;
  return v;
}

class CanvasTest : public ::testing::Test {
 protected:
  OfferedFonts fonts = oneFont();
  DrawingState state{fonts};
  gdi::RecordingDevice form;
  PageView view = tenUnitsPerMm();
  LinePattern pattern;
  Canvas cv{state, form, view, pattern};

  static OfferedFonts oneFont() {
    OfferedFonts f;
    f.FontCount = 1;
    f.FontList = {"", "Arial"};
    f.FontCharSet = {0, 0};
    f.FontPitchFamily = {0, 34};
    return f;
  }

  void startMeasuring() {
    state.Extents.Reset();
    state.MeasureOnly = -1;
  }

  std::vector<gdi::Point> points(gdi::Op op) const {
    std::vector<gdi::Point> out;
    for (const gdi::Call& c : form.calls())
      if (c.op == op) out.push_back({c.a[0], c.a[1]});
    return out;
  }
  int count(gdi::Op op) const {
    int n = 0;
    for (const gdi::Call& c : form.calls()) n += c.op == op;
    return n;
  }
  const gdi::Call* first(gdi::Op op) const {
    for (const gdi::Call& c : form.calls())
      if (c.op == op) return &c;
    return nullptr;
  }
};

}  // namespace lobirex::core::testing
