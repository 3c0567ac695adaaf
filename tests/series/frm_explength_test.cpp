// SPDX-License-Identifier: GPL-3.0-or-later
#include "series/qt/frm_explength.h"

#include <gtest/gtest.h>

#include "legend_form_test.h"

namespace lobirex::series {
namespace {

using testing::LegendDialogsTest;

// The length 12.5 shows as "12.50". Esc puts that text back and focuses Cancel. Return on the
// refused 0.01 keeps focus in the field. Return on a valid value moves focus to OK without closing
// the dialog.
TEST_F(LegendDialogsTest, LengthShownWithTwoDecimalsAtActivationAndEsc) {
  frmExplength form(dialogContext());
  axis().LegendLineLength = 12.5f;
  shows.push([&](QDialog& d) {
    EXPECT_EQ(text(d, "rtxLength"), "12.50");
    type(d, "rtxLength", "x");
    key(Qt::Key_Escape);
    EXPECT_EQ(text(d, "rtxLength"), "12.50");
    EXPECT_TRUE(focused(d, "cmdCancel"));
    type(d, "rtxLength", "0.01");
    key(Qt::Key_Return);
    expectInputError();
    EXPECT_TRUE(focused(d, "rtxLength"));
    type(d, "rtxLength", "8");
    key(Qt::Key_Return);
    EXPECT_TRUE(focused(d, "cmdOK"));
    click(d, "cmdOK");
  });
  EXPECT_TRUE(form.showModal());
  EXPECT_EQ(axis().LegendLineLength, 8.0f);
}

}  // namespace
}  // namespace lobirex::series
