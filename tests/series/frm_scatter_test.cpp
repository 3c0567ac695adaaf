// SPDX-License-Identifier: GPL-3.0-or-later
#include "series/qt/frm_scatter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <algorithm>
#include <vector>

#include "platform/ui/qt/field_guard.h"
#include "support/form_test.h"
#include "support/scripted_popup_menu.h"

namespace lobirex::series {
namespace {

// Holds one frmScatter built on the fixture's environment. Its helpers find controls by object
// name and act on them as a user would. Each test queues its dialog and popup scripts in shows and
// popups before the action that opens them.
class ScatterFormTest : public testing::FormTest {
 protected:
  // Text width is fixed at 7 per byte, so the trace grid's path shortening comes out the same on
  // any machine. TraceListClearsEveryRowOfAnEarlierOpening checks against this measure.
  ScatterFormTest() {
    // One character of the stand-in measure is 7 units wide, whatever the font.
    form.setTextMeasure([](std::string_view s) { return 7.0 * static_cast<double>(s.size()); });
  }
  QListWidget* list() { return find<QListWidget>(form, "lstScatter"); }
  QString caption() { return find<QGroupBox>(form, "fraScatter")->title(); }
  QString comboText(const char* name) { return find<QComboBox>(form, name)->currentText(); }
  // Types into an editable combo or an entry field as a user would.
  void typeInto(const char* name, const QString& text) { typeInto2(form, name, text); }
  // Static, so it also drives a detail dialog, not only the form. Focus goes to the named control,
  // and the field's whole text is selected and deleted before the new text arrives.
  static void typeInto2(QWidget& owner, const char* name, const QString& text) {
    focus(owner, name);
    QWidget* w = QApplication::focusWidget();
    // An editable combo takes its keys through its line edit, so the key clicks go there.
    if (auto* combo = qobject_cast<QComboBox*>(w)) w = combo->lineEdit();
    if (auto* edit = qobject_cast<QLineEdit*>(w)) edit->selectAll();
    // Deleting the selection leaves the field empty, so an empty text leaves it blank;
    // DetailFieldsTakeEnterAndEsc relies on that.
    QTest::keyClick(w, Qt::Key_Delete);
    // Key clicks take ASCII only; other texts arrive as an input method would put them.
    auto* edit = qobject_cast<QLineEdit*>(w);
    // If any character is above 127, the whole text goes in through insert. Pure ASCII is typed
    // key by key, so the field's per-key handling runs.
    if (edit && std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() > 127; })) {
      edit->insert(text);
    } else {
      QTest::keyClicks(w, text);
    }
  }
  // Series numbers are 1-based, and row n-1 holds series n. Scrolling first keeps the click point
  // inside the viewport for rows below the visible part.
  void clickSeries(int n) {
    QListWidgetItem* item = list()->item(n - 1);
    list()->scrollToItem(item);
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {},
                      list()->visualItemRect(item).center());
  }
  // A right press on the first row's centre opens the series popup, which runs the next queued
  // popup script.
  void rightPress() {
    QTest::mousePress(list()->viewport(), Qt::RightButton, {},
                      list()->visualItemRect(list()->item(0)).center());
  }
  // The enabled states of the popup's five items, in menu order.
  static std::vector<bool> itemStates(QMenu& menu) {
    std::vector<bool> states;
    // The states follow menu.actions() order, so two vectors compare item by item.
    for (QAction* a : menu.actions()) states.push_back(a->isEnabled());
    return states;
  }
  // Triggers each action with that object name; a name matching no action does nothing.
  static void trigger(QMenu& menu, const char* name) {
    for (QAction* a : menu.actions()) {
      if (a->objectName() == QLatin1String(name)) a->trigger();
    }
  }

  // As a member, it is built before the constructor body runs, so the text measure is set on an
  // existing form.
  frmScatter form{environment()};
};

