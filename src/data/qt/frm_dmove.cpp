// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/qt/frm_dmove.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "platform/ui/field_check.h"
#include "platform/ui/qt/form_builders.h"

namespace lobirex::data {
namespace {

using ui::form::button;
using ui::form::label;
using ui::form::named;
using ui::form::qs;
using ui::form::str;

}  // namespace

frmDmove::frmDmove(core::DialogFlags& flags, ui::ModalShowService& shows,
                   ui::MessageService& messages, QWidget* parent)
    : FormDialog(flags.DialogAccepted, shows, messages, parent) {
  setObjectName("frmDmove");
  setWindowTitle(qs("データ移動"));
  ui::form::dropCloseBox(*this);
  m_label = label(this, "lblDmove", "");
  auto* destLabel = label(this, "lblDmovem", "移動先データ番号(&N)：");
  m_dest = named(new QComboBox(this), "cmbDmovem");
  // Makes the destination box editable, so a number can be typed as well as picked.
  ui::setUpEditableCombo(m_dest);
  destLabel->setBuddy(m_dest);
  auto* note = label(this, "lblNote", "(切り取り後、移動先前に挿入します。）");
  auto* ok = button(this, "cmdOK", "OK");
  auto* cancel = button(this, "cmdCancel", "ｷｬﾝｾﾙ");

  auto* grid = new QGridLayout(this);
  grid->addWidget(m_label, 0, 0, 1, 3);
  grid->addWidget(destLabel, 1, 0);
  grid->addWidget(m_dest, 1, 1);
  grid->addWidget(ok, 1, 2);
  grid->addWidget(note, 2, 0, 1, 2);
  grid->addWidget(cancel, 2, 2);
  grid->setSizeConstraint(QLayout::SetFixedSize);

  fields().setButtons(ok, cancel);
  ui::FieldBehaviour dest;
  // The check uses m_count, which ask sets before each show. It passes on the refusal's message
  // text.
  dest.check = [this](const QString& text) -> std::optional<std::string> {
    if (const auto refused = DmoveValues{str(text)}.check(m_count)) return refused->message;
    return std::nullopt;
  };
  // Esc returns the box's current text, so it leaves what was typed in place.
  dest.escText = [this] { return m_dest->currentText(); };
  fields().addField(m_dest, dest);
  connect(ok, &QPushButton::clicked, this, &frmDmove::okClicked);
  connect(cancel, &QPushButton::clicked, this, &frmDmove::finishCancel);
}

DmoveValues frmDmove::values() const {
  return {str(m_dest->currentText())};
}

// For k = 3 and count = 5, the box lists "1" to "5" and shows "3". Cancel gives nullopt; OK gives
// the parsed destination.
std::optional<int> frmDmove::ask(int k, int count) {
  m_count = count;
  m_dest->clear();
  // The list is rebuilt on each call because the dialog is reused with different counts.
  for (int i = 1; i <= count; ++i) m_dest->addItem(QString::number(i));
  m_dest->setCurrentText(QString::number(k));
  m_label->setText(qs("データ No." + std::to_string(k) + " の移動先を指定して下さい。"));
  m_label->adjustSize();
  if (!showModal()) return std::nullopt;
  return values().destination();
}

void frmDmove::onActivate() {
  m_dest->setFocus(Qt::OtherFocusReason);
}

void frmDmove::okClicked() {
  // OK checks the text again, since it can be pressed without leaving the field. The dialog only
  // finishes when the check passes.
  if (!ui::form::passes(*this, values().check(m_count))) return;
  finishOk();
}

}  // namespace lobirex::data
