// SPDX-License-Identifier: GPL-3.0-or-later
#include "series/qt/frm_explrec.h"

#include <gtest/gtest.h>

#include "legend_form_test.h"
#include "platform/ui/qt/field_guard.h"

namespace lobirex::series {
namespace {

using testing::LegendDialogsTest;

TEST_F(LegendDialogsTest, FrameDialogEnablingKeysAndWidth) {
  frmExplrec form(dialogContext());
  axis().LegendFrameOn = 0;
  axis().LegendFillOn = -1;
  axis().LegendFrameWidth = 0.4f;
  shows.push([&](QDialog& d) {
    EXPECT_FALSE(box(d, "chkPaint")->isEnabled());
    EXPECT_FALSE(find<QWidget>(d, "lblPacold")->isEnabled());
    EXPECT_FALSE(find<QWidget>(d, "lblPacol")->isEnabled());
    EXPECT_TRUE(find<QWidget>(d, "cmbExrwid")->isEnabled());
    EXPECT_TRUE(box(d, "chkPaint")->isChecked());  // kept while disabled
    EXPECT_EQ(text(d, "cmbExrwid"), "0.40");

    focus(d, "chkExron");
    box(d, "chkExron")->setChecked(true);
    EXPECT_TRUE(box(d, "chkPaint")->isEnabled());
    key(Qt::Key_Escape);  // back to the stored flag, focus to Cancel
    EXPECT_FALSE(box(d, "chkExron")->isChecked());
    EXPECT_FALSE(box(d, "chkPaint")->isEnabled());
    EXPECT_TRUE(focused(d, "cmdCancel"));
    focus(d, "chkExron");
    key(Qt::Key_Return);
    EXPECT_TRUE(focused(d, "cmdOK"));
    EXPECT_TRUE(d.isVisible());

    focus(d, "cmbExrwid");
    combo(d, "cmbExrwid")->setCurrentText("0.01");
    key(Qt::Key_Tab);
    expectInputError();
    EXPECT_TRUE(focused(d, "cmbExrwid"));
    combo(d, "cmbExrwid")->setCurrentText("abc");
    key(Qt::Key_Escape);
    EXPECT_EQ(text(d, "cmbExrwid"), "0.40");
    EXPECT_TRUE(focused(d, "cmdCancel"));
    combo(d, "cmbExrwid")->setCurrentText("0.011");
    box(d, "chkPaint")->setEnabled(true);
    focus(d, "chkPaint");
    box(d, "chkPaint")->setChecked(false);
    key(Qt::Key_Escape);  // the fill box takes Esc too
    EXPECT_TRUE(box(d, "chkPaint")->isChecked());
    click(d, "cmdOK");
  });
  EXPECT_TRUE(form.showModal());
  EXPECT_TRUE(msgs.shown().empty());
  EXPECT_EQ(axis().LegendFrameWidth, 0.011f);
  EXPECT_EQ(axis().LegendFrameOn, 0);
  EXPECT_EQ(axis().LegendFillOn, -1);
}

TEST_F(LegendDialogsTest, BothSwatchesShareOneColorChooser) {
  frmExplrec form(dialogContext());
  axis().LegendFrameOn = -1;
  axis().LegendFrameColor = 0x123456;
  colors.pushAnswer(0x0000FF);
  colors.pushAnswer(std::nullopt);
  shows.push([&](QDialog& d) {
    click(d, "lblExrcold");
    click(d, "lblPacold");  // opens on the red just chosen; cancelled
    click(d, "cmdOK");
  });
  EXPECT_TRUE(form.showModal());
  EXPECT_EQ(colors.starts(), (std::vector<std::uint32_t>{0, 0x0000FF}));
  EXPECT_EQ(axis().LegendFrameColor, 0x0000FFu);
  EXPECT_EQ(axis().LegendFillColor, core::kWhite);
}

// Each control of the frame dialog is tied to its own value of the legend: the two boxes
// stored as ON, OFF and given OFF, ON, the two swatches and the width each a value of its
// own, shown at activation, put back by Esc where the control has Esc, and stored on OK.
TEST_F(LegendDialogsTest, FrameDialogEachControlCarriesItsOwnValue) {
  frmExplrec form(dialogContext());
  axis().LegendFrameOn = -1;
  axis().LegendFrameColor = 0x0000AA;
  axis().LegendFrameWidth = 0.8f;
  axis().LegendFillOn = 0;
  axis().LegendFillColor = 0x00BB00;
  struct Field {
    const char* control;
    const char* shown;  // "1" and "0" for a box
    const char* given;
  };
  // The fill box first: it can take the focus only while the frame box is ticked.
  const Field fields[] = {
      {"chkPaint", "0", "1"}, {"cmbExrwid", "0.80", "1.5"}, {"chkExron", "1", "0"}};
  struct Swatch {
    const char* control;
    core::ColorRef shown;
    core::ColorRef picked;
  };
  const Swatch swatches[] = {{"lblExrcold", 0x0000AA, 0x0000CC}, {"lblPacold", 0x00BB00, 0x00DD00}};
  shows.push([&](QDialog& d) {
    for (const Field& f : fields) {
      QWidget* field = find<QWidget>(d, f.control);
      EXPECT_EQ(ui::fieldText(field), f.shown) << f.control;
      focus(d, f.control);
      ui::setFieldText(field, f.given);
      key(Qt::Key_Escape);
      EXPECT_EQ(ui::fieldText(field), f.shown) << f.control << " after Esc";
      ui::setFieldText(field, f.given);
    }
    for (const Swatch& s : swatches) {
      EXPECT_EQ(find<ui::ColorSwatch>(d, s.control)->color(), s.shown) << s.control;
      colors.pushAnswer(s.picked);
      find<ui::ColorSwatch>(d, s.control)->pick();
    }
    click(d, "cmdOK");
  });
  EXPECT_TRUE(form.showModal());
  EXPECT_TRUE(msgs.shown().empty());
  EXPECT_EQ(axis().LegendFrameOn, 0) << "chkExron";
  EXPECT_EQ(axis().LegendFrameColor, 0x0000CCu) << "lblExrcold";
  EXPECT_EQ(axis().LegendFrameWidth, 1.5f) << "cmbExrwid";
  EXPECT_EQ(axis().LegendFillOn, -1) << "chkPaint";
  EXPECT_EQ(axis().LegendFillColor, 0x00DD00u) << "lblPacold";
}

TEST_F(LegendDialogsTest, FrameDialogRefusesAShownWidthBelowItsLimitAtOk) {
  frmExplrec form(dialogContext());
  axis().LegendFrameWidth = 0.004f;  // shows "0.00"
  shows.push([&](QDialog& d) {
    EXPECT_EQ(text(d, "cmbExrwid"), "0.00");
    click(d, "cmdOK");
    expectInputError();
    EXPECT_TRUE(d.isVisible());
  });
  EXPECT_FALSE(form.showModal());
  EXPECT_EQ(axis().LegendFrameWidth, 0.004f);
}

}  // namespace
}  // namespace lobirex::series
