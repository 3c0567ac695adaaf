// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qt/toolbar_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <cmath>
#include <functional>
#include <numbers>

namespace lobirex::app {

namespace {

// Icons are designed in a 24 x 24 unit space.
constexpr int kSize = 24;
const QColor kInk(40, 40, 40);
const QColor kPaper(255, 255, 255);
const QColor kAccent(30, 90, 200);

// Each icon gets a 24 and a 48 pixel picture. The painter is scaled by the same factor, so every
// paint function draws in 24-unit coordinates and QIcon can pick the sharper picture on dense
// screens.
QIcon drawn(const std::function<void(QPainter&)>& paint) {
  QIcon icon;
  for (int scale : {1, 2}) {
    QPixmap pm(kSize * scale, kSize * scale);
    // Filling with transparent first matters because a new QPixmap's contents are undefined.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    paint(p);
    // The painter must end before the pixmap is handed to the icon.
    p.end();
    icon.addPixmap(pm);
  }
  return icon;
}

// A sheet of paper with a folded corner.
void sheet(QPainter& p, const QRectF& r) {
  // The outline cuts the top-right corner 5 units in, and the two lines drawn after it mark the
  // fold.
  QPolygonF outline;
  outline << r.topLeft() << QPointF(r.right() - 5, r.top()) << QPointF(r.right(), r.top() + 5)
          << r.bottomRight() << r.bottomLeft();
  p.setPen(QPen(kInk, 1.2));
  p.setBrush(kPaper);
  p.drawPolygon(outline);
  p.drawLine(QPointF(r.right() - 5, r.top()), QPointF(r.right() - 5, r.top() + 5));
  p.drawLine(QPointF(r.right() - 5, r.top() + 5), QPointF(r.right(), r.top() + 5));
}

// A small polar pattern: the program's subject.
void pattern(QPainter& p, const QPointF& c, double r, const QColor& color) {
  QPainterPath path;
  // The path has 73 points, one every 5 degrees from 0 to 360 inclusive, so it closes on its
  // start.
  for (int i = 0; i <= 72; ++i) {
    const double a = i * 5.0 * std::numbers::pi / 180.0;
    // The radius factor runs from 1 at the top (a = 0) to 0.25 at the bottom (a = 180°, where cos
    // 90° = 0). At a = 90° it is about 0.25 + 0.75 · 0.354 ≈ 0.515.
    const double g = 0.25 + 0.75 * std::pow(std::fabs(std::cos(a / 2.0)), 3.0);
    // Angles run clockwise from straight up, using sine for x and negative cosine for y, since
    // screen y grows downward.
    const QPointF pt(c.x() + r * g * std::sin(a), c.y() - r * g * std::cos(a));
    if (i == 0) {
      path.moveTo(pt);
    } else {
      path.lineTo(pt);
    }
  }
  p.setPen(QPen(color, 1.4));
  p.setBrush(Qt::NoBrush);
  p.drawPath(path);
}

void arrowHead(QPainter& p, const QPointF& tip, const QPointF& from) {
  // u is the unit vector from `from` to the tip and n is its perpendicular, so the head reaches 6
  // units back and 3 to either side.
  const QPointF d = tip - from;
  const double len = std::hypot(d.x(), d.y());
  const QPointF u = d / len;
  const QPointF n(-u.y(), u.x());
  QPolygonF head;
  head << tip << tip - u * 6 + n * 3 << tip - u * 6 - n * 3;
  // The head is filled with ink whatever brush was set before.
  p.setBrush(kInk);
  p.drawPolygon(head);
}

void line(QPainter& p, int arrows) {
  // The line runs from bottom-left to top-right. One arrow puts a head at the top-right end, and
  // two put one at each end.
  const QPointF a(4, 20), b(20, 4);
  p.setPen(QPen(kInk, 1.6));
  p.drawLine(a, b);
  if (arrows >= 1) arrowHead(p, b, a);
  if (arrows >= 2) arrowHead(p, a, b);
}

}  // namespace

QIcon toolbarIcon(std::string_view key) {
  if (key == "tblFileNew") {
    return drawn([](QPainter& p) {
      sheet(p, QRectF(5, 2, 14, 20));
      p.setPen(QPen(QColor(230, 160, 0), 1.6));
      p.drawLine(QPointF(18, 15), QPointF(18, 23));
      p.drawLine(QPointF(14, 19), QPointF(22, 19));
    });
  }
  if (key == "tblFileOpen") {
    return drawn([](QPainter& p) {
      p.setPen(QPen(kInk, 1.2));
      p.setBrush(QColor(240, 200, 90));
      p.drawRect(QRectF(2, 7, 17, 13));
      QPolygonF flap;
      flap << QPointF(5, 11) << QPointF(22, 11) << QPointF(19, 20) << QPointF(2, 20);
      p.setBrush(QColor(250, 220, 120));
      p.drawPolygon(flap);
    });
  }
  if (key == "tblFileOsave") {
    return drawn([](QPainter& p) {
      p.setPen(QPen(kInk, 1.2));
      p.setBrush(kAccent);
      p.drawRect(QRectF(3, 3, 18, 18));
      p.setBrush(kPaper);
      p.drawRect(QRectF(7, 3, 10, 7));
      p.setBrush(QColor(200, 200, 200));
      p.drawRect(QRectF(6, 13, 12, 8));
    });
  }
  if (key == "tblClip") {
    return drawn([](QPainter& p) {
      p.setPen(QPen(kInk, 1.2));
      p.setBrush(QColor(190, 140, 80));
      p.drawRoundedRect(QRectF(4, 4, 16, 18), 2, 2);
      p.setBrush(kPaper);
      p.drawRect(QRectF(7, 7, 10, 13));
      p.setBrush(QColor(150, 150, 150));
      p.drawRect(QRectF(9, 2, 6, 4));
      pattern(p, QPointF(12, 14), 5, kAccent);
    });
  }
  if (key == "tblPrint") {
    return drawn([](QPainter& p) {
      p.setPen(QPen(kInk, 1.2));
      p.setBrush(kPaper);
      p.drawRect(QRectF(7, 2, 10, 8));
      p.setBrush(QColor(170, 170, 170));
      p.drawRoundedRect(QRectF(2, 9, 20, 9), 2, 2);
      p.setBrush(kPaper);
      p.drawRect(QRectF(6, 15, 12, 7));
      p.setBrush(QColor(40, 180, 60));
      p.drawEllipse(QPointF(18.5, 12), 1.2, 1.2);
    });
  }
  if (key == "tblPreview") {
    return drawn([](QPainter& p) {
      sheet(p, QRectF(3, 2, 14, 19));
      p.setPen(QPen(kInk, 1.6));
      p.setBrush(QColor(210, 230, 255, 200));
      p.drawEllipse(QPointF(13, 12), 5, 5);
      p.drawLine(QPointF(16.5, 15.5), QPointF(22, 21));
    });
  }
  if (key == "tblDline") return drawn([](QPainter& p) { line(p, 0); });
  if (key == "tblDsarrow") return drawn([](QPainter& p) { line(p, 1); });
  if (key == "tblDwarrow") return drawn([](QPainter& p) { line(p, 2); });
  if (key == "tblDrect") {
    return drawn([](QPainter& p) {
      p.setPen(QPen(kInk, 1.6));
      p.setBrush(Qt::NoBrush);
      p.drawRect(QRectF(3, 6, 18, 12));
    });
  }
  if (key == "tblDellip") {
    return drawn([](QPainter& p) {
      p.setPen(QPen(kInk, 1.6));
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(QRectF(2, 5, 20, 14));
    });
  }
  if (key == "tblDtext") {
    return drawn([](QPainter& p) {
      QFont f = p.font();
      f.setPixelSize(17);
      f.setBold(true);
      p.setFont(f);
      p.setPen(kInk);
      p.drawText(QRectF(0, 0, kSize, kSize), Qt::AlignCenter, QStringLiteral("A"));
      p.setPen(QPen(kAccent, 1.4));
      p.drawLine(QPointF(4, 21), QPointF(20, 21));
    });
  }
  // Unknown keys still get a transparent two-size icon rather than a null one.
  return drawn([](QPainter&) {});
}

QIcon programIcon() {
  QIcon icon;
  // Each size is drawn from the same 24-unit design with a scale of size / 24: about 0.667 at 16
  // pixels and 5.333 at 128.
  for (int size : {16, 32, 48, 64, 128}) {
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 24.0, size / 24.0);
    p.setPen(QPen(kInk, 1.0));
    p.setBrush(kPaper);
    p.drawRoundedRect(QRectF(1, 1, 22, 22), 3, 3);
    p.setPen(QPen(QColor(170, 170, 170), 0.6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(12, 12), 9, 9);
    p.drawEllipse(QPointF(12, 12), 5, 5);
    p.drawLine(QPointF(3, 12), QPointF(21, 12));
    p.drawLine(QPointF(12, 3), QPointF(12, 21));
    // The pattern's radius of 9 matches the outer circle, so its top point, where the factor is 1,
    // touches that circle.
    pattern(p, QPointF(12, 12), 9, QColor(210, 40, 40));
    p.end();
    icon.addPixmap(pm);
  }
  return icon;
}

}  // namespace lobirex::app
