// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/styled_polyline.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "core/clip.h"
#include "core/primitives.h"

namespace lobirex::core {

// ---------------------------------------------------------------------------------------
// Line cycles

LineCycle::LineCycle(std::span<const DashElement> elements) {
  float total = 0.0f;
  for (const DashElement& e : elements) total += e.length;
  // No positive total (or lengths that are not numbers): no pattern to walk, draw solid.
  if (!(total > 0.0f) || !std::isfinite(total)) return;
  for (const DashElement& e : elements) {
    if (!(e.length > 0.0f)) continue;
    if (m_count == static_cast<int>(m_elements.size())) break;
    m_elements[static_cast<std::size_t>(m_count++)] = {std::max(e.length, kMinLength), e.drawn};
    m_total += std::max(e.length, kMinLength);
  }
}

LineCycle lineCycleOf(const LinePattern& p, std::int16_t lineType) {
  const std::optional<LineType> type = lineTypeOf(lineType);
  if (!type) return LineCycle();
  switch (*type) {
    case LineType::Dotted: {
      const DashElement e[] = {{p.PatternDotL1, true}, {p.PatternDotLs, false}};
      return LineCycle(e);
    }
    case LineType::LongDash: {
      const DashElement e[] = {{p.PatternLbrL1, true}, {p.PatternLbrLs, false}};
      return LineCycle(e);
    }
    case LineType::ShortDash: {
      const DashElement e[] = {{p.PatternSbrL1, true}, {p.PatternSbrLs, false}};
      return LineCycle(e);
    }
    case LineType::DashDot: {
      const DashElement e[] = {{p.PatternDbr1L1, true},
                               {p.PatternDbr1Ls, false},
                               {p.PatternDbr1L2, true},
                               {p.PatternDbr1Ls, false}};
      return LineCycle(e);
    }
    case LineType::DashDotDot: {
      const DashElement e[] = {{p.PatternDbr2L1, true}, {p.PatternDbr2Ls, false},
                               {p.PatternDbr2L2, true}, {p.PatternDbr2Ls, false},
                               {p.PatternDbr2L2, true}, {p.PatternDbr2Ls, false}};
      return LineCycle(e);
    }
    case LineType::None:
    case LineType::Solid:
      break;
  }
  return LineCycle();
}

float safeMarkerSpacing(float spacing) {
  if (!(spacing > 0.0f) || !std::isfinite(spacing)) return 0.0f;
  return std::max(spacing, LineCycle::kMinLength);
}

namespace {

// A pen at least this many units of the output wide counts as wide: its round ends may close
// the gaps of a pattern (see closesGaps). Ordinary pens are a few units wide at any zoom.
constexpr double kWidePenUnits = 256.0;

// True when round pen ends of width w close every gap of the cycle but for a notch at the
// edge of the line less than half a unit deep: between its first and last dash the line then
// looks as a plain one. Two ends a gap g apart leave w / 2 - sqrt(w^2 / 4 - g^2 / 4) of the
// line's edge uncovered.
bool closesGaps(const LineCycle& cycle, double w, double unit) {
  if (!(unit > 0.0) || !(w >= kWidePenUnits * unit) || !std::isfinite(w)) return false;
  for (int i = 0; i < cycle.count(); ++i) {
    if (cycle[i].drawn) continue;
    const double g = cycle[i].length;
    if (!(g < w)) return false;
    const double notch = w / 2.0 - std::sqrt(w * w / 4.0 - g * g / 4.0);
    if (!(notch < unit / 2.0)) return false;
  }
  return true;
}

}  // namespace

CycleWalk cycleWalkOn(const LineCycle& cycle, const PolylineSink& sink) {
  if (cycle.solid()) return CycleWalk::Solid;
  bool draws = false;
  float longestGap = 0.0f;
  float longest = 0.0f;
  for (int i = 0; i < cycle.count(); ++i) {
    longest = std::max(longest, cycle[i].length);
    if (cycle[i].drawn) {
      draws = true;
    } else {
      longestGap = std::max(longestGap, cycle[i].length);
    }
  }
  if (!draws) return CycleWalk::Nothing;
  const float unit = sink.unitMm();
  if (sink.extentOnly()) return longestGap < unit ? CycleWalk::Solid : CycleWalk::Pattern;
  const float span = sink.keepsRecords() ? longest : cycle.totalLength();
  if (span < unit) return CycleWalk::Solid;
  return closesGaps(cycle, sink.penWidthMm(), unit) ? CycleWalk::Joined : CycleWalk::Pattern;
}

SpacedMarkers::SpacedMarkers(float spacing, PolylineSink& sink)
    : m_sink(sink), m_out(sink), m_step(safeMarkerSpacing(spacing)) {
  const float unit = sink.unitMm();
  if (m_step > 0.0f && unit > m_step && std::isfinite(unit)) {
    m_step *= std::floor(unit / m_step);
  }
}

void SpacedMarkers::mark(float x, float y) {
  if (m_drawn && m_sink.sameUnit(m_lastX, m_lastY, x, y)) return;
  if (!m_out.marker(x, y)) return;
  m_drawn = true;
  m_lastX = x;
  m_lastY = y;
}

bool isUsableFrame(const PlotFrame& f) {
  const float values[] = {f.pageLeft, f.pageRight, f.pageBottom, f.pageTop,
                          f.dataLeft, f.dataRight, f.dataBottom, f.dataTop};
  for (float v : values) {
    if (!std::isfinite(v)) return false;
  }
  if (f.dataRight == f.dataLeft || f.dataTop == f.dataBottom) return false;
  const float sx = (f.pageRight - f.pageLeft) / (f.dataRight - f.dataLeft);
  const float sy = (f.pageTop - f.pageBottom) / (f.dataTop - f.dataBottom);
  return std::isfinite(sx) && std::isfinite(sy);
}

// ---------------------------------------------------------------------------------------
// Walkers

namespace {

struct PagePoint {
  float x = 0.0f;
  float y = 0.0f;
};

// Maps data points into the frame and classifies them.
class Mapper {
 public:
  explicit Mapper(const PolylineGeometry& g) : m_g(g), m_f(g.frame) {
    const PlotFrame& f = m_f;
    m_valid = isUsableFrame(f);
    if (m_valid) {
      m_sx = (f.pageRight - f.pageLeft) / (f.dataRight - f.dataLeft);
      m_sy = (f.pageTop - f.pageBottom) / (f.dataTop - f.dataBottom);
    }
  }

