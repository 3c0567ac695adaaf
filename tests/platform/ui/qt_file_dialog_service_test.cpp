// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/qt/qt_file_dialog_service.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace lobirex::ui
