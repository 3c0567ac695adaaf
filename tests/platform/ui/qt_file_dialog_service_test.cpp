// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/qt/qt_file_dialog_service.h"

#include <gtest/gtest.h>

#include <QFileInfo>

#include "support/qt_application.h"
#include "support/temp_folder.h"

namespace lobirex::ui {
namespace {

TEST(QtFileDialogService, ClassicFiltersBecomeQtNameFilters) {
  // Qt reads the patterns from the last parenthesised group, blank-separated: the
  // description's own group with "; " would give patterns such as "*.lxc;".
  EXPECT_EQ(qtNameFilters("Lobirex Files(*.lxc; *.lxr)|*.lxc;*.lxr|"),
            QStringList{QStringLiteral("Lobirex Files(*.lxc; *.lxr) (*.lxc *.lxr)")});
  EXPECT_EQ(qtNameFilters("A|*.a|B|*.b;*.c|"),
            (QStringList{QStringLiteral("A (*.a)"), QStringLiteral("B (*.b *.c)")}));
  EXPECT_TRUE(qtNameFilters("").isEmpty());
  EXPECT_TRUE(qtNameFilters("no patterns").isEmpty());
}

// A chooser may start with a pattern as its name ("*.wmf"): pressing OK on it keeps the
// chooser open rather than handing back a file named "*.wmf".
TEST(QtFileDialogService, APatternIsNeverTheChosenFile) {
  lobirex::testing::application();
  const fs::testing::TempFolder dir;
  PatternAwareFileDialog dialog(nullptr, QStringLiteral("t"));
  dialog.setOption(QFileDialog::DontUseNativeDialog, true);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDirectory(QString::fromStdString(dir.path().string()));
  dialog.open();
  for (const char* pattern : {"*.wmf", "graph?.wmf"}) {
    dialog.selectFile(QString::fromLatin1(pattern));
    dialog.accept();
    EXPECT_TRUE(dialog.isVisible()) << pattern;
  }
  dialog.selectFile(QStringLiteral("graph.wmf"));
  dialog.accept();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(QFileInfo(dialog.selectedFiles().value(0)).fileName(), "graph.wmf");
}

}  // namespace
}  // namespace lobirex::ui
