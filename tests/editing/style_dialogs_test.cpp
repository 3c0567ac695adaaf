// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <string>
#include <vector>

#include "editing/qt/frm_set_arhead.h"
#include "editing/qt/frm_set_font.h"
#include "editing/qt/frm_setbrs.h"
#include "editing/qt/frm_setlin.h"
#include "editing_form_test.h"
#include "platform/ui/qt/field_guard.h"

namespace lobirex::editing {
namespace {

class StyleDialogsTest : public testing::EditingFormTest {
 protected:
  StyleDialogsTest() {
    // Slot 0 is left empty and FontCount is 3, so the three faces are in slots 1..3. The face
    // combo is expected to list exactly these three.
    fonts.FontList = {"", "ＭＳ Ｐゴシック", "Arial", "IPAGothic"};
    fonts.FontCount = 3;
  }
  core::FormEnvironment context() { return environment(); }
  static QComboBox* combo(QWidget& form, const char* name) { return find<QComboBox>(form, name); }
  // The check asserts exactly one message with the given text, the input-error title and a warning
  // icon, then clears the log so the next check counts from zero.
  void expectOneInputError(std::string_view text = ui::kInputErrorText) {
    ASSERT_EQ(msgs.shown().size(), 1u);
    EXPECT_EQ(msgs.shown()[0].text, text);
    EXPECT_EQ(msgs.shown()[0].title, ui::kInputErrorTitle);
    EXPECT_EQ(msgs.shown()[0].icon, ui::MsgIcon::Warning);
    msgs.clear();
  }
};

TEST_F(StyleDialogsTest, SetlinShowsEachTransferAndReturnsWhatItShows) {
  frmSetlin form(context());
  // The dialog is built without a title-bar close button, so it can only be left by its buttons or
  // keys.
  EXPECT_FALSE(form.windowFlags() & Qt::WindowCloseButtonHint);
  transfer.DlgLineWidth = 0.5f;
  transfer.DlgLineColor = 0x0000FF;
  shows.push([&](QDialog& d) {
    EXPECT_TRUE(focused(d, "cmdOK"));
    // The width 0.5 is shown with two decimals, and the width combo holds 13 entries.
    EXPECT_EQ(combo(d, "cmbLwidth")->currentText(), "0.50");
    EXPECT_EQ(combo(d, "cmbLwidth")->count(), 13);
    combo(d, "cmbLwidth")->setCurrentText("2.5");
    click(d, "cmdCancel");
  });
  // Cancel makes showModal return false and leaves DialogAccepted at 0. OK below returns true and
  // sets it to -1.
  EXPECT_FALSE(form.showModal());
  EXPECT_EQ(flags.DialogAccepted, 0);

  // The typed and cancelled width is gone; the untouched field returns the shown text.
  transfer.DlgLineWidth = 0.125f;
  shows.push([&](QDialog& d) {
    EXPECT_EQ(combo(d, "cmbLwidth")->currentText(), "0.13");
    click(d, "cmdOK");
  });
  EXPECT_TRUE(form.showModal());
  EXPECT_EQ(flags.DialogAccepted, -1);
  core::ColorRef color = 0;
  float width = 0;
  // apply writes the dialog's accepted values into the caller's variables.
  form.values().apply(color, width);
  EXPECT_EQ(color, 0x0000FFu);
  EXPECT_EQ(width, 0.13f);
}

TEST_F(StyleDialogsTest, SetlinEnterEscAndRefusal) {
  frmSetlin form(context());
  transfer.DlgLineWidth = 0.3f;
  shows.push([&](QDialog& d) {
    focus(d, "cmbLwidth");
    combo(d, "cmbLwidth")->setCurrentText("1.5");
    key(Qt::Key_Return);  // to OK, not pressing it
    EXPECT_TRUE(focused(d, "cmdOK"));
    EXPECT_TRUE(d.isVisible());

    focus(d, "cmbLwidth");
    // 0.01 is refused when the focus tries to leave the field. Clicking OK repeats the same
    // refusal and keeps the dialog open, with the focus back on the field.
    combo(d, "cmbLwidth")->setCurrentText("0.01");
    key(Qt::Key_Tab);  // refused: the focus stays, the text as typed
    expectOneInputError();
    EXPECT_TRUE(focused(d, "cmbLwidth"));
    EXPECT_EQ(combo(d, "cmbLwidth")->currentText(), "0.01");
    click(d, "cmdOK");
    expectOneInputError();
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(focused(d, "cmbLwidth"));

    key(Qt::Key_Escape);  // the start value back, the focus on Cancel
    EXPECT_EQ(combo(d, "cmbLwidth")->currentText(), "0.30");
    EXPECT_TRUE(focused(d, "cmdCancel"));
    EXPECT_TRUE(msgs.shown().empty());
    // Return on the focused Cancel button closes the dialog as cancelled, so showModal returns
    // false.
    key(Qt::Key_Return);  // a focused button takes Enter
  });
  EXPECT_FALSE(form.showModal());
}

TEST_F(StyleDialogsTest, StoredWidthShownRoundedIsRefusedAtOk) {
  frmSetlin form(context());
  // 0.011 is shown as "0.01", the same text refused when typed, so OK refuses it even though the
  // field was never edited.
  transfer.DlgLineWidth = 0.011f;
  shows.push([&](QDialog& d) {
    click(d, "cmdOK");
    expectOneInputError();
    EXPECT_TRUE(focused(d, "cmbLwidth"));
    EXPECT_TRUE(d.isVisible());
  });
  EXPECT_FALSE(form.showModal());
}

// Each form's chooser opens at the color it returned last, across shows, never at the
// swatch's color; a cancelled chooser leaves the swatch.
TEST_F(StyleDialogsTest, ChoosersOpenAtTheColorTheyReturnedLast) {
  frmSetlin lin(context());
  frmSetbrs brs(context());
  frmSetFont font(context(), fonts);
  transfer.DlgFontName = "Arial";
  struct Form {
    ui::FormDialog* form;
    const char* swatch;
  };
  // The line form's swatch is lblLcolord, and the fill and font forms both use lblFcolord.
  const Form forms[] = {{&lin, "lblLcolord"}, {&brs, "lblFcolord"}, {&font, "lblFcolord"}};
  // Each form gets its own chosen color, one higher than the last form's, so a chooser opening at
  // another form's color would fail.
  core::ColorRef next = 0x102030;
  for (const Form& f : forms) {
    const std::size_t before = colors.starts().size();
    const core::ColorRef chosen = next++;
    // pushAnswer queues the chooser's reply, and colors.starts() records the color each chooser
    // was opened at.
    colors.pushAnswer(chosen);
    shows.push([&](QDialog& d) {
      find<ui::ColorSwatch>(d, f.swatch)->pick();
      EXPECT_EQ(find<ui::ColorSwatch>(d, f.swatch)->color(), chosen);
      click(d, "cmdCancel");
    });
    f.form->showModal();
    shows.push([&](QDialog& d) {
      EXPECT_NE(find<ui::ColorSwatch>(d, f.swatch)->color(), chosen);  // reloaded
      find<ui::ColorSwatch>(d, f.swatch)->pick();                      // cancelled
      EXPECT_NE(find<ui::ColorSwatch>(d, f.swatch)->color(), chosen);
      click(d, "cmdCancel");
    });
    f.form->showModal();
    // Each form adds two chooser starts: black on its first pick, then the color chosen before,
    // even though the swatch was reloaded to a different color in between.
    ASSERT_EQ(colors.starts().size(), before + 2);
    EXPECT_EQ(colors.starts()[before], 0u);  // black before the first choice
    EXPECT_EQ(colors.starts()[before + 1], chosen) << f.form->objectName().toStdString();
  }
}

TEST_F(StyleDialogsTest, SetbrsReturnsSwatchAndSwitch) {
  frmSetbrs form(context());
  EXPECT_FALSE(form.windowFlags() & Qt::WindowCloseButtonHint);
  transfer.DlgFillColor = 0x00FF00;
  transfer.DlgFillOn = core::kTrue;
  shows.push([&](QDialog& d) {
    EXPECT_TRUE(focused(d, "cmdOK"));
    EXPECT_TRUE(find<QCheckBox>(d, "chkLfill")->isChecked());
    find<QCheckBox>(d, "chkLfill")->setChecked(false);
    // Return with OK focused accepts the dialog, and the unchecked box comes back as kFalse.
    key(Qt::Key_Return);  // OK has the focus
  });
  EXPECT_TRUE(form.showModal());
  core::ColorRef color = 0;
  std::int16_t fill = core::kTrue;
  form.values().apply(color, fill);
  EXPECT_EQ(color, 0x00FF00u);
  EXPECT_EQ(fill, core::kFalse);
}

TEST_F(StyleDialogsTest, SetFontChecksTheFaceExactlyAndRestoresTheSize) {
  frmSetFont form(context(), fonts);
  transfer.DlgFontName = "IPAGothic";
  // The size is stored in millimetres and shown in points: 3.7044 mm is 10.5 × 0.3528, so the
  // combo shows "10.5".
  transfer.DlgFontSize = 3.7044f;
  transfer.DlgFontBold = core::kTrue;
  shows.push([&](QDialog& d) {
    EXPECT_EQ(combo(d, "cmbFname")->currentText(), "IPAGothic");
    // The face combo lists FontCount entries, leaving out the empty slot 0.
    EXPECT_EQ(combo(d, "cmbFname")->count(), 3);
    EXPECT_EQ(combo(d, "cmbFsize")->currentText(), "10.5");
    EXPECT_EQ(combo(d, "cmbFsize")->count(), core::FontSizeCount);
    EXPECT_TRUE(find<QCheckBox>(d, "chkbold")->isChecked());
    EXPECT_FALSE(find<QCheckBox>(d, "chkItalic")->isChecked());

    focus(d, "cmbFname");
    // Face names are matched exactly, so "ipagothic" is refused with the font-name error, and Esc
    // then restores the original face.
    combo(d, "cmbFname")->setCurrentText("ipagothic");
    key(Qt::Key_Return);
    expectOneInputError(ui::kFontNameErrorText);
    EXPECT_TRUE(focused(d, "cmbFname"));
    EXPECT_EQ(combo(d, "cmbFname")->currentText(), "ipagothic");
    key(Qt::Key_Escape);
    EXPECT_EQ(combo(d, "cmbFname")->currentText(), "IPAGothic");
    EXPECT_TRUE(focused(d, "cmdCancel"));

    focus(d, "cmbFsize");
    // 1000 is refused while 999.9 is accepted, and the size comes back in millimetres as 999.9 ×
    // kPointToMm.
    combo(d, "cmbFsize")->setCurrentText("1000");
    click(d, "cmdOK");
    expectOneInputError();
    EXPECT_TRUE(focused(d, "cmbFsize"));
    key(Qt::Key_Escape);
    EXPECT_EQ(combo(d, "cmbFsize")->currentText(), "10.5");
    combo(d, "cmbFsize")->setCurrentText("999.9");
    click(d, "cmdOK");
  });
  EXPECT_TRUE(form.showModal());
  EXPECT_TRUE(msgs.shown().empty());
  EXPECT_FLOAT_EQ(form.values().sizeMm(), 999.9f * kPointToMm);
}

TEST_F(StyleDialogsTest, SetFontRefusedByTheCallerStaysOpen) {
  frmSetFont form(context(), fonts);
  transfer.DlgFontName = "Arial";
  // The check passed to showModal accepts only Arial and returns the input-error text for any
  // other face. The refusal keeps the dialog open with the focus on the face combo.
  const AcceptanceCheck onlyArial = [](std::string_view face) -> std::optional<std::string> {
    if (face == "Arial") return std::nullopt;
    return std::string(ui::kInputErrorText);
  };
  shows.push([&](QDialog& d) {
    combo(d, "cmbFname")->setCurrentText("IPAGothic");
    click(d, "cmdOK");
    expectOneInputError();
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(focused(d, "cmbFname"));
    combo(d, "cmbFname")->setCurrentText("Arial");
    click(d, "cmdOK");
  });
  EXPECT_TRUE(form.showModal(onlyArial));
  // The check belonged to that show only.
  shows.push([&](QDialog& d) {
    combo(d, "cmbFname")->setCurrentText("IPAGothic");
    click(d, "cmdOK");
  });
  EXPECT_TRUE(form.showModal());
  EXPECT_TRUE(msgs.shown().empty());
}

TEST_F(StyleDialogsTest, SetArheadTakesAnyNumber) {
  frmSetArhead form(context());
  transfer.DlgArrowheadLength = 2.346f;
  transfer.DlgArrowheadAngle = 40.0f;
  shows.push([&](QDialog& d) {
    // Both fields show two decimals, so 2.346 is shown as "2.35". Text that is not a number, such
    // as "abc", is refused, while -5 and 400 are accepted, so neither field has a range.
    EXPECT_EQ(edit(d, "rtxArheadLen")->text(), "2.35");
    EXPECT_EQ(edit(d, "rtxArheadAng")->text(), "40.00");
    focus(d, "rtxArheadAng");
    edit(d, "rtxArheadAng")->setText("abc");
    key(Qt::Key_Return);
    expectOneInputError();
    EXPECT_TRUE(focused(d, "rtxArheadAng"));
    key(Qt::Key_Escape);
    EXPECT_EQ(edit(d, "rtxArheadAng")->text(), "40.00");
    EXPECT_TRUE(focused(d, "cmdCancel"));
    edit(d, "rtxArheadLen")->setText("-5");
    edit(d, "rtxArheadAng")->setText("400");
    click(d, "cmdOK");
  });
  EXPECT_TRUE(form.showModal());
  float length = 0;
  float angle = 0;
  form.values().apply(length, angle);
  EXPECT_EQ(length, -5.0f);
  EXPECT_EQ(angle, 400.0f);
}

// Every control of the four dialogs is given a value no other control of its dialog has: it
// must show its own transfer value, Esc must put back its own, and the caller must read back
// what that control was given. Two crossed wires, or a value read from the transfer record
// instead of the control, fail here.
TEST_F(StyleDialogsTest, EachControlCarriesItsOwnValue) {
  // Every transfer field gets a value distinct from every other control in its dialog, so a
  // crossed read shows up as a wrong value.
  transfer.DlgLineColor = 0x0000FF;
  transfer.DlgLineWidth = 1.25f;
  transfer.DlgFillColor = 0x00FF00;
  transfer.DlgFillOn = core::kTrue;
  transfer.DlgFontName = "Arial";
  // 3.528 mm is 10 × 0.3528, so the size combo should show "10.0".
  transfer.DlgFontSize = 3.528f;  // 10 points
  transfer.DlgFontColor = 0xFF0000;
  transfer.DlgFontBold = core::kTrue;
  transfer.DlgFontItalic = core::kFalse;
  transfer.DlgArrowheadLength = 2.5f;
  transfer.DlgArrowheadAngle = 35.0f;
  frmSetlin lin(context());
  frmSetbrs brs(context());
  frmSetFont font(context(), fonts);
  frmSetArhead arhead(context());

  // Text holds the shown and typed text of a field, Swatch its shown color and the chooser's
  // answer, and Box its starting check state, which the test flips.
  struct Text {
    const char* control;
    const char* shown;
    const char* typed;
  };
  struct Swatch {
    const char* control;
    core::ColorRef shown;
    core::ColorRef picked;
  };
  struct Box {
    const char* control;
    bool shown;  // then pressed into the other state
  };
  struct Form {
    ui::FormDialog* form;
    std::vector<Text> texts;
    std::vector<Swatch> swatches;
    std::vector<Box> boxes;
  };
  const Form forms[] = {
      {&lin, {{"cmbLwidth", "1.25", "2.75"}}, {{"lblLcolord", 0x0000FF, 0x00AA01}}, {}},
      {&brs, {}, {{"lblFcolord", 0x00FF00, 0x00AA02}}, {{"chkLfill", true}}},
      {&font,
       {{"cmbFname", "Arial", "IPAGothic"}, {"cmbFsize", "10.0", "14.5"}},
       {{"lblFcolord", 0xFF0000, 0x00AA03}},
       {{"chkbold", true}, {"chkItalic", false}}},
      {&arhead, {{"rtxArheadLen", "2.50", "-7.5"}, {"rtxArheadAng", "35.00", "120"}}, {}, {}},
  };
  for (const Form& f : forms) {
    SCOPED_TRACE(f.form->objectName().toStdString());
    shows.push([&](QDialog& d) {
      // For each text field the test checks the shown value, overwrites it with "9", checks that
      // Esc restores that field's own value, then types the field's own new value.
      for (const Text& t : f.texts) {
        QWidget* field = find<QWidget>(d, t.control);
        EXPECT_EQ(ui::fieldText(field), t.shown) << t.control;
        focus(d, t.control);
        // "9" differs from every shown value, so getting the shown text back proves Esc restored
        // this field's start value.
        ui::setFieldText(field, "9");
        key(Qt::Key_Escape);
        EXPECT_EQ(ui::fieldText(field), t.shown) << t.control << " after Esc";
        ui::setFieldText(field, t.typed);
      }
      for (const Swatch& s : f.swatches) {
        auto* swatch = find<ui::ColorSwatch>(d, s.control);
        EXPECT_EQ(swatch->color(), s.shown) << s.control;
        // Each swatch's answer is queued just before its pick, so each chooser returns a color no
        // other control gets.
        colors.pushAnswer(s.picked);
        swatch->pick();
      }
      for (const Box& b : f.boxes) {
        EXPECT_EQ(find<QCheckBox>(d, b.control)->isChecked(), b.shown) << b.control;
        find<QCheckBox>(d, b.control)->setChecked(!b.shown);
      }
      click(d, "cmdOK");
    });
    EXPECT_TRUE(f.form->showModal());
  }
  EXPECT_TRUE(msgs.shown().empty());

  // The values are read only after all four shows, through each form's values(). The color
  // variable is reused, and each apply must overwrite it.
  core::ColorRef color = 0;
  float width = 0;
  lin.values().apply(color, width);
  EXPECT_EQ(color, 0x00AA01u) << "lblLcolord";
  EXPECT_EQ(width, 2.75f) << "cmbLwidth";

  std::int16_t fill = core::kTrue;
  brs.values().apply(color, fill);
  EXPECT_EQ(color, 0x00AA02u) << "lblFcolord";
  EXPECT_EQ(fill, core::kFalse) << "chkLfill";

  std::string face;
  float size = 0;
  std::int16_t bold = core::kTrue;
  std::int16_t italic = core::kFalse;
  font.values().apply(face, size, color, bold, italic);
  EXPECT_EQ(face, "IPAGothic") << "cmbFname";
  // 14.5 points at 0.3528 mm per point gives the size in millimetres.
  EXPECT_FLOAT_EQ(size, 14.5f * 0.3528f) << "cmbFsize";
  EXPECT_EQ(color, 0x00AA03u) << "lblFcolord";
  EXPECT_EQ(bold, core::kFalse) << "chkbold";
  EXPECT_EQ(italic, core::kTrue) << "chkItalic";

  float length = 0;
  float angle = 0;
  arhead.values().apply(length, angle);
  EXPECT_EQ(length, -7.5f) << "rtxArheadLen";
  EXPECT_EQ(angle, 120.0f) << "rtxArheadAng";
}

// Renders each form for a look at its layout (LOBIREX_SHOTS names the folder).
TEST_F(StyleDialogsTest, RenderForms) {
  // The test is skipped unless the environment variable names a folder for the shots.
  if (!std::getenv("LOBIREX_SHOTS")) GTEST_SKIP() << "set LOBIREX_SHOTS to a folder";
  // The face and colors are set so the shots show a named face, colored swatches and a checked
  // fill box.
  transfer.DlgFontName = "ＭＳ Ｐゴシック";
  transfer.DlgLineColor = 0x0000FF;
  transfer.DlgFillColor = 0xFFCC99;
  transfer.DlgFillOn = core::kTrue;
  frmSetlin lin(context());
  frmSetbrs brs(context());
  frmSetFont font(context(), fonts);
  frmSetArhead arhead(context());
  // shootAll renders each of the four forms in turn.
  shootAll({&lin, &brs, &font, &arhead});
}

}  // namespace
}  // namespace lobirex::editing