  // False for a data window of no size or one that does not map: nothing is walked.
  bool valid() const { return m_valid; }

  float fold(float x) const {
    switch (m_g.fold) {
      case FoldMode::Minus180To180:
        if (x > 180.0f) return x - 360.0f;
        if (x < -180.0f) return x + 360.0f;
        return x;
      case FoldMode::Zero360:
        if (x > 360.0f) return x - 360.0f;
        if (x < 0.0f) return x + 360.0f;
        return x;
      case FoldMode::None:
        break;
    }
    return x;
  }

  PagePoint page(float foldedX, float y) const {
    return {m_f.pageLeft + (foldedX - m_f.dataLeft) * m_sx,
            m_f.pageBottom + (y - m_f.dataBottom) * m_sy};
  }

  bool inside(PagePoint p) const {
    return m_f.pageLeft <= p.x && p.x <= m_f.pageRight && m_f.pageBottom <= p.y &&
           p.y <= m_f.pageTop;
  }

  // The marker test: strictly within the rectangle grown by 0.0001 mm.
  bool nearInside(PagePoint p) const {
    const double x = p.x;
    const double y = p.y;
    return m_f.pageLeft - 0.0001 < x && x < m_f.pageRight + 0.0001 && m_f.pageBottom - 0.0001 < y &&
           y < m_f.pageTop + 0.0001;
  }

  bool breakBetween(float prevFoldedX, float foldedX) const {
    return m_g.jumps == JumpBreak::Data && std::fabs(foldedX - prevFoldedX) > 300.0f;
  }

  // The frame as a box, as the inside test sees it.
  PageBox box() const { return {m_f.pageLeft, m_f.pageRight, m_f.pageBottom, m_f.pageTop}; }

  const PlotFrame& frame() const { return m_f; }