// Two openings in a row: each must start on series 1, whatever series was current when the
// previous one closed, and OK sets DialogAccepted to -1.
TEST_F(ScatterFormTest, EveryOpeningShowsSeriesOne) {
  for (int opening = 0; opening < 2; ++opening) {
    shows.push([&](QDialog&) {
      EXPECT_EQ(caption(), "系列 1の設定");
      EXPECT_EQ(list()->currentRow(), 0);
      EXPECT_EQ(comboText("cmbDataNo"), "1");
      clickSeries(4);
      EXPECT_EQ(caption(), "系列 4の設定");
      click(form, "cmdOK");
    });
    EXPECT_TRUE(form.showModal());
    EXPECT_EQ(flags.DialogAccepted, -1);
  }
}

TEST_F(ScatterFormTest, ARefusedFieldKeepsTheSeriesAndStoresNothing) {
  struct Case {
    const char* field;
    const char* text;
  };
  // One combo and one entry field, each given a text it refuses.
  for (const Case c : {Case{"cmbLineWidth", "0.01"}, Case{"txtAngScale", "0"}}) {
    msgs.clear();
    const auto before = doc->series;
    shows.push([&](QDialog&) {
      if (std::string(c.field) == "txtAngScale") find<QCheckBox>(form, "chkAngScale")->click();
      typeInto(c.field, c.text);
      clickSeries(5);
      // Switching series validates the current field first. The result is one error message, the
      // list stays on series 1, focus returns to the refused field and its text is kept.
      EXPECT_EQ(msgs.shown().size(), 1u) << c.field;
      EXPECT_EQ(lastMessage(), "入力パラメータが不正です。");
      EXPECT_EQ(list()->currentRow(), 0);
      EXPECT_EQ(caption(), "系列 1の設定");
      EXPECT_TRUE(focused(form, c.field));
      EXPECT_EQ(ui::fieldText(form.findChild<QWidget*>(c.field)), c.text);
      // OK validates again and refuses the same text, so the dialog stays open and only Cancel
      // closes it.
      click(form, "cmdOK");  // refused again
      EXPECT_TRUE(form.isVisible());
      click(form, "cmdCancel");
    });
    EXPECT_FALSE(form.showModal());
    // The copy taken before opening shows that nothing reached doc->series.
    EXPECT_EQ(doc->series, before) << c.field;
  }
}

// doc->series is indexed from 1, so series[1] is the series shown at opening.
TEST_F(ScatterFormTest, AStoredValueItsFieldRefusesStopsTheSwitch) {
  doc->series[1].SeriesLineWidth = 0.04f;
  shows.push([&](QDialog&) {
    // The width combo shows one decimal, so the stored 0.04 appears as "0.0".
    EXPECT_EQ(comboText("cmbLineWidth"), "0.0");
    focus(form, "lstScatter");
    // The switch validates the shown "0.0", which is refused. The switch stops and focus moves to
    // the width field, although the list had it.
    clickSeries(2);
    EXPECT_EQ(msgs.shown().size(), 1u);
    EXPECT_EQ(list()->currentRow(), 0);
    EXPECT_TRUE(focused(form, "cmbLineWidth"));
    click(form, "cmdCancel");
  });
  form.showModal();
  // Cancel leaves the stored 0.04 exactly as it was, not the rounded display.
  EXPECT_EQ(doc->series[1].SeriesLineWidth, 0.04f);
}

// The third and fourth popup items are enabled only while the copy buffer holds a series. The
// buffer is empty at first, filled after mnuCopy, and empty again at the next opening.
TEST_F(ScatterFormTest, PopupItemsFollowTheBuffer) {
  const std::vector<bool> empty = {true, true, false, false, true};
  const std::vector<bool> filled = {true, true, true, true, true};
  std::vector<std::vector<bool>> seen;
  popups.push([&](QMenu& m) {
    seen.push_back(itemStates(m));
    trigger(m, "mnuCopy");
  });
  popups.push([&](QMenu& m) { seen.push_back(itemStates(m)); });
  popups.push([&](QMenu& m) { seen.push_back(itemStates(m)); });
  shows.push([&](QDialog&) {
    rightPress();
    EXPECT_EQ(list()->currentRow(), 0);
    rightPress();
    click(form, "cmdOK");
  });
  form.showModal();
  shows.push([&](QDialog&) {
    rightPress();
    click(form, "cmdCancel");
  });
  form.showModal();
  EXPECT_EQ(popups.shows(), 3);
  // The third menu, from the second opening, is back to the empty pattern, so the buffer does not
  // survive a reopening.
  EXPECT_EQ(seen, (std::vector<std::vector<bool>>{empty, filled, empty}));
  EXPECT_EQ(find<QMenu>(form, "mnuScacon")->title(), "系列操作");
}

