// SPDX-License-Identifier: GPL-3.0-or-later
// Comparison of a rendered picture with a committed reference in tests/engines/data, within
// a tolerance for anti-aliasing and font rendering. LOBIREX_UPDATE_REFERENCE=1 writes the
// picture as the new reference instead (and skips the test).
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QString>
#include <cstdlib>

namespace lobirex::engines::testing {

// Share of pixels that differ clearly in any channel; 1 for a size mismatch.
inline double differingShare(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return 1.0;
  const QImage x = a.convertToFormat(QImage::Format_RGB32);
  const QImage y = b.convertToFormat(QImage::Format_RGB32);
  long differing = 0;
  for (int r = 0; r < x.height(); ++r) {
    const QRgb* p = reinterpret_cast<const QRgb*>(x.constScanLine(r));
    const QRgb* q = reinterpret_cast<const QRgb*>(y.constScanLine(r));
    for (int c = 0; c < x.width(); ++c) {
      if (std::abs(qRed(p[c]) - qRed(q[c])) > 48 || std::abs(qGreen(p[c]) - qGreen(q[c])) > 48 ||
          std::abs(qBlue(p[c]) - qBlue(q[c])) > 48)
        ++differing;
    }
  }
  return static_cast<double>(differing) / (static_cast<double>(x.width()) * x.height());
}

// `dataDir` is the folder of the committed references; a mismatch leaves the picture in the
// temporary folder for a look.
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

}  // namespace lobirex::engines::testing
