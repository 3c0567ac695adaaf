// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/qt/qt_analysis_dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <iterator>

#include "data/analysis_report.h"
#include "platform/ui/qt/qt_message_service.h"
#include "support/form_test.h"
#include "trace_fixture.h"

namespace lobirex::data {
namespace {

// Each handler pushed onto shows drives the next dialog that opens, msgs holds the messages shown,
// and flags holds the shared dialog flags.
class AnalysisDialogsTest : public lobirex::testing::FormTest {
 protected:
  QCheckBox* check(QWidget& f, const char* name) { return find<QCheckBox>(f, name); }
  QComboBox* combo(QWidget& f, const char* name) { return find<QComboBox>(f, name); }
  // The dialogs share the fixture's flags, shows and msgs, so the handlers and the checks see what
  // the dialogs do.
  QtAnalysisDialogs dialogs{flags, shows, msgs};
};

TEST_F(AnalysisDialogsTest, AnaSetShowsTheSettingsAndEnablesRangesByTheirOutputBox) {
  core::AnalysisSettings s;
  // Only range 3's output is on, so only range 3's fields and label start enabled; ticking range
  // 1's box then enables range 1's fields.
  s.AnaOutRange3 = core::kTrue;
  shows.push([&](QDialog& f) {
    // The default settings show chkGpk ticked, chk2nd clear, and range angles such as 1.2 and
    // 180.0.
    EXPECT_EQ(f.windowTitle(), QString::fromUtf8("解析パラメータの設定"));
    EXPECT_TRUE(check(f, "chkGpk")->isChecked());
    EXPECT_FALSE(check(f, "chk2nd")->isChecked());
    EXPECT_EQ(edit(f, "txtSlb1s")->text(), "1.2");
    EXPECT_EQ(edit(f, "txtSlb4e")->text(), "180.0");
    EXPECT_FALSE(edit(f, "txtSlb1s")->isEnabled());
    EXPECT_FALSE(check(f, "chkslb1n")->isEnabled());
    EXPECT_TRUE(edit(f, "txtSlb3e")->isEnabled());
    EXPECT_TRUE(find<QLabel>(f, "lblslb3h")->isEnabled());
    click(f, "chkslb1");
    EXPECT_TRUE(edit(f, "txtSlb1s")->isEnabled());
    EXPECT_TRUE(check(f, "chkSlb1pm")->isEnabled());
    EXPECT_FALSE(edit(f, "txtSlb2s")->isEnabled());
    // Angles above 180 are stored less 360: 190 becomes -170 and 350 becomes -10.
    edit(f, "txtSlb1s")->setText("190");
    edit(f, "txtSlb1e")->setText("350");
    click(f, "cmdOK");
  });
  EXPECT_TRUE(dialogs.editAnalysisSettings(s));
  // OK also sets DialogAccepted in the shared flags.
  EXPECT_EQ(flags.DialogAccepted, core::kTrue);
  EXPECT_EQ(s.AnaOutRange1, core::kTrue);
  EXPECT_FLOAT_EQ(s.AnaRange1Start, -170.0f);
  EXPECT_FLOAT_EQ(s.AnaRange1End, -10.0f);
}

TEST_F(AnalysisDialogsTest, AnaSetCancelAndRefusedAnglesStoreNothing) {
  const core::AnalysisSettings before;
  core::AnalysisSettings s = before;
  shows.push([&](QDialog& f) {
    check(f, "chkGpk")->setChecked(false);
    edit(f, "txtSlb2e")->setText("abc");
    // OK with an angle that is no number shows a message and keeps the form open.
    click(f, "cmdOK");
    EXPECT_TRUE(f.isVisible());
    QApplication::processEvents();
    EXPECT_TRUE(focused(f, "chkSlb2"));  // the field is off: its range's output box
    click(f, "chkSlb2");
    // With the range turned on, the same bad text moves the focus to the field itself and gives
    // the second message.
    click(f, "cmdOK");
    QApplication::processEvents();
    EXPECT_TRUE(focused(f, "txtSlb2e"));
    click(f, "cmdCancel");
  });
  // Cancel stores nothing, even after edits, and leaves DialogAccepted at 0.
  EXPECT_FALSE(dialogs.editAnalysisSettings(s));
  ASSERT_EQ(msgs.shown().size(), 2u);
  EXPECT_EQ(msgs.shown()[0].text, "入力パラメータが不正です。");
  EXPECT_EQ(s, before);
  EXPECT_EQ(flags.DialogAccepted, 0);
}

// Every control of frmAnaSet against its own member. Each check box carries a code of its own
// (1..19) and pass b ticks the boxes whose code has bit b set, so any two boxes differ in some
// pass; each pass opens on the opposite ticks, so a box shown from or stored into another
// member, or into none, leaves a wrong tick or flag. The eight angles are all different.
TEST_F(AnalysisDialogsTest, AnaSetTiesEveryControlToItsOwnMember) {
  using S = core::AnalysisSettings;
  // Box names, each paired with the member it must show and store; the code of box i is i + 1.
  const std::pair<const char*, std::int16_t S::*> boxes[] = {
      {"chkGpk", &S::AnaOutPeak},
      {"chk1st", &S::AnaOutSideLobe1},
      {"chk2nd", &S::AnaOutSideLobe2},
      {"chk1dB", &S::AnaOut1dB},
      {"chk3db", &S::AnaOut3dB},
      {"chk10dB", &S::AnaOut10dB},
      {"chkGbot", &S::AnaOutMin},
      {"chkslb1", &S::AnaOutRange1},
      {"chkSlb2", &S::AnaOutRange2},
      {"chkSlb3", &S::AnaOutRange3},
      {"chkSlb4", &S::AnaOutRange4},
      {"chkslb1n", &S::AnaNormRange1},
      {"chkSlb2n", &S::AnaNormRange2},
      {"chkSlb3n", &S::AnaNormRange3},
      {"chkslb4n", &S::AnaNormRange4},
      {"chkSlb1pm", &S::AnaPlusMinusRange1},
      {"chkslb2pm", &S::AnaPlusMinusRange2},
      {"chkSlb3pm", &S::AnaPlusMinusRange3},
      {"chkSlb4pm", &S::AnaPlusMinusRange4},
  };
  // Every typed angle lies within plus and minus 180, so none of them is wrapped.
  const struct {
    const char* field;
    float S::*member;
    float held;  // what the document holds on opening
    const char* shown;
    const char* typed;
    float stored;
  } angles[] = {
      {"txtSlb1s", &S::AnaRange1Start, 1.5f, "1.5", "-12.5", -12.5f},
      {"txtSlb1e", &S::AnaRange1End, 2.5f, "2.5", "23.5", 23.5f},
      {"txtSlb2s", &S::AnaRange2Start, 3.5f, "3.5", "34.5", 34.5f},
      {"txtSlb2e", &S::AnaRange2End, 4.5f, "4.5", "45.5", 45.5f},
      {"txtSlb3s", &S::AnaRange3Start, 5.5f, "5.5", "-56.5", -56.5f},
      {"txtSlb3e", &S::AnaRange3End, 6.5f, "6.5", "67.5", 67.5f},
      {"txtSlb4s", &S::AnaRange4Start, 7.5f, "7.5", "78.5", 78.5f},
      {"txtSlb4e", &S::AnaRange4End, 8.5f, "8.5", "89.5", 89.5f},
  };
  // Five bits cover codes up to 31, which is enough for the 19 boxes.
  for (int bit = 0; bit < 5; ++bit) {
    SCOPED_TRACE(bit);
    const auto ticked = [bit](std::size_t i) { return (((i + 1) >> bit) & 1u) != 0; };
    core::AnalysisSettings s;
    for (std::size_t i = 0; i < std::size(boxes); ++i) {
      s.*boxes[i].second = ticked(i) ? core::kFalse : core::kTrue;
    }
    for (const auto& a : angles) s.*a.member = a.held;
    shows.push([&](QDialog& f) {
      for (std::size_t i = 0; i < std::size(boxes); ++i) {
        QCheckBox* box = check(f, boxes[i].first);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->isChecked(), !ticked(i)) << boxes[i].first;
        box->setChecked(ticked(i));
      }
      for (const auto& a : angles) {
        QLineEdit* field = edit(f, a.field);
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->text().toStdString(), a.shown) << a.field;
        field->setText(a.typed);
      }
      click(f, "cmdOK");
    });
    ASSERT_TRUE(dialogs.editAnalysisSettings(s));
    for (std::size_t i = 0; i < std::size(boxes); ++i) {
      EXPECT_EQ(s.*boxes[i].second, ticked(i) ? core::kTrue : core::kFalse) << boxes[i].first;
    }
    // Every field must store its own typed value, and no two typed values are the same.
    for (const auto& a : angles) EXPECT_EQ(s.*a.member, a.stored) << a.field;
  }
}

