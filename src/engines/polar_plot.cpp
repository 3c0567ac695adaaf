// SPDX-License-Identifier: GPL-3.0-or-later
#include "engines/polar_plot.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace lobirex::engines {

namespace {

constexpr float kPiF = 3.1415927f;  // the mapping has always used the single-precision pi

bool finite(float v) {
  return std::isfinite(v);
}

}  // namespace

PolarMapper::PolarMapper(const PolarGeometry& g) : m_g(g) {
  const float span = g.ampOuter - g.ampCenter;
  m_scale = g.radius / span;
  m_valid = span != 0.0f && finite(m_scale) && finite(g.centerX) && finite(g.centerY) &&
            finite(g.radius) && finite(g.ampCenter) && finite(g.topAngle);
}

PolarPagePoint PolarMapper::map(float angle, float level) const {
  float rho = (level - m_g.ampCenter) * m_scale;
  if (rho < 0.0f) rho = 0.0f;  // below the centre level: at the centre
  const float theta =
      ((m_g.topAngle - angle) * static_cast<float>(m_g.direction) + 90.0f) * kPiF / 180.0f;
  return {m_g.centerX + rho * std::cos(theta), m_g.centerY + rho * std::sin(theta), rho};
}

// ---------------------------------------------------------------------------------------
// Clipping

void IntersectCircleSegment(ClipResults& r, float cx, float cy, float radius, float xP, float yP,
                            float xN, float yN) {
  // The line P + t (N - P); the two meeting points with the circle, or the point of the line
  // nearest the centre when it misses.
  const double dx = static_cast<double>(xN) - xP;
  const double dy = static_cast<double>(yN) - yP;
  const double fx = static_cast<double>(xP) - cx;
  const double fy = static_cast<double>(yP) - cy;
  const double a = dx * dx + dy * dy;
  if (a == 0.0) {
    r.ClipPointX = xP;
    r.ClipPointY = yP;
    return;
  }
  const double b = 2.0 * (fx * dx + fy * dy);
  const double c = fx * fx + fy * fy - static_cast<double>(radius) * radius;
  const double root = std::sqrt(std::max(0.0, b * b - 4.0 * a * c));
  const double tA = (-b + root) / (2.0 * a);
  const double tB = (-b - root) / (2.0 * a);
  // The one on the segment has the smaller t (t - 1); on a tie the first.
  const double dA = tA * (tA - 1.0);
  const double dB = tB * (tB - 1.0);
  const double t = dA > dB ? tB : tA;
  r.ClipPointX = static_cast<float>(xP + t * dx);
  r.ClipPointY = static_cast<float>(yP + t * dy);
}

void ClipSegmentToCircle(ClipResults& r, float cx, float cy, float radius, float xN, float yN,
                         float xP, float yP, std::int16_t halfFlag, bool newerInside) {
  r.ClipFound = 0;
  // Walk from the inside end towards the outside end; the plot area is convex, so the walk
  // leaves it once: at the circle or, on a half circle, at the diameter.
  const double ix = newerInside ? xN : xP;
  const double iy = newerInside ? yN : yP;
  const double ox = newerInside ? xP : xN;
  const double oy = newerInside ? yP : yN;
  const double dx = ox - ix;
  const double dy = oy - iy;
  const double fx = ix - cx;
  const double fy = iy - cy;
  const double a = dx * dx + dy * dy;
  double t = 0.0;
  if (a > 0.0) {
    const double b = 2.0 * (fx * dx + fy * dy);
    const double c = fx * fx + fy * fy - static_cast<double>(radius) * radius;
    const double root = std::sqrt(std::max(0.0, b * b - 4.0 * a * c));
    t = std::clamp((-b + root) / (2.0 * a), 0.0, 1.0);
    if (halfFlag != 0 && dy < 0.0) {
      const double tDiameter = std::clamp((cy - iy) / dy, 0.0, 1.0);
      if (tDiameter < t) {
        t = tDiameter;
        r.ClipFound = -1;
      }
    }
  }
  const float bx = static_cast<float>(ix + t * dx);
  const float by = static_cast<float>(iy + t * dy);
  if (newerInside) {
    r.ClipX1 = xN;
    r.ClipY1 = yN;
    r.ClipX2 = bx;
    r.ClipY2 = by;
  } else {
    r.ClipX1 = bx;
    r.ClipY1 = by;
    r.ClipX2 = xP;
    r.ClipY2 = yP;
  }
}

