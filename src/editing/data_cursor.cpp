// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/data_cursor.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/name_tables.h"
#include "engines/formula_lines_axis.h"
#include "engines/graph_passes.h"

namespace lobirex::editing {

namespace {

using core::kTrue;

constexpr double kNoCandidate = 1.0e9;      // mm: the best distance before any candidate
constexpr double kFrameTolerance = 0.0001;  // mm round a rectangular frame
constexpr double kRingLimit = 0.1;          // mm inside the centre and beyond the circle
constexpr double kDirectionPi = 3.1415927;  // degrees to radians of the direction
constexpr double kRadiansPi = 3.141593;     // the series' radians-to-degrees switch

// Stored counts are clamped into 0..table size, so loops over axes and limit lines never index
// past the fixed tables.
int axisCountOf(const core::Document& doc) {
  return std::clamp<int>(doc.AxisCount, 0, core::kMaxAxes);
}

int specLineCountOf(const core::Document& doc) {
  return std::clamp<int>(doc.SpecLineCount, 0, core::kMaxLimitLines);
}

// The pool range of trace t, or nothing when t names no trace or its points lie outside the
// pool.
struct TraceRange {
  std::size_t first = 0;
  int count = 0;
};
// Rejected cases: t outside 1..min(TraceCount, kMaxTraces), a negative or too large point count,
// or a non-empty trace that starts before 1 or runs past the pool. The pool end is the smallest of
// the two pool sizes and PoolNext. Example: start 5 with count 10 needs a pool end of at least 15.
std::optional<TraceRange> traceRange(const core::Document& doc, int t) {
  if (t < 1 || t > std::min<int>(doc.TraceCount, core::kMaxTraces)) return std::nullopt;
  const core::TraceRecord& tr = doc.traces[static_cast<std::size_t>(t)];
  const std::int64_t count = tr.TracePoints;
  const std::int64_t start = tr.TraceStart;
  const std::int64_t poolEnd =
      std::min({static_cast<std::int64_t>(doc.PoolAngle.size()),
                static_cast<std::int64_t>(doc.PoolAmp.size()), std::int64_t{doc.PoolNext}});
  if (count < 0 || count > core::kMaxTracePoints) return std::nullopt;
  if (count > 0 && (start < 1 || start + count > poolEnd)) return std::nullopt;
  // An empty trace passes with any start. A negative start then gives first 0.
  return TraceRange{static_cast<std::size_t>(std::max<std::int64_t>(start, 0)),
                    static_cast<int>(count)};
}

// Point k (0-based) of a trace through the series' switches, in double so that large levels
// do not overflow on their way to linear.
struct Values {
  double angle = 0.0;
  double amp = 0.0;
};
// Switches apply in a fixed order: angle scale, amplitude scale, dB to linear (v becomes
// 10^(v/20)), then radians to degrees. The scale therefore applies to the dB value. Example:
// amplitude 20 with dB conversion on gives 10.
Values seriesValues(const core::Document& doc, const core::SeriesStyle& st, std::size_t index) {
  double a = doc.PoolAngle[index];
  double v = doc.PoolAmp[index];
  if (st.SeriesAngScaleOn == kTrue) a *= static_cast<double>(st.SeriesAngScale);
  if (st.SeriesAmpScaleOn == kTrue) v *= static_cast<double>(st.SeriesAmpScale);
  if (st.SeriesDbToLinear == kTrue) v = std::pow(10.0, v / 20.0);
  if (st.SeriesRadToDeg == kTrue) a = a * 180.0 / kRadiansPi;
  return {a, v};
}

struct PagePoint {
  double x = 0.0;
  double y = 0.0;
};

// How an axis places a value pair, taken once per axis: the rules the engines plot by.
class AxisProjection {
 public:
  explicit AxisProjection(const core::Axis& ax) {
    const std::optional<core::AxisKind> kind = core::axisKindOf(ax.AxisKind);
    // An unknown kind leaves m_usable false, so every later query yields nothing or a default
    // mark.
    if (!kind) return;
    switch (*kind) {
      case core::AxisKind::Rect: {
        // Rect takes the plot frame's page rectangle and the data range mapped onto it. A zero
        // span or a non-finite value makes the axis unusable, which keeps rectPoint from dividing
        // by zero.
        const core::PlotFrame f = engines::rectGeometryOf(ax).frame;
        m_left = f.pageLeft;
        m_right = f.pageRight;
        m_bottom = f.pageBottom;
        m_top = f.pageTop;
        m_xLeft = f.dataLeft;
        m_xSpan = static_cast<double>(f.dataRight) - f.dataLeft;
        m_yBottom = f.dataBottom;
        m_ySpan = static_cast<double>(f.dataTop) - f.dataBottom;
        m_shape = CursorMark::Shape::CrossHair;
        m_usable =
            finite({m_left, m_right, m_bottom, m_top, m_xLeft, m_xSpan, m_yBottom, m_ySpan}) &&
            m_xSpan != 0.0 && m_ySpan != 0.0;
        return;
      }
      case core::AxisKind::Polar:
      case core::AxisKind::HalfPolar:
      case core::AxisKind::Smith: {
        // A Smith chart puts level 0 at its centre, whatever its stored centre level says.
        const float ampCenter = *kind == core::AxisKind::Smith ? 0.0f : ax.PolarAmpCenter;
        const engines::PolarGeometry g = engines::polarGeometryOf(ax, ampCenter);
        m_centerX = g.centerX;
        m_centerY = g.centerY;
        m_radius = g.radius;
        m_ampCenter = g.ampCenter;
        // The level span from centre to circle. A zero span would make radiusOf divide by zero, so
        // it also makes the axis unusable.
        m_ampSpan = static_cast<double>(g.ampOuter) - g.ampCenter;
        m_topAngle = g.topAngle;
        m_direction = g.direction;
        m_half = *kind == core::AxisKind::HalfPolar;
        m_shape = CursorMark::Shape::Radius;
        m_usable = finite({m_centerX, m_centerY, m_radius, m_ampCenter, m_ampSpan, m_topAngle}) &&
                   m_ampSpan != 0.0;
        return;
      }
    }
  }