// Cutting series 4 shifts each later series up one place: series 5's width 1.5 and cross marker
// reload under the caption of series 4. Pasting at 9 places the cut series there.
TEST_F(ScatterFormTest, PopupCommandsReloadTheCopiedFieldsOnly) {
  doc->series[4].SeriesSmoothing = core::kTrue;
  doc->series[5].SeriesLineWidth = 1.5f;
  doc->series[5].SeriesMarkerType = core::kMarkerCross;
  shows.push([&](QDialog&) {
    clickSeries(4);
    popups.push([&](QMenu& m) { trigger(m, "mnuCut"); });
    rightPress();
    EXPECT_EQ(caption(), "系列 4の設定");
    EXPECT_EQ(comboText("cmbLineWidth"), "1.5");
    EXPECT_EQ(comboText("cmbMarkerType"), "クロス");
    // With the cross marker, the marker fill box is disabled.
    EXPECT_FALSE(find<QCheckBox>(form, "chkMarkerFill")->isEnabled());
    EXPECT_TRUE(find<QCheckBox>(form, "chkSmoothing")->isChecked());
    // The smoothing count combo is enabled while smoothing is ticked.
    EXPECT_TRUE(find<QComboBox>(form, "cmbSmNum")->isEnabled());
    clickSeries(9);
    popups.push([&](QMenu& m) { trigger(m, "mnuPaste"); });
    rightPress();
    // Row 9 now shows the pasted series, the former series 4, with width 0.3 and data number 4.
    EXPECT_EQ(comboText("cmbLineWidth"), "0.3");  // the cut series 4
    EXPECT_EQ(comboText("cmbDataNo"), "4");
    click(form, "cmdOK");
  });
  EXPECT_TRUE(form.showModal());
  EXPECT_EQ(doc->series[4].SeriesLineWidth, 1.5f);
  EXPECT_EQ(doc->series[4].SeriesSmoothing, core::kTrue);
  EXPECT_EQ(doc->series[9].SeriesDataNo, 4);
  // Series 8 holds data number 9, the series moved up by the cut.
  EXPECT_EQ(doc->series[8].SeriesDataNo, 9);
}

// Delete on the list asks about the current series. After Cancel nothing changes and series 3's
// data number stays. After OK, series 3 is removed and the former series 4, with width 2.0 and
// data number 4, reloads under the caption of series 3.
TEST_F(ScatterFormTest, DeleteKeyAsksForTheCurrentSeries) {
  doc->series[4].SeriesLineWidth = 2.0f;
  shows.push([&](QDialog&) {
    clickSeries(3);
    msgs.pushAnswer(ui::MsgResult::Cancel);
    QTest::keyClick(list(), Qt::Key_Delete);
    ASSERT_EQ(msgs.shown().size(), 1u);
    EXPECT_EQ(msgs.shown()[0].text, "系列 No.3 を、削除してよろしいですか。");
    EXPECT_EQ(msgs.shown()[0].title, "系列削除");
    EXPECT_EQ(comboText("cmbDataNo"), "3");
    msgs.pushAnswer(ui::MsgResult::Ok);
    QTest::keyClick(list(), Qt::Key_Delete);
    EXPECT_EQ(caption(), "系列 3の設定");
    EXPECT_EQ(comboText("cmbDataNo"), "4");
    EXPECT_EQ(comboText("cmbLineWidth"), "2.0");
    click(form, "cmdOK");
  });
  form.showModal();
  EXPECT_EQ(doc->series[3].SeriesDataNo, 4);
  // After the shift, the last slot, series 100, holds data number 100.
  EXPECT_EQ(doc->series[100].SeriesDataNo, 100);
}

