// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <memory>
#include <string>

#include "axes/qt/frm_axis_copy.h"
#include "axes/qt/frm_def_axpara.h"
#include "axes/qt/frm_def_draw_set.h"
#include "platform/fs/text_lines.h"
#include "support/form_test.h"
#include "support/scripted_services.h"

namespace lobirex::axes {
namespace {

using ui::MsgResult;

class DefaultDialogsTest : public testing::FormTest {
 protected:
  DefaultDialogsTest() {
    fonts.FontList = {"", "ＭＳ ゴシック", "ＭＳ Ｐゴシック", "IPAGothic"};
    fonts.FontCount = 3;
  }

  core::FormEnvironment context() { return environment(); }

  // Three axes of different kinds, axis 2 current.
  void threeAxes() {
    doc->AxisCount = 3;
    doc->CurrentAxis = 2;
    for (int a = 1; a <= 3; ++a) {
      doc->axes[a].AxisKind = static_cast<std::int16_t>(a);
      doc->axes[a].MainTitleText = "axis " + std::to_string(a);
    }
  }

  static QComboBox* combo(QWidget& form, const char* name) { return find<QComboBox>(form, name); }
};

// ---- frmAxisCopy -----------------------------------------------------------------------------

TEST_F(DefaultDialogsTest, CopyToTheNewSlotAsksNothing) {
  threeAxes();
  frmAxisCopy form(*doc, flags, msgs, shows);
  shows.push([&](QDialog& d) {
    EXPECT_TRUE(focused(d, "cmbAxcopy1"));
    EXPECT_EQ(combo(d, "cmbAxcopy1")->currentText(), "2");
    EXPECT_EQ(combo(d, "cmbAxcopy1")->count(), 3);
    EXPECT_EQ(combo(d, "cmbAxcopy2")->currentText(), "4");
    EXPECT_EQ(combo(d, "cmbAxcopy2")->count(), 4);
    // The source field puts its caret behind the text whenever it gets the focus.
    QLineEdit* source = combo(d, "cmbAxcopy1")->lineEdit();
    combo(d, "cmbAxcopy1")->setCurrentText("3");
    source->setCursorPosition(0);
    focus(d, "cmbAxcopy2");
    focus(d, "cmbAxcopy1");
    QApplication::processEvents();
    EXPECT_EQ(source->cursorPosition(), 1);
    EXPECT_FALSE(source->hasSelectedText());
    combo(d, "cmbAxcopy1")->setCurrentText("2");
    click(d, "cmdOK");
  });
  EXPECT_TRUE(form.showModal());
  EXPECT_TRUE(msgs.shown().empty());
  EXPECT_EQ(doc->AxisCount, 4);
  EXPECT_EQ(doc->axes[4].MainTitleText, "axis 2");
  EXPECT_EQ(doc->axes[4].AxisKind, 2);
  EXPECT_EQ(form.target(), 4);
}

TEST_F(DefaultDialogsTest, CopyOverAnAxisAsksFirst) {
  threeAxes();
  frmAxisCopy form(*doc, flags, msgs, shows);
  msgs.pushAnswer(MsgResult::Cancel);
  msgs.pushAnswer(MsgResult::Ok);
  shows.push([&](QDialog& d) {
    combo(d, "cmbAxcopy1")->setCurrentText("3");
    combo(d, "cmbAxcopy2")->setCurrentText("1");
    click(d, "cmdOK");
    // Declined: nothing copied, the dialog stays with the focus on the target.
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(focused(d, "cmbAxcopy2"));
    EXPECT_EQ(doc->axes[1].MainTitleText, "axis 1");
    click(d, "cmdOK");
  });
  EXPECT_TRUE(form.showModal());
  ASSERT_EQ(msgs.shown().size(), 2u);
  EXPECT_EQ(msgs.shown()[0].text, "座標軸 1の設定に上書きします。\n\rよろしいですか？");
  EXPECT_EQ(msgs.shown()[0].title, "座標軸設定上書きチェック");
  EXPECT_EQ(msgs.shown()[0].buttons, ui::MsgButtons::OkCancel);
  EXPECT_EQ(msgs.shown()[0].icon, ui::MsgIcon::None);
  EXPECT_EQ(doc->axes[1].MainTitleText, "axis 3");
  EXPECT_EQ(doc->axes[1].AxisKind, 3);
  EXPECT_EQ(doc->AxisCount, 3);
  EXPECT_EQ(form.target(), 1);
}

TEST_F(DefaultDialogsTest, CopyOntoItselfCopiesNothing) {
  threeAxes();
  doc->axes[2].MainTitleText = "kept";
  frmAxisCopy form(*doc, flags, msgs, shows);
  shows.push([&](QDialog& d) {
    combo(d, "cmbAxcopy2")->setCurrentText("2");
    click(d, "cmdOK");
  });
  EXPECT_TRUE(form.showModal());
  EXPECT_TRUE(msgs.shown().empty());
  EXPECT_EQ(doc->AxisCount, 3);
  EXPECT_EQ(doc->axes[2].MainTitleText, "kept");
  EXPECT_EQ(form.target(), 2);
}

TEST_F(DefaultDialogsTest, CopyRefusesAxesOutOfRangeAndCancelAlwaysWorks) {
  threeAxes();
  doc->CurrentAxis = 11;  // no axis current: the source opens with a value it refuses
  frmAxisCopy form(*doc, flags, msgs, shows);
  shows.push([&](QDialog& d) {
    EXPECT_EQ(combo(d, "cmbAxcopy1")->currentText(), "11");
    click(d, "cmdOK");
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(focused(d, "cmbAxcopy1"));
    // A target beyond the next slot, reached without leaving the field.
    combo(d, "cmbAxcopy1")->setCurrentText("1");
    combo(d, "cmbAxcopy2")->setCurrentText("6");
    click(d, "cmdOK");
    EXPECT_TRUE(focused(d, "cmbAxcopy2"));
    // Esc in the target puts back "1", not the proposed target, and moves to Cancel.
    key(Qt::Key_Escape);
    EXPECT_EQ(combo(d, "cmbAxcopy2")->currentText(), "1");
    EXPECT_TRUE(focused(d, "cmdCancel"));
    combo(d, "cmbAxcopy1")->setCurrentText("9");
    combo(d, "cmbAxcopy1")->setFocus();
    click(d, "cmdCancel");
  });
  flags.DialogAccepted = -1;
  EXPECT_FALSE(form.showModal());
  EXPECT_EQ(flags.DialogAccepted, 0);
  ASSERT_EQ(msgs.shown().size(), 2u);
  for (const auto& m : msgs.shown()) {
    EXPECT_EQ(m.text, "入力パラメータが不正です。");
    EXPECT_EQ(m.title, "入力エラー");
  }
  EXPECT_EQ(doc->AxisCount, 3);
  EXPECT_EQ(doc->axes[1].MainTitleText, "axis 1");
}

TEST_F(DefaultDialogsTest, CopyWithTenAxesProposesAxisTen) {
  threeAxes();
  doc->AxisCount = 10;
  frmAxisCopy form(*doc, flags, msgs, shows);
  msgs.pushAnswer(MsgResult::Ok);
  shows.push([&](QDialog& d) {
    EXPECT_EQ(combo(d, "cmbAxcopy2")->currentText(), "10");
    EXPECT_EQ(combo(d, "cmbAxcopy2")->count(), 10);
    click(d, "cmdOK");
  });
  EXPECT_TRUE(form.showModal());
  ASSERT_EQ(msgs.shown().size(), 1u);
  EXPECT_EQ(msgs.shown()[0].text, "座標軸 10の設定に上書きします。\n\rよろしいですか？");
  EXPECT_EQ(doc->axes[10].MainTitleText, "axis 2");
}

// ---- frmDefAxpara ----------------------------------------------------------------------------

TEST_F(DefaultDialogsTest, DefAxparaOkTakesTheFieldsAndCancelNothing) {
  frmDefAxpara form(context());
  colors.pushAnswer(0x0000FF);
  shows.push([&](QDialog& d) {
    EXPECT_EQ(combo(d, "cmbFnNumber")->currentText(), "ＭＳ ゴシック");
    EXPECT_EQ(combo(d, "cmbFnNumber")->count(), 3);
    EXPECT_EQ(combo(d, "cmbAxoutlw")->currentText(), "0.4");
    EXPECT_EQ(combo(d, "cmbAxinLw")->count(), 13);
    combo(d, "cmbFnExpl")->setCurrentText("IPAGothic");
    combo(d, "cmbAxinLw")->setCurrentText("0.15");
    click(d, "lblIalcoloutd");
    key(Qt::Key_Escape);  // Cancel is the cancel button
  });
  EXPECT_FALSE(form.showModal());
  EXPECT_EQ(doc->newAxisDefaults(), core::NewAxisDefaults{});

  colors.pushAnswer(0x0000FF);
  shows.push([&](QDialog& d) {
    EXPECT_EQ(combo(d, "cmbFnExpl")->currentText(), "ＭＳ Ｐゴシック");  // reloaded
    combo(d, "cmbFnExpl")->setCurrentText("IPAGothic");
    combo(d, "cmbAxinLw")->setCurrentText("0.15");
    click(d, "lblIalcoloutd");
    combo(d, "cmbFnExpl")->setFocus();
    key(Qt::Key_Return);  // OK is the default button
  });
  EXPECT_TRUE(form.showModal());
  EXPECT_EQ(doc->NewAxisLegendFontName, "IPAGothic");
  EXPECT_FLOAT_EQ(doc->NewAxisGridLineWidth, 0.15f);
  EXPECT_EQ(doc->NewAxisFrameLineColor, 0x0000FFu);
  EXPECT_FALSE(std::filesystem::exists(dir / "Axpara.ini"));

  // A width that is no number is refused at OK with the focus in its field.
  shows.push([&](QDialog& d) {
    combo(d, "cmbAxoutlw")->setCurrentText("thick");
    click(d, "cmdOK");
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(focused(d, "cmbAxoutlw"));
    click(d, "cmdCancel");
  });
  EXPECT_FALSE(form.showModal());
  ASSERT_EQ(msgs.shown().size(), 1u);
  EXPECT_EQ(msgs.shown()[0].title, "入力エラー");
  EXPECT_FLOAT_EQ(doc->NewAxisFrameLineWidth, 0.4f);
}

TEST_F(DefaultDialogsTest, DefAxparaStoreWritesTheFieldsNotTheRecord) {
  frmDefAxpara form(context());
  msgs.pushAnswer(MsgResult::No);
  msgs.pushAnswer(MsgResult::Yes);
  shows.push([&](QDialog& d) {
    combo(d, "cmbAxoutlw")->setCurrentText("0.35");
    combo(d, "cmbFnMtitle")->setCurrentText("Title, Bold");
    click(d, "cmdMEM");  // No: nothing written
    EXPECT_FALSE(std::filesystem::exists(dir / "Axpara.ini"));
    click(d, "cmdMEM");
    EXPECT_TRUE(d.isVisible());
    click(d, "cmdCancel");
  });
  EXPECT_FALSE(form.showModal());
  ASSERT_EQ(msgs.shown().size(), 2u);
  EXPECT_EQ(msgs.shown()[1].text, "現在の設定をファイルに記憶します。\r\n  　　よろしいですか？");
  EXPECT_EQ(msgs.shown()[1].title, "初期設定値の記憶");
  EXPECT_EQ(msgs.shown()[1].buttons, ui::MsgButtons::YesNo);
  EXPECT_EQ(msgs.shown()[1].icon, ui::MsgIcon::Question);
  EXPECT_EQ(doc->newAxisDefaults(), core::NewAxisDefaults{});  // the record is untouched

  const fs::TextLines file = fs::readTextLines(dir / "Axpara.ini");
  ASSERT_EQ(file.lines.size(), 10u);
  EXPECT_EQ(file.lines[3], "Title, Bold");
  EXPECT_EQ(file.lines[6], "0.35");
  EXPECT_EQ(file.lines[7], " 0 ");

  // The next start or new graph reads them.
  core::Document next;
  loadNewAxisDefaults(dir.path(), next.newAxisDefaults());
  EXPECT_EQ(next.NewAxisMainTitleFontName, "Title, Bold");
  EXPECT_FLOAT_EQ(next.NewAxisFrameLineWidth, 0.35f);

  // A failed write says so and leaves the old file whole.
  msgs.clear();
  core::FormEnvironment gone = context();
  gone.settingsDir = dir / "gone";
  frmDefAxpara lost(gone);
  msgs.pushAnswer(MsgResult::Yes);
  msgs.pushAnswer(MsgResult::Cancel);
  shows.push([&](QDialog& d) {
    click(d, "cmdMEM");
    click(d, "cmdCancel");
  });
  lost.showModal();
  ASSERT_EQ(msgs.shown().size(), 2u);
  EXPECT_EQ(msgs.shown()[1].title, "ディスクエラー");
  EXPECT_EQ(msgs.beepCount(), 2);
}

// ---- frmDefDrawSet ---------------------------------------------------------------------------

TEST_F(DefaultDialogsTest, DefDrawSetOkTakesEveryFieldAndLeavesTheGraphUnmodified) {
  doc->DefaultLineColor = 0x0000FF;  // red, as loaded from the settings file
  frmDefDrawSet form(context());
  colors.pushAnswer(0x00FF00);
  shows.push([&](QDialog& d) {
    auto* tabs = find<QTabWidget>(d, "sstDrawSet");
    EXPECT_EQ(tabs->currentIndex(), 2);  // the font tab
    EXPECT_TRUE(focused(d, "cmdOK"));
    EXPECT_EQ(combo(d, "cmbFsize")->currentText(), "10.5");
    EXPECT_EQ(combo(d, "cmbFsize")->count(), 25);
    EXPECT_EQ(find<QLineEdit>(d, "rtxArheadLen")->text(), "3.00");
    find<ui::ColorSwatch>(d, "lblFontcolord")->pick();
    combo(d, "cmbFsize")->setCurrentText("12");
    find<QCheckBox>(d, "chkItalic")->setChecked(true);
    tabs->setCurrentIndex(1);
    find<QCheckBox>(d, "chkLEllipfill")->setChecked(true);
    tabs->setCurrentIndex(3);
    find<QLineEdit>(d, "rtxArheadAng")->setText("30");
    click(d, "cmdOK");
  });
  EXPECT_TRUE(form.showModal());
  EXPECT_EQ(doc->DefaultLineColor, 0x0000FFu);  // kept red
  EXPECT_EQ(doc->DefaultFontColor, 0x00FF00u);
  EXPECT_FLOAT_EQ(doc->DefaultFontSize, 12.0f * 0.3528f);
  EXPECT_EQ(doc->DefaultFontItalic, -1);
  EXPECT_EQ(doc->DefaultEllipseFill, -1);
  EXPECT_EQ(doc->DefaultRectFill, 0);
  EXPECT_FLOAT_EQ(doc->DefaultArrowAngle, 30.0f);
  EXPECT_EQ(doc->GraphModified, 0);

  // The tab chosen last stays in front.
  shows.push([&](QDialog& d) {
    EXPECT_EQ(find<QTabWidget>(d, "sstDrawSet")->currentIndex(), 3);
    click(d, "cmdCancel");
  });
  EXPECT_FALSE(form.showModal());
}

TEST_F(DefaultDialogsTest, DefDrawSetStoreSetsBoldAtOnceAndCancelKeepsIt) {
  frmDefDrawSet form(context());
  msgs.pushAnswer(MsgResult::Yes);
  colors.pushAnswer(0x123456);
  shows.push([&](QDialog& d) {
    find<QCheckBox>(d, "chkBold")->setChecked(true);
    find<ui::ColorSwatch>(d, "lblFillcolord")->pick();
    click(d, "cmdMEM");
    EXPECT_TRUE(d.isVisible());
    click(d, "cmdCancel");
  });
  EXPECT_FALSE(form.showModal());
  EXPECT_EQ(doc->DefaultFontBold, -1);
  EXPECT_EQ(doc->DefaultFillColor, 0xFFFFFFu);
  const fs::TextLines file = fs::readTextLines(dir / "Deffigpara.ini");
  ASSERT_EQ(file.lines.size(), 12u);
  EXPECT_EQ(file.lines[4], " 1193046 ");
  EXPECT_EQ(file.lines[9], " 3.7044 ");
  EXPECT_EQ(file.lines[10], "True");
  EXPECT_EQ(file.lines[11], "False");

  core::Document next;
  loadDefaultDrawSettings(dir.path(), next.defaultDrawSettings());
  EXPECT_EQ(next.DefaultFillColor, 0x123456u);
  EXPECT_EQ(next.DefaultFontBold, -1);
}

TEST_F(DefaultDialogsTest, DefDrawSetLineWidthFieldChecksAndKeys) {
  frmDefDrawSet form(context());
  shows.push([&](QDialog& d) {
    auto* tabs = find<QTabWidget>(d, "sstDrawSet");
    tabs->setCurrentIndex(0);
    QComboBox* width = combo(d, "cmbLwidth");
    width->setFocus();
    width->setCurrentText("0.01");
    key(Qt::Key_Return);  // checked, refused: the focus stays
    EXPECT_TRUE(focused(d, "cmbLwidth"));
    ASSERT_EQ(msgs.shown().size(), 1u);
    width->setCurrentText("0.02");
    key(Qt::Key_Return);
    EXPECT_TRUE(focused(d, "cmdOK"));
    width->setFocus();
    width->setCurrentText("abc");
    key(Qt::Key_Escape);
    EXPECT_EQ(width->currentText(), "0.3");
    EXPECT_TRUE(focused(d, "cmdCancel"));
    // A bad field on another tab brings its tab to the front at OK.
    find<QLineEdit>(d, "rtxArheadLen")->setText("-1");
    click(d, "cmdOK");
    EXPECT_EQ(tabs->currentIndex(), 3);
    EXPECT_TRUE(focused(d, "rtxArheadLen"));
    click(d, "cmdCancel");
  });
  EXPECT_FALSE(form.showModal());
  EXPECT_EQ(msgs.shown().size(), 2u);
  EXPECT_EQ(doc->defaultDrawSettings(), core::DefaultDrawSettings{});
}

// ---- both defaults dialogs -------------------------------------------------------------------

// OK takes only a font name the files give back, as the store does: one the Japanese code
// page cannot hold is refused with the focus in its field and the record untouched; a
// character it writes one way only is taken as its look-alike.
TEST_F(DefaultDialogsTest, DefaultsOkTakesOnlyFacesTheFilesGiveBack) {
  frmDefAxpara axpara(context());
  frmDefDrawSet drawSet(context());
  struct Dialog {
    ui::FormDialog* form;
    const char* field;
    std::string* face;
  };
  const Dialog dialogs[] = {{&axpara, "cmbFnMtitle", &doc->NewAxisMainTitleFontName},
                            {&drawSet, "cmbFname", &doc->DefaultFontName}};
  struct Case {
    const char* typed;
    const char* taken;  // nullptr: refused
  };
  const Case cases[] = {
      {"D😀", nullptr}, {"나눔고딕", nullptr}, {"Face¥〜", "Face￥～"}, {"IPAGothic", "IPAGothic"}};
  for (const Dialog& d : dialogs) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(d.field) + " " + c.typed);
      msgs.clear();
      const std::string before = *d.face;
      shows.push([&](QDialog& dlg) {
        combo(dlg, d.field)->setCurrentText(QString::fromUtf8(c.typed));
        click(dlg, "cmdOK");
        if (c.taken) return;
        EXPECT_TRUE(dlg.isVisible());
        EXPECT_TRUE(focused(dlg, d.field));
        click(dlg, "cmdCancel");
      });
      EXPECT_EQ(d.form->showModal(), c.taken != nullptr);
      if (c.taken) {
        EXPECT_TRUE(msgs.shown().empty());
        EXPECT_EQ(*d.face, c.taken);
      } else {
        ASSERT_EQ(msgs.shown().size(), 1u);
        EXPECT_EQ(msgs.shown()[0].text, "入力パラメータが不正です。");
        EXPECT_EQ(msgs.shown()[0].title, "入力エラー");
        EXPECT_EQ(*d.face, before);
      }
    }
  }
}

// Renders each form for a look at its layout (LOBIREX_SHOTS names the folder).
TEST_F(DefaultDialogsTest, RenderForms) {
  if (!std::getenv("LOBIREX_SHOTS")) GTEST_SKIP() << "set LOBIREX_SHOTS to a folder";
  threeAxes();
  frmAxisCopy copy(*doc, flags, msgs, shows);
  frmDefAxpara axpara(context());
  frmDefDrawSet draw(context());
  for (ui::FormDialog* f : std::initializer_list<ui::FormDialog*>{&copy, &axpara, &draw}) {
    shows.push([&](QDialog& d) {
      shoot(d, d.objectName());
      if (&d == &draw) {
        for (int i = 0; i < 4; ++i) {
          find<QTabWidget>(d, "sstDrawSet")->setCurrentIndex(i);
          shoot(d, "frmDefDrawSet_tab" + QString::number(i));
        }
      }
      click(d, "cmdCancel");
    });
    f->showModal();
  }
}

}  // namespace
}  // namespace lobirex::axes