// ---------------------------------------------------------------------------------------
// Walkers

namespace {

// A point of the walk with its distance from the centre (for a data point its mapped
// radius, which is what the outside tests look at).
struct WalkPoint {
  float x = 0.0f;
  float y = 0.0f;
  float r = 0.0f;
  bool ok = false;  // finite
};

// The outside tests: the solid line, the dash pieces and the markers each look with their
// own tolerance.
class PlotArea {
 public:
  explicit PlotArea(const PolarGeometry& g) : m_g(g) {}

  // The square round the circle.
  core::PageBox box() const {
    return core::PageBox::between(m_g.centerX - m_g.radius, m_g.centerY - m_g.radius,
                                  m_g.centerX + m_g.radius, m_g.centerY + m_g.radius);
  }

  bool outsideSolid(const WalkPoint& p) const {
    return p.r > m_g.radius || (half() && p.y < m_g.centerY - 0.0001f);
  }
  bool outsideDash(const WalkPoint& p) const {
    return p.r > m_g.radius + 0.0001f || (half() && p.y < m_g.centerY - 0.0001f);
  }
  bool outsideMarker(const WalkPoint& p) const {
    return p.r >= m_g.radius + 0.0001f || (half() && p.y <= m_g.centerY - 0.0001f);
  }

  WalkPoint at(float x, float y) const {
    const double dx = static_cast<double>(x) - m_g.centerX;
    const double dy = static_cast<double>(y) - m_g.centerY;
    const float r = static_cast<float>(std::sqrt(dx * dx + dy * dy));
    return {x, y, r, finite(x) && finite(y) && finite(r)};
  }

  // How far one can go from s towards p (distance d apart) before coming within 1 mm of the
  // circle: 0 from near or inside it, d when the rest of the way misses it.
  double runBeforeCircle(const WalkPoint& s, const WalkPoint& p, double d) const {
    const double rm = static_cast<double>(m_g.radius) + 1.0;
    const double fx = static_cast<double>(s.x) - m_g.centerX;
    const double fy = static_cast<double>(s.y) - m_g.centerY;
    const double c = fx * fx + fy * fy - rm * rm;
    if (c <= 0.0) return 0.0;
    const double dx = static_cast<double>(p.x) - s.x;
    const double dy = static_cast<double>(p.y) - s.y;
    const double a = dx * dx + dy * dy;
    if (a == 0.0) return d;
    const double b = 2.0 * (fx * dx + fy * dy);
    const double disc = b * b - 4.0 * a * c;
    if (disc < 0.0) return d;
    const double t = (-b - std::sqrt(disc)) / (2.0 * a);
    if (t < 0.0) return d;  // moving away
    return std::min(t, 1.0) * d;
  }

  // The part of the segment from a to b that passes through the plot area, as the
  // parameters t0 < t1 of a + t (b - a); nullopt when it misses the area.
  std::optional<std::pair<double, double>> passage(const WalkPoint& a, const WalkPoint& b) const {
    const double dx = static_cast<double>(b.x) - a.x;
    const double dy = static_cast<double>(b.y) - a.y;
    const double fx = static_cast<double>(a.x) - m_g.centerX;
    const double fy = static_cast<double>(a.y) - m_g.centerY;
    const double qa = dx * dx + dy * dy;
    const double qb = 2.0 * (fx * dx + fy * dy);
    const double qc = fx * fx + fy * fy - static_cast<double>(m_g.radius) * m_g.radius;
    const double disc = qb * qb - 4.0 * qa * qc;
    if (!(qa > 0.0) || !(disc > 0.0)) return std::nullopt;
    double t0 = std::max(0.0, (-qb - std::sqrt(disc)) / (2.0 * qa));
    double t1 = std::min(1.0, (-qb + std::sqrt(disc)) / (2.0 * qa));
    if (half()) {  // above the diameter: y(t) >= centre y
      const double below = static_cast<double>(m_g.centerY) - a.y;
      if (dy > 0.0) {
        t0 = std::max(t0, below / dy);
      } else if (dy < 0.0) {
        t1 = std::min(t1, below / dy);
      } else if (below > 0.0) {
        return std::nullopt;
      }
    }
    if (!(t0 < t1)) return std::nullopt;
    return std::pair{t0, t1};
  }

