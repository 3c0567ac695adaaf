// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/qt/field_guard.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTimer>
#include <QWindow>

namespace lobirex::ui {

std::function<std::optional<std::string>(const QString&)> checkOf(FieldKind kind,
                                                                  std::string_view message) {
  return [kind, text = std::string(message)](const QString& s) -> std::optional<std::string> {
    if (fieldAccepts(kind, s.toStdString())) return std::nullopt;
    return text;
  };
}

void setUpEditableCombo(QComboBox* combo) {
  combo->setEditable(true);
  combo->setInsertPolicy(QComboBox::NoInsert);
  // No completion: it would turn a typed "2" into the item "2.0", or a grid name typed in
  // part into a listed one, and the field must hold what the user typed. Without a
  // completer the combo also matches its items case-sensitively.
  combo->setCompleter(nullptr);
}

QString fieldText(const QWidget* field) {
  if (const auto* edit = qobject_cast<const QLineEdit*>(field)) return edit->text();
  if (const auto* combo = qobject_cast<const QComboBox*>(field)) return combo->currentText();
  if (const auto* text = qobject_cast<const QPlainTextEdit*>(field)) return text->toPlainText();
  if (const auto* box = qobject_cast<const QAbstractButton*>(field); box && box->isCheckable())
    return box->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
  return {};
}

void setFieldText(QWidget* field, const QString& text) {
  if (auto* edit = qobject_cast<QLineEdit*>(field)) edit->setText(text);
  if (auto* combo = qobject_cast<QComboBox*>(field)) combo->setCurrentText(text);
  if (auto* lines = qobject_cast<QPlainTextEdit*>(field)) lines->setPlainText(text);
  if (auto* box = qobject_cast<QAbstractButton*>(field); box && box->isCheckable())
    box->setChecked(text == QLatin1String("1"));
}

FieldGuard::FieldGuard(QWidget& form, MessageService& messages)
    : QObject(&form), m_form(form), m_messages(messages) {
  // Clicks and shortcuts reach other widgets before any focus change: only an application
  // filter sees them early enough to drop them.
  qApp->installEventFilter(this);
}

FieldGuard::~FieldGuard() {
  if (qApp) qApp->removeEventFilter(this);
}

void FieldGuard::setButtons(QAbstractButton* ok, QAbstractButton* cancel) {
  m_ok = ok;
  m_cancel = cancel;
}

void FieldGuard::addField(QWidget* field, FieldBehaviour behaviour) {
  m_fields.push_back({field, std::move(behaviour)});
}

FieldGuard::Field* FieldGuard::fieldOf(const QWidget* widget) {
  for (; widget && widget != &m_form; widget = widget->parentWidget()) {
    for (Field& f : m_fields) {
      if (f.widget == widget) return &f;
    }
  }
  return nullptr;
}

bool FieldGuard::isCancel(const QWidget* widget) const {
  return m_cancel && widget && (widget == m_cancel || m_cancel->isAncestorOf(widget));
}

bool FieldGuard::checkField(QWidget* widget) {
  Field* f = fieldOf(widget);
  if (!f || !f->behaviour.check) return true;
  const std::optional<std::string> refusal = f->behaviour.check(fieldText(f->widget));
  if (!refusal) return true;
  refuse(f->widget, *refusal);
  return false;
}

void FieldGuard::refuse(QWidget* field, std::string_view message) {
  m_boxOpen = true;
  m_messages.show(inputErrorRequest(message));
  m_boxOpen = false;
  if (field) field->setFocus(Qt::OtherFocusReason);
}

// Whether an event aimed at `target` would take the focus out of the field: a click on
// a widget that takes the focus by clicking (or on one of its inner parts), a tab, a button.
bool FieldGuard::leavesField(const Field& field, QWidget* target) const {
  if (!target || target == field.widget || field.widget->isAncestorOf(target)) return false;
  if (isCancel(target)) return false;
  for (QWidget* w = target; w; w = w->parentWidget()) {
    if (qobject_cast<QTabBar*>(w) || qobject_cast<QAbstractButton*>(w)) return true;
    if (w->isEnabled() && (w->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus) return true;
    if (w == &m_form) break;
  }
  return false;
}

bool FieldGuard::keyPress(Field& field, int key) {
  QWidget* w = field.widget;
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (field.behaviour.enter == EnterKey::Ordinary) return false;
      if (!checkField(w)) return true;
      if (field.behaviour.enter == EnterKey::ToOk) {
        if (m_ok) m_ok->setFocus(Qt::OtherFocusReason);
      } else {
        for (QWidget* next = w->nextInFocusChain(); next && next != w;
             next = next->nextInFocusChain()) {
          if (next->window() == &m_form && next->isVisible() && next->isEnabled() &&
              (next->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !w->isAncestorOf(next)) {
            next->setFocus(Qt::TabFocusReason);
            break;
          }
        }
      }
      return true;
    case Qt::Key_Escape:
      if (!field.behaviour.escText) return false;
      // Esc is the way out of a field whose text keeps being refused: the stored value comes
      // back and the focus goes to Cancel without a check, so Cancel is always reachable.
      setFieldText(w, field.behaviour.escText());
      if (m_cancel) m_cancel->setFocus(Qt::OtherFocusReason);
      return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return !checkField(w);
    default:
      return false;
  }
}

void FieldGuard::leaveCheckLater(QWidget* field) {
  QPointer<QWidget> f(field);
  QTimer::singleShot(0, this, [this, f] {
    if (!f || !m_form.isVisible() || m_boxOpen) return;
    QWidget* now = QApplication::focusWidget();
    if (!now || now->window() != &m_form || isCancel(now) || now == f || f->isAncestorOf(now))
      return;
    checkField(f);
  });
}

bool FieldGuard::eventFilter(QObject* watched, QEvent* event) {
  if (m_boxOpen) return false;
  // Mouse presses are caught at the form's window, before Qt moves the focus to the
  // clicked widget; by the time the widget sees the press the field has already lost it.
  if (watched == static_cast<QObject*>(m_form.windowHandle()) && m_form.isVisible() &&
      (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)) {
    Field* current = fieldOf(QApplication::focusWidget());
    if (!current || !current->behaviour.check) return false;
    const QPoint pos = static_cast<QMouseEvent*>(event)->position().toPoint();
    QWidget* target = m_form.childAt(pos);
    if (!target || !leavesField(*current, target)) return false;
    return !checkField(current->widget);
  }
  if (!watched->isWidgetType()) return false;
  auto* target = static_cast<QWidget*>(watched);
  if (target->window() != &m_form || !m_form.isVisible()) return false;
  QWidget* focus = QApplication::focusWidget();
  Field* current = fieldOf(focus);

  switch (event->type()) {
    case QEvent::KeyPress: {
      if (!current || (target != focus && fieldOf(target) != current)) return false;
      return keyPress(*current, static_cast<QKeyEvent*>(event)->key());
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
      // A press that reaches a widget directly (not through the window) has already taken
      // the focus from the field: check the field it left and take the focus back.
      const QPointer<QWidget> left = m_mouseLeft;
      m_mouseLeft = nullptr;
      Field* f = nullptr;
      if (current && leavesField(*current, target)) {
        f = current;
      } else if (Field* lf = fieldOf(left); lf && leavesField(*lf, target)) {
        f = lf;
      }
      if (!f || !f->behaviour.check) return false;
      return !checkField(f->widget);
    }
    case QEvent::Shortcut: {
      if (!current || !current->behaviour.check) return false;
      if (auto* label = qobject_cast<QLabel*>(target); label && fieldOf(label->buddy()) == current)
        return false;
      if (target == current->widget || current->widget->isAncestorOf(target) || isCancel(target))
        return false;
      return !checkField(current->widget);
    }
    case QEvent::FocusIn: {
      Field* f = fieldOf(target);
      if (f && f->widget == target && f->behaviour.caretToEnd) {
        if (auto* lines = qobject_cast<QPlainTextEdit*>(target))
          lines->moveCursor(QTextCursor::End);
        auto* edit = qobject_cast<QLineEdit*>(target);
        if (auto* combo = qobject_cast<QComboBox*>(target)) edit = combo->lineEdit();
        if (edit) {
          // After the line edit's own focus handling, which may select everything.
          QPointer<QLineEdit> e(edit);
          QTimer::singleShot(0, this, [e] {
            if (e) {
              e->deselect();
              e->end(false);
            }
          });
        }
      }
      return false;
    }
    case QEvent::FocusOut: {
      // Any other way out of a field (wheel focus, a focus moved by code) is checked once
      // the focus has landed; the ways above have already been checked.
      Field* f = fieldOf(target);
      const auto reason = static_cast<QFocusEvent*>(event)->reason();
      if (f && f->behaviour.check && reason != Qt::ActiveWindowFocusReason &&
          reason != Qt::PopupFocusReason) {
        if (reason == Qt::MouseFocusReason) m_mouseLeft = f->widget;
        leaveCheckLater(f->widget);
      }
      return false;
    }
    default:
      return false;
  }
}

}  // namespace lobirex::ui
