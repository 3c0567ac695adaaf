// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/qt/frm_smth_no.h"

#include <QGridLayout>
#include <QLabel>

#include "data/smoothing_values.h"
#include "platform/ui/qt/form_builders.h"

namespace lobirex::data {

using namespace ui::form;

// Only the DialogAccepted member of flags reaches FormDialog.
frmSmthNo::frmSmthNo(core::DialogFlags& flags, ui::ModalShowService& shows,
                     ui::MessageService& messages, QWidget* parent)
    : FormDialog(flags.DialogAccepted, shows, messages, parent) {
  setObjectName("frmSmthNo");
  ui::form::dropCloseBox(*this);
  m_count = named(new QComboBox(this), "cmbSmNum");
  ui::setUpEditableCombo(m_count);
  // The list holds the odd counts 3, 5, …, 999, which is 499 items. Because the combo is editable,
  // other values can be typed, and okClicked decides what is taken.
  for (int n = 3; n <= 999; n += 2) m_count->addItem(QString::number(n));
  // The starting count is set only here. Since the form is kept between uses, later showings keep
  // whatever text was last there.
  m_count->setCurrentText("5");
  auto* count = label(this, "lblSmthNo", "平均化データ個数Nsm：");
  auto* note = label(this, "lblCation", "（注記）");
  auto* caution =
      label(this, "lblCaution", "一旦変換すると、元に戻すにはデータの再読込が必要です。　");
  auto* ok = button(this, "OKButton", "OK");
  auto* cancel = button(this, "CancelButton", "ｷｬﾝｾﾙ");

  auto* grid = new QGridLayout(this);
  grid->addWidget(count, 0, 0);
  grid->addWidget(m_count, 0, 1);
  grid->addWidget(ok, 0, 2);
  grid->addWidget(cancel, 1, 2);
  grid->addWidget(note, 2, 0, 1, 3);
  grid->addWidget(caution, 3, 0, 1, 3);
  grid->setSizeConstraint(QLayout::SetFixedSize);
  // Neither button answers Enter or Esc: the count is typed, and the form only ends by a click.
  connect(ok, &QPushButton::clicked, this, &frmSmthNo::okClicked);
  connect(cancel, &QPushButton::clicked, this, &frmSmthNo::finishCancel);
}

// The title names trace k on each call. m_accepted is read only after OK, and okClicked sets it
// just before finishOk.
std::optional<int> frmSmthNo::ask(int k) {
  setWindowTitle(qs("データNo." + std::to_string(k) + "のスムージング変換"));
  if (!showModal()) return std::nullopt;
  return m_accepted;
}

// When the check fails, the handler returns and the form stays open with the text as typed.
// count() is called only after the check has passed, as its contract requires.
void frmSmthNo::okClicked() {
  const SmthNoValues v{str(m_count->currentText())};
  if (!passes(*this, v.check())) return;
  m_accepted = v.count();
  finishOk();
}

}  // namespace lobirex::data