  void clip(ClipResults& clip, const WalkPoint& older, const WalkPoint& newer,
            bool newerInside) const {
    ClipSegmentToCircle(clip, m_g.centerX, m_g.centerY, m_g.radius, newer.x, newer.y, older.x,
                        older.y, m_g.halfFlag, newerInside);
  }

 private:
  bool half() const { return m_g.halfFlag != 0; }
  const PolarGeometry& m_g;
};

float distance(const WalkPoint& a, const WalkPoint& b) {
  const double dx = static_cast<double>(b.x) - a.x;
  const double dy = static_cast<double>(b.y) - a.y;
  return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}

// The point `len` of the way `d` from s towards p.
WalkPoint along(const PlotArea& area, const WalkPoint& s, const WalkPoint& p, float len, float d) {
  return area.at(s.x + (p.x - s.x) * len / d, s.y + (p.y - s.y) * len / d);
}

// Far outside the circle, or far outside what the output shows, a walk crosses whole
// cycles at once (core::kFarCycles).
void skipFarOutside(const PlotArea& area, const std::optional<core::PageBox>& seen, WalkPoint& s,
                    const WalkPoint& p, float& d, float cycle) {
  if (!(d > core::kFarCycles * cycle)) return;
  double run = area.runBeforeCircle(s, p, d);
  if (seen && !seen->contains(s.x, s.y)) {
    // Nothing is drawn before both the circle and the part shown are reached.
    const auto t = seen->passage(s.x, s.y, p.x, p.y);
    run = std::max(run, t ? t->first * d : static_cast<double>(d));
  }
  if (!(run > core::kFarCycles * cycle)) return;
  const double cycles = std::floor(run / cycle) - 1.0;
  const double t = cycles * cycle / d;
  s = area.at(static_cast<float>(s.x + (static_cast<double>(p.x) - s.x) * t),
              static_cast<float>(s.y + (static_cast<double>(p.y) - s.y) * t));
  d = distance(s, p);
}

// Maps every point once and hands it on.
template <typename Fn>
bool forEachMapped(const PolarGeometry& g, std::span<const float> angle,
                   std::span<const float> level, Fn&& fn) {
  const PolarMapper m(g);
  if (!m.valid()) return false;
  const std::size_t n = std::min(angle.size(), level.size());
  for (std::size_t i = 0; i < n; ++i) {
    const PolarPagePoint q = m.map(angle[i], level[i]);
    fn(i, WalkPoint{q.x, q.y, q.rho, finite(q.x) && finite(q.y) && finite(q.rho)});
  }
  return true;
}

// Draws the piece a-b: whole when both ends are inside, cut when one is, not at all when
// neither is (even if it crosses the circle).
void drawPiece(const PlotArea& area, ClipResults& clip, const WalkPoint& a, bool aIn,
               const WalkPoint& b, bool bIn, core::SeenOutput& out) {
  if (aIn && bIn) {
    out.piece(a.x, a.y, b.x, b.y);
  } else if (aIn != bIn) {
    area.clip(clip, a, b, bIn);
    out.piece(clip.ClipX2, clip.ClipY2, clip.ClipX1, clip.ClipY1);
  }
}

// A dash piece, its ends tested with the dash tolerance.
void drawDashPiece(const PlotArea& area, ClipResults& clip, const WalkPoint& a, const WalkPoint& b,
                   core::SeenOutput& out) {
  drawPiece(area, clip, a, !area.outsideDash(a), b, !area.outsideDash(b), out);
}

// Calls fn(x1, y1, x2, y2) for each segment a walk goes along: all those between finite
// points, inside the circle or not.
template <typename Fn>
void forEachSegment(const PolarGeometry& g, std::span<const float> angle,
                    std::span<const float> level, Fn&& fn) {
  WalkPoint prev;
  forEachMapped(g, angle, level, [&](std::size_t i, const WalkPoint& p) {
    if (i > 0 && prev.ok && p.ok) fn(prev.x, prev.y, p.x, p.y);
    prev = p;
  });
}

// What a plain line stands for: a solid line, or a pattern too fine for the output.
enum class PlainLine : bool { Solid, Pattern };

// Each segment as one piece. A solid line tests its ends with its own tolerance and leaves
// out a segment whose two ends lie outside. A pattern drawn plain looks as its dashes
// would: ends tested as theirs, and such a segment drawn where it passes through the plot
// area, as the dashes there are.
void walkPolarPlain(const PolarGeometry& g, std::span<const float> angle,
                    std::span<const float> level, PlainLine kind, core::PolylineSink& sink) {
  const PlotArea area(g);
  auto outside = [&](const WalkPoint& p) {
    return kind == PlainLine::Solid ? area.outsideSolid(p) : area.outsideDash(p);
  };
  core::SeenOutput out(sink);
  ClipResults clip;
  WalkPoint prev;
  forEachMapped(g, angle, level, [&](std::size_t i, const WalkPoint& q) {
    if (i > 0 && prev.ok && q.ok) {
      const bool prevIn = !outside(prev);
      const bool qIn = !outside(q);
      if (prevIn || qIn || kind == PlainLine::Solid) {
        drawPiece(area, clip, prev, prevIn, q, qIn, out);
      } else if (const auto t = area.passage(prev, q)) {
        const double dx = static_cast<double>(q.x) - prev.x;
        const double dy = static_cast<double>(q.y) - prev.y;
        out.piece(static_cast<float>(prev.x + t->first * dx),
                  static_cast<float>(prev.y + t->first * dy),
                  static_cast<float>(prev.x + t->second * dx),
                  static_cast<float>(prev.y + t->second * dy));
      }
    }
    prev = q;
  });
}

}  // namespace

