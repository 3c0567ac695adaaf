// SPDX-License-Identifier: GPL-3.0-or-later
#include "limitlines/qt/frm_spmove.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "limitlines/line_dialog_values.h"
#include "platform/ui/qt/form_builders.h"

namespace lobirex::limitlines {

using namespace ui::form;

frmSpmove::frmSpmove(const core::FormEnvironment& context)
    : FormDialog(context.flags.DialogAccepted, context.shows, context.messages, context.parent) {
  setObjectName("frmSpmove");
  setWindowTitle(qs("規格線移動"));
  dropCloseBox(*this);

  // The label starts empty; load() fills it with the text for the source line.
  m_label = named(new QLabel(this), "lblSpmove");
  m_box = editableCombo(this, "cmbSpmovem");
  m_box->setMinimumWidth(80);
  auto* boxLabel = label(this, "lblSpmovem", "移動先規格線番号：", m_box);
  auto* note = named(new QLabel(qs("(切り取り後、移動先前に挿入します。)"), this), "lblnote");
  auto* ok = button(this, "cmdOK", "OK");
  auto* cancel = button(this, "cmdCancel", "ｷｬﾝｾﾙ");

  auto* row = new QHBoxLayout;
  row->addWidget(boxLabel);
  row->addWidget(m_box);
  row->addStretch();
  auto* body = new QVBoxLayout;
  body->addLayout(row);
  body->addWidget(note);
  arrange(*this, body, ok, cancel, m_label)->addStretch();

  fields().setButtons(ok, cancel);
  setEscCancelsOn({ok, cancel});
  // The lambda reads m_count each time it runs, so the check uses the count given to the most
  // recent load().
  fields().addField(m_box, escKeepsText(acceptedBy([this](const std::string& t) {
                                          return SpmoveValues::accepts(m_count, t);
                                        }),
                                        m_box));
  connect(ok, &QPushButton::clicked, this, [this] { okClicked(); });
  connect(cancel, &QPushButton::clicked, this, [this] { finishCancel(); });
}

// This must be called before each showing. It records the count that the field check and okClicked
// use.
void frmSpmove::load(int count, int source) {
  m_count = count;
  // The list is cleared before refilling, so items from an earlier, longer table do not remain.
  m_box->clear();
  addItems(m_box, SpmoveValues::items(count));
  // The start text and the label both come from the source line number alone.
  m_box->setCurrentText(qs(SpmoveValues::opened(source).cmbSpmovem));
  m_label->setText(qs(SpmoveValues::label(source)));
}

// This is meant to be read after OK, when the same text has already passed check(m_count).
int frmSpmove::destination() const {
  return SpmoveValues{str(m_box->currentText())}.destination();
}

void frmSpmove::okClicked() {
  // This is the same conversion destination() makes, checked against the current count. A refusal
  // keeps the dialog open.
  if (!passes(*this, SpmoveValues{str(m_box->currentText())}.check(m_count))) return;
  finishOk();
}

}  // namespace lobirex::limitlines
