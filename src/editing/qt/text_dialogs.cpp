// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/qt/text_dialogs.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPointer>
#include <QTextCursor>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/ui/qt/form_builders.h"

namespace lobirex::editing {

using namespace ui::form;

namespace {

// The width in pixels of the text field in both text forms.
constexpr int kTextFieldWidth = 420;

// Puts the caret behind the last character with nothing selected, once the field's own
// focus handling (which may select everything, or put the caret where a click landed) is
// done.
void caretToEndLater(QWidget* field) {
  // The QPointer turns null if the field is destroyed before the timer fires; qobject_cast of null
  // gives null, so nothing is touched.
  QPointer<QWidget> f(field);
  // A zero-delay timer runs after the current event, here the field's own focus handling, is done;
  // with the field as context the call is dropped if the field goes away.
  QTimer::singleShot(0, field, [f] {
    if (auto* line = qobject_cast<QLineEdit*>(f.data())) {
      line->deselect();
      // Moves to the end without extending a selection.
      line->end(false);
    } else if (auto* text = qobject_cast<QPlainTextEdit*>(f.data())) {
      text->moveCursor(QTextCursor::End);
    }
  });
}

// However the field gets the focus (the keyboard, code or a click), the caret goes to the
// end, so typing appends.
class CaretToEnd final : public QObject {
 public:
  // Parented to the field, the filter is deleted with it and needs no owner elsewhere.
  explicit CaretToEnd(QWidget* field) : QObject(field) { field->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Returning false lets the field handle the focus event as usual; the caret move only follows
    // it.
    if (event->type() == QEvent::FocusIn) caretToEndLater(static_cast<QWidget*>(watched));
    return false;
  }
};

}  // namespace

// ---- the shared part -------------------------------------------------------------------------

TextInputForm::TextInputForm(const core::FormEnvironment& c, const char* name,
                             std::string_view caption)
    : CheckedForm(c.flags.DialogAccepted, c.shows, c.messages, c.parent) {
  setUpForm(*this, name, caption);
}

// Must be called before buttonRow's buttons can be clicked and before any show, since both read
// m_field.
void TextInputForm::setTextField(QWidget* field) {
  m_field = field;
  // Each call installs one more filter; the filter's parent is the field, which deletes it.
  new CaretToEnd(field);
}

QHBoxLayout* TextInputForm::buttonRow() {
  auto* ok = button(this, "cmdOK", "OK");
  auto* cancel = button(this, "cmdCancel", "ｷｬﾝｾﾙ");
  // Registers OK and Cancel with fields() and makes them the form's default and cancel buttons, so
  // Enter and Esc reach them.
  fields().setButtons(ok, cancel);
  setDefaultButton(ok);
  setCancelButton(cancel);
  connect(ok, &QPushButton::clicked, this, [this] {
    // The focus goes back to the text field first, so a refused OK leaves the user in the text.
    m_field->setFocus(Qt::OtherFocusReason);
    // check() is the subclass's, and it includes the caller's check of this show.
    if (passes(*this, check())) finishOk();
  });
  connect(cancel, &QPushButton::clicked, this, [this] {
    m_field->setFocus(Qt::OtherFocusReason);
    finishCancel();
  });
  auto* row = new QHBoxLayout;
  row->addStretch();
  for (QPushButton* b : {ok, cancel}) {
    b->setMinimumWidth(88);
    row->addWidget(b);
  }
  return row;
}

void TextInputForm::onActivate() {
  m_field->setFocus(Qt::OtherFocusReason);
  // Needed besides the filter: when the field already holds the focus, setFocus sends no FocusIn
  // and the filter would not move the caret.
  caretToEndLater(m_field);
}

// ---- frmTextInp ------------------------------------------------------------------------------

frmTextInp::frmTextInp(const core::FormEnvironment& c)
    : TextInputForm(c, "frmTextInp", "ﾃｷｽﾄ入力") {
  // Text objects hold several lines: Enter starts a new line here, Tab leaves the field.
  m_text = new QPlainTextEdit(this);
  m_text->setObjectName("rtxTextInp");
  // Tab moves the focus instead of inserting a tab character.
  m_text->setTabChangesFocus(true);
  m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
  const int line = QFontMetrics(m_text->font()).lineSpacing();
  // Room for three lines plus both frame edges and 10 px. Example: a line spacing of 16 and a
  // frame width of 1 give 48 + 2 + 10 = 60 px.
  m_text->setFixedSize(kTextFieldWidth, 3 * line + 2 * m_text->frameWidth() + 10);
  setTextField(m_text);
  m_direction = editableCombo(this, "cmbDirect");
  for (const std::string& item : TextInpValues::directionItems())
    m_direction->addItem(QString::fromStdString(item));
  // The direction reads 0 until setContents sets another.
  m_direction->setCurrentText(QStringLiteral("0"));
  m_direction->setFixedWidth(96);

  auto* direction = new QHBoxLayout;
  direction->addWidget(m_direction);
  direction->addWidget(label(this, "lblDegree", "(degree)"));
  direction->addStretch();
  direction->addLayout(buttonRow());
  auto* v = new QVBoxLayout(this);
  v->addWidget(label(this, "lblTextInp", "テキスト(&T)：", m_text));
  v->addWidget(m_text);
  v->addSpacing(6);
  v->addWidget(label(this, "lblDirect", "テキストの向き(&D)：", m_direction));
  v->addLayout(direction);
  v->setSizeConstraint(QLayout::SetFixedSize);
}

void frmTextInp::setContents(std::string_view text, std::string_view direction) {
  // The stored text goes through editorText before it is shown; values() turns it back with
  // storedText.
  m_text->setPlainText(QString::fromStdString(TextInpValues::editorText(text)));
  m_direction->setCurrentText(qs(direction));
}

TextInpValues frmTextInp::values() const {
  // Both values are read from the widgets at call time, so they reflect the last edits.
  return {TextInpValues::storedText(str(m_text->toPlainText())), str(m_direction->currentText())};
}

std::optional<FieldError> frmTextInp::check() const {
  // The caller's check is empty when the show was started without one.
  return values().check(acceptanceCheck());
}

// ---- frmTextInp1 -----------------------------------------------------------------------------

frmTextInp1::frmTextInp1(const core::FormEnvironment& c)
    : TextInputForm(c, "frmTextInp1", "テキスト入力（1行）") {
  m_text = new QLineEdit(this);
  m_text->setObjectName("rtxTextInp");
  m_text->setFixedWidth(kTextFieldWidth);
  setTextField(m_text);

  auto* v = new QVBoxLayout(this);
  v->addWidget(label(this, "lblTextInp", "ﾃｷｽﾄ(&T)：", m_text));
  v->addWidget(m_text);
  v->addSpacing(6);
  v->addLayout(buttonRow());
  v->setSizeConstraint(QLayout::SetFixedSize);
}

void frmTextInp1::setContents(std::string_view text) {
  // The text is shown as given; values() passes the field's text through storedText.
  m_text->setText(qs(text));
}

TextInp1Values frmTextInp1::values() const {
  return {TextInp1Values::storedText(str(m_text->text()))};
}

std::optional<FieldError> frmTextInp1::check() const {
  // The caller's check is empty when the show was started without one.
  return values().check(acceptanceCheck());
}

}  // namespace lobirex::editing
