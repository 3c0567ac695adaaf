// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/gdi/qt/qt_font_catalog.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

#include "platform/text/numbers.h"

namespace lobirex::gdi {

QtFontCatalog::QtFontCatalog() {
  const QStringList families = QFontDatabase::families();
  m_faces.reserve(static_cast<std::size_t>(families.size()));
  for (const QString& f : families) m_faces.push_back(f.toStdString());
  // Sorted by bytes, so the order does not follow the machine's locale or font set-up order.
  std::sort(m_faces.begin(), m_faces.end());
  m_faces.erase(std::unique(m_faces.begin(), m_faces.end()), m_faces.end());
}

QString QtFontCatalog::renderFamily(const std::string& storedName) const {
  const QString key = QString::fromStdString(storedName);
  auto it = m_resolved.constFind(key);
  if (it != m_resolved.constEnd()) return *it;
  QString family = QString::fromStdString(renderFaceFor(storedName, *this));
  m_resolved.insert(key, family);
  return family;
}

SizeF QtTextMeasurer::measure(const MeasureFont& font, std::string_view utf8) const {
  QFont f(m_catalog.renderFamily(font.face));
  // Saturating: a damaged font size must not overflow the conversion.
  f.setPixelSize(std::clamp(text::roundToDevice(font.points * 20.0), 1, 1000000));
  f.setBold(font.bold);
  f.setItalic(font.italic);
  f.setHintingPreference(QFont::PreferNoHinting);
  QFontMetricsF fm(f);
  const QString s = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
  return {fm.horizontalAdvance(s), fm.height()};
}

}  // namespace lobirex::gdi
