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

#include "axes/new_axis_values.h"
#include "axes/qt/frm_axis_copy.h"
#include "axes/qt/frm_def_axpara.h"
#include "axes/qt/frm_def_draw_set.h"
#include "core/graph_file.h"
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

// Every field of the form reaches its own member of the record and its own line of
// Axpara.ini: each field holds a value no other field has, then the store and OK.
TEST_F(DefaultDialogsTest, DefAxparaEveryFieldReachesItsOwnMemberAndLine) {
  struct Text {
    const char* control;
    const char* typed;
    std::size_t line;  // 1-based
  };
  const Text texts[] = {{"cmbFnNumber", "Face N", 1}, {"cmbFnAtitle", "Face A", 2},
                        {"cmbFnRtitle", "Face R", 3}, {"cmbFnMtitle", "Face M", 4},
                        {"cmbFnStitle", "Face S", 5}, {"cmbFnExpl", "Face E", 6},
                        {"cmbAxoutlw", "0.7", 7},     {"cmbAxinLw", "1.5", 9}};
  frmDefAxpara form(context());
  colors.pushAnswer(0x0000FF);  // frame
  colors.pushAnswer(0x00FF00);  // grid
  msgs.pushAnswer(MsgResult::Yes);
  shows.push([&](QDialog& d) {
    for (const Text& t : texts) combo(d, t.control)->setCurrentText(QString::fromUtf8(t.typed));
    find<ui::ColorSwatch>(d, "lblIalcoloutd")->pick();
    find<ui::ColorSwatch>(d, "lblIalcolind")->pick();
    click(d, "cmdMEM");
    click(d, "cmdOK");
  });
  EXPECT_TRUE(form.showModal());

  const fs::TextLines file = fs::readTextLines(dir / "Axpara.ini");
  ASSERT_EQ(file.lines.size(), 10u);
  for (const Text& t : texts) EXPECT_EQ(file.lines[t.line - 1], t.typed) << t.control;
  EXPECT_EQ(file.lines[7], " 255 ");
  EXPECT_EQ(file.lines[9], " 65280 ");

  EXPECT_EQ(doc->NewAxisScaleNumberFontName, "Face N");
  EXPECT_EQ(doc->NewAxisAngleTitleFontName, "Face A");
  EXPECT_EQ(doc->NewAxisAmpTitleFontName, "Face R");
  EXPECT_EQ(doc->NewAxisMainTitleFontName, "Face M");
  EXPECT_EQ(doc->NewAxisSubTitleFontName, "Face S");
  EXPECT_EQ(doc->NewAxisLegendFontName, "Face E");
  EXPECT_FLOAT_EQ(doc->NewAxisFrameLineWidth, 0.7f);
  EXPECT_EQ(doc->NewAxisFrameLineColor, 0x0000FFu);
  EXPECT_FLOAT_EQ(doc->NewAxisGridLineWidth, 1.5f);
  EXPECT_EQ(doc->NewAxisGridLineColor, 0x00FF00u);
}

// ---- frmDefDrawSet ---------------------------------------------------------------------------

