// SPDX-License-Identifier: GPL-3.0-or-later
// The installed fonts as Qt's font database knows them, and the Qt font for a stored face.
#pragma once

#include <QFont>
#include <QHash>
#include <QString>
#include <string>
#include <vector>

#include "platform/gdi/font_catalog.h"
#include "platform/gdi/text_measurer.h"

namespace lobirex::gdi {

// Needs a QGuiApplication. The face list is read once, at construction, so a catalog answers
// the same for its whole life (fonts installed later are seen by a new catalog).
class QtFontCatalog final : public FontCatalog {
 public:
  QtFontCatalog();
  std::vector<std::string> installedFaces() const override { return m_faces; }

  // The family that draws a stored face (alias table, then closest installed face); cached.
  QString renderFamily(const std::string& storedName) const;

 private:
  std::vector<std::string> m_faces;
  mutable QHash<QString, QString> m_resolved;
};

// Measures text in a font given in points at a fixed 1440 units per inch: the same outline
// fonts the printer draws with, scaled linearly, so it stands in where no printer answers.
class QtTextMeasurer final : public TextMeasurer {
 public:
  explicit QtTextMeasurer(const QtFontCatalog& catalog) : m_catalog(catalog) {}
  SizeF measure(const MeasureFont& font, std::string_view utf8) const override;

 private:
  const QtFontCatalog& m_catalog;
};

}  // namespace lobirex::gdi
