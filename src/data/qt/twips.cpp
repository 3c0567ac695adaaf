// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/qt/twips.h"

#include <cmath>

namespace lobirex::data {

int twipsToPixelsX(const QWidget& w, double twips) {
  // The result is rounded to the nearest pixel at the widget's logical dots per inch; for example,
  // 1740 twips at 96 is exactly 116 pixels.
  return static_cast<int>(std::lround(twips * w.logicalDpiX() / 1440.0));
}

int twipsToPixelsY(const QWidget& w, double twips) {
  return static_cast<int>(std::lround(twips * w.logicalDpiY() / 1440.0));
}

// x and width are converted with the horizontal resolution, and y and height with the vertical
// one, each rounded on its own.
void placeTwips(QWidget& w, double x, double y, double width, double height) {
  w.setGeometry(twipsToPixelsX(w, x), twipsToPixelsY(w, y), twipsToPixelsX(w, width),
                twipsToPixelsY(w, height));
}

}  // namespace lobirex::data
