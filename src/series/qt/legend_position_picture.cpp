// SPDX-License-Identifier: GPL-3.0-or-later
#include "series/qt/legend_position_picture.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "core/axis.h"
#include "core/kinds.h"
#include "core/legend.h"
#include "engines/graph_passes.h"
#include "series/legend_values.h"

namespace lobirex::series {

namespace {

// A model axis of the kind, in page mm with y upward, proportioned like a drawn one: the
// rectangular frame 3:2, the circles of radius 40 with the usual scale and title fonts.
core::Axis modelAxis(core::AxisKind kind) {
  core::Axis a;
  // Only the fields that the legend placement reads are set.
  a.AxisKind = core::stored(kind);
  a.RectFrameLeft = 0.0f;
  a.RectFrameBottom = 0.0f;
  // 120 by 80 gives the 3:2 frame with its lower-left corner at the page origin, matching the Rect
  // box used in paintEvent.
  a.RectFrameWidth = 120.0f;
  a.RectFrameHeight = 80.0f;
  a.PolarCenterX = 0.0f;
  a.PolarCenterY = 0.0f;
  // The centre at the origin with radius 40 matches the polar and Smith boxes in paintEvent.
  a.PolarRadius = 40.0f;
  a.PolarDirection = 1;
  a.PolarScaleNumberPos = 8;
  a.ScaleNumberFontSize = 3.5f;
  a.AngleTitleFontSize = 4.2f;
  return a;
}

// Which way from its anchor point the block extends (screen y downward).
QPointF blockSide(std::int16_t anchor) {
  // Anchor codes 1..9 form a 3x3 grid read row by row; for example, anchor 6 gives col 2, row 1,
  // so the result is (-1, 0): the block lies left of the point, centred vertically. Anchor 1 gives
  // (1, 1): right and below.
  const int col = (anchor - 1) % 3;  // 0 left edge on the point, 1 center, 2 right edge
  const int row = (anchor - 1) / 3;  // 0 top edge, 1 middle, 2 bottom edge
  return {col == 0 ? 1.0 : col == 2 ? -1.0 : 0.0, row == 0 ? 1.0 : row == 2 ? -1.0 : 0.0};
}

// An anchor point from the engine, paired with the anchor code that says on which side of the
// point the number is drawn.
struct Spot {
  QPointF anchor;  // page mm
  std::int16_t code;
};

}  // namespace

LegendPositionPicture::LegendPositionPicture(core::AxisKind axisKind, QWidget* parent)
    : QWidget(parent), m_kind(axisKind) {
  // The minimum is the size hint, so the picture never shrinks below it.
  setMinimumSize(sizeHint());
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::white);
  setPalette(pal);
}

QSize LegendPositionPicture::sizeHint() const {
  switch (m_kind) {
    case core::AxisKind::Rect:
      // Wider than the circular kinds, to suit the 3:2 rectangular frame.
      return QSize(340, 250);
    case core::AxisKind::Polar:
    case core::AxisKind::HalfPolar:
    case core::AxisKind::Smith:
      return QSize(300, 260);
  }
  return QSize(300, 260);
}