// The line detail dialog writes its pattern into the document when accepted and sets
// GraphModified. The form's Cancel restores only the series, not the pattern or that flag.
TEST_F(ScatterFormTest, AcceptedDetailDialogMarksTheGraphAndCancelStillRestores) {
  const auto before = doc->series;
  shows.push([&](QDialog&) {
    typeInto("cmbLineWidth", "2.5");
    clickSeries(2);
    shows.push([&](QDialog& det) {
      typeInto2(det, "rtxDotL1", "2");
      click(det, "cmdOK");
    });
    click(form, "cmdLineDetail");
    // Accepting the detail dialog reloads nothing: the caption stays on series 2, the series
    // switched to before it opened.
    EXPECT_EQ(caption(), "系列 2の設定");  // nothing reloaded
    EXPECT_EQ(doc->GraphModified, core::kTrue);
    click(form, "cmdCancel");
  });
  EXPECT_FALSE(form.showModal());
  EXPECT_EQ(flags.DialogAccepted, 0);
  // The width 2.5 that the switch committed to series 1 is undone by Cancel.
  EXPECT_EQ(doc->series, before);
  EXPECT_EQ(doc->PatternDotL1, 2.0f);
  EXPECT_EQ(doc->GraphModified, core::kTrue);
}

// Detail fields show two decimals, so 1.234 appears as "1.23". Esc restores the stored text and
// focuses Cancel. Return on a valid value focuses OK without closing. Return on a blank gives one
// error and keeps focus.
TEST_F(ScatterFormTest, DetailFieldsTakeEnterAndEsc) {
  doc->PatternLbrLs = 1.234f;
  shows.push([&](QDialog&) {
    shows.push([&](QDialog& det) {
      EXPECT_EQ(edit(det, "rtxLbrLs")->text(), "1.23");
      typeInto2(det, "rtxDotL1", "abc");
      key(Qt::Key_Escape);
      // Esc brings back the stored 0.75, not the refused "abc".
      EXPECT_EQ(edit(det, "rtxDotL1")->text(), "0.75");
      EXPECT_TRUE(focused(det, "cmdCancel"));
      typeInto2(det, "rtxDotL1", "1.5");
      key(Qt::Key_Return);
      EXPECT_TRUE(focused(det, "cmdOK"));
      EXPECT_TRUE(det.isVisible());
      typeInto2(det, "rtxDotLs", "");
      key(Qt::Key_Return);
      EXPECT_EQ(msgs.shown().size(), 1u);
      EXPECT_TRUE(focused(det, "rtxDotLs"));
      // Esc puts the stored text back in place of the refused blank before Init.
      key(Qt::Key_Escape);
      click(det, "cmdInit");
      EXPECT_EQ(edit(det, "rtxDotL1")->text(), "0.75");
      click(det, "cmdOK");
    });
    click(form, "cmdLineDetail");
    shows.push([&](QDialog& det) {
      typeInto2(det, "rtxMkintv", "-1");
      click(det, "cmdInit");
      click(det, "cmdCancel");
    });
    click(form, "cmdMakerDetail");
    click(form, "cmdOK");
  });
  form.showModal();
  // Init followed by OK on the line dialog resets 1.234 to its built-in value. The marker dialog
  // is cancelled after Init, so its stored values stay as they were, and here they already equal
  // LinePattern{}.
  EXPECT_EQ(doc->linePattern(), core::LinePattern{});
}