  bool usable() const { return m_usable; }

  // The page point of (a, v) when it is a candidate of the search.
  std::optional<PagePoint> candidate(double a, double v) const {
    if (!m_usable || !std::isfinite(a) || !std::isfinite(v)) return std::nullopt;
    if (m_shape == CursorMark::Shape::CrossHair) {
      const PagePoint p = rectPoint(a, v);
      // A rectangular candidate must lie within kFrameTolerance of the frame. Points outside it
      // are dropped, not clipped.
      const bool inside = m_left - kFrameTolerance < p.x && p.x < m_right + kFrameTolerance &&
                          m_bottom - kFrameTolerance < p.y && p.y < m_top + kFrameTolerance;
      if (!inside) return std::nullopt;
      return p;
    }
    const double r = radiusOf(v);
    // A polar candidate must lie more than kRingLimit from the centre and less than kRingLimit
    // beyond the circle. A level below the centre level gives a negative radius and fails the
    // first bound.
    if (!(kRingLimit < r && r < m_radius + kRingLimit)) return std::nullopt;
    const double phi = directionOf(a);
    const PagePoint p{r * std::cos(phi) + m_centerX, r * std::sin(phi) + m_centerY};
    // A half-polar axis drops points below its centre line.
    if (m_half && p.y < m_centerY) return std::nullopt;
    return p;
  }

  // The mark of a candidate.
  CursorMark markOf(double a, double v) const {
    if (m_shape == CursorMark::Shape::CrossHair) return rectMark(a, v);
    return polarMark(a, radiusOf(v));
  }

  // The mark of (a, v) held inside the axis, as the keys draw it.
  CursorMark heldMark(double a, double v) const {
    // Unlike candidate, this never drops a point for its position. The mark is clamped into the
    // frame or the radius, so a cursor stepped by keys stays on the axis.
    if (!m_usable || !std::isfinite(a) || !std::isfinite(v)) return {};
    if (m_shape == CursorMark::Shape::CrossHair) {
      CursorMark m = rectMark(a, v);
      m.x = std::clamp(m.x, std::min(m_left, m_right), std::max(m_left, m_right));
      m.y = std::clamp(m.y, std::min(m_bottom, m_top), std::max(m_bottom, m_top));
      if (!std::isfinite(m.x) || !std::isfinite(m.y)) return {};
      return m;
    }
    // The radius is clamped into 0..radius. On a half axis, both the point and the outer end are
    // then raised to the centre line.
    const double r = std::clamp(radiusOf(v), 0.0, std::max(0.0, m_radius));
    CursorMark m = polarMark(a, r);
    if (!std::isfinite(m.x) || !std::isfinite(m.y) || !std::isfinite(m.outerX)) return {};
    if (m_half) {
      m.y = std::max(m.y, m_centerY);
      m.outerY = std::max(m.outerY, m_centerY);
    }
    return m;
  }

