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
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>

#include "core/page_view.h"
#include "core/piece_budget.h"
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
  // The drawn elements of one cycle: the pieces a cycle puts down.
  int drawnCount() const {
    int n = 0;
    for (int i = 0; i < m_count; ++i) n += m_elements[static_cast<std::size_t>(i)].drawn ? 1 : 0;
    return n;
  }

 private:
  std::array<DashElement, 6> m_elements{};
  int m_count = 0;
  float m_total = 0.0f;
};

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
  // True when the output keeps what is drawn as records in its own unit (a metafile), which
  // its reader may show at any size.
  virtual bool keepsRecords() const { return false; }
  // The width of the pen the pieces are drawn with, in page millimetres; 0 when unknown.
  virtual float penWidthMm() const { return 0.0f; }
  // True when the two page points fall on the same unit of the output.
  virtual bool sameUnit(float, float, float, float) const { return false; }
  // The part of the page the output shows, widened by how far the ink of a piece or a
  // marker reaches beyond its line or its centre: what lies wholly outside is not drawn,
  // and a walk crosses long stretches outside in whole cycles. nullopt where everything
  // drawn counts: a metafile (its picture is sized by what is drawn) and a measuring pass.
  virtual std::optional<PageBox> seenArea() const { return std::nullopt; }
  // The dash pieces and spaced markers the pass may still draw; nullptr for no bound.
  virtual PieceBudget* budget() const { return nullptr; }
};

// How a line type's cycle is walked for the sink's output. Where the output cannot tell the
// cycle from a plain line, it is drawn as that line, so the work of a polyline is bounded by
// what its output can show and not by its number of cycles: on a picture of pixels when the
// whole cycle is shorter than one pixel; on a metafile when every dash and gap is shorter
// than its unit; in a measuring pass, whose output is the extent, when every gap is (the
// extent of the plain line is then within a unit of the pattern's). Every other cycle is
// walked dash by dash, so a dash stays equally long on every output; with a pen hundreds of
// units wide whose round ends close every gap to within half a unit, the dashes of each
// segment are drawn as one piece, from the start of the first to the end of the last
// (Joined), which looks the same at the cost of one. A cycle of gaps only draws nothing at
// any length.
enum class CycleWalk : std::uint8_t { Pattern, Joined, Solid, Nothing };
CycleWalk cycleWalkOn(const LineCycle& cycle, const PolylineSink& sink);

// What a walk hands to its sink: pieces and markers outside what the output shows are left
// out, the others counted. Joining, the pieces of one segment, which follow one another
// along it, go to the sink as one at the segment's end (endSegment), and count as they came.
class SeenOutput {
 public:
  explicit SeenOutput(PolylineSink& sink, bool joins = false)
      : m_sink(sink), m_seen(sink.seenArea()), m_joins(joins) {}
  void piece(float x1, float y1, float x2, float y2) {
    if (m_seen && !m_seen->meets(x1, y1, x2, y2)) return;
    ++m_count;
    if (!m_joins) {
      m_sink.piece(x1, y1, x2, y2);
    } else if (m_joined) {
      m_joinedEnd = {x2, y2};
    } else {
      m_joined = true;
      m_joinedStart = {x1, y1};
      m_joinedEnd = {x2, y2};
    }
  }
  void endSegment() {
    if (!m_joined) return;
    m_joined = false;
    m_sink.piece(m_joinedStart[0], m_joinedStart[1], m_joinedEnd[0], m_joinedEnd[1]);
  }
  // True when the marker was drawn.
  bool marker(float x, float y) {
    if (m_seen && !m_seen->contains(x, y)) return false;
    m_sink.marker(x, y);
    ++m_count;
    return true;
  }
  const std::optional<PageBox>& seen() const { return m_seen; }
  // The part of `box` where a walk draws: all of it, or the part the output shows; nullopt
  // when that is nothing.
  std::optional<PageBox> within(const PageBox& box) const {
    return m_seen ? box.intersected(*m_seen) : std::optional<PageBox>(box);
  }
  std::int64_t drawn() const { return m_count; }

 private:
  PolylineSink& m_sink;
  std::optional<PageBox> m_seen;
  std::int64_t m_count = 0;
  bool m_joins = false;
  bool m_joined = false;  // a piece of the segment is waiting
  std::array<float, 2> m_joinedStart{};
  std::array<float, 2> m_joinedEnd{};
};

