// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/qt/t_grad_box.h"

#include <QPainter>

namespace lobirex::setup {

TGradBox::TGradBox(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("GradBox"));
  // Mouse events pass through to whatever lies beneath the gradient.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  resize(128, 128);
  // Property changes repaint the control and re-emit the change as the OnChange signal.
  m_properties.setRepaint([this] { update(); });
  m_properties.setOnChange([this] { emit OnChange(); });
}

void TGradBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Bands are computed for the current size and then clipped to it.
  for (const GradBand& band :
       clippedBands(m_properties.bands(width(), height()), width(), height())) {
    // Band right and bottom edges are exclusive, so a band from left 0 to right 10 fills 10
    // pixels.
    painter.fillRect(
        QRect(band.left, band.top, band.right - band.left, band.bottom - band.top),
        QColor(gdi::redOf(band.color), gdi::greenOf(band.color), gdi::blueOf(band.color)));
  }
}

}  // namespace lobirex::setup