// Grid rows filled by a longer list in an earlier opening must be emptied when the form reopens
// with fewer traces. A long path is shortened with "..." to fit its column and keeps its file
// name.
TEST_F(ScatterFormTest, TraceListClearsEveryRowOfAnEarlierOpening) {
  doc->TraceCount = 100;
  for (int t = 1; t <= 100; ++t) {
    doc->traces[static_cast<std::size_t>(t)].TraceFile = "/data/t" + std::to_string(t) + ".dat";
    doc->traces[static_cast<std::size_t>(t)].TraceAngleCol = 1;
  }
  form.showModal();
  // Row r shows trace r, and row 0 holds the headers.
  EXPECT_EQ(form.grid().text(100, 1), "/data/t100.dat");
  doc->TraceCount = 3;
  doc->traces[2].TraceFile =
      "/home/user/measurements/antenna/horn/2024/anechoic-chamber-b/run-017/"
      "pattern-e-plane.dat";
  doc->traces[2].TraceAngleCol = 3;
  doc->traces[2].TraceAmpCol = 12;
  form.showModal();
  for (int r = 4; r <= 100; ++r) {
    for (int c = 1; c <= 3; ++c) EXPECT_EQ(form.grid().text(r, c), "") << r;
  }
  const QString shortened = form.grid().text(2, 1);
  EXPECT_TRUE(shortened.contains("...")) << shortened.toStdString();
  EXPECT_TRUE(shortened.endsWith("pattern-e-plane.dat"));
  // At 7 units per UTF-8 byte, the shortened text must be narrower than column 1.
  EXPECT_LT(7 * shortened.toUtf8().size(), form.grid().columnWidth(1));
  EXPECT_EQ(form.grid().text(2, 2), "3");
  EXPECT_EQ(form.grid().text(2, 3), "12");
  EXPECT_EQ(form.grid().text(0, 1), "ﾌｧｲﾙ名");
}

// Esc in a combo restores the stored value; axis 0 shows as "なし". Return on a refused width keeps
// focus there, Return on a valid width moves focus to OK, and Return on OK presses it.
TEST_F(ScatterFormTest, EnterAndEscInTheSeriesFields) {
  doc->series[1].SeriesAxisNo = 0;
  shows.push([&](QDialog&) {
    typeInto("cmbAxisNo", "x");
    key(Qt::Key_Escape);
    EXPECT_EQ(comboText("cmbAxisNo"), "なし");
    EXPECT_TRUE(focused(form, "cmdCancel"));
    typeInto("cmbLineWidth", "0.01");
    key(Qt::Key_Return);
    EXPECT_EQ(msgs.shown().size(), 1u);
    EXPECT_TRUE(focused(form, "cmbLineWidth"));
    typeInto("cmbLineWidth", "1.04");
    key(Qt::Key_Return);
    EXPECT_TRUE(focused(form, "cmdOK"));
    EXPECT_TRUE(form.isVisible());
    key(Qt::Key_Return);  // now on OK: presses it
  });
  EXPECT_TRUE(form.showModal());
  EXPECT_EQ(doc->series[1].SeriesAxisNo, 0);
  EXPECT_EQ(doc->series[1].SeriesLineWidth, 1.04f);
}

TEST_F(ScatterFormTest, SwatchesAndTheFillControls) {
  // A label shows its shortcut letter only with a buddy; without one the "&" stays in it.
  for (const QLabel* l : form.findChildren<QLabel*>()) {
    if (l->text().contains('&')) {
      EXPECT_NE(l->buddy(), nullptr) << l->objectName().toStdString();
    }
  }
  doc->series[1].SeriesLineColor = core::kWhite;  // out of the legend
  doc->series[1].SeriesMarkerType = core::kMarkerTriangle;
  shows.push([&](QDialog&) {
    auto* fill = find<QCheckBox>(form, "chkMarkerFill");
    EXPECT_FALSE(fill->isEnabled());
    // A typed name moves nothing; a name chosen from the list does.
    typeInto("cmbMarkerType", "円");
    EXPECT_FALSE(fill->isEnabled());
    auto* type = find<QComboBox>(form, "cmbMarkerType");
    // The test emits activated, as a pick from the list would. Only after it is the fill box
    // enabled. Index 1 is stored on OK as kMarkerSquare.
    type->setCurrentIndex(1);
    emit type->activated(1);
    EXPECT_TRUE(fill->isEnabled());
    colors.pushAnswer(std::nullopt);
    // A cancelled chooser leaves the line colour white.
    find<ui::ColorSwatch>(form, "lblLineColord")->pick();
    colors.pushAnswer(core::kRed);
    find<ui::ColorSwatch>(form, "lblMarkerOutCold")->pick();
    find<ui::ColorSwatch>(form, "lblMarkerInCold")->pick();  // starts on red, cancelled
    click(form, "cmdOK");
  });
  form.showModal();
  EXPECT_EQ(doc->series[1].SeriesLineColor, core::kWhite);
  EXPECT_EQ(doc->series[1].SeriesMarkerOutColor, core::kRed);
  EXPECT_EQ(doc->series[1].SeriesMarkerType, core::kMarkerSquare);
  // The chooser opens on the last colour chosen from it, black before any choice, not on the
  // swatch's own colour. So the white line swatch still started on black.
  EXPECT_EQ(colors.starts(), (std::vector<std::uint32_t>{core::kBlack, core::kBlack, core::kRed}));
}