 private:
  const PolylineGeometry& m_g;
  const PlotFrame& m_f;
  float m_sx = 0.0f;
  float m_sy = 0.0f;
  bool m_valid = false;
};

bool finitePoint(PagePoint p) {
  return std::isfinite(p.x) && std::isfinite(p.y);
}

float distance(PagePoint a, PagePoint b) {
  const double dx = static_cast<double>(b.x) - a.x;
  const double dy = static_cast<double>(b.y) - a.y;
  return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}

// The point `len` of the way `d` from s towards p.
PagePoint along(PagePoint s, PagePoint p, float len, float d) {
  return {s.x + (p.x - s.x) * len / d, s.y + (p.y - s.y) * len / d};
}

// Draws the piece a-b cut at the rectangle: whole when both ends are inside, cut when one
// is, not at all when neither is (even if it crosses the rectangle).
void drawClipped(const Mapper& m, ClipResults& clip, PagePoint a, bool aIn, PagePoint b, bool bIn,
                 SeenOutput& out) {
  if (aIn && bIn) {
    out.piece(a.x, a.y, b.x, b.y);
    return;
  }
  if (aIn == bIn) return;
  const PlotFrame& f = m.frame();
  if (ClipSegmentToRect(clip, f.pageLeft, f.pageBottom, f.pageRight, f.pageTop, b.x, b.y, a.x,
                        a.y)) {
    out.piece(clip.ClipX2, clip.ClipY2, clip.ClipX1, clip.ClipY1);
  }
}

// Crosses the way from s towards p (d apart) in whole cycles, up to shortly before the box
// of what is drawn, when that is more than kFarCycles cycles away.
bool skipFarOutside(const PageBox& drawn, PagePoint& s, PagePoint p, float& d, float cycle) {
  if (!(d > kFarCycles * cycle) || drawn.contains(s.x, s.y)) return false;
  const auto t = drawn.passage(s.x, s.y, p.x, p.y);
  const double run = t ? t->first * d : d;
  if (!(run > kFarCycles * cycle)) return false;
  const double cycles = std::floor(run / cycle) - 1.0;
  const double f = cycles * cycle / d;
  s = {static_cast<float>(s.x + (static_cast<double>(p.x) - s.x) * f),
       static_cast<float>(s.y + (static_cast<double>(p.y) - s.y) * f)};
  d = distance(s, p);
  return true;
}

// Walks the points one after the other with their page position and inside state.
template <typename Fn>
void forEachPoint(const Mapper& m, std::span<const float> x, std::span<const float> y, Fn&& fn) {
  const std::size_t n = std::min(x.size(), y.size());
  float prevX = 0.0f;
  for (std::size_t i = 0; i < n; ++i) {
    const float fx = m.fold(x[i]);
    const PagePoint p = m.page(fx, y[i]);
    const bool brk = i > 0 && m.breakBetween(prevX, fx);
    fn(i, p, m.inside(p), finitePoint(p), brk);
    prevX = fx;
  }
}

// Calls fn(a, b) for each segment a pattern walks: not across a break or a point that is
// not finite, nor when both ends lie outside the frame (the pattern restarts there).
template <typename Fn>
void forEachWalkedSegment(const Mapper& m, std::span<const float> x, std::span<const float> y,
                          Fn&& fn) {
  PagePoint prev;
  bool prevIn = false;
  bool prevFinite = false;
  forEachPoint(m, x, y, [&](std::size_t i, PagePoint p, bool in, bool fin, bool brk) {
    const PagePoint a = std::exchange(prev, p);
    const bool aIn = std::exchange(prevIn, in);
    const bool aFinite = std::exchange(prevFinite, fin);
    if (i == 0 || brk || !fin || !aFinite || (!aIn && !in)) return;
    fn(a.x, a.y, p.x, p.y);
  });
}

}  // namespace

bool budgetAffords(const PolylineSink& sink, double pieces) {
  const PieceBudget* budget = sink.budget();
  return !budget || budget->affords(pieces);
}

void spendBudget(const PolylineSink& sink, std::int64_t pieces) {
  if (PieceBudget* budget = sink.budget()) budget->spend(pieces);
}

void walkSolid(const PolylineGeometry& g, std::span<const float> x, std::span<const float> y,
               PolylineSink& sink) {
  const Mapper m(g);
  if (!m.valid()) return;
  SeenOutput out(sink);
  ClipResults clip;
  PagePoint prev;
  bool prevIn = false;
  bool prevFinite = false;
  forEachPoint(m, x, y, [&](std::size_t i, PagePoint p, bool in, bool fin, bool brk) {
    if (i > 0 && !brk && fin && prevFinite) drawClipped(m, clip, prev, prevIn, p, in, out);
    prev = p;
    prevIn = in;
    prevFinite = fin;
  });
}

void walkPattern(const PolylineGeometry& g, std::span<const float> x, std::span<const float> y,
                 const LineCycle& cycle, PolylineSink& sink) {
  bool joins = false;
  switch (cycleWalkOn(cycle, sink)) {
    case CycleWalk::Solid:
      walkSolid(g, x, y, sink);
      return;
    case CycleWalk::Nothing:
      return;
    case CycleWalk::Joined:
      joins = true;
      break;
    case CycleWalk::Pattern:
      break;
  }
  const Mapper m(g);
  if (!m.valid()) return;
  SeenOutput out(sink, joins);
  const std::optional<PageBox> drawn = out.within(m.box());
  if (!drawn) return;
  const float cycleLength = cycle.totalLength();
  const double cost = piecesWithin(*drawn, cycleLength, cycle.drawnCount(),
                                   [&](auto&& fn) { forEachWalkedSegment(m, x, y, fn); });
  if (!budgetAffords(sink, cost)) {
    walkSolid(g, x, y, sink);
    return;
  }
  ClipResults clip;
  int e = 0;       // element of the cycle
  float c = 0.0f;  // length already used of it
  PagePoint s;     // where the walk stands
  PagePoint prev;
  bool prevIn = false;
  bool prevFinite = false;
  forEachPoint(m, x, y, [&](std::size_t i, PagePoint p, bool in, bool fin, bool brk) {
    const PagePoint a = std::exchange(prev, p);
    const bool aIn = std::exchange(prevIn, in);
    const bool aFinite = std::exchange(prevFinite, fin);
    if (i == 0 || brk || !fin || !aFinite || (!aIn && !in)) {
      e = 0;
      c = 0.0f;
      s = p;
      return;
    }
    s = a;
    float d = distance(s, p);
    float len = cycle[e].length;
    while (c + d >= len) {
      skipFarOutside(*drawn, s, p, d, cycleLength);
      if (!(c + d >= len)) break;
      const PagePoint q = along(s, p, len - c, d);
      if (cycle[e].drawn) drawClipped(m, clip, s, m.inside(s), q, m.inside(q), out);
      const bool stuck = q.x == s.x && q.y == s.y;
      s = q;
      c = 0.0f;
      e = (e + 1) % cycle.count();
      len = cycle[e].length;
      if (stuck) {  // rounding no longer moves the walk: leave the segment here
        d = 0.0f;
        s = p;
        break;
      }
      d = distance(s, p);
    }
    if (cycle[e].drawn && d > 0.0f) drawClipped(m, clip, s, m.inside(s), p, in, out);
    out.endSegment();
    c += d;
    s = p;
  });
  spendBudget(sink, out.drawn());
}

void walkMarkersAtPoints(const PolylineGeometry& g, std::span<const float> x,
                         std::span<const float> y, PolylineSink& sink) {
  const Mapper m(g);
  if (!m.valid()) return;
  SeenOutput out(sink);
  forEachPoint(m, x, y, [&](std::size_t, PagePoint p, bool, bool, bool) {
    if (m.nearInside(p)) out.marker(p.x, p.y);
  });
}

void walkMarkersSpaced(const PolylineGeometry& g, std::span<const float> x,
                       std::span<const float> y, float spacing, PolylineSink& sink) {
  SpacedMarkers marks(spacing, sink);
  const float space = marks.step();
  if (space == 0.0f) {
    walkMarkersAtPoints(g, x, y, sink);
    return;
  }
  const Mapper m(g);
  if (!m.valid()) return;
  const std::optional<PageBox> drawn = marks.output().within(m.box());
  if (!drawn) return;
  // The segments walked are those of a pattern: with an end inside the frame.
  const double cost =
      piecesWithin(*drawn, space, 1.0, [&](auto&& fn) { forEachWalkedSegment(m, x, y, fn); });
  if (!budgetAffords(sink, cost)) {
    walkMarkersAtPoints(g, x, y, sink);
    return;
  }
  float c = 0.0f;  // path length since the last marker
  PagePoint prev;
  bool prevIn = false;
  bool prevFinite = false;
  forEachPoint(m, x, y, [&](std::size_t i, PagePoint p, bool in, bool fin, bool brk) {
    const PagePoint a = std::exchange(prev, p);
    const bool aIn = std::exchange(prevIn, in);
    const bool aFinite = std::exchange(prevFinite, fin);
    if (i == 0 || brk) {
      if (m.nearInside(p)) marks.mark(p.x, p.y);
      c = 0.0f;
      return;
    }
    if (!(aIn || in) || !fin || !aFinite) {
      c = 0.0f;
      return;
    }
    PagePoint s = a;
    float d = distance(s, p);
    while (c + d >= space) {
      skipFarOutside(*drawn, s, p, d, space);
      if (!(c + d >= space)) break;
      const PagePoint q = along(s, p, space - c, d);
      if (m.nearInside(q)) marks.mark(q.x, q.y);
      const bool stuck = q.x == s.x && q.y == s.y;
      s = q;
      c = 0.0f;
      if (stuck) {
        d = 0.0f;
        break;
      }
      d = distance(s, p);
    }
    c += d;
  });
  spendBudget(sink, marks.output().drawn());
}

// ---------------------------------------------------------------------------------------
// Drawers

PrimitiveSink::PrimitiveSink(const Canvas& cv, float markerSizeMm)
    : m_cv(cv), m_unitMm(outputUnitMm(cv)), m_penMm(selectedPenWidthMm(cv)) {
  // The ink of a piece reaches half the pen beyond its line; that of a marker less than its
  // size beyond its centre (a triangle's apex, 0.58 of it), and half its outline pen more.
  const float reach = m_penMm / 2.0f + std::fabs(markerSizeMm);
  const std::optional<PageBox> area = visibleArea(cv);
  if (area && std::isfinite(reach)) m_seen = area->widened(reach);
}

bool PrimitiveSink::extentOnly() const {
  return m_cv.measuring();
}

bool PrimitiveSink::keepsRecords() const {
  return !m_cv.measuring() && (m_cv.state.OutputTarget == kTargetWindowsMetafile ||
                               m_cv.state.OutputTarget == kTargetEnhancedMetafile);
}

PieceBudget* PrimitiveSink::budget() const {
  return &m_cv.state.PieceBudget;
}

bool PrimitiveSink::sameUnit(float x1, float y1, float x2, float y2) const {
  const std::optional<gdi::Point> a = outputUnitOf(m_cv, x1, y1);
  return a && a == outputUnitOf(m_cv, x2, y2);
}

void PrimitiveSink::piece(float x1, float y1, float x2, float y2) {
  DrawLine(m_cv, x1, y1, x2, y2);
}

void PrimitiveSink::marker(float x, float y) {
  DrawMarkerShape(m_cv, x, y);
}

namespace {

// Nothing to walk when the pass draws nowhere (it neither draws nor measures).
bool drawsSomewhere(const Canvas& cv) {
  return cv.measuring() || cv.device() != nullptr;
}

void drawCycle(const Canvas& cv, const PolylineGeometry& g, std::span<const float> x,
               std::span<const float> y, gdi::ColorRef color, float widthMm,
               const LineCycle& cycle) {
  if (!drawsSomewhere(cv)) return;
  cv.state.SelectPen(cv.form, cv.k(), widthMm, color);
  PrimitiveSink sink(cv);
  walkPattern(g, x, y, cycle, sink);
}

}  // namespace

void DrawSolidPolyline(const Canvas& cv, const PolylineGeometry& g, std::span<const float> x,
                       std::span<const float> y, gdi::ColorRef color, float widthMm) {
  drawCycle(cv, g, x, y, color, widthMm, LineCycle());
}

void DrawDashedPolyline(const Canvas& cv, const PolylineGeometry& g, std::span<const float> x,
                        std::span<const float> y, gdi::ColorRef color, float widthMm,
                        float drawnLength, float skippedLength) {
  const DashElement e[] = {{drawnLength, true}, {skippedLength, false}};
  drawCycle(cv, g, x, y, color, widthMm, LineCycle(e));
}

void DrawDashDotPolyline(const Canvas& cv, const PolylineGeometry& g, std::span<const float> x,
                         std::span<const float> y, gdi::ColorRef color, float widthMm, float dash,
                         float dot, float gap) {
  const DashElement e[] = {{dash, true}, {gap, false}, {dot, true}, {gap, false}};
  drawCycle(cv, g, x, y, color, widthMm, LineCycle(e));
}

void DrawDashDotDotPolyline(const Canvas& cv, const PolylineGeometry& g, std::span<const float> x,
                            std::span<const float> y, gdi::ColorRef color, float widthMm,
                            float dash, float dot, float gap) {
  const DashElement e[] = {{dash, true}, {gap, false}, {dot, true},
                           {gap, false}, {dot, true},  {gap, false}};
  drawCycle(cv, g, x, y, color, widthMm, LineCycle(e));
}

namespace {

// The marker tools selected around a walk, the brush put back after it.
template <typename Walk>
void drawMarkers(const Canvas& cv, std::int16_t markerType, float markerSize, float outlineWidth,
                 gdi::ColorRef outlineColor, std::int16_t fill, gdi::ColorRef fillColor,
                 Walk walk) {
  if (markerType == kMarkerNone || !drawsSomewhere(cv)) return;
  cv.state.SelectPenAndBrush(cv.form, cv.k(), markerType, markerSize, outlineWidth, outlineColor,
                             fill, fillColor);
  PrimitiveSink sink(cv, markerSize);
  walk(sink);
  cv.state.RestoreBrush(cv.form);
}

}  // namespace

void DrawMarkersAtPoints(const Canvas& cv, const PolylineGeometry& g, std::span<const float> x,
                         std::span<const float> y, std::int16_t markerType, float markerSize,
                         float outlineWidth, gdi::ColorRef outlineColor, std::int16_t fill,
                         gdi::ColorRef fillColor) {
  drawMarkers(cv, markerType, markerSize, outlineWidth, outlineColor, fill, fillColor,
              [&](PolylineSink& sink) { walkMarkersAtPoints(g, x, y, sink); });
}

void DrawMarkersSpaced(const Canvas& cv, const PolylineGeometry& g, std::span<const float> x,
                       std::span<const float> y, std::int16_t markerType, float markerSize,
                       float outlineWidth, gdi::ColorRef outlineColor, std::int16_t fill,
                       gdi::ColorRef fillColor, float spacing) {
  drawMarkers(cv, markerType, markerSize, outlineWidth, outlineColor, fill, fillColor,
              [&](PolylineSink& sink) { walkMarkersSpaced(g, x, y, spacing, sink); });
}

void DrawStyledPolyline(const Canvas& cv, const PolylineGeometry& g, std::span<const float> x,
                        std::span<const float> y, const PolylineStyle& style) {
  // A data window of no size cannot be mapped: the polyline is left out.
  if (!isUsableFrame(g.frame)) return;
  const LinePattern& p = cv.pattern;
  // An unknown line type code, and pure white, draw no line.
  const std::optional<LineType> type = lineTypeOf(style.lineType);
  if (type && !isPureWhite(style.color)) {
    switch (*type) {
      case LineType::None:
        break;
      case LineType::Solid:
        DrawSolidPolyline(cv, g, x, y, style.color, style.widthMm);
        break;
      case LineType::Dotted:
        DrawDashedPolyline(cv, g, x, y, style.color, style.widthMm, p.PatternDotL1, p.PatternDotLs);
        break;
      case LineType::LongDash:
        DrawDashedPolyline(cv, g, x, y, style.color, style.widthMm, p.PatternLbrL1, p.PatternLbrLs);
        break;
      case LineType::ShortDash:
        DrawDashedPolyline(cv, g, x, y, style.color, style.widthMm, p.PatternSbrL1, p.PatternSbrLs);
        break;
      case LineType::DashDot:
        DrawDashDotPolyline(cv, g, x, y, style.color, style.widthMm, p.PatternDbr1L1,
                            p.PatternDbr1L2, p.PatternDbr1Ls);
        break;
      case LineType::DashDotDot:
        DrawDashDotDotPolyline(cv, g, x, y, style.color, style.widthMm, p.PatternDbr2L1,
                               p.PatternDbr2L2, p.PatternDbr2Ls);
        break;
    }
  }
  if (style.markerType == kMarkerNone) return;
  if (style.spacedMarkers != 0) {
    DrawMarkersSpaced(cv, g, x, y, style.markerType, style.markerSize, p.MarkerOutlineWidth,
                      style.markerOutlineColor, style.markerFill, style.markerFillColor,
                      p.MarkerSpacing);
  } else {
    DrawMarkersAtPoints(cv, g, x, y, style.markerType, style.markerSize, p.MarkerOutlineWidth,
                        style.markerOutlineColor, style.markerFill, style.markerFillColor);
  }
}

}  // namespace lobirex::core
