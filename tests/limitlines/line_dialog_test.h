// SPDX-License-Identifier: GPL-3.0-or-later
// The fixture of the tests of the limit-line window's dialogs, one file per dialog: the shared
// form fixture with helpers for the axis boxes, typing into combos and the messages shown.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <string>
#include <vector>

#include "limitlines/line_dialog_values.h"
#include "support/form_test.h"

namespace lobirex::limitlines::testing {

class LineDialogsTest : public lobirex::testing::FormTest {
 protected:
  core::FormEnvironment context() { return environment(); }

  static QCheckBox* box(QWidget& form, int i) {
    return find<QCheckBox>(form, ("chkAxis" + std::to_string(i)).c_str());
  }
  static QComboBox* combo(QWidget& form, const char* name) { return find<QComboBox>(form, name); }
  static void type(QWidget& form, const char* name, const QString& text) {
    QWidget* w = find<QWidget>(form, name);
    w->setFocus(Qt::OtherFocusReason);
    auto* line = qobject_cast<QLineEdit*>(w);
    if (auto* c = qobject_cast<QComboBox*>(w)) line = c->lineEdit();
    line->selectAll();
    line->insert(text);  // as typed, Japanese too
  }
  std::vector<std::string> messages() const {
    std::vector<std::string> texts;
    for (const ui::MessageRequest& r : msgs.shown()) texts.push_back(r.text);
    return texts;
  }
  static bool hasCloseBox(const QWidget& form) {
    return form.windowFlags().testFlag(Qt::WindowCloseButtonHint);
  }
};

}  // namespace lobirex::limitlines::testing
