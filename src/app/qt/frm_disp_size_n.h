// SPDX-License-Identifier: GPL-3.0-or-later
// The N % zoom dialog: a percentage of 10..1000 for the last entry of the View menu.
#pragma once

#include <QDialog>
#include <cstdint>

class QLineEdit;
class QPushButton;

namespace lobirex::app {

class frmDispSizeN final : public QDialog {
  Q_OBJECT
 public:
  // Edits zoomPercent in place: OK stores what was typed at once, accepted or not.
  frmDispSizeN(std::int16_t& zoomPercent, QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void cmdOK_Click();

  std::int16_t& m_zoomPercent;
  QLineEdit* m_text = nullptr;
};

}  // namespace lobirex::app
