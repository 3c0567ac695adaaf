// SPDX-License-Identifier: GPL-3.0-or-later
// lobidesk: the charting program.
#include <QApplication>
#include <QMainWindow>
#include <QString>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  // The title carries the program version 252 as "2.52".
  window.setWindowTitle(QStringLiteral("Lobirex for Windows Ver.%1").arg(252 / 100.0, 0, 'f', 2));
  window.resize(1024, 768);
  window.show();
  return app.exec();
}