// Every control of the four tabs reaches its own member of the record and its own line of
// Deffigpara.ini: each field holds a value no other field has; the four check boxes, which
// can only be on or off, take a pattern of their own over three visits.
TEST_F(DefaultDialogsTest, DefDrawSetEveryControlReachesItsOwnMemberAndLine) {
  struct Boxes {
    bool rect, ellipse, bold, italic;
  };
  const Boxes visits[] = {
      {true, false, true, false}, {false, true, true, false}, {false, false, false, true}};
  frmDefDrawSet form(context());
  for (const Boxes& b : visits) {
    SCOPED_TRACE(::testing::Message() << b.rect << b.ellipse << b.bold << b.italic);
    colors.pushAnswer(0x0000FF);  // line
    colors.pushAnswer(0x00FF00);  // fill
    colors.pushAnswer(0xFF0000);  // font
    msgs.pushAnswer(MsgResult::Yes);
    shows.push([&](QDialog& d) {
      find<ui::ColorSwatch>(d, "lblLcolord")->pick();
      combo(d, "cmbLwidth")->setCurrentText("0.7");
      find<ui::ColorSwatch>(d, "lblFillcolord")->pick();
      find<QCheckBox>(d, "chkLRectfill")->setChecked(b.rect);
      find<QCheckBox>(d, "chkLEllipfill")->setChecked(b.ellipse);
      combo(d, "cmbFname")->setCurrentText("Face D");
      combo(d, "cmbFsize")->setCurrentText("14");
      find<ui::ColorSwatch>(d, "lblFontcolord")->pick();
      find<QCheckBox>(d, "chkBold")->setChecked(b.bold);
      find<QCheckBox>(d, "chkItalic")->setChecked(b.italic);
      find<QLineEdit>(d, "rtxArheadLen")->setText("4.5");
      find<QLineEdit>(d, "rtxArheadAng")->setText("35");
      click(d, "cmdMEM");
      click(d, "cmdOK");
    });
    EXPECT_TRUE(form.showModal());

    const auto flagLine = [](bool on) { return on ? "-1 " : " 0 "; };
    const auto truthLine = [](bool on) { return on ? "True" : "False"; };
    const fs::TextLines file = fs::readTextLines(dir / "Deffigpara.ini");
    const std::vector<std::string> lines = {" 255 ",
                                            "0.7",
                                            "35",
                                            "4.5",
                                            " 65280 ",
                                            flagLine(b.rect),
                                            flagLine(b.ellipse),
                                            "Face D",
                                            " 16711680 ",
                                            " 4.9392 ",
                                            truthLine(b.bold),
                                            truthLine(b.italic)};
    EXPECT_EQ(file.lines, lines);

    const auto flag = [](bool on) { return on ? core::kTrue : core::kFalse; };
    EXPECT_EQ(doc->DefaultLineColor, 0x0000FFu);
    EXPECT_FLOAT_EQ(doc->DefaultLineWidth, 0.7f);
    EXPECT_FLOAT_EQ(doc->DefaultArrowAngle, 35.0f);
    EXPECT_FLOAT_EQ(doc->DefaultArrowLength, 4.5f);
    EXPECT_EQ(doc->DefaultFillColor, 0x00FF00u);
    EXPECT_EQ(doc->DefaultRectFill, flag(b.rect));
    EXPECT_EQ(doc->DefaultEllipseFill, flag(b.ellipse));
    EXPECT_EQ(doc->DefaultFontName, "Face D");
    EXPECT_EQ(doc->DefaultFontColor, 0xFF0000u);
    EXPECT_FLOAT_EQ(doc->DefaultFontSize, 14.0f * 0.3528f);
    EXPECT_EQ(doc->DefaultFontBold, flag(b.bold));
    EXPECT_EQ(doc->DefaultFontItalic, flag(b.italic));
  }
}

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

// A string of n copies of one character, single- or double-byte.
std::string repeated(std::string_view character, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += character;
  return s;
}

// Makes a new axis of every kind from the dialogs' opening values (six presets, all four
// kinds) and a text of one double-byte character, as a user would after changing the
// defaults; returns why the graph would not save, empty when it saves.
std::string saveErrorWithNewObjects(core::Document& d) {
  const NewAxisPreset presets[] = {NewAxisPreset::Rectan, NewAxisPreset::Polar,
                                   NewAxisPreset::Hpolar, NewAxisPreset::RectanS,
                                   NewAxisPreset::Pollin, NewAxisPreset::Smith};
  d.AxisCount = 0;
  for (NewAxisPreset p : presets) {
    ++d.AxisCount;
    makeNewAxisValues(p)->apply(d, d.AxisCount);
  }
  d.TextCount = 1;
  d.texts[1] = core::TextObject{};
  d.texts[1].TextString = "字";
  d.texts[1].TextFontName = d.DefaultFontName;
  return core::graphFileImage(d).error;
}

