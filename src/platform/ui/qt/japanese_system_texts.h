// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts (standard buttons, file dialogs, context menus) in Japanese, whatever the
// system locale: the programs speak Japanese throughout, and an English "Cancel" beside a
// form's own Japanese buttons reads as a fault.
#pragma once

#include <QTranslator>

namespace lobirex::ui {

// Installed into the running application for as long as it lives; removed on destruction.
class JapaneseSystemTexts {
 public:
  JapaneseSystemTexts();
  ~JapaneseSystemTexts();
  JapaneseSystemTexts(const JapaneseSystemTexts&) = delete;
  JapaneseSystemTexts& operator=(const JapaneseSystemTexts&) = delete;

  // False when Qt's Japanese catalogue is not installed: the texts stay English.
  bool loaded() const { return m_installed; }

 private:
  QTranslator m_qtbase;
  bool m_installed = false;
};

}  // namespace lobirex::ui