 private:
  static bool finite(std::initializer_list<double> values) {
    return std::all_of(values.begin(), values.end(), [](double d) { return std::isfinite(d); });
  }

  // A linear map from level to radius: m_ampCenter sits at the centre and the outer level at
  // m_radius. Example: centre -40, outer 0 and radius 50 put level -20 at 25.
  double radiusOf(double v) const { return (v - m_ampCenter) * m_radius / m_ampSpan; }
  double directionOf(double a) const {
    // Converts an angle to radians from the page's x axis. m_topAngle points straight up (+90°)
    // and m_direction sets the turning sense. Example: topAngle 0, direction 1 and angle 90 give 0
    // rad, pointing right; with direction -1 the result is 180°.
    return ((m_topAngle - a) * m_direction + 90.0) * kDirectionPi / 180.0;
  }
  PagePoint rectPoint(double a, double v) const {
    // A linear map from data to page. Example: data 0..10 on page 20..120 puts the value 5 at 70.
    return {(a - m_xLeft) * (m_right - m_left) / m_xSpan + m_left,
            (v - m_yBottom) * (m_top - m_bottom) / m_ySpan + m_bottom};
  }

  // The cross-hair spans the whole frame through the point.
  CursorMark rectMark(double a, double v) const {
    CursorMark m;
    m.shape = CursorMark::Shape::CrossHair;
    const PagePoint p = rectPoint(a, v);
    m.x = p.x;
    m.y = p.y;
    m.left = m_left;
    m.right = m_right;
    m.bottom = m_bottom;
    m.top = m_top;
    return m;
  }

  // The radius line runs from the centre to the circle along the point's direction, and the point
  // sits on it.
  CursorMark polarMark(double a, double r) const {
    const double phi = directionOf(a);
    CursorMark m;
    m.shape = CursorMark::Shape::Radius;
    m.x = r * std::cos(phi) + m_centerX;
    m.y = r * std::sin(phi) + m_centerY;
    m.centerX = m_centerX;
    m.centerY = m_centerY;
    m.outerX = m_radius * std::cos(phi) + m_centerX;
    m.outerY = m_radius * std::sin(phi) + m_centerY;
    return m;
  }

  CursorMark::Shape m_shape = CursorMark::Shape::None;
  bool m_usable = false;
  double m_left = 0.0, m_right = 0.0, m_bottom = 0.0, m_top = 0.0;
  double m_xLeft = 0.0, m_xSpan = 0.0, m_yBottom = 0.0, m_ySpan = 0.0;
  double m_centerX = 0.0, m_centerY = 0.0, m_radius = 0.0;
  double m_ampCenter = 0.0, m_ampSpan = 0.0, m_topAngle = 0.0;
  // ±1 turning sense taken from the polar geometry.
  std::int16_t m_direction = 1;
  bool m_half = false;
};

// Whether the axis' angles turn the way its PolarDirection says.
bool turnsWithDirection(const core::Axis& ax) {
  const std::optional<core::AxisKind> kind = core::axisKindOf(ax.AxisKind);
  if (!kind) return false;
  switch (*kind) {
    case core::AxisKind::Rect:
      return false;
    case core::AxisKind::Polar:
    case core::AxisKind::HalfPolar:
    case core::AxisKind::Smith:
      return true;
  }
  return false;
}

// The direction flag of a trace or line whose first two angles are given: Right steps
// towards larger angles, clockwise on a polar kind. Fewer than two points: -1.
std::int16_t rightIsNext(bool twoPoints, double first, double second, const core::Axis& ax) {
  if (!twoPoints) return kTrue;
  // Equal angles count as increasing. Example: a polar axis with PolarDirection -1 and angles 10
  // then 20 gets kFalse.
  std::int16_t flag = second >= first ? kTrue : core::kFalse;
  if (turnsWithDirection(ax) && ax.PolarDirection != 1) flag = flag == kTrue ? core::kFalse : kTrue;
  return flag;
}

// The best candidate of one stage.
struct Best {
  double distance = kNoCandidate;
  int axis = 0;
  int series = 0;
  int item = 0;  // trace or line
  int point = 0;
  Values values;
};

// Stages run in a fixed order: trace points, limit-line points, mirrored limit-line points when
// SpecLineSymmetric is on, then axis bodies. The first stage whose nearest candidate is caught
// decides the result.
class Search {
 public:
  Search(const core::Document& doc, const core::PageHits& hits, const core::PageView& view,
         float pressX, float pressY)
      : m_doc(doc), m_hits(hits), m_view(view), m_pressX(pressX), m_pressY(pressY) {}

