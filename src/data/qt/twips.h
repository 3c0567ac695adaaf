// SPDX-License-Identifier: GPL-3.0-or-later
// Places and sizes of the data window and its dialogs, laid out in 1/1440 inch.
#pragma once

#include <QWidget>

namespace lobirex::data {

// Places and sizes given in 1/1440 inch, in pixels of the widget's screen.
int twipsToPixelsX(const QWidget& w, double twips);
int twipsToPixelsY(const QWidget& w, double twips);
void placeTwips(QWidget& w, double x, double y, double width, double height);

}  // namespace lobirex::data
