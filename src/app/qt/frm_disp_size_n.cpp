// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qt/frm_disp_size_n.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/view_controls.h"

namespace lobirex::app {

frmDispSizeN::frmDispSizeN(std::int16_t& zoomPercent, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_zoomPercent(zoomPercent) {
  setObjectName(QStringLiteral("frmDispSizeN"));
  setWindowTitle(QStringLiteral("Ｎ％表示の倍率を設定"));
  setModal(true);

  auto* label = new QLabel(QStringLiteral("グラフ表示倍率(%)："), this);
  m_text = new QLineEdit(QStringLiteral("100"), this);
  m_text->setObjectName(QStringLiteral("txtDispSizeN"));
  auto* note = new QLabel(QStringLiteral("注）10%～1000%に設定してください。"), this);
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("cmdOK"));
  ok->setDefault(true);
  auto* cancel = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
  cancel->setObjectName(QStringLiteral("cmdCancel"));

  auto* field = new QHBoxLayout;
  field->addWidget(label);
  field->addWidget(m_text);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(field);
  layout->addWidget(note);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(ok, &QPushButton::clicked, this, &frmDispSizeN::cmdOK_Click);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmDispSizeN::showEvent(QShowEvent* event) {
  m_text->setText(QString::fromStdString(zoomPercentText(m_zoomPercent)));
  m_text->selectAll();
  m_text->setFocus();
  QDialog::showEvent(event);
}

void frmDispSizeN::cmdOK_Click() {
  // A refused value stays open without a message; it is shown again next time.
  if (acceptZoomPercentText(m_text->text().toStdString(), m_zoomPercent)) accept();
}

}  // namespace lobirex::app
