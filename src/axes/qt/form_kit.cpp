// SPDX-License-Identifier: GPL-3.0-or-later
#include "axes/qt/form_kit.h"

#include <QTabWidget>
#include <algorithm>

#include "platform/ui/field_check.h"

namespace lobirex::axes::kit {

QString qs(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

std::string str(const QString& s) {
  return s.toStdString();
}

QPushButton* button(QWidget* parent, const char* name, std::string_view caption) {
  auto* b = new QPushButton(qs(caption), parent);
  b->setObjectName(name);
  return b;
}

QLabel* label(QWidget* parent, const char* name, std::string_view caption) {
  auto* l = new QLabel(qs(caption), parent);
  l->setObjectName(name);
  return l;
}

// A label whose caption marks a shortcut letter; Qt shows the marker only with a buddy.
QLabel* buddyLabel(QWidget* parent, const char* name, std::string_view caption, QWidget* buddy) {
  QLabel* l = label(parent, name, caption);
  l->setBuddy(buddy);
  return l;
}

QComboBox* editableCombo(QWidget* parent, const char* name) {
  auto* c = new QComboBox(parent);
  c->setObjectName(name);
  ui::setUpEditableCombo(c);
  return c;
}

void addItems(QComboBox* combo, const std::vector<std::string>& items) {
  for (const std::string& item : items) combo->addItem(QString::fromStdString(item));
}

void addFonts(QComboBox* combo, const core::OfferedFonts& fonts) {
  const int count = std::min<int>(fonts.FontCount, static_cast<int>(fonts.FontList.size()) - 1);
  for (int i = 1; i <= count; ++i)
    combo->addItem(QString::fromStdString(fonts.FontList[static_cast<std::size_t>(i)]));
}

ui::ColorSwatch* swatch(ui::FormColorDialog& dialog, QWidget* parent, const char* name) {
  auto* s = new ui::ColorSwatch(dialog, parent);
  s->setObjectName(name);
  s->setMinimumSize(60, 22);
  return s;
}

// The field check that refuses what `accepts` does not take, with the standard message.
ui::FieldBehaviour checked(std::function<bool(const QString&)> accepts) {
  ui::FieldBehaviour b;
  b.check = [accepts = std::move(accepts)](const QString& text) -> std::optional<std::string> {
    if (accepts(text)) return std::nullopt;
    return std::string(ui::kInputErrorText);
  };
  return b;
}

// True when the values passed their check. Otherwise the field named by the error (brought
// to the front when it lies on a tab page) shows the message and gets the focus.
bool passes(ui::FormDialog& form, const std::optional<FieldError>& error) {
  if (!error) return true;
  QWidget* field = form.findChild<QWidget*>(qs(error->control));
  for (QTabWidget* tabs : form.findChildren<QTabWidget*>()) {
    for (int i = 0; i < tabs->count(); ++i) {
      if (tabs->widget(i)->isAncestorOf(field)) tabs->setCurrentIndex(i);
    }
  }
  form.fields().refuse(field, error->message);
  return false;
}

}  // namespace lobirex::axes::kit