void walkPolarLine(const PolarGeometry& g, std::span<const float> angle,
                   std::span<const float> level, const core::LineCycle& cycle,
                   core::PolylineSink& sink) {
  bool joins = false;
  switch (core::cycleWalkOn(cycle, sink)) {
    case core::CycleWalk::Solid:
      walkPolarPlain(g, angle, level, cycle.solid() ? PlainLine::Solid : PlainLine::Pattern, sink);
      return;
    case core::CycleWalk::Nothing:
      return;
    case core::CycleWalk::Joined:
      joins = true;
      break;
    case core::CycleWalk::Pattern:
      break;
  }
  const PlotArea area(g);
  core::SeenOutput out(sink, joins);
  const std::optional<core::PageBox> drawn = out.within(area.box());
  if (!drawn) return;
  const float cycleLength = cycle.totalLength();
  const double cost = core::piecesWithin(*drawn, cycleLength, cycle.drawnCount(),
                                         [&](auto&& fn) { forEachSegment(g, angle, level, fn); });
  if (!core::budgetAffords(sink, cost)) {
    walkPolarPlain(g, angle, level, PlainLine::Pattern, sink);
    return;
  }
  ClipResults clip;
  int e = 0;       // phase: element of the cycle
  float c = 0.0f;  // length of the phase already used
  WalkPoint s;     // start of the part of the segment not yet walked
  forEachMapped(g, angle, level, [&](std::size_t i, const WalkPoint& p) {
    if (i == 0 || !s.ok || !p.ok) {  // the pattern carries on past a point that cannot map
      s = p;
      return;
    }
    float d = distance(s, p);
    float len = cycle[e].length;
    while (c + d >= len) {
      skipFarOutside(area, out.seen(), s, p, d, cycleLength);
      if (!(c + d >= len)) break;
      const WalkPoint q = along(area, s, p, len - c, d);
      if (cycle[e].drawn) drawDashPiece(area, clip, s, q, out);
      const bool stuck = q.x == s.x && q.y == s.y;
      s = q;
      c = 0.0f;
      e = (e + 1) % cycle.count();
      len = cycle[e].length;
      if (stuck) {  // rounding no longer moves the walk: leave the segment here
        d = 0.0f;
        break;
      }
      d = distance(s, p);
    }
    if (cycle[e].drawn && d > 0.0f) drawDashPiece(area, clip, s, p, out);
    out.endSegment();
    c += d;
    s = p;
  });
  core::spendBudget(sink, out.drawn());
}

