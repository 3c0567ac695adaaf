// SPDX-License-Identifier: GPL-3.0-or-later
#include "series/qt/legend_entry_form.h"

#include <QVBoxLayout>

#include "platform/ui/qt/form_builders.h"

namespace lobirex::series {

using namespace ui::form;

namespace {

// The number labels of the entry dialogs stand on green.
QLabel* greenLabel(QWidget* parent, const char* name) {
  auto* l = new QLabel(parent);
  l->setObjectName(name);
  l->setAutoFillBackground(true);
  QPalette pal = l->palette();
  // Pure green; it shows only because autoFillBackground is set above, which makes the label paint
  // its palette's Window colour behind the text.
  pal.setColor(QPalette::Window, QColor(0x00, 0xFF, 0x00));
  l->setPalette(pal);
  l->setMargin(4);
  l->setMinimumWidth(260);
  return l;
}

}  // namespace

LegendEntryForm::LegendEntryForm(const core::FormEnvironment& c, const char* name,
                                 std::string_view caption, const char* labelName,
                                 const char* textName)
    : LegendForm(c) {
  // setUpForm names the dialog, sets its caption and drops the close box, so the dialog can end
  // only through OK or Cancel.
  setUpForm(*this, name, caption);
  m_number = greenLabel(this, labelName);
  m_text = new QLineEdit(this);
  m_text->setObjectName(textName);
  m_text->setMinimumWidth(300);
  m_shown = checkBox(this, "chkDisp", "表示(&D)");
  auto* ok = button(this, "cmdOK", "OK");
  auto* cancel = button(this, "cmdCancel", "ｷｬﾝｾﾙ");
  auto* left = new QVBoxLayout;
  left->addWidget(m_number);
  left->addWidget(m_text);
  left->addWidget(m_shown);
  left->addStretch();
  finishLayout(*this, left, buttonColumn(ok, cancel));
  setDefaultButton(ok);
  setCancelButton(cancel);
  connect(ok, &QPushButton::clicked, this, [this] { okClicked(); });
  connect(cancel, &QPushButton::clicked, this, [this] { cancelClicked(); });
}

void LegendEntryForm::okClicked() {
  // store() is the subclass's check and save; when it refuses, the dialog stays open and nothing
  // else happens here.
  if (!store()) return;
  // The focus goes back to the text before closing, so the next showing starts in the text field.
  m_text->setFocus(Qt::OtherFocusReason);
  finishOk();
}

void LegendEntryForm::cancelClicked() {
  // Cancel stores nothing; it only puts the focus back in the text for the next showing, then
  // closes.
  m_text->setFocus(Qt::OtherFocusReason);
  finishCancel();
}

}  // namespace lobirex::series