TEST_F(AnalysisDialogsTest, PairFormsProposeAndReturnTheChoice) {
  shows.push([&](QDialog& f) {
    EXPECT_EQ(f.objectName(), "frmXPDnum");
    // The second argument sets how many numbers each list offers, 4 here and 2 in the Tilt call,
    // and the last two arguments are the proposed choices; Return accepts.
    EXPECT_EQ(combo(f, "cmbDatan1")->count(), 4);
    EXPECT_EQ(combo(f, "cmbDatan1")->currentText(), "4");
    EXPECT_EQ(combo(f, "cmbDatan2")->currentText(), "3");
    EXPECT_FALSE(combo(f, "cmbDatan1")->isEditable());
    combo(f, "cmbDatan2")->setCurrentIndex(0);
    key(Qt::Key_Return);
  });
  // Index 0 is number 1, so the second choice changes from 3 to 1.
  EXPECT_EQ(dialogs.choosePair(PairDialog::Xpd, 4, 4, 3), std::pair(4, 1));
  shows.push([&](QDialog& f) {
    EXPECT_EQ(f.objectName(), "frmTiltnum");
    EXPECT_EQ(combo(f, "cmbDatan2")->count(), 2);  // the lists are filled anew
    click(f, "cmdCancel");
  });
  EXPECT_EQ(dialogs.choosePair(PairDialog::Tilt, 2, 1, 2), std::nullopt);
}