// Spaced markers as the sink's output shows them, for the walkers of spaced markers. The walk
// steps by `step()`: the safe spacing, or where that is shorter than one unit of the output,
// its largest whole multiple within one unit, so the walk does not go through markers the
// output cannot tell apart and each marker it draws stands where one of the spacing would.
// A marker on the same unit of the output as the last one drawn is skipped, and so is one
// outside what the output shows.
class SpacedMarkers {
 public:
  SpacedMarkers(float spacing, PolylineSink& sink);
  // 0: no spacing to walk, a marker at every point.
  float step() const { return m_step; }
  void mark(float x, float y);
  // What the markers go through: what the output shows, and the markers drawn so far.
  const SeenOutput& output() const { return m_out; }

 private:
  PolylineSink& m_sink;
  SeenOutput m_out;
  float m_step = 0.0f;
  bool m_drawn = false;
  float m_lastX = 0.0f;
  float m_lastY = 0.0f;
};

// A walk that goes far outside what is drawn crosses the way there in whole cycles of
// `cycle` mm at once, as long as more than this many of them lie before the part that is
// drawn; shorter stretches are walked without output. The phase after whole cycles is the
// same, while a walk to a far-off point element by element would take as long as the
// distance is large.
inline constexpr double kFarCycles = 64.0;

// About how many pieces a walk of `perCycle` pieces every `cycle` mm draws within `box`:
// those along the length of its segments there, and one more for each segment that reaches
// the box (a piece cut at a vertex). `segments(fn)` calls fn(x1, y1, x2, y2) for each segment
// the walk goes along.
template <typename Segments>
double piecesWithin(const PageBox& box, double cycle, double perCycle, Segments&& segments) {
  double length = 0.0;
  double reached = 0.0;
  segments([&](float x1, float y1, float x2, float y2) {
    const auto t = box.passage(x1, y1, x2, y2);
    if (!t) return;
    const double dx = static_cast<double>(x2) - x1;
    const double dy = static_cast<double>(y2) - y1;
    const double l = (t->second - t->first) * static_cast<float>(std::sqrt(dx * dx + dy * dy));
    if (l > 0.0) {
      length += l;
      reached += 1.0;
    }
  });
  return length / cycle * perCycle + reached;
}

// Whether the pass's budget has room for a walk of about `pieces` pieces; a sink without a
// budget has room for any.
bool budgetAffords(const PolylineSink& sink, double pieces);
// Takes what a walk drew from the pass's budget.
void spendBudget(const PolylineSink& sink, std::int64_t pieces);

// Sends what the walkers produce through the drawing primitives on a canvas: each piece as a
// line in the selected pen, each marker as the selected marker shape. Its unit is the
// output's (outputUnitMm), what it shows the canvas' visible area (visibleArea) widened by
// the selected pen's half width and, for markers, by `markerSizeMm`; its budget the pass's.
// Made after the pen (and the marker style) is selected.
class PrimitiveSink final : public PolylineSink {
 public:
  explicit PrimitiveSink(const Canvas& cv, float markerSizeMm = 0.0f);
  void piece(float x1, float y1, float x2, float y2) override;
  void marker(float x, float y) override;
  float unitMm() const override { return m_unitMm; }
  bool extentOnly() const override;
  bool keepsRecords() const override;
  float penWidthMm() const override { return m_penMm; }
  bool sameUnit(float x1, float y1, float x2, float y2) const override;
  std::optional<PageBox> seenArea() const override { return m_seen; }
  PieceBudget* budget() const override;

 private:
  const Canvas& m_cv;
  float m_unitMm = 0.0f;
  float m_penMm = 0.0f;
  std::optional<PageBox> m_seen;
};

// The walkers. Points are x[0..n-1], y[0..n-1] in data units. A data window of no size, or
// one that does not map to finite page points, walks nothing.
void walkSolid(const PolylineGeometry& g, std::span<const float> x, std::span<const float> y,
               PolylineSink& sink);
// A patterned line: the phase carries across vertices and restarts at the first point,
// after a break, and after a segment whose two ends lie outside the rectangle. A cycle the
// sink's output cannot show is drawn plain (cycleWalkOn), and so is a line whose pieces
// where the output shows them would not fit the pass's budget.
void walkPattern(const PolylineGeometry& g, std::span<const float> x, std::span<const float> y,
                 const LineCycle& cycle, PolylineSink& sink);
// A marker at every point within the rectangle (0.0001 mm tolerance) and what the sink's
// output shows.
void walkMarkersAtPoints(const PolylineGeometry& g, std::span<const float> x,
                         std::span<const float> y, PolylineSink& sink);
// A marker at the first point of each run and then every `spacing` mm of path length, as
// the sink's output shows them (SpacedMarkers); a spacing of zero or less, or a run of more
// markers than the pass's budget has room for, puts one at every point.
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
