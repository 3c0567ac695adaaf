// SPDX-License-Identifier: GPL-3.0-or-later
#include "series/qt/series_length_dialog.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ui/qt/form_builders.h"

namespace lobirex::series {

using namespace ui::form;

LengthDialog::LengthDialog(const core::FormEnvironment& context, const char* name,
                           const char* caption, const char* initCaption)
    : FormDialog(context.flags.DialogAccepted, context.shows, context.messages, context.parent),
      m_context(context) {
  // setUpForm drops the close box, so the dialog ends only through OK or Cancel.
  setUpForm(*this, name, caption);
  m_ok = button(this, "cmdOK", "OK");
  m_cancel = button(this, "cmdCancel", "ｷｬﾝｾﾙ");
  m_init = button(this, "cmdInit", initCaption);
  // OK and Cancel are handed to the field manager before any field is added by lengthField in the
  // subclasses.
  fields().setButtons(m_ok, m_cancel);
  connect(m_ok, &QPushButton::clicked, this, [this] { okClicked(); });
  connect(m_cancel, &QPushButton::clicked, this, [this] { finishCancel(); });
  // cmdInit calls showValues(true) to show the new-graph lengths without storing them; activation
  // calls showValues(false), and only OK writes to the document.
  connect(m_init, &QPushButton::clicked, this, [this] { showValues(true); });
}

QLineEdit* LengthDialog::lengthField(QWidget* parent, const char* name,
                                     float core::LinePattern::*value) {
  QLineEdit* field = named(new QLineEdit(parent), name);
  field->setMaximumWidth(80);
  ui::FieldBehaviour b;
  b.check = ui::checkOf(ui::FieldKind::Number);
  // The lambda captures this and the member pointer, and reaches the document's pattern at call
  // time.
  b.escText = [this, value] { return qs(lengthText(m_context.doc.linePattern().*value)); };
  fields().addField(field, std::move(b));
  return field;
}

void LengthDialog::arrange(QLayout* body) {
  auto* column = new QVBoxLayout;
  column->addWidget(m_ok);
  column->addWidget(m_cancel);
  column->addSpacing(12);
  column->addWidget(m_init);
  column->addStretch();
  auto* top = new QHBoxLayout(this);
  // Stretch 1 gives spare width to the fields; the button column follows after a 12 px gap.
  top->addLayout(body, 1);
  top->addSpacing(12);
  top->addLayout(column);
}

QString LengthDialog::text(const char* name) const {
  // Fields are found by object name among the dialog's descendants; an unknown name reads as an
  // empty string.
  const auto* field = findChild<QLineEdit*>(QString::fromLatin1(name));
  return field ? field->text() : QString();
}

void LengthDialog::setText(const char* name, const std::string& text) {
  // An unknown name is ignored, leaving every field unchanged.
  if (auto* field = findChild<QLineEdit*>(QString::fromLatin1(name))) field->setText(qs(text));
}

}  // namespace lobirex::series