// Every control of the series window is tied to its own member of the series. Series 1 to 3
// hold the same values, each control's own; the window must show each in its control, and
// what the controls are given instead must come back in their own members, through the
// switch to the next series and through OK. The eight check boxes carry the codes 0 to 7 as
// three bit patterns, one a series, so any two of them differ in at least one series.
TEST_F(ScatterFormTest, EachControlCarriesItsOwnMember) {
  struct Text {
    const char* control;
    const char* shown;
    const char* typed;
  };
  // The scale fields show a float in mantissa and exponent form, so 0.5 appears as "5.E-1", and
  // they parse "2.5E2" as 250.
  const Text texts[] = {
      {"cmbAxisNo", "7", "3"},
      {"cmbDataNo", "42", "58"},
      {"cmbLineType", "短破線", "２点鎖線"},
      {"cmbLineWidth", "2.5", "1.5"},
      {"cmbMarkerType", "四角", "クロス"},
      {"cmbMarkerSize", "1.75", "3.50"},
      {"cmbSmNum", "9", "21"},
      {"txtAngScale", "5.E-1", "2.5E2"},
      {"txtAmpScale", "-4.E0", "1.25E-3"},
  };
  struct Swatch {
    const char* control;
    core::ColorRef shown;
    core::ColorRef picked;
  };
  const Swatch swatches[] = {{"lblLineColord", 0x112233, 0xAA0001},
                             {"lblMarkerOutCold", 0x445566, 0xAA0002},
                             {"lblMarkerInCold", 0x778899, 0xAA0003}};
  struct Box {
    const char* control;
    int code;
    // Pointer to the int16 flag of SeriesStyle that this box sets, so one loop can seed and check
    // every box.
    std::int16_t core::SeriesStyle::*member;
  };
  const Box boxes[] = {{"chkSymout", 0, &core::SeriesStyle::SeriesSymOut},
                       {"chkSameInterval", 1, &core::SeriesStyle::SeriesSameInterval},
                       {"chkMarkerFill", 2, &core::SeriesStyle::SeriesMarkerFill},
                       {"chkSmoothing", 3, &core::SeriesStyle::SeriesSmoothing},
                       {"chkAngScale", 4, &core::SeriesStyle::SeriesAngScaleOn},
                       {"chkAmpScale", 5, &core::SeriesStyle::SeriesAmpScaleOn},
                       {"chkraddeg", 6, &core::SeriesStyle::SeriesRadToDeg},
                       {"chkdblin", 7, &core::SeriesStyle::SeriesDbToLinear}};
  // Bit n-1 of a box's code gives its tick in series n. Code 5 (binary 101) is ticked in series 1
  // and 3 and clear in series 2.
  const auto ticked = [](const Box& b, int series) { return ((b.code >> (series - 1)) & 1) != 0; };

  for (int n = 1; n <= 3; ++n) {
    core::SeriesStyle& s = doc->series[static_cast<std::size_t>(n)];
    s.SeriesAxisNo = 7;
    s.SeriesDataNo = 42;
    s.SeriesLineType = core::kLineShortDash;
    s.SeriesLineWidth = 2.5f;
    s.SeriesLineColor = 0x112233;
    s.SeriesMarkerType = core::kMarkerSquare;
    s.SeriesMarkerSize = 1.75f;
    s.SeriesMarkerOutColor = 0x445566;
    s.SeriesMarkerInColor = 0x778899;
    s.SeriesSmoothNum = 9;
    s.SeriesAngScale = 0.5f;
    s.SeriesAmpScale = -4.0f;
    for (const Box& b : boxes) s.*b.member = ticked(b, n) ? core::kTrue : core::kFalse;
  }
  shows.push([&](QDialog&) {
    for (int n = 1; n <= 3; ++n) {
      SCOPED_TRACE(n);
      // Series 1 is current at opening. Switching to series n stores what was given to series n-1,
      // and the final OK stores series 3.
      if (n > 1) clickSeries(n);
      EXPECT_EQ(caption(), QString::fromStdString(seriesCaption(n)));
      for (const Text& t : texts) {
        QWidget* field = find<QWidget>(form, t.control);
        EXPECT_EQ(ui::fieldText(field), t.shown) << t.control;
        ui::setFieldText(field, t.typed);
      }
      for (const Swatch& w : swatches) {
        EXPECT_EQ(find<ui::ColorSwatch>(form, w.control)->color(), w.shown) << w.control;
        colors.pushAnswer(w.picked);
        find<ui::ColorSwatch>(form, w.control)->pick();
      }
      for (const Box& b : boxes) {
        EXPECT_EQ(find<QCheckBox>(form, b.control)->isChecked(), ticked(b, n)) << b.control;
        // Each box is flipped, so the stored flags must be the opposite of the seeded pattern.
        find<QCheckBox>(form, b.control)->setChecked(!ticked(b, n));
      }
    }
    click(form, "cmdOK");
  });
  EXPECT_TRUE(form.showModal());
  EXPECT_TRUE(msgs.shown().empty());
  for (int n = 1; n <= 3; ++n) {
    SCOPED_TRACE(n);
    const core::SeriesStyle& s = doc->series[static_cast<std::size_t>(n)];
    EXPECT_EQ(s.SeriesAxisNo, 3) << "cmbAxisNo";
    EXPECT_EQ(s.SeriesDataNo, 58) << "cmbDataNo";
    EXPECT_EQ(s.SeriesLineType, core::kLineDashDotDot) << "cmbLineType";
    EXPECT_EQ(s.SeriesLineWidth, 1.5f) << "cmbLineWidth";
    EXPECT_EQ(s.SeriesLineColor, 0xAA0001u) << "lblLineColord";
    EXPECT_EQ(s.SeriesMarkerType, core::kMarkerCross) << "cmbMarkerType";
    EXPECT_EQ(s.SeriesMarkerSize, 3.5f) << "cmbMarkerSize";
    EXPECT_EQ(s.SeriesMarkerOutColor, 0xAA0002u) << "lblMarkerOutCold";
    EXPECT_EQ(s.SeriesMarkerInColor, 0xAA0003u) << "lblMarkerInCold";
    EXPECT_EQ(s.SeriesSmoothNum, 21) << "cmbSmNum";
    EXPECT_EQ(s.SeriesAngScale, 250.0f) << "txtAngScale";
    EXPECT_EQ(s.SeriesAmpScale, 0.00125f) << "txtAmpScale";
    for (const Box& b : boxes) {
      EXPECT_EQ(s.*b.member, ticked(b, n) ? core::kFalse : core::kTrue) << b.control;
    }
  }
}

