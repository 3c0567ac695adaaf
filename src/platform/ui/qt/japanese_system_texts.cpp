// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/qt/japanese_system_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace lobirex::ui {

JapaneseSystemTexts::JapaneseSystemTexts() {
  // qtbase holds the texts of the message boxes, dialog buttons and file dialogs.
  m_installed = m_qtbase.load(QStringLiteral("qtbase_ja"),
                              QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
                QCoreApplication::installTranslator(&m_qtbase);
}

JapaneseSystemTexts::~JapaneseSystemTexts() {
  if (m_installed) QCoreApplication::removeTranslator(&m_qtbase);
}

}  // namespace lobirex::ui
