// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/qt/qt_text_prompt_service.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace lobirex::ui {

TextPromptDialog::TextPromptDialog(QWidget* parent) : QDialog(parent) {
  setObjectName("TextPrompt");
  // A title bar without close, minimise or maximise buttons, so the prompt ends through OK, Cancel
  // or Esc.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  m_prompt = new QLabel(this);
  m_prompt->setObjectName("lblPrompt");
  m_prompt->setWordWrap(true);
  m_answer = new QLineEdit(this);
  m_answer->setObjectName("txtAnswer");
  auto* buttons = new QDialogButtonBox(this);
  QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
  ok->setObjectName("cmdOK");
  // Default, so Enter in the entry accepts.
  ok->setDefault(true);
  QPushButton* cancel =
      buttons->addButton(QString::fromUtf8("ｷｬﾝｾﾙ"), QDialogButtonBox::RejectRole);
  cancel->setObjectName("cmdCancel");
  // accept and reject set the result that ask() reads once the modal show returns.
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_prompt);
  layout->addWidget(m_answer);
  layout->addWidget(buttons);
  setMinimumWidth(360);
}

void TextPromptDialog::load(const TextPromptRequest& request) {
  setWindowTitle(QString::fromStdString(request.title));
  m_prompt->setText(QString::fromStdString(request.prompt));
  m_answer->setText(QString::fromStdString(request.defaultAnswer));
  m_answer->selectAll();
  m_answer->setFocus(Qt::OtherFocusReason);
  // Reset each time: a dialog hidden without OK, as a scripted show may do, reads as cancelled
  // instead of keeping the previous ask's Accepted.
  setResult(QDialog::Rejected);
}

QString TextPromptDialog::answer() const {
  return m_answer->text();
}

// One dialog, built once and reloaded for every ask.
QtTextPromptService::QtTextPromptService(ModalShowService& shows, QWidget* parent)
    : m_shows(shows), m_dialog(new TextPromptDialog(parent)) {}

std::string QtTextPromptService::ask(const TextPromptRequest& request) {
  m_dialog->load(request);
  // The show goes through the service, so tests can drive and close the dialog without a real
  // modal loop.
  m_shows.showModal(*m_dialog);
  // Cancel returns an empty string, the same as an accepted empty answer.
  if (m_dialog->result() != QDialog::Accepted) return {};
  return m_dialog->answer().toStdString();
}

}  // namespace lobirex::ui