  CursorSearch run() {
    CursorSearch out;
    // pickAxis starts one past the last axis and is set to a real axis only when an axis body is
    // hit.
    out.pickAxis = axisCountOf(m_doc) + 1;
    if (const std::optional<Best> b = stageTraces(); b) return traceFound(*b, out);
    if (const std::optional<Best> b = stageLines(false); b) return lineFound(*b, false, out);
    if (m_doc.SpecLineSymmetric == kTrue) {
      if (const std::optional<Best> b = stageLines(true); b) return lineFound(*b, true, out);
    }
    // Every consider() call so far has updated this, including calls in stages whose best
    // candidate was not caught.
    out.lastBestAxis = m_lastBestAxis;
    stageAxisBody(out);
    return out;
  }

 private:
  void consider(Best& best, int axis, double a, double v, const AxisProjection& proj, int series,
                int item, int point) {
    const std::optional<PagePoint> p = proj.candidate(a, v);
    if (!p) return;
    const double dx = m_pressX - p->x;
    const double dy = m_pressY - p->y;
    const double d = std::sqrt(dx * dx + dy * dy);
    // Only a strictly closer point replaces the best, so on a tie the first one found wins.
    if (!(d < best.distance)) return;
    best = Best{d, axis, series, item, point, {a, v}};
    // Each stage starts a fresh Best, but this field carries the axis of the latest improvement
    // across all stages.
    m_lastBestAxis = axis;
  }

  bool caught(const Best& best) const {
    // The distance is in mm. It is converted to screen units by the view's width ratio before
    // being compared with kCursorCatchUnits.
    return best.distance * m_view.ViewScreenWidth / m_view.ViewWidthMm < kCursorCatchUnits;
  }

  std::optional<Best> stageTraces() {
    Best best;
    for (int n = 1; n <= axisCountOf(m_doc); ++n) {
      const core::Axis& ax = m_doc.axes[static_cast<std::size_t>(n)];
      if (ax.AxisShown == 0) continue;
      const AxisProjection proj(ax);
      if (!proj.usable()) continue;
      for (int s = 1; s <= core::kMaxSeries; ++s) {
        const core::SeriesStyle& st = m_doc.series[static_cast<std::size_t>(s)];
        // Only series plotted on axis n. Points are numbered from 1 within their trace.
        if (st.SeriesAxisNo != n) continue;
        const std::optional<TraceRange> range = traceRange(m_doc, st.SeriesDataNo);
        if (!range) continue;
        for (int k = 0; k < range->count; ++k) {
          const Values p = seriesValues(m_doc, st, range->first + static_cast<std::size_t>(k));
          consider(best, n, p.angle, p.amp, proj, s, st.SeriesDataNo, k + 1);
        }
      }
    }
    if (!caught(best)) return std::nullopt;
    return best;
  }

