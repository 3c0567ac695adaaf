// SPDX-License-Identifier: GPL-3.0-or-later
// The fixture of the legend form tests: the shared form fixture with a rectangular axis 2
// being edited, the transfer values, a scripted color chooser and the shared font dialog.
#pragma once

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <string>

#include "core/dialog_transfer.h"
#include "core/name_tables.h"
#include "editing/qt/frm_set_font.h"
#include "series/legend_entries.h"
#include "support/form_test.h"

namespace lobirex::series::testing {

class LegendFormTest : public lobirex::testing::FormTest {
 protected:
  LegendFormTest() {
    flags.EditAxisIndex = 2;
    axis().AxisKind = core::stored(core::AxisKind::Rect);
    fonts.FontList = {"", "IPAGothic", "Arial"};
    fonts.FontCount = 2;
  }
  core::Axis& axis() { return doc->axes[2]; }
  void entries(int n) {
    axis().LegendCount = 0;
    for (int k = 1; k <= n; ++k) appendLegendEntry(axis(), {"e" + std::to_string(k), -1});
  }
  core::FormEnvironment dialogContext() { return environment(); }

  static void key(int k) {
    FormTest::key(k);
    QApplication::processEvents();
  }
  static bool focused(QWidget& form, const char* name) {
    QApplication::processEvents();
    return FormTest::focused(form, name);
  }
  static QComboBox* combo(QWidget& form, const char* name) { return find<QComboBox>(form, name); }
  static QCheckBox* box(QWidget& form, const char* name) { return find<QCheckBox>(form, name); }
  static QString text(QWidget& form, const char* name) {
    if (auto* c = form.findChild<QComboBox*>(name)) return c->currentText();
    if (auto* l = form.findChild<QLabel*>(name)) return l->text();
    return edit(form, name) ? edit(form, name)->text() : QString();
  }
  // The one box shown since the last call is the input error `message`.
  void expectInputError(std::string_view message = ui::kInputErrorText) {
    ASSERT_EQ(msgs.shown().size(), 1u);
    EXPECT_EQ(msgs.shown()[0].text, message);
    EXPECT_EQ(msgs.shown()[0].title, ui::kInputErrorTitle);
    msgs.clear();
  }

  editing::frmSetFont font{environment(), fonts};
};

// The fixture of the tests of the legend window's dialogs, one file per dialog.
class LegendDialogsTest : public LegendFormTest {};

}  // namespace lobirex::series::testing