void LegendPositionPicture::paintEvent(QPaintEvent*) {
  const core::Axis ax = modelAxis(m_kind);
  std::vector<Spot> spots;
  // The spots are recomputed on every paint by asking the engine where it places the legend for
  // each position 1..positions, so the picture follows the drawing code.
  for (int n = 1; n <= legendLocMember(m_kind).positions; ++n) {
    const engines::LegendPlace p = engines::legendPlaceOf(ax, n);
    spots.push_back({QPointF(p.x, p.y), p.anchor});
  }

  // The model's extent: the axis and every anchor, with room for the numbers around them.
  QRectF box;
  // The base extent is the model axis itself; the half-polar axis covers only the upper half, y
  // from 0 to 40.
  switch (m_kind) {
    case core::AxisKind::Rect:
      box = QRectF(0, 0, 120, 80);
      break;
    case core::AxisKind::Polar:
    case core::AxisKind::Smith:
      box = QRectF(-40, -40, 80, 80);
      break;
    case core::AxisKind::HalfPolar:
      box = QRectF(-40, 0, 80, 40);
      break;
  }
  // Each anchor is united in as a tiny, non-empty rectangle, because QRectF union ignores a null
  // rectangle; anchors outside the axis widen the box.
  for (const Spot& s : spots) box |= QRectF(s.anchor, QSizeF(0.01, 0.01));
  const double glyphPx = 16.0;
  // A margin of 1.5 glyphs leaves room for numbers drawn beside anchors on the box edge.
  const double margin = glyphPx * 1.5;
  // One scale for both directions keeps the model's proportions; for a 340x250 Rect picture with
  // no outlying anchors it is min(292/120, 202/80) = min(2.433, 2.525) = 2.433.
  const double scale =
      std::min((width() - 2 * margin) / box.width(), (height() - 2 * margin) / box.height());
  // This centres the scaled box between the margins; continuing the example, x is 24 and y is 24 +
  // (202 - 80*2.433)/2, about 27.7.
  const QPointF origin(margin + (width() - 2 * margin - box.width() * scale) / 2,
                       margin + (height() - 2 * margin - box.height() * scale) / 2);
  // y is flipped: page mm grow upward, so the box's largest y maps to origin.y() and smaller y
  // values move down the screen.
  const auto toPx = [&](double x, double y) {
    return QPointF(origin.x() + (x - box.left()) * scale, origin.y() + (box.bottom() - y) * scale);
  };

  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QPen axisPen(Qt::black, 1.5);
  const QPen gridPen(QColor(0x90, 0x90, 0x90), 1.0, Qt::DotLine);
  // The model radius of 40 mm in pixels, and the model centre in pixels; these are used by the
  // circular kinds.
  const double r = 40.0 * scale;
  const QPointF c = toPx(0, 0);
  switch (m_kind) {
    case core::AxisKind::Rect: {
      // After the flip, (0, 80) is the frame's top-left corner and (120, 0) its bottom-right; the
      // dotted grid splits it into 6 columns and 4 rows.
      const QRectF frame(toPx(0, 80), toPx(120, 0));
      p.setPen(gridPen);
      for (int i = 1; i < 6; ++i) {
        const double x = frame.left() + frame.width() * i / 6;
        p.drawLine(QPointF(x, frame.top()), QPointF(x, frame.bottom()));
      }
      for (int i = 1; i < 4; ++i) {
        const double y = frame.top() + frame.height() * i / 4;
        p.drawLine(QPointF(frame.left(), y), QPointF(frame.right(), y));
      }
      p.setPen(axisPen);
      p.drawRect(frame);
      break;
    }
    case core::AxisKind::Polar:
    case core::AxisKind::HalfPolar: {
      const bool half = m_kind == core::AxisKind::HalfPolar;
      p.setPen(gridPen);
      for (int i = 1; i < 4; ++i) {
        const double ri = r * i / 4;
        if (half) {
          // Qt arc angles are in sixteenths of a degree; 0 to 180*16 draws the upper half only.
          p.drawArc(QRectF(c.x() - ri, c.y() - ri, 2 * ri, 2 * ri), 0, 180 * 16);
        } else {
          p.drawEllipse(c, ri, ri);
        }
      }
      // Spokes every 30 degrees; the half axis stops once past 180. The sine is negated because
      // screen y runs downward.
      for (int deg = 0; deg < 360; deg += 30) {
        if (half && deg > 180) break;
        const double t = deg * std::numbers::pi / 180.0;
        p.drawLine(c, c + QPointF(r * std::cos(t), -r * std::sin(t)));
      }
      p.setPen(axisPen);
      if (half) {
        p.drawArc(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 0, 180 * 16);
        p.drawLine(c - QPointF(r, 0), c + QPointF(r, 0));
        // The direction arrow over the top of the arc.
        const QRectF arc(c.x() - 1.1 * r, c.y() - 1.1 * r, 2.2 * r, 2.2 * r);
        // A 20-degree arc from 80 to 100 degrees at 1.1r; the filled triangle at the 80-degree end
        // has its apex on the tip and opens toward -x.
        p.drawArc(arc, 80 * 16, 20 * 16);
        const double t = 80.0 * std::numbers::pi / 180.0;
        const QPointF tip = c + QPointF(1.1 * r * std::cos(t), -1.1 * r * std::sin(t));
        QPainterPath head;
        head.moveTo(tip);
        head.lineTo(tip + QPointF(-6, -4));
        head.lineTo(tip + QPointF(-6, 4));
        head.closeSubpath();
        p.fillPath(head, Qt::black);
      } else {
        p.drawEllipse(c, r, r);
      }
      break;
    }
    case core::AxisKind::Smith: {
      p.setPen(gridPen);
      // A circle of radius r/(1+rr) centred r-rad right of c touches the outer circle's right end;
      // for example, rr=1 gives radius r/2 centred at c+(r/2, 0).
      for (double rr : {0.33, 1.0, 3.0}) {  // resistance circles touch the right end
        const double rad = r / (1 + rr);
        p.drawEllipse(c + QPointF(r - rad, 0), rad, rad);
      }
      // The clip is pushed with save() and dropped with restore(), so only the reactance arcs are
      // cut to the outer circle.
      p.save();
      QPainterPath clip;
      clip.addEllipse(c, r, r);
      p.setClipPath(clip);
      // Each reactance circle has radius r/x and is centred above or below the right end point;
      // for example, x=1 gives centres (r, ∓r) from c with radius r.
      for (double x : {0.5, 1.0, 2.0}) {  // reactance arcs, above and below
        const double rad = r / x;
        p.drawEllipse(c + QPointF(r, -rad), rad, rad);
        p.drawEllipse(c + QPointF(r, rad), rad, rad);
      }
      p.restore();
      p.setPen(axisPen);
      p.drawEllipse(c, r, r);
      p.drawLine(c - QPointF(r, 0), c + QPointF(r, 0));
      break;
    }
  }

  QFont f = font();
  f.setPixelSize(static_cast<int>(glyphPx));
  p.setFont(f);
  // For each spot, a red dot marks the anchor, and the number is centred in a 1.2-glyph cell
  // pushed half a glyph plus 2 px toward the block side; for side (1, 1), that is 10 px right and
  // 10 px down.
  for (std::size_t i = 0; i < spots.size(); ++i) {
    const Spot& s = spots[i];
    const QPointF at = toPx(s.anchor.x(), s.anchor.y());
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xC0, 0x00, 0x00));
    p.drawEllipse(at, 2.0, 2.0);
    const QPointF side = blockSide(s.code);
    const QPointF center = at + side * (glyphPx * 0.5 + 2.0);
    const QRectF cell(center.x() - glyphPx * 0.6, center.y() - glyphPx * 0.6, glyphPx * 1.2,
                      glyphPx * 1.2);
    p.setPen(QColor(0x00, 0x00, 0xC0));
    p.drawText(cell, Qt::AlignCenter,
               QString::fromStdString(core::CircledNumberText(static_cast<std::int16_t>(i + 1))));
  }
}

}  // namespace lobirex::series
