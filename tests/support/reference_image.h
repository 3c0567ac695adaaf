// SPDX-License-Identifier: GPL-3.0-or-later
// Rendered pictures against committed references, within a tolerance for anti-aliasing and
// font rendering, and the one Qt application object that a test binary needs for that.
// LOBIREX_UPDATE_REFERENCE=1 writes the picture as the new reference instead (and skips
// the test).
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <algorithm>
#include <cstdlib>

namespace lobirex::testing {

// The binary's application object: the one already running, or one made on first use.
// Every picture test of a binary shares it (Qt allows only one).
inline QGuiApplication& guiApp() {
  if (auto* running = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return *running;
  static int argc = 1;
  static char name[] = "lobirex_tests";
  static char* argv[] = {name, nullptr};
  static QGuiApplication app(argc, argv);
  return app;
}

// Share of pixels whose colour differs by more than a little (48 of 255) in any channel;
// 1 for a size mismatch.
inline double differingShare(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return 1.0;
  const QImage x = a.convertToFormat(QImage::Format_RGB32);
  const QImage y = b.convertToFormat(QImage::Format_RGB32);
  long long differing = 0;
  for (int row = 0; row < x.height(); ++row) {
    const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
    const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
    for (int col = 0; col < x.width(); ++col) {
      const int d = std::max({std::abs(qRed(p[col]) - qRed(q[col])),
                              std::abs(qGreen(p[col]) - qGreen(q[col])),
                              std::abs(qBlue(p[col]) - qBlue(q[col]))});
      if (d > 48) ++differing;
    }
  }
  return static_cast<double>(differing) / (static_cast<double>(x.width()) * x.height());
}

// Compares `actual` with the reference `name` in the folder `dataDir`; at most `tolerance`
// of the pixels may differ. A mismatch leaves the picture in the temporary folder for a look.
inline void expectMatchesReference(const QImage& actual, const QString& dataDir, const char* name,
                                   double tolerance = 0.005) {
  const QString reference = QDir(dataDir).filePath(QString::fromUtf8(name));
  if (std::getenv("LOBIREX_UPDATE_REFERENCE")) {
    QDir().mkpath(dataDir);
    ASSERT_TRUE(actual.save(reference));
    GTEST_SKIP() << "reference written to " << reference.toStdString();
  }
  const QImage expected(reference);
  ASSERT_FALSE(expected.isNull()) << "missing " << reference.toStdString();
  const double share = differingShare(actual, expected);
  const QString saved = QDir::temp().filePath(QString::fromUtf8(name) + ".actual.png");
  if (share > tolerance) actual.save(saved);
  EXPECT_LE(share, tolerance) << "see " << saved.toStdString();
}

}  // namespace lobirex::testing
