// SPDX-License-Identifier: GPL-3.0-or-later
// The four-answer question window: yes, no, delete all, keep all. It has no title-bar
// buttons and ignores Esc, so only an answer closes it; the answer goes into the wizard's
// hidden answer label.
#pragma once

#include <QDialog>
#include <QLabel>

#include "platform/gdi/qt/qt_font_catalog.h"

namespace lobirex::setup {

class frmCustomDlg final : public QDialog {
  Q_OBJECT
 public:
  // `answer` is the wizard's lblFormShare.
  frmCustomDlg(QLabel& answer, const gdi::QtFontCatalog& fonts, QWidget* parent = nullptr);

  QLabel* lblMessage() const { return m_lblMessage; }

 public slots:
  void reject() override {}

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void answer(const char* text);

  QLabel& m_answer;
  QLabel* m_lblMessage;
  bool m_closing = false;
};

}  // namespace lobirex::setup
