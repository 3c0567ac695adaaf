// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/gdi/qt/qt_painter_device.h"

#include <QFontMetricsF>
#include <QPolygonF>
#include <QPrinter>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/text/numbers.h"

namespace lobirex::gdi {
namespace {

QColor qcolor(ColorRef c) {
  return QColor(redOf(c), greenOf(c), blueOf(c));
}

// Qt strokes a wide pen over the whole path of one polyline at once, at a cost that grows
// much faster than its length; long polylines go to it in runs of this many points. (Lines
// drawn apart are stroked one by one already.)
constexpr qsizetype kStrokeRun = 64;

// Batched lines go to Qt in runs of at most this many, so the batch holds no more memory
// however many lines one pen draws.
constexpr std::size_t kBatchLines = 4096;

// A pen whose runs can be drawn apart with the same pixels: a wide one with round ends and
// joins (a split at a vertex then leaves a round end on each side, which together cover what
// the round join covered). One-pixel lines are no cost to Qt and keep one call.
bool splitsIntoRuns(const QPen& pen) {
  return pen.style() == Qt::SolidLine && pen.widthF() > 1.0 && pen.capStyle() == Qt::RoundCap &&
         pen.joinStyle() == Qt::RoundJoin;
}

// An ellipse whose box is more than this many times as wide or as high as the surface is
// drawn as the part of it near the surface (see drawHugeEllipse). Qt flattens an ellipse at
// its full size, at a cost that grows with it (a circle a million millimetres across takes
// tens of milliseconds), and its curves stray from the true outline by 0.03 % of the radius,
// hundreds of pixels on such a circle. Below this size Qt draws the ellipse as ever.
constexpr double kHugeFigureSurfaces = 64.0;

// Points along the part of an ellipse near the surface: a chord strays less than this many
// pixels from the outline.
constexpr double kEllipseChordError = 0.25;
constexpr int kMaxEllipsePoints = 100'000;

// The widest surface of a shrunk image, in the device's pixels: what a QRect can hold.
constexpr double kMaxDeviceSide = 1 << 30;

}  // namespace

// ---- QtPainterDevice

QtPainterDevice::QtPainterDevice(const QtFontCatalog& catalog)
    : m_catalog(catalog), m_measurer(catalog) {}

QtPainterDevice::~QtPainterDevice() = default;

void QtPainterDevice::preparePainter(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setRenderHint(QPainter::TextAntialiasing, true);
}

void QtPainterDevice::setLineBatching(bool on) {
  drawPendingLines();
  m_batching = on;
}

QPen QtPainterDevice::currentQPen() const {
  const LogPen& lp = currentPen();
  if (lp.style == PenStyle::Null) return QPen(Qt::NoPen);
  // On a shrunk surface the pen is sized in the surface's own pixels (a cosmetic pen, which
  // the painter's scale leaves alone): Qt would draw a line thinner than one of them faintly.
  const bool shrunk = m_painterScale != 1.0;
  if (lp.style == PenStyle::Dot) {
    // The paper outline: a one-pixel dotted pen whatever the mapping.
    QPen pen(qcolor(lp.color), 1, Qt::DotLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setCosmetic(shrunk);
    return pen;
  }
  // A geometric pen: its width follows the mapping in whole device pixels, never below one,
  // with the round ends and joins that wide pens of the graphics interface have.
  double width = std::max(1.0, std::round(std::min(1.0e6, std::abs(static_cast<double>(lp.width) *
                                                                   scaleX() * m_painterScale))));
  QPen pen(qcolor(lp.color), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  pen.setCosmetic(shrunk);
  return pen;
}

QBrush QtPainterDevice::currentQBrush() const {
  const LogBrush& lb = currentBrush();
  if (lb.style == BrushStyle::Hollow) return QBrush(Qt::NoBrush);
  return QBrush(qcolor(lb.color));
}

QFont QtPainterDevice::currentQFont() {
  const Handle h = state().font;
  const double scale = std::abs(scaleY());
  if (h == m_fontHandle && scale == m_fontScale) return m_font;
  const LogFont& lf = currentFont();
  LogFont desc = lf;
  desc.escapement = 0;
  desc.orientation = 0;
  for (const MadeFont& made : m_madeFonts) {
    if (made.scale == scale && made.desc == desc) {
      m_fontHandle = h;
      m_fontScale = scale;
      m_font = made.font;
      return m_font;
    }
  }
  QFont f(m_catalog.renderFamily(lf.faceName));
  f.setWeight(static_cast<QFont::Weight>(lf.weight <= 0 ? 400 : std::clamp(lf.weight, 1, 1000)));
  f.setItalic(lf.italic != 0);
  f.setUnderline(lf.underline != 0);
  f.setStrikeOut(lf.strikeOut != 0);
  // A negative height asks for the character (em) height, a positive one for the cell
  // height; 0 for a default of 12 points. Heights in device pixels are whole numbers.
  double px = 0;
  if (lf.height < 0) {
    px = -static_cast<double>(lf.height) * scale;
  } else if (lf.height > 0) {
    QFont probe = f;
    probe.setPixelSize(1000);
    QFontMetricsF fm(probe, metricsDevice());
    double cell = fm.ascent() + fm.descent();
    px = static_cast<double>(lf.height) * scale * (cell > 0 ? 1000.0 / cell : 1.0);
  } else {
    px = 12.0 * caps().dpiY / 72.0;
  }
  f.setPixelSize(std::clamp(text::roundToDevice(px), 1, 1000000));
  constexpr std::size_t kMadeFonts = 32;
  if (m_madeFonts.size() == kMadeFonts) m_madeFonts.erase(m_madeFonts.begin());
  m_madeFonts.push_back({std::move(desc), scale, f});
  m_fontHandle = h;
  m_fontScale = scale;
  m_font = f;
  return f;
}

void QtPainterDevice::onObjectDeleted(Handle h) {
  if (h == m_fontHandle) m_fontHandle = 0;
}

QRect QtPainterDevice::deviceRect(std::int32_t x1, std::int32_t y1, std::int32_t x2,
                                  std::int32_t y2) const {
  Point a = toDevice({x1, y1});
  Point b = toDevice({x2, y2});
  int l = std::min(a.x, b.x), r = std::max(a.x, b.x);
  int t = std::min(a.y, b.y), bt = std::max(a.y, b.y);
  // The figure covers l..r-1 and t..b-1 as the graphics interface draws it.
  return QRect(QPoint(l, t), QPoint(std::max(l, r - 1), std::max(t, bt - 1)));
}

bool QtPainterDevice::missesSurface(int x1, int y1, int x2, int y2, double reach) const {
  const QRect surface = surfaceRect();
  if (surface.isEmpty()) return false;
  // Compared in doubles: coordinates far outside the surface are where this matters most.
  const double r = reach;
  return std::max<double>(x1, x2) < surface.left() - r ||
         std::min<double>(x1, x2) > surface.right() + r ||
         std::max<double>(y1, y2) < surface.top() - r ||
         std::min<double>(y1, y2) > surface.bottom() + r;
}

double QtPainterDevice::penReach() {
  if (m_reachEpoch == penEpoch() && m_reachScale == m_painterScale) return m_reach;
  // Half the width with its round end, and a margin for the rasteriser's rounding, in pixels
  // of the surface, then in the device's.
  const LogPen& lp = currentPen();
  const double width = lp.style == PenStyle::Solid
                           ? std::abs(static_cast<double>(lp.width) * scaleX()) * m_painterScale
                           : 1.0;
  m_reach = (std::max(1.0, width) / 2.0 + 2.0) / m_painterScale;
  m_reachEpoch = penEpoch();
  m_reachScale = m_painterScale;
  return m_reach;
}

void QtPainterDevice::drawPendingLines() {
  if (m_batch.lines.empty()) return;
  if (QPainter* p = activePainter()) {
    p->setPen(m_batch.pen);
    p->setBrush(Qt::NoBrush);
    p->drawLines(m_batch.lines.data(), static_cast<int>(m_batch.lines.size()));
  }
  m_batch.lines.clear();  // the room stays for the next batch
}

void QtPainterDevice::doLineTo(Point from, Point to) {
  m_drawn = true;
  const LogPen& lp = currentPen();
  if (lp.style == PenStyle::Null) return;
  const Point a = toDevice(from);
  const Point b = toDevice(to);
  // A line far outside the window (an arc's grid at a high zoom) costs Qt its whole length.
  if (missesSurface(a.x, a.y, b.x, b.y, penReach())) return;
  const QLine line(a.x, a.y, b.x, b.y);
  // One drawLines call per run of lines of one pen: each line is drawn as by itself (ends and
  // all), so the pixels are those of single calls. A dotted pen restarts its pattern on every
  // line anyway.
  if (!m_batching || lp.style != PenStyle::Solid) {
    drawPendingLines();
    if (QPainter* p = activePainter()) {
      p->setPen(currentQPen());
      p->drawLine(line);
    }
    return;
  }
  if (m_batch.lines.empty() || m_batch.epoch != penEpoch()) {
    drawPendingLines();
    m_batch.epoch = penEpoch();
    m_batch.pen = currentQPen();
  }
  m_batch.lines.push_back(line);
  if (m_batch.lines.size() >= kBatchLines) drawPendingLines();
}

void QtPainterDevice::doPolyline(std::span<const Point> points) {
  m_drawn = true;
  drawPendingLines();
  if (currentPen().style == PenStyle::Null) return;
  QPainter* p = activePainter();
  if (!p) return;
  QPolygon poly;
  poly.reserve(static_cast<qsizetype>(points.size()));
  for (const Point& pt : points) {
    Point d = toDevice(pt);
    poly.append(QPoint(d.x, d.y));
  }
  const QPen pen = currentQPen();
  p->setPen(pen);
  p->setBrush(Qt::NoBrush);
  const qsizetype count = poly.size();
  if (!splitsIntoRuns(pen) || count <= kStrokeRun) {
    p->drawPolyline(poly);
    return;
  }
  // Runs share their end vertex, so the line stays unbroken.
  for (qsizetype first = 0; first + 1 < count; first += kStrokeRun - 1) {
    p->drawPolyline(poly.constData() + first,
                    static_cast<int>(std::min(kStrokeRun, count - first)));
  }
}

void QtPainterDevice::doRectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2,
                                  std::int32_t y2) {
  drawFigure(deviceRect(x1, y1, x2, y2), false);
}

void QtPainterDevice::doEllipse(std::int32_t x1, std::int32_t y1, std::int32_t x2,
                                std::int32_t y2) {
  drawFigure(deviceRect(x1, y1, x2, y2), true);
}

void QtPainterDevice::drawFigure(const QRect& r, bool ellipse) {
  m_drawn = true;
  if (missesSurface(r.left(), r.top(), r.right() + 1, r.bottom() + 1, penReach())) return;
  drawPendingLines();
  QPainter* p = activePainter();
  if (!p) return;
  p->setPen(currentQPen());
  p->setBrush(currentQBrush());
  if (ellipse) {
    if (!drawHugeEllipse(*p, r)) p->drawEllipse(r);
  } else {
    p->drawRect(r);
  }
}

bool QtPainterDevice::drawHugeEllipse(QPainter& p, const QRect& r) {
  const QRect surface = surfaceRect();
  if (surface.isEmpty()) return false;
  const double side = std::max(surface.width(), surface.height());
  // Measured in doubles: the box of a huge ellipse may span more units than an int holds.
  const double w = static_cast<double>(r.right()) - r.left() + 1.0;
  const double h = static_cast<double>(r.bottom()) - r.top() + 1.0;
  if (!(std::max(w, h) > kHugeFigureSurfaces * side)) return false;
  // The ellipse Qt would draw in r, and the surface with room for the pen round it.
  const double a = w / 2.0;
  const double b = h / 2.0;
  const double cx = r.left() + a;
  const double cy = r.top() + b;
  const double reach = penReach();
  const double left = surface.left() - reach;
  const double right = surface.right() + 1.0 + reach;
  const double top = surface.top() - reach;
  const double bottom = surface.bottom() + 1.0 + reach;
  auto inside = [&](double x, double y) {
    return left <= x && x <= right && top <= y && y <= bottom;
  };
  auto pointAt = [&](double t) { return QPointF(cx + a * std::cos(t), cy + b * std::sin(t)); };

  // The angles where the outline crosses the edges of that box cut it into arcs, each wholly
  // inside the box or wholly outside.
  constexpr double kTwoPi = 2.0 * std::numbers::pi;
  std::vector<double> cuts = {0.0, kTwoPi};
  auto addCut = [&](double t) { cuts.push_back(t < 0.0 ? t + kTwoPi : t); };
  for (const double x : {left, right}) {
    const double c = (x - cx) / a;
    if (std::fabs(c) <= 1.0) {
      addCut(std::acos(c));
      addCut(-std::acos(c));
    }
  }
  for (const double y : {top, bottom}) {
    const double s = (y - cy) / b;
    if (std::fabs(s) <= 1.0) {
      addCut(std::asin(s));
      addCut(std::numbers::pi - std::asin(s));
    }
  }
  std::sort(cuts.begin(), cuts.end());
  // The arcs inside, those that meet at 0 joined.
  std::vector<std::pair<double, double>> arcs;
  for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
    const double t0 = cuts[i];
    const double t1 = cuts[i + 1];
    if (!(t1 > t0)) continue;
    const QPointF mid = pointAt((t0 + t1) / 2.0);
    if (!inside(mid.x(), mid.y())) continue;
    if (!arcs.empty() && arcs.back().second == t0) {
      arcs.back().second = t1;
    } else {
      arcs.emplace_back(t0, t1);
    }
  }
  if (arcs.size() > 1 && arcs.front().first == 0.0 && arcs.back().second == kTwoPi) {
    arcs.front().first = arcs.back().first - kTwoPi;
    arcs.pop_back();
  }

  const bool fills = p.brush().style() != Qt::NoBrush;
  if (arcs.empty()) {
    // No outline near the surface: the surface lies wholly inside the ellipse or outside it.
    const double u = ((left + right) / 2.0 - cx) / a;
    const double v = ((top + bottom) / 2.0 - cy) / b;
    if (fills && u * u + v * v < 1.0) {
      p.fillRect(surface, p.brush());
    }
    return true;
  }

  // Equal steps of the angle, short enough for each chord to stay within about
  // kEllipseChordError of the curve: over a step h, x = a cos t and y = b sin t stray at most
  // max(a, b) h^2 / 8 from their chord.
  const double step = std::sqrt(8.0 * kEllipseChordError / std::max(a, b));
  std::vector<QPolygonF> outline;
  QPolygonF region;
  for (const auto& [t0, t1] : arcs) {
    const int n =
        static_cast<int>(std::min<double>(kMaxEllipsePoints, std::ceil((t1 - t0) / step)) + 1.0);
    QPolygonF arc;
    arc.reserve(n);
    for (int i = 0; i < n; ++i) arc.append(pointAt(t0 + (t1 - t0) * i / (n - 1)));
    region += arc;
    outline.push_back(std::move(arc));
  }
  if (fills) {
    // The ellipse within the box is convex: its corners inside the ellipse and the arcs,
    // in order round a point inside.
    for (const QPointF corner :
         {QPointF(left, top), QPointF(right, top), QPointF(right, bottom), QPointF(left, bottom)}) {
      const double u = (corner.x() - cx) / a;
      const double v = (corner.y() - cy) / b;
      if (u * u + v * v < 1.0) region.append(corner);
    }
    QPointF mid(0.0, 0.0);
    for (const QPointF& q : region) mid += q;
    mid /= static_cast<double>(region.size());
    std::sort(region.begin(), region.end(), [&](const QPointF& q1, const QPointF& q2) {
      return std::atan2(q1.y() - mid.y(), q1.x() - mid.x()) <
             std::atan2(q2.y() - mid.y(), q2.x() - mid.x());
    });
    const QPen pen = p.pen();
    p.setPen(Qt::NoPen);
    p.drawPolygon(region);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
  }
  for (const QPolygonF& arc : outline) p.drawPolyline(arc);
  return true;
}

void QtPainterDevice::doTextOut(Point at, std::string_view utf8) {
  m_drawn = true;
  drawPendingLines();
  QPainter* p = activePainter();
  if (!p) return;
  const QFont font = currentQFont();
  const QFontMetricsF fm(font, p->device());
  const QString s = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
  const double w = fm.horizontalAdvance(s);
  const double ascent = fm.ascent();
  const double descent = fm.descent();
  const unsigned align = state().textAlign;
  double x0 = 0;
  if ((align & ta::kHorizontalMask) == ta::kCenter) {
    x0 = -w / 2;
  } else if ((align & ta::kHorizontalMask) == ta::kRight) {
    x0 = -w;
  }
  double baseline = ascent;  // the reference point is the top of the character cell
  if ((align & ta::kVerticalMask) == ta::kBaseline) {
    baseline = 0;
  } else if ((align & ta::kVerticalMask) == ta::kBottom) {
    baseline = -descent;
  }
  const Point d = toDevice(at);
  p->save();
  p->translate(d.x, d.y);
  // Escapement runs counter-clockwise as seen; device y grows downward.
  p->rotate(-currentFont().escapement / 10.0);
  if (state().bkMode == BkMode::Opaque)
    p->fillRect(QRectF(x0, baseline - ascent, w, ascent + descent), qcolor(state().bkColor));
  p->setFont(font);
  p->setPen(qcolor(state().textColor));
  p->drawText(QPointF(x0, baseline), s);
  p->restore();
}

Size QtPainterDevice::doTextExtent(std::string_view utf8) {
  const QFont font = currentQFont();
  const QFontMetricsF fm(font, metricsDevice());
  const QString s = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
  const double w = fm.horizontalAdvance(s);
  const double h = fm.ascent() + fm.descent();
  return {text::roundToDevice(w / std::abs(scaleX())), text::roundToDevice(h / std::abs(scaleY()))};
}

SizeF QtPainterDevice::doWindowTextExtent(const MeasureFont& font, std::string_view utf8) {
  return m_measurer.measure(font, utf8);
}

void QtPainterDevice::doClear() {
  m_drawn = true;
  drawPendingLines();
  QPainter* p = activePainter();
  if (!p) return;
  const DeviceCaps c = caps();
  p->save();
  p->setCompositionMode(QPainter::CompositionMode_Source);
  p->fillRect(QRect(0, 0, c.widthPx, c.heightPx), qcolor(m_background));
  p->restore();
}

void QtPainterDevice::doFlush() {
  drawPendingLines();
  afterFlush();
}

// ---- QtImageDevice

QtImageDevice::QtImageDevice(QImage& image, const QtFontCatalog& catalog, double dpi)
    : QtPainterDevice(catalog), m_image(&image), m_dpi(dpi) {}

QtImageDevice::~QtImageDevice() {
  drawPendingLines();
  if (m_painter.isActive()) m_painter.end();
}

DeviceCaps QtImageDevice::caps() const {
  DeviceCaps c;
  c.kind = DeviceKind::Image;
  const QSize size = surfaceSize();
  c.widthPx = size.width();
  c.heightPx = size.height();
  c.dpiX = m_dpi > 0 ? m_dpi : m_image->dotsPerMeterX() * 0.0254;
  c.dpiY = m_dpi > 0 ? m_dpi : m_image->dotsPerMeterY() * 0.0254;
  return c;
}

void QtImageDevice::setDrawScale(double scale) {
  // What was drawn so far keeps the scale it was drawn at.
  drawPendingLines();
  if (m_painter.isActive()) m_painter.end();
  setPainterScale(scale > 0.0 && scale < 1.0 ? scale : 1.0);
}

QSize QtImageDevice::surfaceSize() const {
  const double scale = painterScale();
  if (scale == 1.0) return m_image->size();
  auto side = [&](int px) {
    return static_cast<int>(std::min<double>(std::ceil(px / scale), kMaxDeviceSide));
  };
  return {side(m_image->width()), side(m_image->height())};
}

QRect QtImageDevice::surfaceRect() const {
  return QRect(QPoint(0, 0), surfaceSize());
}

QPainter* QtImageDevice::activePainter() {
  if (m_painter.isActive()) return &m_painter;
  if (m_image->isNull() || !m_painter.begin(m_image)) return nullptr;
  preparePainter(m_painter);
  if (painterScale() != 1.0) m_painter.scale(painterScale(), painterScale());
  return &m_painter;
}

void QtImageDevice::afterFlush() {
  // Ending the painter makes the image safe to read and copy.
  if (m_painter.isActive()) m_painter.end();
}

void QtImageDevice::retarget(QImage& image) {
  drawPendingLines();
  if (m_painter.isActive()) m_painter.end();
  m_image = &image;
}

// ---- QtBackBufferDevice

namespace detail {
BackBufferStorage::BackBufferStorage(QSize sizePx)
    : m_buffer(std::make_unique<QImage>(sizePx.expandedTo(QSize(1, 1)), QImage::Format_RGB32)) {
  m_buffer->fill(Qt::white);
}
}  // namespace detail

QtBackBufferDevice::QtBackBufferDevice(QSize sizePx, double dpi, const QtFontCatalog& catalog)
    : BackBufferStorage(sizePx), QtImageDevice(*m_buffer, catalog, dpi) {
  // A window's own fill is hollow until it is given one.
  setSurfaceFill(std::nullopt);
}

QtBackBufferDevice::~QtBackBufferDevice() {
  flush();
}

DeviceCaps QtBackBufferDevice::caps() const {
  DeviceCaps c = QtImageDevice::caps();
  c.kind = DeviceKind::Screen;
  return c;
}

const QImage& QtBackBufferDevice::image() {
  flush();
  return *m_buffer;
}

void QtBackBufferDevice::resize(QSize sizePx) {
  sizePx = sizePx.expandedTo(QSize(1, 1));
  auto next = std::make_unique<QImage>(sizePx, QImage::Format_RGB32);
  next->setDotsPerMeterX(m_buffer->dotsPerMeterX());
  next->setDotsPerMeterY(m_buffer->dotsPerMeterY());
  next->fill(QColor(redOf(background()), greenOf(background()), blueOf(background())));
  flush();
  {
    QPainter p(next.get());
    p.drawImage(0, 0, *m_buffer);
  }
  retarget(*next);
  m_buffer = std::move(next);
}

void QtBackBufferDevice::afterFlush() {
  QtImageDevice::afterFlush();
  if (consumeDrawn() && m_changed) m_changed();
}

// ---- QtPrinterDevice

QtPrinterDevice::QtPrinterDevice(QPrinter& printer, const QtFontCatalog& catalog)
    : QtPainterDevice(catalog), m_printer(printer) {}

QtPrinterDevice::~QtPrinterDevice() {
  if (m_painter.isActive()) endDoc();
}

DeviceCaps QtPrinterDevice::caps() const {
  DeviceCaps c;
  c.kind = DeviceKind::Printer;
  const QRect page = m_printer.pageRect(QPrinter::DevicePixel).toRect();
  c.widthPx = page.width();
  c.heightPx = page.height();
  c.dpiX = m_printer.resolution();
  c.dpiY = m_printer.resolution();
  return c;
}

bool QtPrinterDevice::startDoc(const std::string& documentName) {
  if (m_painter.isActive()) return false;
  m_printer.setDocName(QString::fromStdString(documentName));
  if (!m_painter.begin(&m_printer)) return false;
  preparePainter(m_painter);
  return true;
}

bool QtPrinterDevice::endDoc() {
  if (!m_painter.isActive()) return false;
  drawPendingLines();
  return m_painter.end();
}

QPainter* QtPrinterDevice::activePainter() {
  return m_painter.isActive() ? &m_painter : nullptr;
}

QPaintDevice* QtPrinterDevice::metricsDevice() {
  return &m_printer;
}

}  // namespace lobirex::gdi
