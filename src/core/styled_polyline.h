// SPDX-License-Identifier: GPL-3.0-or-later
// Polylines in a line type, with markers. The program draws its line types itself, as runs
// of solid pieces measured in page millimetres, so a dash is equally long on the screen at
// any zoom, on the printer and in a metafile. Points come in data units and are mapped into
// a page rectangle; every piece is cut at that rectangle.
//
// Two layers: the walkers turn points into the pieces and marker positions to draw (pure,
// tested on their own), and the drawers send those through the drawing primitives.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "core/records.h"
#include "platform/gdi/gdi_types.h"

namespace lobirex::core {

struct Canvas;

// Where a polyline may appear (page mm) and the data values at its edges: data x =
// dataLeft maps to pageLeft, dataRight to pageRight, likewise in y.
struct PlotFrame {
  float pageLeft = 0.0f;
  float pageRight = 0.0f;
  float pageBottom = 0.0f;
  float pageTop = 0.0f;
  float dataLeft = 0.0f;
  float dataRight = 0.0f;
  float dataBottom = 0.0f;
  float dataTop = 0.0f;

  // A frame whose points are page millimetres already (grid lines, arcs, legend samples).
  static PlotFrame pageMm(float left, float right, float bottom, float top) {
    return {left, right, bottom, top, left, right, bottom, top};
  }
};

// Folding of x values while a rectangular graph pass draws (RectFoldMode).
enum class FoldMode : std::int16_t { None = 0, Minus180To180 = 1, Zero360 = 2 };

// Consecutive data points whose x values differ by more than 300 are not joined: that
// separates the two ends of a folded trace. The rule is for data only; polylines given in
// page millimetres turn it off, or wide frames would lose their horizontal lines.
enum class JumpBreak : bool { Off = false, Data = true };

// Which way points are mapped and joined.
struct PolylineGeometry {
  PlotFrame frame;
  FoldMode fold = FoldMode::None;
  JumpBreak jumps = JumpBreak::Data;
};

// False for a frame whose data window has no size or that does not map to finite page
// points: such a polyline is not drawn.
bool isUsableFrame(const PlotFrame& f);

// One element of a line type's cycle: a length (mm) drawn or skipped.
struct DashElement {
  float length = 0.0f;
  bool drawn = false;
};

// The cycle a patterned line type walks. Lengths as stored may be zero, negative or not
// finite (the detail dialogs accept them and graph files keep them); a walk over them would
// never end, so the cycle is made safe here and the stored values stay as they are: a cycle
// whose lengths add up to no positive total draws solid, an element of no positive length
// is left out, and a positive length is at least 0.01 mm.
class LineCycle {
 public:
  static constexpr float kMinLength = 0.01f;

  LineCycle() = default;  // solid
  explicit LineCycle(std::span<const DashElement> elements);

  bool solid() const { return m_count == 0; }
  int count() const { return m_count; }
  const DashElement& operator[](int i) const { return m_elements[static_cast<std::size_t>(i)]; }
  float totalLength() const { return m_total; }

 private:
  std::array<DashElement, 6> m_elements{};
  int m_count = 0;
  float m_total = 0.0f;
};

// In a plot area wider than this many cycles of a pattern (a frame or circle of kilometres,
// from a damaged file), a segment longer than that is drawn as a plain line, its phase kept:
// no zoom that shows it whole can tell its dashes apart, and walking them one by one would
// hold up every redraw.
inline constexpr float kMaxDashCycles = 10'000.0f;

// The cycle of a line type code (1 solid, 2 dotted, 3 long dash, 4 short dash, 5 dash-dot,
// 6 dash-dot-dot) with the document's pattern lengths; any other code gives a solid cycle.
LineCycle lineCycleOf(const LinePattern& pattern, std::int16_t lineType);

// A marker spacing that is safe to walk: 0 puts a marker at every point (for a spacing of
// zero or less, or not finite); a positive spacing is at least 0.01 mm.
float safeMarkerSpacing(float spacing);

// Receives what the walkers produce, in page millimetres.
class PolylineSink {
 public:
  virtual ~PolylineSink() = default;
  // A drawn piece, already cut at the rectangle, from (x1, y1) to (x2, y2).
  virtual void piece(float x1, float y1, float x2, float y2) = 0;
  // A marker centre.
  virtual void marker(float x, float y) = 0;
  // The smallest step the output can show, in page millimetres: what the walkers need not
  // tell apart (see cycleWalkOn and SpacedMarkers). 0 shows every length.
  virtual float unitMm() const { return 0.0f; }
  // True when the output is only the extent of what is drawn (a measuring pass).
  virtual bool extentOnly() const { return false; }
  // True when the two page points fall on the same unit of the output.
  virtual bool sameUnit(float, float, float, float) const { return false; }
};

// How a line type's cycle is walked for the sink's output. Where the output cannot tell the
// cycle from a plain line, it is drawn as that line, so the work of a polyline is bounded by
// what its output can show and not by its number of cycles: on a picture when the whole
// cycle is shorter than one unit; in a measuring pass, whose output is the extent, when
// every gap is (the extent of the plain line is then within a unit of the pattern's). Every
// other cycle is walked dash by dash, so a dash stays equally long on every output. A
// cycle of gaps only draws nothing at any length.
enum class CycleWalk : std::uint8_t { Pattern, Solid, Nothing };
CycleWalk cycleWalkOn(const LineCycle& cycle, const PolylineSink& sink);

// Spaced markers as the sink's output shows them, for the walkers of spaced markers. The walk
// steps by `step()`: the safe spacing, or where that is shorter than one unit of the output,
// its largest whole multiple within one unit, so the walk does not go through markers the
// output cannot tell apart and each marker it draws stands where one of the spacing would.
// A marker on the same unit of the output as the last one drawn is skipped.
class SpacedMarkers {
 public:
  SpacedMarkers(float spacing, PolylineSink& sink);
  // 0: no spacing to walk, a marker at every point.
  float step() const { return m_step; }
  void mark(float x, float y);

