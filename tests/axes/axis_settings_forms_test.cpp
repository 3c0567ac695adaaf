// SPDX-License-Identifier: GPL-3.0-or-later
// The settings, title and arrow forms of existing axes, shown as the window commands show
// them; which form a kind gets and its caption are the window commands' tests, and the
// captions the real forms show through the program's own wiring are those of
// tests/app/qt/commands_qt_test.cpp.
#include "axes/qt/axis_settings_forms.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/graph_file.h"
#include "core/kinds.h"
#include "support/form_test.h"
#include "support/sample_axis.h"
#include "support/scripted_services.h"
#include "tools/page_render.h"

namespace lobirex::axes {
namespace {

class AxisSettingsFormsTest : public lobirex::testing::FormTest {
 protected:
  AxisSettingsFormsTest() {
    fonts.FontList = {"", "IPAGothic", "ＭＳ 明朝"};
    fonts.FontCount = 2;
    doc->AxisCount = 4;
    for (core::AxisKind k : core::kAxisKinds)
      doc->axes[core::stored(k)] = lobirex::testing::sampleAxis(k);
  }

  core::FormEnvironment context() { return environment(); }
  core::Axis& axis(int a) { return doc->axes[static_cast<std::size_t>(a)]; }

  static void set(QWidget& form, const char* name, const QString& text) {
    QWidget* w = find<QWidget>(form, name);
    if (auto* e = qobject_cast<QLineEdit*>(w)) e->setText(text);
    if (auto* c = qobject_cast<QComboBox*>(w)) c->setCurrentText(text);
  }
  static QString text(QWidget& form, const char* name) {
    return ui::fieldText(find<QWidget>(form, name));
  }
  static int tab(QWidget& form, const char* tabs) {
    return find<QTabWidget>(form, tabs)->currentIndex();
  }

  // A form shown as the window commands show it: the axis to edit, the caption of the axis,
  // its kind and `tail` (none for the arrow details), then the modal show. True on OK.
  bool show(ui::FormDialog& form, int a, std::string_view tail = {}) {
    flags.EditAxisIndex = static_cast<std::int16_t>(a);
    if (!tail.empty()) {
      const core::AxisKind kind = *core::axisKindOf(axis(a).AxisKind);
      const std::string caption = "座標軸 " + std::to_string(a) +
                                  std::string(core::kAxisKindTraits[kind].captionSuffix) +
                                  std::string(tail);
      form.setWindowTitle(QString::fromStdString(caption));
    }
    return form.showModal();
  }
  bool showTitles(TitleSettingsForm& form, int a, int tab = -1) {
    if (tab >= 0) form.presetTab(tab);
    return show(form, a, kTitles);
  }
  static constexpr std::string_view kSettings = "の設定";
  static constexpr std::string_view kTitles = "のタイトル設定";

