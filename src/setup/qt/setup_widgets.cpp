// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/qt/setup_widgets.h"

#include <QEventLoop>
#include <QGroupBox>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>

#include "platform/text/cp932.h"

namespace lobirex::setup {

// Converts CP932 bytes to UTF-8 first, then builds the QString from the UTF-8 text.
QString qcp(std::string_view cp932) {
  return QString::fromStdString(text::utf8FromCp932(cp932));
}

Text cpq(const QString& text) {
  return text::cp932FromUtf8(text.toStdString());
}

QFont setupFont(const gdi::QtFontCatalog& fonts, const char* face, int pixels, bool italic) {
  QFont font(fonts.renderFamily(face));
  // A pixel size keeps the text the same number of pixels whatever the screen's DPI, which the
  // fixed pixel layouts rely on.
  font.setPixelSize(pixels);
  font.setItalic(italic);
  return font;
}

QLabel* plainLabel(QWidget* parent, const char* name, const QString& text, int left, int top,
                   int width, int height) {
  auto* label = placed(new QLabel(text, parent), name, left, top, width, height);
  // Plain text keeps "&" and any markup-like text shown literally.
  label->setTextFormat(Qt::PlainText);
  return label;
}

void useGroupFrames(QWidget& window) {
  // The classic style draws the caption on the frame line. It is set on the group boxes
  // alone, so every other control keeps the application's style and its font.
  QStyle* classic = QStyleFactory::create(QStringLiteral("Windows"));
  // Without the classic style, the group boxes keep the application's style.
  if (!classic) return;
  // One style object is shared by every box and parented to the window, so it is freed with the
  // window.
  classic->setParent(&window);
  // Only boxes that exist now are restyled; any box created later keeps the default style.
  for (QGroupBox* group : window.findChildren<QGroupBox*>()) group->setStyle(classic);
}

void setTextColor(QWidget& widget, const QColor& color) {
  QPalette p = widget.palette();
  p.setColor(QPalette::WindowText, color);
  p.setColor(QPalette::Text, color);
  widget.setPalette(p);
}

QPixmap setupIcon(int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  // The icon is drawn on a 32-unit grid and scaled, so size 64 doubles every coordinate.
  p.scale(size / 32.0, size / 32.0);
  // The box.
  p.setPen(QPen(QColor(0x40, 0x28, 0x08), 1));
  p.setBrush(QColor(0xD8, 0xA8, 0x58));
  // The .5 offsets put the 1-pixel outlines on pixel centres at size 32.
  p.drawRect(QRectF(4.5, 15.5, 23, 14));
  p.setBrush(QColor(0xB8, 0x88, 0x40));
  p.drawPolygon(QPolygonF({{4.5, 15.5}, {8.5, 11.5}, {23.5, 11.5}, {27.5, 15.5}}));
  // The arrow going in.
  QPainterPath arrow;
  arrow.moveTo(13, 1);
  arrow.lineTo(19, 1);
  arrow.lineTo(19, 12);
  arrow.lineTo(24, 12);
  arrow.lineTo(16, 21);
  arrow.lineTo(8, 12);
  arrow.lineTo(13, 12);
  arrow.closeSubpath();
  p.setPen(QPen(QColor(0x00, 0x20, 0x80), 1));
  p.setBrush(QColor(0x30, 0x60, 0xE0));
  p.drawPath(arrow);
  return pixmap;
}

void sleepWithMessages(int milliseconds) {
  QEventLoop loop;
  // The timer quits the local loop, so window events go on being handled for the whole sleep.
  QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
  loop.exec();
}

}  // namespace lobirex::setup
