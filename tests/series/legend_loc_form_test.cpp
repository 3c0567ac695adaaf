// SPDX-License-Identifier: GPL-3.0-or-later
#include "series/qt/legend_loc_form.h"

#include <gtest/gtest.h>

#include "legend_form_test.h"
#include "platform/ui/qt/field_guard.h"

namespace lobirex::series {
namespace {

using testing::LegendDialogsTest;

// One form per axis kind member, each with its own number of positions (16, 7, 6, 7). A typed
// position inside the member's range is stored. A position outside it, or text that is not a
// listed position, stores 1 and shows no box, so OK always succeeds. Resetting the position to 2
// on each pass shows that a stored 1 comes from this rule and not from a leftover value.
TEST_F(LegendDialogsTest, PositionMembersStoreTheirRangeOnly) {
  frmExplLoc rect(dialogContext());
  frmPexpLoc polar(dialogContext());
  frmHexpLoc half(dialogContext());
  frmSMexpLoc smith(dialogContext());
  struct Case {
    LegendLocForm* form;
    int items;
    const char* typed;
    std::int16_t stored;
  };
  const Case cases[] = {{&polar, 7, "⑯", 1},
                        {&rect, 16, "⑯", 16},
                        {&rect, 16, "3", 1},
                        {&smith, 7, "⑦", 7},
                        {&half, 6, "ab", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form->objectName().toStdString());
    axis().LegendPosition = 2;
    // The queued callback runs once the modal dialog is shown; it works the dialog and ends it
    // with OK, so showModal returns true.
    shows.push([&](QDialog& d) {
      EXPECT_EQ(d.windowTitle(), "凡例出力位置設定");
      EXPECT_EQ(combo(d, "cmbExloc")->count(), c.items);
      EXPECT_NE(d.findChild<QWidget*>(c.form->member().picture), nullptr);
      focus(d, "cmbExloc");
      combo(d, "cmbExloc")->setCurrentText(QString::fromUtf8(c.typed));
      key(Qt::Key_Tab);
      click(d, "cmdOK");
    });
    EXPECT_TRUE(c.form->showModal());
    EXPECT_TRUE(msgs.shown().empty());
    EXPECT_EQ(axis().LegendPosition, c.stored);
  }
}

// Each field of the position dialogs is tied to its own value, in all four members: the
// position and the two offsets each shown at activation, put back by Esc and stored on OK.
TEST_F(LegendDialogsTest, PositionFieldsEachCarryTheirOwnValue) {
  // Every pass starts from position 3 and offsets 1.25 and -6.5, shown as "③", "1.25" and "-6.50"
  // with two decimals. For each field, the test types 9, checks that Esc brings back that field's
  // own shown value, then types the new value, so a field tied to the wrong value would fail.
  frmExplLoc rect(dialogContext());
  frmPexpLoc polar(dialogContext());
  frmHexpLoc half(dialogContext());
  frmSMexpLoc smith(dialogContext());
  struct Field {
    const char* control;
    const char* shown;
    const char* typed;
  };
  const Field fields[] = {
      {"cmbExloc", "③", "⑤"}, {"rtxDelx", "1.25", "-2.75"}, {"rtxDely", "-6.50", "8"}};
  for (LegendLocForm* form :
       {static_cast<LegendLocForm*>(&rect), static_cast<LegendLocForm*>(&polar),
        static_cast<LegendLocForm*>(&half), static_cast<LegendLocForm*>(&smith)}) {
    SCOPED_TRACE(form->objectName().toStdString());
    axis().LegendPosition = 3;
    axis().LegendOffsetX = 1.25f;
    axis().LegendOffsetY = -6.5f;
    shows.push([&](QDialog& d) {
      for (const Field& f : fields) {
        QWidget* field = find<QWidget>(d, f.control);
        EXPECT_EQ(ui::fieldText(field), QString::fromUtf8(f.shown)) << f.control;
        focus(d, f.control);
        ui::setFieldText(field, "9");
        key(Qt::Key_Escape);
        EXPECT_EQ(ui::fieldText(field), QString::fromUtf8(f.shown)) << f.control << " after Esc";
        ui::setFieldText(field, QString::fromUtf8(f.typed));
      }
      click(d, "cmdOK");
    });
    EXPECT_TRUE(form->showModal());
    EXPECT_TRUE(msgs.shown().empty());
    EXPECT_EQ(axis().LegendPosition, 5) << "cmbExloc";
    EXPECT_EQ(axis().LegendOffsetX, -2.75f) << "rtxDelx";
    EXPECT_EQ(axis().LegendOffsetY, 8.0f) << "rtxDely";
  }
}

// A stored 9 lies outside the six half-circle positions but is still shown as ⑨. Cancel keeps 9,
// while OK without any edit stores 1.
TEST_F(LegendDialogsTest, HalfCircleShowsAStoredNineAndStoresOne) {
  frmHexpLoc form(dialogContext());
  axis().AxisKind = core::stored(core::AxisKind::HalfPolar);
  axis().LegendPosition = 9;
  shows.push([&](QDialog& d) {
    EXPECT_EQ(text(d, "cmbExloc"), "⑨");
    click(d, "cmdCancel");
  });
  EXPECT_FALSE(form.showModal());
  EXPECT_EQ(axis().LegendPosition, 9);
  shows.push([&](QDialog& d) { click(d, "cmdOK"); });
  EXPECT_TRUE(form.showModal());
  EXPECT_EQ(axis().LegendPosition, 1);
}

// Return in a valid offset field moves the focus to OK. An empty offset raises the input error on
// Tab and keeps the focus in that field, and Esc restores "2.00". Any number is accepted, 5000
// included. Cancel keeps the stored -12.5 even though 7 was typed.
TEST_F(LegendDialogsTest, OffsetsAnyNumberButNotEmpty) {
  frmExplLoc form(dialogContext());
  axis().LegendOffsetX = 1.0f;
  axis().LegendOffsetY = 2.0f;
  shows.push([&](QDialog& d) {
    EXPECT_EQ(text(d, "rtxDelx"), "1.00");
    type(d, "rtxDelx", "-12.5");
    key(Qt::Key_Return);
    EXPECT_TRUE(focused(d, "cmdOK"));
    type(d, "rtxDely", "");
    key(Qt::Key_Tab);
    expectInputError();
    EXPECT_TRUE(focused(d, "rtxDely"));
    key(Qt::Key_Escape);
    EXPECT_EQ(text(d, "rtxDely"), "2.00");
    type(d, "rtxDely", "5000");
    click(d, "cmdOK");
  });
  EXPECT_TRUE(form.showModal());
  EXPECT_EQ(axis().LegendOffsetX, -12.5f);
  EXPECT_EQ(axis().LegendOffsetY, 5000.0f);
  shows.push([&](QDialog& d) {
    EXPECT_EQ(text(d, "rtxDelx"), "-12.50");
    type(d, "rtxDelx", "7");
    click(d, "cmdCancel");
  });
  EXPECT_FALSE(form.showModal());
  EXPECT_EQ(axis().LegendOffsetX, -12.5f);
}

}  // namespace
}  // namespace lobirex::series
