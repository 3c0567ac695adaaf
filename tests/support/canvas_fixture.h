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
#include "core/piece_budget.h"
#include "core/primitives.h"
#include "core/records.h"
#include "core/styled_polyline.h"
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

  // What one pass draws is bounded by what its output holds, counted in the calls the target
  // device gets for a dotted line `to` mm long with square markers, which `draw(style, to)`
  // draws: on the screen only what the view shows (10 device units a pixel), within the
  // pass's budget of pieces (beyond it the line plain and the markers at its points), on a
  // metafile a pattern finer than its unit (0.1 mm here) as the line it looks like, and a run
  // of spaced markers of any length in full.
  template <typename Draw>
  void checkPassesBoundedByTheirOutput(Draw&& draw) {
    struct Case {
      const char* name;
      std::int16_t target;
      float viewMm;         // the page window from (0, 0), this wide and high
      std::int64_t budget;  // pieces of the pass
      float dot, spacing;   // dots and gaps (0: no line); marker spacing (0: at the points)
      float to;
      std::size_t lineTos, markers;
    } cases[] = {
        {"the screen zoomed to 10 mm", kTargetScreen, 10, PieceBudget::kPiecesPerPass, 0.75f, 0,
         100, 7, 1},
        {"past the budget", kTargetScreen, 100, 10, 0.75f, 3, 100, 1, 2},
        {"dots and gaps finer than a metafile's unit", kTargetEnhancedMetafile, 100,
         PieceBudget::kPiecesPerPass, 0.06f, 0, 100, 1, 2},
        {"spaced markers on a metafile", kTargetEnhancedMetafile, 100, PieceBudget::kPiecesPerPass,
         0, 0.01f, 1500, 0, 15001},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      gdi::RecordingDevice metafile;
      form.clearCalls();
      state.OutputTarget = c.target;
      state.MetafileDC = &metafile;
      state.PieceBudget = PieceBudget(c.budget);
      view.ViewWidthMm = c.viewMm;
      view.ViewHeightMm = c.viewMm;
      pattern.PatternDotL1 = pattern.PatternDotLs = c.dot;
      pattern.MarkerSpacing = c.spacing;
      PolylineStyle style;
      style.lineType = c.dot > 0 ? kLineDotted : kLineNone;
      style.widthMm = 0.2f;
      style.markerType = kMarkerSquare;
      style.markerSize = 0.5f;
      style.spacedMarkers = c.spacing > 0 ? kTrue : kFalse;
      draw(style, c.to);
      const gdi::RecordingDevice& target = c.target == kTargetScreen ? form : metafile;
      EXPECT_EQ(target.countOf(gdi::Op::LineTo), c.lineTos);
      // A long run may lose a marker or two to the rounding of the walk, no more.
      EXPECT_NEAR(static_cast<double>(target.countOf(gdi::Op::Rectangle)),
                  static_cast<double>(c.markers), c.markers > 100 ? 2.0 : 0.0);
    }
  }
};

}  // namespace lobirex::core::testing
