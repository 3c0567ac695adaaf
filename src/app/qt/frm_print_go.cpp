// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qt/frm_print_go.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/commands/print_commands.h"
#include "platform/ui/qt/form_builders.h"

namespace lobirex::app {

frmPrintGo::frmPrintGo(std::int16_t& dialogAccepted, ui::ModalShowService& shows,
                       ui::MessageService& messages, QWidget* parent)
    : FormDialog(dialogAccepted, shows, messages, parent) {
  setObjectName(QStringLiteral("frmPrintGo"));
  setWindowTitle(QStringLiteral("印刷"));

  m_printer = new QLabel(this);
  m_printer->setObjectName(QStringLiteral("lblPrname"));
  auto* label = new QLabel(QStringLiteral("印刷部数(&N)："), this);
  label->setObjectName(QStringLiteral("lblPrintNum"));
  m_copies = new QComboBox(this);
  m_copies->setObjectName(QStringLiteral("cmbPrintNum"));
  // Editable with NoInsert: the user may type any count, but typed text is never added to the list
  // of 1 to 20.
  m_copies->setEditable(true);
  m_copies->setInsertPolicy(QComboBox::NoInsert);
  for (int n = 1; n <= 20; ++n) m_copies->addItem(QString::number(n));
  m_copies->setEditText(QStringLiteral("1"));
  label->setBuddy(m_copies);
  auto* ok = ui::form::button(this, "cmdOK", "OK");
  auto* cancel = ui::form::button(this, "cmdCancel", "ｷｬﾝｾﾙ");
  setDefaultButton(ok);
  setCancelButton(cancel);

  auto* field = new QHBoxLayout;
  field->addWidget(label);
  field->addWidget(m_copies);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_printer);
  layout->addLayout(field);
  layout->addLayout(ui::form::okCancelRow(ok, cancel));
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(ok, &QPushButton::clicked, this, &frmPrintGo::okClicked);
  connect(cancel, &QPushButton::clicked, this, &frmPrintGo::finishCancel);
}

// The printer label is refreshed on each ask, while the copies text stays as the last show left
// it.
bool frmPrintGo::ask(const std::string& printerName, int& copies) {
  m_printer->setText(QStringLiteral("出力ﾌﾟﾘﾝﾀ: ") + QString::fromStdString(printerName));
  if (!showModal()) return false;
  // Only an OK reaches here, and okClicked has just set m_chosen, so a cancel leaves `copies`
  // untouched.
  copies = m_chosen;
  return true;
}

void frmPrintGo::okClicked() {
  // The text is turned into a count before the form closes, so ask can read it after showModal
  // returns.
  m_chosen = copiesFromText(m_copies->currentText().toStdString());
  finishOk();
}

}  // namespace lobirex::app