 private:
  PolylineSink& m_sink;
  float m_step = 0.0f;
  bool m_drawn = false;
  float m_lastX = 0.0f;
  float m_lastY = 0.0f;
};

// Sends what the walkers produce through the drawing primitives on a canvas: each piece as a
// line in the selected pen, each marker as the selected marker shape. Its unit is the
// output's (outputUnitMm).
class PrimitiveSink final : public PolylineSink {
 public:
  explicit PrimitiveSink(const Canvas& cv);
  void piece(float x1, float y1, float x2, float y2) override;
  void marker(float x, float y) override;
  float unitMm() const override { return m_unitMm; }
  bool extentOnly() const override;
  bool sameUnit(float x1, float y1, float x2, float y2) const override;

 private:
  const Canvas& m_cv;
  float m_unitMm = 0.0f;
};

// The walkers. Points are x[0..n-1], y[0..n-1] in data units. A data window of no size, or
// one that does not map to finite page points, walks nothing.
void walkSolid(const PolylineGeometry& g, std::span<const float> x, std::span<const float> y,
               PolylineSink& sink);
// A patterned line: the phase carries across vertices and restarts at the first point,
// after a break, and after a segment whose two ends lie outside the rectangle. A cycle the
// sink's output cannot show is drawn plain (cycleWalkOn).
void walkPattern(const PolylineGeometry& g, std::span<const float> x, std::span<const float> y,
                 const LineCycle& cycle, PolylineSink& sink);
// A marker at every point within the rectangle (0.0001 mm tolerance).
void walkMarkersAtPoints(const PolylineGeometry& g, std::span<const float> x,
                         std::span<const float> y, PolylineSink& sink);
// A marker at the first point of each run and then every `spacing` mm of path length, as
// the sink's output shows them (SpacedMarkers); a spacing of zero or less puts one at every
// point.
void walkMarkersSpaced(const PolylineGeometry& g, std::span<const float> x,
                       std::span<const float> y, float spacing, PolylineSink& sink);

// The style of a styled polyline.
struct PolylineStyle {
  gdi::ColorRef color = 0;
  std::int16_t lineType = 1;
  float widthMm = 0.0f;
  std::int16_t markerType = 0;
  float markerSize = 0.0f;
  std::int16_t spacedMarkers = 0;  // not 0: spaced by MarkerSpacing, else at every point
  gdi::ColorRef markerOutlineColor = 0;
  std::int16_t markerFill = 0;  // -1 fills
  gdi::ColorRef markerFillColor = 0;
};

// Draws the points in the style: the line in its type (none for type 0, an unknown code, or
// pure white), then the markers, outlined MarkerOutlineWidth wide.
// The pattern lengths, marker spacing and outline width are the canvas' line patterns.
void DrawStyledPolyline(const Canvas& cv, const PolylineGeometry& g, std::span<const float> x,
                        std::span<const float> y, const PolylineStyle& style);

// The drawers of the single line types and of the markers.
void DrawSolidPolyline(const Canvas& cv, const PolylineGeometry& g, std::span<const float> x,
                       std::span<const float> y, gdi::ColorRef color, float widthMm);
void DrawDashedPolyline(const Canvas& cv, const PolylineGeometry& g, std::span<const float> x,
                        std::span<const float> y, gdi::ColorRef color, float widthMm,
                        float drawnLength, float skippedLength);
void DrawDashDotPolyline(const Canvas& cv, const PolylineGeometry& g, std::span<const float> x,
                         std::span<const float> y, gdi::ColorRef color, float widthMm, float dash,
                         float dot, float gap);
void DrawDashDotDotPolyline(const Canvas& cv, const PolylineGeometry& g, std::span<const float> x,
                            std::span<const float> y, gdi::ColorRef color, float widthMm,
                            float dash, float dot, float gap);
void DrawMarkersAtPoints(const Canvas& cv, const PolylineGeometry& g, std::span<const float> x,
                         std::span<const float> y, std::int16_t markerType, float markerSize,
                         float outlineWidth, gdi::ColorRef outlineColor, std::int16_t fill,
                         gdi::ColorRef fillColor);
void DrawMarkersSpaced(const Canvas& cv, const PolylineGeometry& g, std::span<const float> x,
                       std::span<const float> y, std::int16_t markerType, float markerSize,
                       float outlineWidth, gdi::ColorRef outlineColor, std::int16_t fill,
                       gdi::ColorRef fillColor, float spacing);

}  // namespace lobirex::core