  std::optional<Best> stageLines(bool mirrored) {
    Best best;
    for (int n = 1; n <= axisCountOf(m_doc); ++n) {
      const core::Axis& ax = m_doc.axes[static_cast<std::size_t>(n)];
      if (ax.AxisShown == 0) continue;
      const AxisProjection proj(ax);
      if (!proj.usable()) continue;
      for (int j = 1; j <= specLineCountOf(m_doc); ++j) {
        // drawsLimitLineOnAxis decides which limit lines take part on axis n.
        if (!engines::drawsLimitLineOnAxis(m_doc, j, n)) continue;
        const auto& xs = m_doc.SpecLinePointX[static_cast<std::size_t>(j)];
        const auto& ys = m_doc.SpecLinePointY[static_cast<std::size_t>(j)];
        const double deltaA = m_doc.specLines[static_cast<std::size_t>(j)].SpecLineDeltaA;
        for (int i = 1; i <= core::kLimitLineSamples; ++i) {
          double a = xs[static_cast<std::size_t>(i)];
          // The mirrored copy reflects each angle about SpecLineDeltaA, so a becomes 2·ΔA − a.
          // Example: ΔA 10 and a 3 give 17.
          if (mirrored) a = 2.0 * deltaA - a;
          // Series 0, because limit lines belong to no series.
          consider(best, n, a, ys[static_cast<std::size_t>(i)], proj, 0, j, i);
        }
      }
    }
    if (!caught(best)) return std::nullopt;
    return best;
  }

  CursorSearch traceFound(const Best& b, CursorSearch& out) {
    out.stage = CursorStage::TracePoint;
    out.status = traceReadout(b.item, b.point, b.values.angle, b.values.amp);
    fill(b, out);
    out.series = b.series;
    out.trace = b.item;
    const core::SeriesStyle& st = m_doc.series[static_cast<std::size_t>(b.series)];
    // The dereference holds because this same trace produced the winning candidate through
    // traceRange.
    const TraceRange range = *traceRange(m_doc, b.item);
    const bool two = range.count >= 2;
    const Values p1 = two ? seriesValues(m_doc, st, range.first) : Values{};
    const Values p2 = two ? seriesValues(m_doc, st, range.first + 1) : Values{};
    // The stepping direction comes from the trace's first two points, not from the caught point.
    out.rightIsNext =
        rightIsNext(two, p1.angle, p2.angle, m_doc.axes[static_cast<std::size_t>(b.axis)]);
    return out;
  }

  CursorSearch lineFound(const Best& b, bool mirrored, CursorSearch& out) {
    out.stage = mirrored ? CursorStage::MirrorLinePoint : CursorStage::LimitLinePoint;
    out.status = limitLineReadout(b.item, b.point, b.values.angle, b.values.amp, mirrored);
    fill(b, out);
    out.line = b.item;
    const auto& xs = m_doc.SpecLinePointX[static_cast<std::size_t>(b.item)];
    // Samples 1 and 2 set the direction. Mirroring reverses their order, which flips the flag.
    double a1 = xs[1];
    double a2 = xs[2];
    if (mirrored) {
      const double deltaA = m_doc.specLines[static_cast<std::size_t>(b.item)].SpecLineDeltaA;
      a1 = 2.0 * deltaA - a1;
      a2 = 2.0 * deltaA - a2;
    }
    out.rightIsNext = rightIsNext(true, a1, a2, m_doc.axes[static_cast<std::size_t>(b.axis)]);
    return out;
  }

  void fill(const Best& b, CursorSearch& out) const {
    out.axis = b.axis;
    out.point = b.point;
    out.angle = b.values.angle;
    out.amp = b.values.amp;
    // The projection is rebuilt for the winning axis to compute its mark.
    out.mark = AxisProjection(m_doc.axes[static_cast<std::size_t>(b.axis)])
                   .markOf(b.values.angle, b.values.amp);
    out.lastBestAxis = m_lastBestAxis;
  }

