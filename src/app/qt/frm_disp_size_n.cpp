// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qt/frm_disp_size_n.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ui/qt/form_builders.h"

namespace lobirex::app {

// The zoom is bound by reference at construction, so the caller's variable must outlive the
// dialog; OK writes into it directly rather than returning a value.
frmDispSizeN::frmDispSizeN(std::int16_t& zoomPercent, std::int16_t& dialogAccepted,
                           ui::ModalShowService& shows, ui::MessageService& messages,
                           QWidget* parent)
    : FormDialog(dialogAccepted, shows, messages, parent), m_zoomPercent(zoomPercent) {
  setObjectName(QStringLiteral("frmDispSizeN"));
  setWindowTitle(QStringLiteral("Ｎ％表示の倍率を設定"));

  auto* label = new QLabel(QStringLiteral("グラフ表示倍率(%)："), this);
  // The "100" is only a starting text: onActivate overwrites it from the current zoom.
  m_text = new QLineEdit(QStringLiteral("100"), this);
  m_text->setObjectName(QStringLiteral("txtDispSizeN"));
  auto* note = new QLabel(QStringLiteral("注）10%～1000%に設定してください。"), this);
  auto* ok = ui::form::button(this, "cmdOK", "OK");
  auto* cancel = ui::form::button(this, "cmdCancel", "ｷｬﾝｾﾙ");
  setDefaultButton(ok);
  setCancelButton(cancel);

  auto* field = new QHBoxLayout;
  field->addWidget(label);
  field->addWidget(m_text);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(field);
  layout->addWidget(note);
  layout->addLayout(ui::form::okCancelRow(ok, cancel));
  // SetFixedSize pins the window to its layout's size hint, so the user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(ok, &QPushButton::clicked, this, &frmDispSizeN::okClicked);
  connect(cancel, &QPushButton::clicked, this, &frmDispSizeN::finishCancel);
}

// Refills the field from the current zoom and selects all of it, so typing a new percentage
// replaces the old one at once.
void frmDispSizeN::onActivate() {
  m_text->setText(QString::fromStdString(DispSizeNValues::shown(m_zoomPercent).txtDispSizeN));
  m_text->selectAll();
  m_text->setFocus();
}

// apply decides whether the typed text is taken into m_zoomPercent; only when it returns true does
// the dialog close with OK, otherwise it stays open on the same text.
void frmDispSizeN::okClicked() {
  // A refused value stays open without a message; it is shown again next time.
  if (DispSizeNValues{m_text->text().toStdString()}.apply(m_zoomPercent)) finishOk();
}

}  // namespace lobirex::app
