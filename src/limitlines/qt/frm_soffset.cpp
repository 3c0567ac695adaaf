// SPDX-License-Identifier: GPL-3.0-or-later
#include "limitlines/qt/frm_soffset.h"

#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

#include "limitlines/line_dialog_values.h"
#include "platform/ui/qt/form_builders.h"

namespace lobirex::limitlines {

using namespace ui::form;

frmSoffset::frmSoffset(const core::FormEnvironment& context)
    : FormDialog(context.flags.DialogAccepted, context.shows, context.messages, context.parent),
      m_context(context) {
  setObjectName("frmSoffset");
  setWindowTitle(qs("規格線オフセット設定"));
  dropCloseBox(*this);

  // The bold heading on a green background shows which line or range is being edited.
  m_number = named(new QLabel(this), "lblSnumber");
  QFont bold = m_number->font();
  bold.setBold(true);
  m_number->setFont(bold);
  m_number->setAlignment(Qt::AlignCenter);
  m_number->setAutoFillBackground(true);
  QPalette green = m_number->palette();
  green.setColor(QPalette::Window, QColor(0, 255, 0));
  green.setColor(QPalette::WindowText, Qt::black);
  m_number->setPalette(green);
  m_number->setMinimumHeight(24);

  m_angle = named(new QLineEdit(this), "txtSoffa");
  m_amplitude = named(new QLineEdit(this), "txtSoffr");
  auto* ok = button(this, "cmdOK", "ＯＫ");
  auto* cancel = button(this, "cmdCancel", "ｷｬﾝｾﾙ");

  auto* grid = new QGridLayout;
  grid->addWidget(label(this, "lblSoffa", "角度軸ｵﾌｾｯﾄ量(&A)：", m_angle), 0, 0);
  grid->addWidget(m_angle, 0, 1);
  grid->addWidget(label(this, "lblSoffr", "振幅軸 ｵﾌｾｯﾄ量(&R)：", m_amplitude), 1, 0);
  grid->addWidget(m_amplitude, 1, 1);
  arrange(*this, grid, ok, cancel, m_number)->addStretch();

  fields().setButtons(ok, cancel);
  setEscCancelsOn({ok, cancel});
  // Both offset fields share one leave-check, SoffsetValues::leaveRefusal, wrapped so that Esc
  // keeps to the field's own text.
  for (QLineEdit* field : {m_angle, m_amplitude}) {
    fields().addField(field, escKeepsText(checkedBy([](const QString& t) {
                                            return SoffsetValues::leaveRefusal(str(t));
                                          }),
                                          field));
  }
  // Only the user's edits count as changes: the texts set at activation do not.
  connect(m_angle, &QLineEdit::textEdited, this, [this] {
    setMixed(m_angle, false);
    m_changedA = true;
  });
  connect(m_amplitude, &QLineEdit::textEdited, this, [this] {
    setMixed(m_amplitude, false);
    m_changedR = true;
  });
  connect(ok, &QPushButton::clicked, this, [this] { okClicked(); });
  connect(cancel, &QPushButton::clicked, this, [this] { finishCancel(); });
}

// A mixed field takes the dialog's button color as its background; an unmixed one is white. The
// text is black either way.
void frmSoffset::setMixed(QLineEdit* field, bool mixed) {
  QPalette p = field->palette();
  p.setColor(QPalette::Base, mixed ? palette().color(QPalette::Button) : QColor(Qt::white));
  p.setColor(QPalette::Text, Qt::black);
  field->setPalette(p);
}

// The form is kept between uses, so each activation reloads the texts from the document. It also
// clears the change marks, so edits from an earlier opening do not carry over.
void frmSoffset::onActivate() {
  const SoffsetValues v = SoffsetValues::shown(m_context.doc, m_context.flags);
  m_number->setText(qs(v.lblSnumber));
  m_angle->setText(qs(v.txtSoffa));
  m_amplitude->setText(qs(v.txtSoffr));
  setMixed(m_angle, v.mixedA);
  setMixed(m_amplitude, v.mixedR);
  m_changedA = false;
  m_changedR = false;
}

// The values are built anew from the texts and change marks; the mixed flags play no part in what
// is written. If the check fails the dialog stays open and nothing is stored.
void frmSoffset::okClicked() {
  SoffsetValues v;
  v.txtSoffa = str(m_angle->text());
  v.txtSoffr = str(m_amplitude->text());
  v.changedA = m_changedA;
  v.changedR = m_changedR;
  if (!passes(*this, v.check())) return;
  v.apply(m_context.doc, m_context.flags);
  finishOk();
}

}  // namespace lobirex::limitlines