  AxisSettingsForms forms{context()};
};

TEST_F(AxisSettingsFormsTest, RectangularOkStoresAndCancelDoesNot) {
  shows.push([&](QDialog& d) {
    EXPECT_EQ(d.windowTitle(), "座標軸 1(直角座標)の設定");
    EXPECT_EQ(tab(d, "sstAxis"), 0);
    EXPECT_EQ(text(d, "rtxAxacdiv"), "10.0");
    set(d, "rtxAxadiv", "-30");
    set(d, "rtxAxacdiv", "-10");
    set(d, "cmbGrid", "no such grid");
    find<QAbstractButton>(d, "optRet360")->click();
    click(d, "cmdOK");
  });
  EXPECT_TRUE(show(forms.rax(), 1, kSettings));
  EXPECT_EQ(flags.DialogAccepted, -1);
  EXPECT_EQ(axis(1).RectXStep, 30.0f);
  EXPECT_EQ(axis(1).RectXMinorStep, 10.0f);
  EXPECT_EQ(axis(1).AxisGridStyle, 1);
  EXPECT_EQ(axis(1).RectFold360, core::kTrue);
  EXPECT_EQ(axis(1).RebuildScaleLabels, core::kTrue);

  const core::Axis before = axis(1);
  shows.push([&](QDialog& d) {
    EXPECT_EQ(text(d, "cmbGrid"), "実線ｸﾞﾘｯﾄﾞ");
    set(d, "rtxAxleft", "5");
    click(d, "cmdCancel");
  });
  EXPECT_FALSE(show(forms.rax(), 1, kSettings));
  EXPECT_EQ(axis(1), before);
}

TEST_F(AxisSettingsFormsTest, RectangularEscAndRangeRefusal) {
  axis(1).AngleDecimals = 2;
  axis(1).RectXMinorStep = 10.12345f;
  shows.push([&](QDialog& d) {
    set(d, "rtxAxacdiv", "0");
    focus(d, "rtxAxacdiv");
    key(Qt::Key_Escape);
    EXPECT_EQ(text(d, "rtxAxacdiv"), "10.123");
    EXPECT_TRUE(focused(d, "cmdCancel"));
    set(d, "rtxAxright", "0.00");  // equal to the left end
    click(d, "cmdOK");
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(tab(d, "sstAxis"), 1);
    EXPECT_TRUE(focused(d, "rtxAxleft"));
    click(d, "cmdCancel");
  });
  const core::Axis before = axis(1);
  EXPECT_FALSE(show(forms.rax(), 1, kSettings));
  EXPECT_EQ(lastMessage(), "入力パラメータが不正です。");
  EXPECT_EQ(axis(1), before);
}

// The arrow details store at their own OK; the polar dialog keeps its edits and shows its
// angle page after them; its own Cancel undoes nothing the arrow dialog stored.
TEST_F(AxisSettingsFormsTest, PolarKeepsEditsAcrossTheArrowDialog) {
  axis(2).PolarDirArrowShown = core::kTrue;
  shows.push([&](QDialog& d) {
    EXPECT_EQ(d.windowTitle(), "座標軸 2(極座標円)の設定");
    set(d, "rtxAxpxc", "123.00");
    find<QTabWidget>(d, "sstAxis")->setCurrentIndex(1);
    click(d, "cmdArrowDet");
    EXPECT_EQ(tab(d, "sstAxis"), 1);
    EXPECT_EQ(text(d, "rtxAxpxc"), "123.00");
    find<QTabWidget>(d, "sstAxis")->setCurrentIndex(0);
    click(d, "cmdArrowDet");  // returning by Cancel keeps the edits too
    EXPECT_EQ(tab(d, "sstAxis"), 1);
    EXPECT_EQ(text(d, "rtxAxpxc"), "123.00");
    click(d, "cmdCancel");
  });
  shows.push([&](QDialog& arrow) {
    EXPECT_EQ(arrow.windowTitle(), "極座標矢印詳細設定");
    set(arrow, "rtxSlen", "0.5");
    click(arrow, "cmdOK");
  });
  shows.push([&](QDialog& arrow) { click(arrow, "cmdCancel"); });
  EXPECT_FALSE(show(forms.pax(), 2, kSettings));
  EXPECT_EQ(flags.DialogAccepted, 0);
  EXPECT_EQ(doc->GraphModified, core::kTrue);
  EXPECT_EQ(axis(2).PolarDirArrowStartLen, 0.5f);
  EXPECT_EQ(axis(2).PolarCenterX, 100.0f);
}

TEST_F(AxisSettingsFormsTest, PolarRangeRefusalBringsItsPageForward) {
  const core::Axis before = axis(2);
  shows.push([&](QDialog& d) {
    set(d, "rtxRcen", "0");
    set(d, "rtxRout", "0.05");
    set(d, "rtxAxpyc", "1");
    click(d, "cmdOK");
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(tab(d, "sstAxis"), 2);
    EXPECT_TRUE(focused(d, "rtxRcen"));
    set(d, "rtxRout", "0.1");
    click(d, "cmdOK");
  });
  EXPECT_TRUE(show(forms.pax(), 2, kSettings));
  EXPECT_EQ(msgs.shown().size(), 1u);
  EXPECT_EQ(axis(2).PolarAmpOuter, 0.1f);
  EXPECT_EQ(axis(2).PolarCenterY, 1.0f);
  EXPECT_EQ(before.PolarCenterY, 120.0f);
}

TEST_F(AxisSettingsFormsTest, HalfCircleChecksItsFontAndHasNoPosition) {
  shows.push([&](QDialog& d) {
    EXPECT_EQ(d.windowTitle(), "座標軸 3(極座標半円)の設定");
    EXPECT_EQ(d.findChild<QWidget*>("cmbRSloc"), nullptr);
    focus(d, "cmbFnNumber");
    set(d, "cmbFnNumber", "ipagothic");
    key(Qt::Key_Tab);
    EXPECT_EQ(lastMessage(), "フォント名が不正です。");
    EXPECT_TRUE(focused(d, "cmbFnNumber"));
    key(Qt::Key_Escape);
    EXPECT_EQ(text(d, "cmbFnNumber"), "IPAGothic");
    set(d, "cmbFsNumber", "12");
    click(d, "cmdOK");
  });
  EXPECT_TRUE(show(forms.hax(), 3, kSettings));
  EXPECT_FLOAT_EQ(axis(3).ScaleNumberFontSize, 4.2336f);
  EXPECT_EQ(msgs.shown().back().title, "入力エラー");
}

TEST_F(AxisSettingsFormsTest, ArrowDetailsOkDefaultsAndCancel) {
  axis(2).PolarRadius = 90.0f;
  shows.push([&](QDialog& d) {
    click(d, "cmdInit");
    EXPECT_EQ(text(d, "rtxArhlen"), "3.14");
    click(d, "cmdCancel");
  });
  const core::Axis before = axis(2);
  EXPECT_FALSE(show(forms.arrow(), 2));
  EXPECT_EQ(axis(2), before);
  shows.push([&](QDialog& d) {
    set(d, "rtxArhAng", "-10");
    set(d, "cmbLwid", "1.0");
    click(d, "cmdOK");
  });
  EXPECT_TRUE(show(forms.arrow(), 2));
  EXPECT_EQ(axis(2).PolarDirArrowHeadAngle, 0.0f);
  EXPECT_EQ(axis(2).PolarDirArrowWidth, 1.0f);
}

TEST_F(AxisSettingsFormsTest, SmithOkAndCancel) {
  axis(4).SmithGridPreset = 7;
  shows.push([&](QDialog& d) {
    EXPECT_EQ(d.windowTitle(), "座標軸 4(スミスチャート)の設定");
    const std::pair<const char*, const char*> labels[] = {
        {"lblWcen", "座標軸中心座標："},
        {"lblAxpxc", "Xc(mm)(&X)＝"},
        {"lblAxpyc", "Yc(mm)(&Y)＝"},
        {"lbWrlen", "座標軸半径：　Rc(mm)(&R)＝"},
        {"lblRout", "外周振幅値(0.1～1)： Outv(&O)＝"},
        {"lblFnNumber", "ﾌｫﾝﾄ名(&N)："},
        {"lblFsNumber", "ｻｲｽﾞ(&S)："},
        {"lblFspoint", "(ﾎﾟｲﾝﾄ)"},
        {"lblFcNumber", "色(&C)："},
        {"lblVSWRc", "VSWR値（≧1.01)(&G)：　"},
        {"lblVSWRcLw", "線幅(mm)(&O)："},
        {"lblVSWRcLc", "線色(&C)："},
        {"lblGrid", "軸グリッドタイプ(&G)："},
        {"lblrxgrid", "r,xグリッドタイプ(&R)："},
        {"lblAxoutlw", "線幅(mm)(&O)："},
        {"lblAxoutlc", "線色(&C)："},
        {"lblAxinlw", "線幅(mm)(&Ｉ)："},
        {"lblAxinlc", "線色(&D)："},
    };
    for (const auto& [name, caption] : labels) {
      if (const QLabel* l = find<QLabel>(d, name)) {
        EXPECT_EQ(l->text(), QString::fromUtf8(caption));
      }
    }
    EXPECT_EQ(text(d, "cmbrxgrid"), "");
    EXPECT_FALSE(find<QWidget>(d, "rtxVSWRc")->isEnabled());
    find<QAbstractButton>(d, "chkVSWRcOut")->click();
    EXPECT_TRUE(find<QWidget>(d, "rtxVSWRc")->isEnabled());
    set(d, "rtxVSWRc", "2");
    click(d, "cmdOK");
  });
  EXPECT_TRUE(show(forms.smiax(), 4, kSettings));
  EXPECT_EQ(axis(4).SmithVswrValue, 2.0f);
  EXPECT_EQ(axis(4).SmithVswrCircleShown, core::kTrue);
  EXPECT_EQ(axis(4).SmithGridPreset, 7);
  const core::Axis before = axis(4);
  shows.push([&](QDialog& d) {
    set(d, "rtxAxpxc", "5");
    click(d, "cmdCancel");
  });
  EXPECT_FALSE(show(forms.smiax(), 4, kSettings));
  EXPECT_EQ(axis(4), before);
}

TEST_F(AxisSettingsFormsTest, TitleLayoutsFollowTheAxisKind) {
  shows.push([&](QDialog& d) {
    EXPECT_EQ(d.windowTitle(), "座標軸 1(直角座標)のタイトル設定");
    EXPECT_FALSE(find<QWidget>(d, "rtxRtitle")->isHidden());
    EXPECT_TRUE(find<QWidget>(d, "cmbRtitle")->isHidden());
    EXPECT_FALSE(find<QWidget>(d, "chkroRtitle")->isHidden());
    EXPECT_TRUE(find<QWidget>(d, "chkArrow")->isHidden());
    edit(d, "rtxRtitle")->setText("Level");
    find<QAbstractButton>(d, "chkroRtitle")->click();
    click(d, "cmdOK");
  });
  EXPECT_TRUE(showTitles(forms.title(), 1));
  EXPECT_EQ(axis(1).AmpTitleText, "Level");
  EXPECT_EQ(axis(1).AmpTitleRotated, core::kTrue);

  shows.push([&](QDialog& d) {
    EXPECT_TRUE(find<QWidget>(d, "rtxRtitle")->isHidden());
    EXPECT_FALSE(find<QWidget>(d, "cmbRtitle")->isHidden());
    EXPECT_TRUE(find<QWidget>(d, "chkroRtitle")->isHidden());
    EXPECT_FALSE(find<QWidget>(d, "chkArrow")->isHidden());
    EXPECT_EQ(find<QComboBox>(d, "cmbRtitle")->count(), 0);
    // The title's shortcut leads to the field shown in its place.
    find<QTabWidget>(d, "sstTitle")->setCurrentIndex(3);
    focus(d, "chkoRtitle");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::AltModifier);
    EXPECT_TRUE(focused(d, "cmbRtitle"));
    set(d, "cmbRtitle", "なし");
    click(d, "cmdCancel");
  });
  EXPECT_FALSE(showTitles(forms.title(), 2));
  EXPECT_EQ(axis(2).AmpTitleText, "");
}

TEST_F(AxisSettingsFormsTest, PresetTabFocusesItsTitleOnce) {
  shows.push([&](QDialog& d) {
    EXPECT_EQ(tab(d, "sstTitle"), 3);
    EXPECT_TRUE(focused(d, "cmbRtitle"));
    click(d, "cmdCancel");
  });
  shows.push([&](QDialog& d) {
    EXPECT_EQ(tab(d, "sstTitle"), 0);
    EXPECT_TRUE(focused(d, "rtxMtitle"));
    click(d, "cmdCancel");
  });
  EXPECT_FALSE(showTitles(forms.title(), 2, 3));
  EXPECT_FALSE(showTitles(forms.title(), 2));
}

TEST_F(AxisSettingsFormsTest, SubtitleTakesLinesAndStoresCrLf) {
  shows.push([&](QDialog& d) {
    find<QTabWidget>(d, "sstTitle")->setCurrentIndex(1);
    focus(d, "rtxStitle");
    QTest::keyClicks(QApplication::focusWidget(), "first");
    key(Qt::Key_Return);
    QTest::keyClicks(QApplication::focusWidget(), "second");
    EXPECT_TRUE(focused(d, "rtxStitle"));
    click(d, "cmdOK");
  });
  EXPECT_TRUE(showTitles(forms.title(), 1));
  EXPECT_EQ(axis(1).SubTitleText, "first\r\nsecond");
}

TEST_F(AxisSettingsFormsTest, TitleKeysCaretAndArrowReturn) {
  axis(2).SubTitleText = "line 1\r\nline 2";
  axis(2).AngleTitleOffsetX = -2.5f;
  axis(2).PolarDirArrowShown = core::kTrue;
  shows.push([&](QDialog& d) {
    // The title field puts the caret behind its text, nothing selected.
    QLineEdit* main = edit(d, "rtxMtitle");
    EXPECT_EQ(main->cursorPosition(), main->text().size());
    EXPECT_FALSE(main->hasSelectedText());
    main->setText("Edited");
    key(Qt::Key_Return);
    EXPECT_TRUE(focused(d, "cmdOK"));
    find<QTabWidget>(d, "sstTitle")->setCurrentIndex(2);
    type(d, "rtxDlxA", "7");
    key(Qt::Key_Escape);
    EXPECT_EQ(text(d, "rtxDlxA"), "-2.50");
    EXPECT_TRUE(focused(d, "cmdCancel"));
    type(d, "rtxDlxA", "");
    key(Qt::Key_Tab);
    EXPECT_EQ(lastMessage(), "入力パラメータが不正です。");
    EXPECT_TRUE(focused(d, "rtxDlxA"));
    type(d, "rtxDlxA", "-500");
    find<QTabWidget>(d, "sstTitle")->setCurrentIndex(1);
    focus(d, "rtxStitle");
    key(Qt::Key_Escape);
    EXPECT_EQ(text(d, "rtxStitle"), "line 1\nline 2");
    find<QTabWidget>(d, "sstTitle")->setCurrentIndex(2);
    find<QAbstractButton>(d, "chkArrow")->click();
    EXPECT_FALSE(find<QWidget>(d, "cmdArrowDet")->isEnabled());
    find<QAbstractButton>(d, "chkArrow")->click();
    click(d, "cmdArrowDet");
    EXPECT_EQ(text(d, "rtxMtitle"), "Edited");
    EXPECT_EQ(tab(d, "sstTitle"), 2);
    click(d, "cmdOK");
  });
  shows.push([&](QDialog& arrow) { click(arrow, "cmdCancel"); });
  EXPECT_TRUE(showTitles(forms.title(), 2));
  EXPECT_EQ(axis(2).MainTitleText, "Edited");
  EXPECT_EQ(axis(2).AngleTitleOffsetX, -500.0f);
  EXPECT_EQ(axis(2).SubTitleText, "line 1\r\nline 2");
  EXPECT_EQ(doc->GraphModified, core::kFalse);
}

TEST_F(AxisSettingsFormsTest, SmithTitlesHaveTwoTabs) {
  shows.push([&](QDialog& d) {
    EXPECT_EQ(d.objectName(), "frmTitleSet2");
    EXPECT_EQ(find<QTabWidget>(d, "sstTitle")->count(), 2);
    edit(d, "rtxMtitle")->setText("Impedance");
    click(d, "cmdOK");
  });
  EXPECT_TRUE(showTitles(forms.title2(), 4));
  EXPECT_EQ(axis(4).MainTitleText, "Impedance");
}

// What the forms set reads back from the graph file.
TEST_F(AxisSettingsFormsTest, SettingsSurviveSaveAndOpen) {
  shows.push([&](QDialog& d) {
    set(d, "rtxAxrxc", "12.5");
    set(d, "cmbGrid", "両側目盛り");
    set(d, "cmbFnNumber", "ＭＳ 明朝");
    click(d, "cmdOK");
  });
  shows.push([&](QDialog& d) {
    set(d, "rtxRcen", "-30");
    set(d, "cmbRSloc", "③");
    find<QAbstractButton>(d, "optCCW")->click();
    click(d, "cmdOK");
  });
  shows.push([&](QDialog& d) {
    set(d, "rtxArhlen", "4.5");
    click(d, "cmdOK");
  });
  shows.push([&](QDialog& d) {
    set(d, "rtxVSWRc", "3");
    set(d, "cmbAxinLw", "0.7");
    click(d, "cmdOK");
  });
  shows.push([&](QDialog& d) {
    find<QTabWidget>(d, "sstTitle")->setCurrentIndex(1);
    qobject_cast<QPlainTextEdit*>(find<QWidget>(d, "rtxStitle"))->setPlainText("a\nb");
    set(d, "rtxDlxA", "-2.5");
    set(d, "cmbRtitle", "(dBi)");
    click(d, "cmdOK");
  });
  ASSERT_TRUE(show(forms.rax(), 1, kSettings));
  ASSERT_TRUE(show(forms.pax(), 2, kSettings));
  ASSERT_TRUE(show(forms.arrow(), 2));
  ASSERT_TRUE(show(forms.smiax(), 4, kSettings));
  ASSERT_TRUE(showTitles(forms.title(), 2));

  const auto path = dir.path() / "settings.lxc";
  ASSERT_TRUE(core::SaveGraphFile(*doc, path, msgs).ok());
  auto read = std::make_unique<core::Document>();
  ASSERT_TRUE(core::LoadGraphFile(*read, path, msgs).ok());
  for (int a = 1; a <= 4; ++a) {
    const core::Axis& was = axis(a);
    const core::Axis& now = read->axes[static_cast<std::size_t>(a)];
    EXPECT_EQ(static_cast<const core::TextStyles&>(now), static_cast<const core::TextStyles&>(was));
    EXPECT_EQ(static_cast<const core::AxisTitles&>(now), static_cast<const core::AxisTitles&>(was));
    EXPECT_EQ(now.AxisGridStyle, was.AxisGridStyle) << a;
    EXPECT_EQ(now.GridLineWidth, was.GridLineWidth) << a;
  }
  EXPECT_EQ(read->axes[1].RectFrameLeft, 12.5f);
  EXPECT_EQ(read->axes[1].AxisGridStyle, 5);
  EXPECT_EQ(read->axes[2].PolarAmpCenter, -30.0f);
  EXPECT_EQ(read->axes[2].PolarScaleNumberPos, 3);
  EXPECT_EQ(read->axes[2].PolarDirection, -1);
  EXPECT_EQ(read->axes[2].PolarDirArrowHeadLen, 4.5f);
  EXPECT_EQ(read->axes[2].SubTitleText, "a\r\nb");
  EXPECT_EQ(read->axes[4].SmithVswrValue, 3.0f);
}

// Pictures of every tab of every form, into the folder LOBIREX_SHOTS names.
TEST_F(AxisSettingsFormsTest, Screenshots) {
  if (!std::getenv("LOBIREX_SHOTS")) GTEST_SKIP() << "LOBIREX_SHOTS not set";
  auto everyTab = [&](const char* tabs, const QString& prefix) {
    return [this, tabs, prefix](QDialog& d) {
      auto* t = find<QTabWidget>(d, tabs);
      for (int i = 0; i < t->count(); ++i) {
        t->setCurrentIndex(i);
        shoot(d, prefix + QString::number(i));
      }
      click(d, "cmdCancel");
    };
  };
  shows.push(everyTab("sstAxis", "frmRaxSet_"));
  shows.push(everyTab("sstAxis", "frmPaxSet_"));
  shows.push(everyTab("sstAxis", "frmHaxSet_"));
  shows.push(everyTab("sstsmith", "frmSmiaxSet_"));
  shows.push(everyTab("sstTitle", "frmTitleSet_rect_"));
  shows.push(everyTab("sstTitle", "frmTitleSet_polar_"));
  shows.push(everyTab("sstTitle", "frmTitleSet2_"));
  shows.push([&](QDialog& d) {
    shoot(d, "frmParrowDet");
    click(d, "cmdCancel");
  });
  show(forms.rax(), 1, kSettings);
  show(forms.pax(), 2, kSettings);
  show(forms.hax(), 3, kSettings);
  show(forms.smiax(), 4, kSettings);
  showTitles(forms.title(), 1);
  showTitles(forms.title(), 2);
  showTitles(forms.title2(), 4);
  show(forms.arrow(), 2);

  // Nine polar circles with their amplitude numbers at positions 1 to 9, to hold beside the
  // diagram of frmPaxSet.
  auto page = std::make_unique<core::Document>();
  page->AxisCount = 9;
  for (int i = 1; i <= 9; ++i) {
    core::Axis& a = page->axes[static_cast<std::size_t>(i)];
    a = lobirex::testing::sampleAxis(core::AxisKind::Polar);
    a.PolarRadius = 22.0f;
    a.PolarCenterX = 50.0f + 95.0f * static_cast<float>((i - 1) % 3);
    a.PolarCenterY = 165.0f - 65.0f * static_cast<float>((i - 1) / 3);
    a.PolarScaleNumberPos = static_cast<std::int16_t>(i);
    a.MainTitleText = "position " + std::to_string(i);
    a.AngleTitleShown = core::kFalse;
    a.SubTitleShown = core::kFalse;
    a.AmpTitleShown = core::kFalse;
    a.PolarAngleMinorStep = 30.0f;
    a.PolarAmpMinorStep = 10.0f;
    a.RebuildScaleLabels = core::kTrue;
  }
  const gdi::QtFontCatalog catalog;
  QImage image(lobirex::testing::PageRenderer::imageSizeFor(*page, 100), QImage::Format_RGB32);
  {
    lobirex::testing::PageRenderer renderer(image, catalog);
    renderer.render(*page, 100);
  }
  EXPECT_TRUE(image.save(QString::fromLocal8Bit(std::getenv("LOBIREX_SHOTS")) + "/positions.png"));
}

}  // namespace
}  // namespace lobirex::axes
