// SPDX-License-Identifier: GPL-3.0-or-later
// The fixture of the editing form tests: the shared form fixture with the transfer values
// and a scripted color chooser. Checks of the focus and the caret let pending events run
// first, since the forms place the caret once the field's own focus handling is done.
#pragma once

#include <QApplication>
#include <initializer_list>

#include "core/dialog_transfer.h"
#include "platform/ui/color_dialog_service.h"
#include "platform/ui/qt/form_dialog.h"
#include "support/form_test.h"

namespace lobirex::editing::testing {

class EditingFormTest : public lobirex::testing::FormTest {
 protected:
  static void key(int k) {
    FormTest::key(k);
    QApplication::processEvents();
  }
  static void type(const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); }
  static bool focused(QWidget& form, const char* name) {
    QApplication::processEvents();
    return FormTest::focused(form, name);
  }
  // With LOBIREX_SHOTS set, a picture of each form as it first shows, named after it.
  void shootAll(std::initializer_list<ui::FormDialog*> forms) {
    for (ui::FormDialog* f : forms) {
      shows.push([](QDialog& d) {
        shoot(d, d.objectName());
        click(d, "cmdCancel");
      });
      f->showModal();
    }
  }
};

}  // namespace lobirex::editing::testing