// Each length field of the two detail dialogs shows its own LinePattern value, puts it back
// on Esc, shows its own built-in value after cmdInit and stores what it is given into its own
// value; every value, stored or typed, is one no other field has.
TEST_F(ScatterFormTest, EachDetailFieldCarriesItsOwnLength) {
  struct Field {
    const char* control;
    float core::LinePattern::*member;
    float stored;
    const char* shown;
    const char* builtIn;
    const char* typed;
    float expected;
  };
  using LP = core::LinePattern;
  const std::vector<Field> lineFields = {
      {"rtxDotL1", &LP::PatternDotL1, 1.11f, "1.11", "0.75", "4.1", 4.1f},
      {"rtxDotLs", &LP::PatternDotLs, 1.12f, "1.12", "0.75", "4.2", 4.2f},
      {"rtxLbrL1", &LP::PatternLbrL1, 1.13f, "1.13", "3.00", "4.3", 4.3f},
      {"rtxLbrLs", &LP::PatternLbrLs, 1.14f, "1.14", "1.35", "4.4", 4.4f},
      {"rtxSbrL1", &LP::PatternSbrL1, 1.15f, "1.15", "1.50", "4.5", 4.5f},
      {"rtxSbrLs", &LP::PatternSbrLs, 1.16f, "1.16", "1.35", "4.6", 4.6f},
      {"rtxDbr1L1", &LP::PatternDbr1L1, 1.17f, "1.17", "3.00", "4.7", 4.7f},
      {"rtxDbr1L2", &LP::PatternDbr1L2, 1.18f, "1.18", "0.50", "4.8", 4.8f},
      {"rtxDbr1Ls", &LP::PatternDbr1Ls, 1.19f, "1.19", "1.20", "4.9", 4.9f},
      {"rtxDbr2L1", &LP::PatternDbr2L1, 1.21f, "1.21", "3.00", "5.1", 5.1f},
      {"rtxDbr2L2", &LP::PatternDbr2L2, 1.22f, "1.22", "0.50", "5.2", 5.2f},
      {"rtxDbr2Ls", &LP::PatternDbr2Ls, 1.23f, "1.23", "1.20", "5.3", 5.3f},
  };
  const std::vector<Field> markerFields = {
      {"rtxMkintv", &LP::MarkerSpacing, 1.24f, "1.24", "3.00", "5.4", 5.4f},
      {"rtxMkLwid", &LP::MarkerOutlineWidth, 1.25f, "1.25", "0.20", "5.5", 5.5f},
  };
  LP pattern;
  for (const auto* fields : {&lineFields, &markerFields}) {
    for (const Field& f : *fields) pattern.*f.member = f.stored;
  }
  doc->linePattern() = pattern;

  // Builds one dialog script per field list. The inner lambda keeps a reference to the vector,
  // which lives to the end of the test.
  const auto fill = [&](const std::vector<Field>& fields) {
    return [&fields](QDialog& det) {
      for (const Field& f : fields) {
        EXPECT_EQ(edit(det, f.control)->text(), f.shown) << f.control;
        typeInto2(det, f.control, "9");
        key(Qt::Key_Escape);
        EXPECT_EQ(edit(det, f.control)->text(), f.shown) << f.control << " after Esc";
      }
      // After Init, each field must show its built-in value before the new one is typed.
      click(det, "cmdInit");
      for (const Field& f : fields) {
        EXPECT_EQ(edit(det, f.control)->text(), f.builtIn) << f.control << " after cmdInit";
        typeInto2(det, f.control, f.typed);
      }
      click(det, "cmdOK");
    };
  };
  shows.push([&](QDialog&) {
    shows.push(fill(lineFields));
    click(form, "cmdLineDetail");
    shows.push(fill(markerFields));
    click(form, "cmdMakerDetail");
    click(form, "cmdCancel");
  });
  // The form is cancelled, yet the detail values accepted with OK stay in the document.
  form.showModal();
  EXPECT_TRUE(msgs.shown().empty());
  for (const auto* fields : {&lineFields, &markerFields}) {
    for (const Field& f : *fields) EXPECT_EQ(doc->linePattern().*f.member, f.expected) << f.control;
  }
}

// Renders each form for a look at its layout (LOBIREX_SHOTS names the folder).
TEST_F(ScatterFormTest, RenderForms) {
  if (!std::getenv("LOBIREX_SHOTS")) GTEST_SKIP() << "set LOBIREX_SHOTS to a folder";
  doc->TraceCount = 2;
  doc->traces[1].TraceFile = "/home/user/measurements/antenna/horn/2024/pattern-e-plane.dat";
  doc->traces[1].TraceAngleCol = 1;
  doc->traces[1].TraceAmpCol = 2;
  doc->traces[2].TraceFile = "/data/h.dat";
  // Here widths come from the grid font's real metrics, so the images show the true shortening.
  form.setTextMeasure([this](std::string_view s) {
    return static_cast<double>(
        QFontMetrics(form.grid().table().font())
            .horizontalAdvance(QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()))));
  });
  shows.push([&](QDialog&) {
    shoot(form, "frmScatter");
    shows.push([&](QDialog& det) { shoot(det, "frmLineTypeDet"); });
    click(form, "cmdLineDetail");
    shows.push([&](QDialog& det) { shoot(det, "frmMarkerDet"); });
    click(form, "cmdMakerDetail");
  });
  form.showModal();
}

}  // namespace
}  // namespace lobirex::series