TEST_F(AnalysisDialogsTest, SmoothingKeepsItsTextAndTakesWholeCountsOnly) {
  shows.push([&](QDialog& f) {
    EXPECT_EQ(f.windowTitle(), QString::fromUtf8("データNo.3のスムージング変換"));
    // The title carries the trace number; the list offers 499 counts and proposes 5.
    EXPECT_EQ(combo(f, "cmbSmNum")->currentText(), "5");
    EXPECT_EQ(combo(f, "cmbSmNum")->count(), 499);
    // Each refused count shows a message and keeps the form open; these four refusals account for
    // all the messages counted below.
    for (const char* bad : {"-1", "0", "2.5", "x"}) {
      combo(f, "cmbSmNum")->setEditText(bad);
      click(f, "OKButton");
      EXPECT_TRUE(f.isVisible()) << bad;
    }
    combo(f, "cmbSmNum")->setEditText("8");
    focus(f, "cmbSmNum");
    // Neither Escape nor Return pressed with the focus on the count list closes the form, and
    // neither shows a message; the OK button closes it.
    key(Qt::Key_Escape);
    key(Qt::Key_Return);
    EXPECT_TRUE(f.isVisible());
    click(f, "OKButton");
  });
  EXPECT_EQ(dialogs.askSmoothingCount(3), 8);
  EXPECT_EQ(msgs.shown().size(), 4u);
  shows.push([&](QDialog& f) {
    // The last accepted count, 8, is proposed the next time the form opens.
    EXPECT_EQ(combo(f, "cmbSmNum")->currentText(), "8");
    click(f, "CancelButton");
  });
  EXPECT_EQ(dialogs.askSmoothingCount(3), std::nullopt);
}

