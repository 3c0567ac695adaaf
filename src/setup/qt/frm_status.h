// SPDX-License-Identifier: GPL-3.0-or-later
// The progress window of the runs: the run's growing log, a progress bar with its item
// counter, and one button that aborts the install run or, at the end of a run, lets it go
// on. It only changes control states; the run reads them after processing messages.
#pragma once

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>

#include "platform/gdi/qt/qt_font_catalog.h"
#include "platform/ui/message_service.h"

namespace lobirex::setup {

class frmMain;

class frmStatus final : public QDialog {
  Q_OBJECT
 public:
  frmStatus(frmMain& wizard, ui::MessageService& messages, const gdi::QtFontCatalog& fonts,
            QWidget* parent = nullptr);

  void setBackground(QWidget* background) { m_background = background; }

  // The log, showing its last lines when it is taller than the label.
  void setMessage(const QString& text);
  void btnAbortClick();
  // Hides the window (the close item itself does nothing).
  void closeWindow();

  QPushButton* btnAbort() const { return m_btnAbort; }
  QGroupBox* fraStatus() const { return m_fraStatus; }
  QProgressBar* GaugeStatus() const { return m_gauge; }
  QLabel* lblStatus() const { return m_lblStatus; }
  QLabel* lblMessage() const { return m_lblMessage; }

 public slots:
  void reject() override {}

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  frmMain& m_wizard;
  ui::MessageService& m_messages;
  QPointer<QWidget> m_background;
  QLabel* m_lblMessage;
  QGroupBox* m_fraStatus;
  QProgressBar* m_gauge;
  QLabel* m_lblStatus;
  QPushButton* m_btnAbort;
  bool m_closing = false;
};

}  // namespace lobirex::setup