void walkPolarMarkersAtPoints(const PolarGeometry& g, std::span<const float> angle,
                              std::span<const float> level, core::PolylineSink& sink) {
  const PlotArea area(g);
  core::SeenOutput out(sink);
  forEachMapped(g, angle, level, [&](std::size_t, const WalkPoint& p) {
    if (p.ok && !area.outsideMarker(p)) out.marker(p.x, p.y);
  });
}

void walkPolarMarkersSpaced(const PolarGeometry& g, std::span<const float> angle,
                            std::span<const float> level, float spacing, core::PolylineSink& sink) {
  core::SpacedMarkers marks(spacing, sink);
  const float space = marks.step();
  if (space == 0.0f) {
    walkPolarMarkersAtPoints(g, angle, level, sink);
    return;
  }
  const PlotArea area(g);
  const core::SeenOutput& out = marks.output();
  const std::optional<core::PageBox> drawn = out.within(area.box());
  if (!drawn) return;
  const double cost = core::piecesWithin(*drawn, space, 1.0,
                                         [&](auto&& fn) { forEachSegment(g, angle, level, fn); });
  if (!core::budgetAffords(sink, cost)) {
    walkPolarMarkersAtPoints(g, angle, level, sink);
    return;
  }
  float c = 0.0f;  // path length since the last marker
  WalkPoint prev;
  forEachMapped(g, angle, level, [&](std::size_t i, const WalkPoint& p) {
    if (i == 0) {
      if (p.ok && !area.outsideMarker(p)) marks.mark(p.x, p.y);
      prev = p;
      return;
    }
    if (!prev.ok || !p.ok) {
      prev = p;
      return;
    }
    WalkPoint s = prev;
    float d = distance(s, p);
    while (c + d >= space) {
      skipFarOutside(area, out.seen(), s, p, d, space);
      if (!(c + d >= space)) break;
      const WalkPoint q = along(area, s, p, space - c, d);
      if (q.ok && !area.outsideMarker(q)) marks.mark(q.x, q.y);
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
    prev = p;
  });
  core::spendBudget(sink, out.drawn());
}

// ---------------------------------------------------------------------------------------
// Drawers

namespace {

// Nothing to walk when the pass neither draws nor measures, or there is no point.
bool worthWalking(const core::Canvas& cv, std::span<const float> angle,
                  std::span<const float> level) {
  return std::min(angle.size(), level.size()) >= 1 && (cv.measuring() || cv.device() != nullptr);
}

void drawCycle(const core::Canvas& cv, const PolarGeometry& g, std::span<const float> angle,
               std::span<const float> level, gdi::ColorRef color, float widthMm,
               const core::LineCycle& cycle) {
  if (!worthWalking(cv, angle, level)) return;
  cv.state.SelectPen(cv.form, cv.k(), widthMm, color);
  core::PrimitiveSink sink(cv);
  walkPolarLine(g, angle, level, cycle, sink);
}

template <typename Walk>
void drawMarkers(const core::Canvas& cv, std::span<const float> angle, std::span<const float> level,
                 std::int16_t markerType, float markerSize, float outlineWidth,
                 gdi::ColorRef outlineColor, std::int16_t fill, gdi::ColorRef fillColor,
                 Walk walk) {
  if (markerType == core::kMarkerNone || !worthWalking(cv, angle, level)) return;
  cv.state.SelectPenAndBrush(cv.form, cv.k(), markerType, markerSize, outlineWidth, outlineColor,
                             fill, fillColor);
  core::PrimitiveSink sink(cv, markerSize);
  walk(sink);
  cv.state.RestoreBrush(cv.form);
}

}  // namespace

void DrawPolarSolidPolyline(const core::Canvas& cv, const PolarGeometry& g,
                            std::span<const float> angle, std::span<const float> level,
                            gdi::ColorRef color, float widthMm) {
  drawCycle(cv, g, angle, level, color, widthMm, core::LineCycle());
}

void DrawPolarDashedPolyline(const core::Canvas& cv, const PolarGeometry& g,
                             std::span<const float> angle, std::span<const float> level,
                             gdi::ColorRef color, float widthMm, float dash, float gap) {
  const core::DashElement e[] = {{dash, true}, {gap, false}};
  drawCycle(cv, g, angle, level, color, widthMm, core::LineCycle(e));
}

void DrawPolarDashDotPolyline(const core::Canvas& cv, const PolarGeometry& g,
                              std::span<const float> angle, std::span<const float> level,
                              gdi::ColorRef color, float widthMm, float dash, float dot,
                              float gap) {
  const core::DashElement e[] = {{dash, true}, {gap, false}, {dot, true}, {gap, false}};
  drawCycle(cv, g, angle, level, color, widthMm, core::LineCycle(e));
}

void DrawPolarDashDotDotPolyline(const core::Canvas& cv, const PolarGeometry& g,
                                 std::span<const float> angle, std::span<const float> level,
                                 gdi::ColorRef color, float widthMm, float dash, float dot,
                                 float gap) {
  const core::DashElement e[] = {{dash, true}, {gap, false}, {dot, true},
                                 {gap, false}, {dot, true},  {gap, false}};
  drawCycle(cv, g, angle, level, color, widthMm, core::LineCycle(e));
}

void DrawPolarMarkersAtPoints(const core::Canvas& cv, const PolarGeometry& g,
                              std::span<const float> angle, std::span<const float> level,
                              std::int16_t markerType, float markerSize, float outlineWidth,
                              gdi::ColorRef outlineColor, std::int16_t fill,
                              gdi::ColorRef fillColor) {
  drawMarkers(cv, angle, level, markerType, markerSize, outlineWidth, outlineColor, fill, fillColor,
              [&](core::PolylineSink& sink) { walkPolarMarkersAtPoints(g, angle, level, sink); });
}

void DrawPolarMarkersSpaced(const core::Canvas& cv, const PolarGeometry& g,
                            std::span<const float> angle, std::span<const float> level,
                            std::int16_t markerType, float markerSize, float outlineWidth,
                            gdi::ColorRef outlineColor, std::int16_t fill, gdi::ColorRef fillColor,
                            float spacing) {
  drawMarkers(
      cv, angle, level, markerType, markerSize, outlineWidth, outlineColor, fill, fillColor,
      [&](core::PolylineSink& sink) { walkPolarMarkersSpaced(g, angle, level, spacing, sink); });
}

void DrawPolarStyledPolyline(const core::Canvas& cv, const PolarGeometry& g,
                             std::span<const float> angle, std::span<const float> level,
                             const core::PolylineStyle& style) {
  if (std::min(angle.size(), level.size()) < 1 || !PolarMapper(g).valid()) return;
  const core::LinePattern& p = cv.pattern;
  // Line types 1..6 walk their cycle of the document's pattern lengths; type 0, any other
  // code, and pure white, draw no line.
  const std::optional<core::LineType> type = core::lineTypeOf(style.lineType);
  if (type && *type != core::LineType::None && !core::isPureWhite(style.color)) {
    drawCycle(cv, g, angle, level, style.color, style.widthMm,
              core::lineCycleOf(p, style.lineType));
  }
  if (style.markerType == core::kMarkerNone) return;
  if (style.spacedMarkers != 0) {
    DrawPolarMarkersSpaced(cv, g, angle, level, style.markerType, style.markerSize,
                           p.MarkerOutlineWidth, style.markerOutlineColor, style.markerFill,
                           style.markerFillColor, p.MarkerSpacing);
  } else {
    DrawPolarMarkersAtPoints(cv, g, angle, level, style.markerType, style.markerSize,
                             p.MarkerOutlineWidth, style.markerOutlineColor, style.markerFill,
                             style.markerFillColor);
  }
}

}  // namespace lobirex::engines