// The faces go into the graph file's records of what is made from them. An axis record has
// 1536 bytes; a polar axis' fixed fields take 270 of them and the polar dialog opens with
// titles of 42 bytes (the most of any kind), which leaves the six faces 1224 bytes. The
// default font's record behind the texts holds at most 18 double-byte characters. The
// longest faces that fit are taken and what is made from them saves; one character more is
// refused by OK and by the store, nothing is stored, and stored anyway it would not save.
TEST_F(DefaultDialogsTest, DefaultsTakeTheLongestFacesTheGraphFileHoldsAndNoMore) {
  using Face = std::string core::Document::*;
  struct Field {
    const char* control;
    Face member;
  };
  const Field axisFaces[] = {{"cmbFnNumber", &core::Document::NewAxisScaleNumberFontName},
                             {"cmbFnAtitle", &core::Document::NewAxisAngleTitleFontName},
                             {"cmbFnRtitle", &core::Document::NewAxisAmpTitleFontName},
                             {"cmbFnMtitle", &core::Document::NewAxisMainTitleFontName},
                             {"cmbFnStitle", &core::Document::NewAxisSubTitleFontName},
                             {"cmbFnExpl", &core::Document::NewAxisLegendFontName}};
  const Field drawingFace{"cmbFname", &core::Document::DefaultFontName};
  frmDefAxpara axpara(context());
  frmDefDrawSet drawSet(context());

  struct Case {
    std::string name;
    ui::FormDialog* form;
    std::vector<std::pair<Field, std::string>> typed;
    const char* refused;  // nullptr: taken
  };
  std::vector<Case> cases;
  std::vector<std::pair<Field, std::string>> fitting;
  for (const Field& f : axisFaces) fitting.emplace_back(f, std::string(204, 'W'));
  cases.push_back({"six axis faces of 204", &axpara, fitting, nullptr});
  for (std::size_t i = 0; i < fitting.size(); ++i) {
    std::vector<std::pair<Field, std::string>> oneMore = fitting;
    oneMore[i].second += 'W';
    cases.push_back({"one more in " + std::string(axisFaces[i].control), &axpara, oneMore,
                     axisFaces[i].control});
  }
  std::vector<std::pair<Field, std::string>> issue;
  for (const Field& f : axisFaces) issue.emplace_back(f, std::string(300, 'W'));
  cases.push_back({"six axis faces of 300", &axpara, issue, "cmbFnNumber"});
  cases.push_back({"18 double-byte", &drawSet, {{drawingFace, repeated("フ", 18)}}, nullptr});
  cases.push_back({"19 double-byte", &drawSet, {{drawingFace, repeated("フ", 19)}}, "cmbFname"});
  cases.push_back({"300 single-byte", &drawSet, {{drawingFace, std::string(300, 'W')}}, nullptr});

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    msgs.clear();
    const auto before = std::make_unique<core::Document>(*doc);
    shows.push([&](QDialog& d) {
      for (const auto& [field, text] : c.typed)
        combo(d, field.control)->setCurrentText(QString::fromStdString(text));
      if (c.refused) {
        click(d, "cmdMEM");
        EXPECT_TRUE(focused(d, c.refused));
      }
      click(d, "cmdOK");
      if (!c.refused) return;
      EXPECT_TRUE(d.isVisible());
      EXPECT_TRUE(focused(d, c.refused));
      click(d, "cmdCancel");
    });
    EXPECT_EQ(c.form->showModal(), c.refused == nullptr);
    if (c.refused) {
      ASSERT_EQ(msgs.shown().size(), 2u);  // the store and OK
      for (const auto& m : msgs.shown()) {
        EXPECT_EQ(m.text, "入力パラメータが不正です。");
        EXPECT_EQ(m.title, "入力エラー");
      }
      EXPECT_EQ(doc->newAxisDefaults(), before->newAxisDefaults());
      EXPECT_EQ(doc->defaultDrawSettings(), before->defaultDrawSettings());
      EXPECT_FALSE(std::filesystem::exists(dir / "Axpara.ini"));
      EXPECT_FALSE(std::filesystem::exists(dir / "Deffigpara.ini"));
      // Not too strict: taken anyway, these faces would leave the graph unsaveable.
      auto forced = std::make_unique<core::Document>(*before);
      for (const auto& [field, text] : c.typed) (*forced).*(field.member) = text;
      EXPECT_NE(saveErrorWithNewObjects(*forced), "");
    } else {
      EXPECT_TRUE(msgs.shown().empty());
      for (const auto& [field, text] : c.typed) EXPECT_EQ((*doc).*(field.member), text);
      auto made = std::make_unique<core::Document>(*doc);
      EXPECT_EQ(saveErrorWithNewObjects(*made), "");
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
