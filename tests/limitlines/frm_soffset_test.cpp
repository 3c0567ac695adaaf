// SPDX-License-Identifier: GPL-3.0-or-later
#include "limitlines/qt/frm_soffset.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "line_dialog_test.h"

namespace lobirex::limitlines {
namespace {

using core::kTrue;
using testing::LineDialogsTest;

TEST_F(LineDialogsTest, OffsetsOfARangeWithAMixedField) {
  doc->SpecLineCount = 5;
  const float angles[] = {0, 9, 0, 0, 2};
  for (int k = 1; k <= 5; ++k) {
    doc->specLines[k].SpecLineDeltaA = angles[k - 1];
    doc->specLines[k].SpecLineDeltaR = static_cast<float>(k);
  }
  flags.MultiSelect = kTrue;
  // With MultiSelect on, the dialog acts on lines SpecOffsetFirst to SpecOffsetLast, and its label
  // shows that range.
  flags.SpecOffsetFirst = 3;
  flags.SpecOffsetLast = 5;
  frmSoffset form(context());
  EXPECT_FALSE(hasCloseBox(form));
  const auto base = [](QWidget& d, const char* name) {
    return edit(d, name)->palette().color(QPalette::Base);
  };
  shows.push([&](QDialog& d) {
    EXPECT_EQ(find<QLabel>(d, "lblSnumber")->text(), "規格線NO.3 ～5 のｵﾌｾｯﾄ設定");
    EXPECT_EQ(edit(d, "txtSoffa")->text(), "0.00");
    // A mixed field shows "0.00" on the palette's Button colour instead of white.
    EXPECT_EQ(base(d, "txtSoffa"), d.palette().color(QPalette::Button));
    EXPECT_NE(base(d, "txtSoffa"), QColor(Qt::white));
    EXPECT_EQ(base(d, "txtSoffr"), d.palette().color(QPalette::Button));
    // 1000.01 is refused on Return: the focus stays in the field, and one kOffsetLimitText message
    // is shown.
    type(d, "txtSoffr", "1000.01");
    key(Qt::Key_Return);
    EXPECT_TRUE(focused(d, "txtSoffr"));
    // The edit alone turns the field white, even though the value was refused.
    EXPECT_EQ(base(d, "txtSoffr"), QColor(Qt::white));
    key(Qt::Key_Escape);  // only to Cancel; Cancel works
    EXPECT_TRUE(focused(d, "cmdCancel"));
    click(d, "cmdCancel");
  });
  EXPECT_FALSE(form.showModal());
  EXPECT_EQ(messages(), std::vector<std::string>{std::string(kOffsetLimitText)});
  EXPECT_EQ(doc->specLines[5].SpecLineDeltaR, 5.0f);

  // On reopening, the field is grey again, and an untouched OK keeps each line's own angle rather
  // than the shown 0.00.
  shows.push([&](QDialog& d) {
    EXPECT_EQ(base(d, "txtSoffr"), d.palette().color(QPalette::Button));  // grey again
    click(d, "cmdOK");
  });
  EXPECT_TRUE(form.showModal());
  EXPECT_EQ(doc->specLines[5].SpecLineDeltaA, 2.0f);

  // Typing 1 makes the angle field white, and the first Return moves to OK.
  shows.push([&](QDialog& d) {
    type(d, "txtSoffa", "1");
    EXPECT_EQ(base(d, "txtSoffa"), QColor(Qt::white));
    key(Qt::Key_Return);
    EXPECT_TRUE(focused(d, "cmdOK"));
    key(Qt::Key_Return);
  });
  EXPECT_TRUE(form.showModal());
  for (int k = 3; k <= 5; ++k) {
    EXPECT_EQ(doc->specLines[k].SpecLineDeltaA, 1.0f) << k;
    EXPECT_EQ(doc->specLines[k].SpecLineDeltaR, static_cast<float>(k)) << k;
  }
  EXPECT_EQ(doc->specLines[2].SpecLineDeltaA, 9.0f);
}

// Each field of the offset dialog is tied to its own offset of the line: shown at activation
// and, once changed, stored on OK.
TEST_F(LineDialogsTest, OffsetsEachFieldCarriesItsOwnOffset) {
  doc->SpecLineCount = 3;
  doc->specLines[2].SpecLineDeltaA = 3.25f;
  doc->specLines[2].SpecLineDeltaR = -7.5f;
  flags.MultiSelect = core::kFalse;
  flags.SpecOffsetRow = 2;
  frmSoffset form(context());
  struct Text {
    const char* control;
    const char* shown;
    const char* typed;
  };
  // Both fields show two decimals, so -7.5 appears as "-7.50".
  const Text texts[] = {{"txtSoffa", "3.25", "12.5"}, {"txtSoffr", "-7.50", "-0.75"}};
  shows.push([&](QDialog& d) {
    for (const Text& t : texts) {
      EXPECT_EQ(edit(d, t.control)->text(), t.shown) << t.control;
      type(d, t.control, t.typed);
    }
    click(d, "cmdOK");
  });
  EXPECT_TRUE(form.showModal());
  EXPECT_TRUE(msgs.shown().empty());
  EXPECT_EQ(doc->specLines[2].SpecLineDeltaA, 12.5f) << "txtSoffa";
  EXPECT_EQ(doc->specLines[2].SpecLineDeltaR, -0.75f) << "txtSoffr";
}

}  // namespace
}  // namespace lobirex::limitlines