  void stageAxisBody(CursorSearch& out) const {
    const double px = m_pressX;
    const double py = m_pressY;
    for (int n = 1; n <= axisCountOf(m_doc); ++n) {
      const core::Axis& ax = m_doc.axes[static_cast<std::size_t>(n)];
      if (ax.AxisShown == 0) continue;
      const core::HitRect& r = m_hits[n].AxisBodyHitRect;
      // Points [1] and [2] are opposite corners of the hit box; index [..][1] is x and [..][2] is
      // y.
      const double xl = r[1][1];
      const double xr = r[2][1];
      const double yl = r[1][2];
      const double yh = r[2][2];
      // Half the box width serves as the radius of round kinds.
      const double half = std::fabs(xr - xl) / 2.0;
      const std::optional<core::AxisKind> kind = core::axisKindOf(ax.AxisKind);
      if (!kind) continue;
      bool hit = false;
      switch (*kind) {
        case core::AxisKind::Rect:
          hit = xl <= px && px <= xr && yl <= py && py <= yh;
          break;
        case core::AxisKind::Polar:
        case core::AxisKind::Smith:
          // Polar and Smith bodies are the disc inscribed around the box centre.
          hit = std::hypot(px - (xl + xr) / 2.0, py - (yl + yh) / 2.0) <= half;
          break;
        case core::AxisKind::HalfPolar:
          // A half-polar body is the upper half-disc whose centre sits on the box's lower edge.
          hit = py >= yl && std::hypot(px - (xl + xr) / 2.0, py - yl) <= half;
          break;
      }
      // Axes are tested in order, and the first hit wins.
      if (!hit) continue;
      out.stage = CursorStage::AxisBody;
      out.axis = n;
      out.pickAxis = n;
      out.status = axisReadout(n);
      return;
    }
    out.stage = CursorStage::Nothing;
  }

