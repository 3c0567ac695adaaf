// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qt/frm_meta_sel.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ui/qt/form_builders.h"

namespace lobirex::app {

// The clipboard format flag is bound by reference for the form's lifetime, so one form edits
// exactly one variable.
frmMetaSel::frmMetaSel(std::int16_t& clipboardFormatEmf, std::int16_t& dialogAccepted,
                       ui::ModalShowService& shows, ui::MessageService& messages, QWidget* parent)
    : FormDialog(dialogAccepted, shows, messages, parent),
      m_clipboardFormatEmf(clipboardFormatEmf) {
  setObjectName(QStringLiteral("frmMetaSel"));
  setWindowTitle(QStringLiteral("クリップボード出力確認"));

  auto* label = new QLabel(
      QStringLiteral("グラフ全体をメタファイル形式でクリップボードに出力します。"), this);
  label->setObjectName(QStringLiteral("lblClipOut"));
  m_enhMeta = new QCheckBox(QStringLiteral("拡張メタファイル形式"), this);
  m_enhMeta->setObjectName(QStringLiteral("chkEnhMeta"));
  auto* ok = ui::form::button(this, "cmdOK", "OK");
  auto* cancel = ui::form::button(this, "cmdCancel", "ｷｬﾝｾﾙ");
  setDefaultButton(ok);
  setCancelButton(cancel);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label);
  layout->addWidget(m_enhMeta);
  layout->addLayout(ui::form::okCancelRow(ok, cancel));
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(ok, &QPushButton::clicked, this, &frmMetaSel::okClicked);
  connect(cancel, &QPushButton::clicked, this, &frmMetaSel::finishCancel);
}

// The check box mirrors the flag's current value each time, rather than keeping whatever was
// ticked last.
void frmMetaSel::onActivate() {
  m_enhMeta->setChecked(MetaSelValues::shown(m_clipboardFormatEmf).chkEnhMeta);
}

// Nothing can be refused here: the box state is always written back to the flag before the dialog
// closes with OK.
void frmMetaSel::okClicked() {
  MetaSelValues{m_enhMeta->isChecked()}.apply(m_clipboardFormatEmf);
  finishOk();
}

// Only references to the shared services and the parent are stored; the form itself is built on
// the first ask.
QtMetaSelDialog::QtMetaSelDialog(std::int16_t& dialogAccepted, ui::ModalShowService& shows,
                                 ui::MessageService& messages, QWidget* parent)
    : m_dialogAccepted(dialogAccepted), m_shows(shows), m_messages(messages), m_parent(parent) {}

QtMetaSelDialog::~QtMetaSelDialog() = default;

// A form is reused while it is asked about the same variable, compared by address. Asking about a
// different one builds a new form, because frmMetaSel cannot rebind its reference, and the old
// form is destroyed. For example, ask(a), ask(a), ask(b) builds two forms, and the second is bound
// to b. Returns what showModal reports.
bool QtMetaSelDialog::ask(std::int16_t& clipboardFormatEmf) {
  if (!m_form || m_formatOfForm != &clipboardFormatEmf) {
    m_form = std::make_unique<frmMetaSel>(clipboardFormatEmf, m_dialogAccepted, m_shows, m_messages,
                                          m_parent);
    m_formatOfForm = &clipboardFormatEmf;
  }
  return m_form->showModal();
}

}  // namespace lobirex::app
