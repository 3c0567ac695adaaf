// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/qt/frm_reim_logmag.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "platform/ui/qt/form_builders.h"

namespace lobirex::data {

using namespace ui::form;

// Only the DialogAccepted member of flags reaches FormDialog.
frmReimLogmag::frmReimLogmag(core::DialogFlags& flags, ui::ModalShowService& shows,
                             ui::MessageService& messages, QWidget* parent)
    : FormDialog(flags.DialogAccepted, shows, messages, parent) {
  setObjectName("frmReimLogmag");
  setWindowTitle(qs("Sパラメータ）Re、Imデータ→Logmag、Phaseデータ変換,"));
  // The first message is left empty here; confirm(k) writes it before each showing.
  m_message1 = label(this, "lblMessage1", "");
  m_message1->setWordWrap(true);
  QFont font(qs("ＭＳ Ｐゴシック"));
  font.setPointSizeF(11.25);
  m_message1->setFont(font);
  // Both labels wrap at a fixed width of 420. With the fixed-size layout, a long text therefore
  // makes the form taller, not wider.
  m_message1->setFixedWidth(420);
  auto* message2 = label(this, "lblMessage2",
                         "（注記）変換前データはIca列がReal、Icr列がImaginaryで、"
                         "変換後データはIca列がPhase(deg)、Icr列がLogmag(dB)になります。");
  message2->setWordWrap(true);
  message2->setFixedWidth(420);
  // OK is kept as a member so that onActivate can give it the focus on every showing.
  m_ok = button(this, "cmdOK", "OK");
  auto* ok = m_ok;
  auto* cancel = button(this, "cmdCancel", "ｷｬﾝｾﾙ");

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  auto* top = new QVBoxLayout(this);
  top->addWidget(m_message1);
  top->addWidget(message2);
  top->addLayout(buttons);
  top->setSizeConstraint(QLayout::SetFixedSize);

  setDefaultButton(ok);
  setCancelButton(cancel);
  connect(ok, &QPushButton::clicked, this, &frmReimLogmag::finishOk);
  connect(cancel, &QPushButton::clicked, this, &frmReimLogmag::finishCancel);
}

void frmReimLogmag::onActivate() {
  m_ok->setFocus(Qt::OtherFocusReason);
}

// The text is set before showModal, so the form always names the trace being asked about; for
// example, k = 3 gives "データNo.3 …". The result is showModal's answer, true after OK.
bool frmReimLogmag::confirm(int k) {
  m_message1->setText(
      qs(" データNo." + std::to_string(k) +
         " をReal、Imaginary形式からLogmag(dB)、Phase(deg)形式に変換していいですか？"));
  return showModal();
}

}  // namespace lobirex::data