  const core::Document& m_doc;
  const core::PageHits& m_hits;
  const core::PageView& m_view;
  double m_pressX;
  double m_pressY;
  int m_lastBestAxis = 0;
};

std::string value2(double v) {
  // Formatted through float with two decimals.
  return core::FormatDecimals(static_cast<float>(v), 2);
}

}  // namespace

std::string traceReadout(int trace, int point, double angle, double amp) {
  return "Data# = " + std::to_string(trace) + "  Point# = " + std::to_string(point) +
         "   (Ang. = " + value2(angle) + ", Amp. = " + value2(amp) + ")";
}

std::string limitLineReadout(int line, int point, double angle, double amp, bool mirrored) {
  std::string text = "Spec Line# = " + std::to_string(line) +
                     "  Point# = " + std::to_string(point) + "   (Ang. = " + value2(angle) +
                     ", Amp. = " + value2(amp) + ")";
  // The mirrored label is appended, trailing space included.
  if (mirrored) text += " (Symmetry Line) ";
  return text;
}

std::string axisReadout(int axis) {
  return "Axis " + std::to_string(axis);
}

CursorSearch searchDataCursor(const core::Document& doc, const core::PageHits& hits,
                              const core::PageView& view, float pressX, float pressY) {
  return Search(doc, hits, view, pressX, pressY).run();
}

void applyCursorSearch(const CursorSearch& found, DataCursor& cursor) {
  // A zero lastBestAxis leaves the cursor's axis unchanged.
  if (found.lastBestAxis != 0) cursor.CursorAxis = static_cast<std::int16_t>(found.lastBestAxis);
  switch (found.stage) {
    case CursorStage::TracePoint:
      cursor.CursorOnTrace = kTrue;
      cursor.CursorSeries = static_cast<std::int16_t>(found.series);
      cursor.CursorTrace = static_cast<std::int16_t>(found.trace);
      break;
    case CursorStage::LimitLinePoint:
      cursor.CursorOnTrace = 0;
      cursor.CursorOnSpecLine = kTrue;
      cursor.CursorSpecLine = static_cast<std::int16_t>(found.line);
      break;
    case CursorStage::MirrorLinePoint:
      cursor.CursorOnTrace = 0;
      cursor.CursorOnSpecLine = 0;
      cursor.CursorOnMirrorLine = kTrue;
      cursor.CursorSpecLine = static_cast<std::int16_t>(found.line);
      break;
    case CursorStage::AxisBody:
    case CursorStage::Nothing:
      // Also when the mirrored copies are off: a cursor left on a copy that is no longer
      // drawn would step along a line nobody sees.
      cursor.CursorOnTrace = cursor.CursorOnSpecLine = cursor.CursorOnMirrorLine = 0;
      return;
  }
  // Only the point stages reach here, storing the point number and the stepping direction.
  cursor.CursorPoint = found.point;
  cursor.CursorRightIsNext = found.rightIsNext;
}

bool isCursorCurrent(const core::Document& doc, const DataCursor& c) {
  // Checks the stored cursor against the document as it now stands. A cursor on the axis alone
  // needs only a valid axis.
  if (c.CursorAxis < 1 || c.CursorAxis > axisCountOf(doc)) return false;
  if (c.CursorOnTrace == kTrue) {
    if (c.CursorSeries < 1 || c.CursorSeries > core::kMaxSeries) return false;
    const std::optional<TraceRange> range = traceRange(doc, c.CursorTrace);
    // The point must lie within the trace's current range, since the trace may have shrunk since
    // the cursor was set.
    return range && c.CursorPoint >= 1 && c.CursorPoint <= range->count;
  }
  if (c.CursorOnSpecLine == kTrue || c.CursorOnMirrorLine == kTrue) {
    return c.CursorSpecLine >= 1 && c.CursorSpecLine <= specLineCountOf(doc) &&
           c.CursorPoint >= 1 && c.CursorPoint <= core::kLimitLineSamples;
  }
  return true;
}

CursorReadout showDataCursor(const core::Document& doc, const DataCursor& c) {
  CursorReadout out;
  if (!isCursorCurrent(doc, c)) return out;
  Values p;
  if (c.CursorOnTrace == kTrue) {
    const core::SeriesStyle& st = doc.series[static_cast<std::size_t>(c.CursorSeries)];
    const TraceRange range = *traceRange(doc, c.CursorTrace);
    p = seriesValues(doc, st, range.first + static_cast<std::size_t>(c.CursorPoint - 1));
    out.status = traceReadout(c.CursorTrace, c.CursorPoint, p.angle, p.amp);
  } else if (c.CursorOnSpecLine == kTrue || c.CursorOnMirrorLine == kTrue) {
    const auto j = static_cast<std::size_t>(c.CursorSpecLine);
    const auto i = static_cast<std::size_t>(c.CursorPoint);
    // A cursor with both line flags set reads as the plain line.
    const bool mirrored = c.CursorOnSpecLine != kTrue;
    p.angle = doc.SpecLinePointX[j][i];
    p.amp = doc.SpecLinePointY[j][i];
    if (mirrored) p.angle = 2.0 * static_cast<double>(doc.specLines[j].SpecLineDeltaA) - p.angle;
    out.status = limitLineReadout(c.CursorSpecLine, c.CursorPoint, p.angle, p.amp, mirrored);
  } else {
    // A cursor on the axis alone gets neither a readout nor a mark.
    return out;
  }
  const AxisProjection proj(doc.axes[static_cast<std::size_t>(c.CursorAxis)]);
  // heldMark clamps the mark into the axis instead of dropping it.
  out.mark = proj.heldMark(p.angle, p.amp);
  return out;
}

WindowMark markInWindow(const CursorMark& m, const core::PageView& view) {
  // Each page point the shape uses is converted to device coordinates. Fields the shape does not
  // use keep their defaults.
  WindowMark w;
  w.shape = m.shape;
  auto at = [&](double x, double y) {
    return WindowPoint{core::toDeviceX(view, static_cast<float>(x)),
                       core::toDeviceY(view, static_cast<float>(y))};
  };
  switch (m.shape) {
    case CursorMark::Shape::None:
      break;
    case CursorMark::Shape::CrossHair:
      w.from1 = at(m.x, m.bottom);
      w.to1 = at(m.x, m.top);
      w.from2 = at(m.left, m.y);
      w.to2 = at(m.right, m.y);
      break;
    case CursorMark::Shape::Radius:
      w.from1 = at(m.centerX, m.centerY);
      w.to1 = at(m.outerX, m.outerY);
      w.center = at(m.x, m.y);
      break;
  }
  return w;
}

void drawCursorMark(MarkPainter& marks, const WindowMark& m) {
  switch (m.shape) {
    case CursorMark::Shape::None:
      return;
    case CursorMark::Shape::CrossHair:
      // The cross-hair is a vertical and a horizontal line through the point, each spanning the
      // frame.
      marks.line(m.from1, m.to1, BorderStyle::Solid);
      marks.line(m.from2, m.to2, BorderStyle::Solid);
      return;
    case CursorMark::Shape::Radius:
      marks.line(m.from1, m.to1, BorderStyle::Solid);
      // A circle of m.radius marks the point on the radius line.
      marks.ellipse({m.center.x - m.radius, m.center.y - m.radius},
                    {m.center.x + m.radius, m.center.y + m.radius}, BorderStyle::Solid);
      return;
  }
}

}  // namespace lobirex::editing