TEST_F(AnalysisDialogsTest, ReimCancelOrCloseConvertsNothing) {
  core::TraceTable traces;
  const testing::Trace t{{3, 0}, {4, 1}};
  testing::appendTrace(traces, t);
  core::AnalysisSettings settings;
  core::WorkBuffers work;
  core::AnalysisResults results;
  DataCommandContext c{traces, settings, work, results, flags, msgs, dialogs};
  shows.push([&](QDialog& f) {
    EXPECT_EQ(find<QLabel>(f, "lblMessage1")->text(),
              QString::fromUtf8(
                  " データNo.1 "
                  "をReal、Imaginary形式からLogmag(dB)、Phase(deg)形式に変換していいですか？"));
    click(f, "cmdCancel");
  });
  shows.push([](QDialog&) {});  // left open: closed by its close box
  // Both runs, one cancelled and one closed, return false and leave the data and DataDialogChanged
  // untouched.
  for (int run = 0; run < 2; ++run) EXPECT_FALSE(convertTrace(c, Conversion::ReImToLogMag, {}));
  EXPECT_EQ(traces.PoolAngle[1], 3.0f);
  EXPECT_EQ(flags.DataDialogChanged, 0);
  shows.push([](QDialog& f) { QTest::keyClick(&f, Qt::Key_Return); });  // Enter is OK
  EXPECT_TRUE(convertTrace(c, Conversion::ReImToLogMag, {}));
  // Point 1 is (3, 4) in real and imaginary form; converting it puts its phase, atan2(4, 3) =
  // 53.1301 degrees, into the angle pool.
  EXPECT_NEAR(traces.PoolAngle[1], 53.1301f, 1e-4);
}

// Renders the five forms and two reports as their boxes show them, for a look at the layout
// (LOBIREX_SHOTS names the folder).
TEST_F(AnalysisDialogsTest, RenderFormsAndReports) {
  if (!std::getenv("LOBIREX_SHOTS")) GTEST_SKIP() << "set LOBIREX_SHOTS to a folder";
  auto shootAndCancel = [&](QDialog& d) {
    shoot(d, d.objectName());
    d.reject();
  };
  core::AnalysisSettings s;
  // One handler for each form opened below; each handler shoots its form and rejects it, so
  // nothing is stored.
  for (int i = 0; i < 5; ++i) shows.push(shootAndCancel);
  dialogs.editAnalysisSettings(s);
  dialogs.choosePair(PairDialog::Tilt, 3, 1, 2);
  dialogs.choosePair(PairDialog::Xpd, 3, 1, 2);
  dialogs.askSmoothingCount(1);
  dialogs.confirmReimLogmag(1);

  core::TraceTable traces;
  // Two small patterns give the pattern and XPD analyses something to report, with trace 2 serving
  // as the XPD partner of trace 1.
  testing::appendTrace(traces, testing::Trace{{-40, -30, -20, -10, 0, 10, 20, 30, 40},
                                              {-15, -12, -25, -6, 0, -5, -30, -18, -22}});
  testing::appendTrace(traces, testing::Trace{{-20, -10, 0, 10, 20}, {-30, -25, -28, -20, -35}});
  core::WorkBuffers work;
  core::AnalysisResults results;
  s.AnaOutRange1 = core::kTrue;
  const auto pattern = patternAnalysis(traces, 1, s, work, results);
  const auto xpd = xpdAnalysis(traces, 1, 2, work, results);
  for (const auto& [report, name] :
       {std::pair{pattern, "pattern_report"}, std::pair{xpd, "xpd_report"}}) {
    ASSERT_TRUE(report);
    QMessageBox box;
    ui::setUpMessageBox(box, {report->text, report->title, ui::MsgIcon::None, ui::MsgButtons::Ok});
    // The box is shown rather than run, so the shot is taken without blocking and the box is
    // closed afterwards.
    box.show();
    shoot(box, name);
    box.close();
  }
}

}  // namespace
}  // namespace lobirex::data
