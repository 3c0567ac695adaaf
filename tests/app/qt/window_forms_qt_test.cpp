// SPDX-License-Identifier: GPL-3.0-or-later
// The data, series, legend, axis-settings and title windows opened from the real main window, with
// the boxes, the choosers and the modal shows answered by the test: what they change comes back as
// a modified graph, a window left unchanged changes nothing.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QScreen>
#include <QWindow>
#include <fstream>
#include <string>
#include <vector>

#include "data/qt/frm_data.h"
#include "window_on_screen.h"

namespace lobirex::app {
namespace {

using onscreen::press;

// Fixture whose newGraph clears the modified flag after building the graph, so any later kTrue can
// only come from the window under test.
class WindowFormsOnScreen : public onscreen::WindowOnScreen {
 protected:
  // A new graph of one axis made through the real chooser, then marked unmodified.
  void newGraph(const char* option) {
    WindowOnScreen::newGraph(option);
    // Without this reset, the kFalse checks after a cancelled or unchanged window could not tell
    // the window's effect apart from the effect of making the graph.
    doc().GraphModified = core::kFalse;
  }
  core::Document& doc() { return *session.doc; }
  // Closes a form through its mnuExit action, not through reject(). The data tests rely on the
  // difference: leaving keeps the data window for the next showing, while the close box discards
  // it.
  static void leave(QDialog& d) { d.findChild<QAction*>("mnuExit")->trigger(); }
};

TEST_F(WindowFormsOnScreen, DataWindowReadsAFileAndItsAnalysisItemsWork) {
  newGraph("optRectan");
  // QPointer becomes null when the dialog is destroyed, which lets the test tell a kept window
  // from a rebuilt one.
  QPointer<QDialog> first;
  // Pushed handlers answer the modal shows in the order the shows happen, including shows opened
  // from inside an earlier handler.
  shows.push([&](QDialog& d) {
    first = &d;
    EXPECT_EQ(d.objectName(), "frmData");
    leave(d);
  });
  window->action("mnuData")->trigger();
  EXPECT_EQ(doc().GraphModified, core::kFalse) << "an unchanged list marks nothing";

  // A header line, then five rows from -20 to 20, with CRLF line ends; the five rows are the five
  // TracePoints checked below.
  const std::string path = (dir.path() / "beam.pdt").string();
  std::ofstream(path, std::ios::binary) << "deg dB\r\n-20 -12\r\n-10 -3\r\n0 0\r\n10 -3\r\n"
                                           "20 -12\r\n";
  files.pushAnswer(path);
  shows.push([&](QDialog& d) {
    EXPECT_EQ(&d, first.data()) << "the window is kept between showings";
    auto& data = static_cast<data::frmData&>(d);
    data.action("mnuDataInput")->trigger();
    EXPECT_EQ(data.grid().text(1, 1).toStdString(), path);
    data.action("mnuAnalysis2")->trigger();  // connected by the composition root
    leave(d);
  });
  // These answer the two dialogs that mnuDataInput opens while the handler above is still running,
  // so they are queued right after it.
  shows.push([](QDialog& d) { press(d, "cmdOK"); });     // frmDataLoc
  shows.push([](QDialog& d) { press(d, "OKButton"); });  // frmDataPnum
  window->action("mnuData")->trigger();
  // Traces are indexed from 1, so the one trace read sits at traces[1].
  ASSERT_EQ(doc().traceTable().TraceCount, 1);
  EXPECT_EQ(doc().traceTable().traces[1].TracePoints, 5);
  EXPECT_EQ(doc().GraphModified, core::kTrue);
  ASSERT_FALSE(messages.shown().empty());
  // The analysis result comes back as the last message shown, with a title that names data number
  // 1.
  EXPECT_EQ(messages.shown().back().title, "ﾃﾞｰﾀNO.1 の解析結果");

  // The close box discards the window; the next showing builds it again, list and all.
  shows.push([](QDialog& d) { d.reject(); });
  window->action("mnuData")->trigger();
  shows.push([&](QDialog& d) {
    // A null pointer means the window kept earlier was destroyed by the close box. The path still
    // in the grid shows that the list survives the rebuild.
    EXPECT_TRUE(first.isNull()) << "the window was built again";
    EXPECT_EQ(static_cast<data::frmData&>(d).grid().text(1, 1).toStdString(), path);
    leave(d);
  });
  window->action("mnuData")->trigger();
}

// The close box discards the data window, not the dialogs of its commands: the read columns,
// the dropped path and the smoothing count are there at the next showing.
TEST_F(WindowFormsOnScreen, DataWindowDialogsKeepTheirValuesAcrossItsCloseBox) {
  newGraph("optRectan");
  const std::string path = (dir.path() / "three.pdt").string();
  // Three columns (deg, a, b) and three rows, so column 3 is the b column.
  std::ofstream(path, std::ios::binary) << "deg a b\r\n-10 -3 -6\r\n0 0 0\r\n10 -3 -6\r\n";
  const QString dropped = QStringLiteral("/d/dropped.pdt");
  auto text = [](QDialog& d, const char* name) { return d.findChild<QLineEdit*>(name)->text(); };
  files.pushAnswer(path);
  shows.push([&](QDialog& d) {
    auto& data = static_cast<data::frmData&>(d);
    data.action("mnuDataInput")->trigger();
    data.action("mnuDragDropInp")->trigger();
    data.action("mnuTraSmth")->trigger();
    // Each of the three commands opens its dialog nested inside this handler, before the close box
    // is used.
    d.reject();  // the close box
  });
  shows.push([](QDialog& d) {  // frmDataLoc
    // Choosing column 3 here is what makes TraceAmpCol equal 3 below.
    d.findChild<QLineEdit*>("rtxrcn")->setText(QStringLiteral("3"));
    press(d, "cmdOK");
  });
  shows.push([](QDialog& d) { press(d, "OKButton"); });  // frmDataPnum
  // Cancel here still keeps the typed path for the next showing, as the second round checks; the
  // dialog outlives the data window.
  shows.push([&](QDialog& d) {                           // frmDragDropInp
    d.findChild<QPlainTextEdit*>("txtDragDropFile")->setPlainText(dropped);
    press(d, "cmdCancel");
  });
  // The count 7 is typed and then cancelled, yet the second round still finds 7 in the box.
  shows.push([](QDialog& d) {  // frmSmthNo
    d.findChild<QComboBox*>("cmbSmNum")->setCurrentText(QStringLiteral("7"));
    press(d, "CancelButton");
  });
  window->action("mnuData")->trigger();
  ASSERT_EQ(doc().traceTable().TraceCount, 1);
  EXPECT_EQ(doc().traceTable().traces[1].TraceAmpCol, 3);

  // The second round repeats the three commands and checks their dialogs before answering each one
  // with Cancel.
  files.pushAnswer(path);
  shows.push([&](QDialog& d) {
    auto& data = static_cast<data::frmData&>(d);
    data.action("mnuDataInput")->trigger();
    data.action("mnuDragDropInp")->trigger();
    data.action("mnuTraSmth")->trigger();
    leave(d);
  });
  shows.push([&](QDialog& d) {
    // The column the first round left alone still reads 1, and the chosen one reads 3.
    EXPECT_EQ(text(d, "rtxacn"), "1");
    EXPECT_EQ(text(d, "rtxrcn"), "3");
    press(d, "cmdCancel");
  });
  shows.push([&](QDialog& d) {
    EXPECT_EQ(d.findChild<QPlainTextEdit*>("txtDragDropFile")->toPlainText(), dropped);
    press(d, "cmdCancel");
  });
  shows.push([](QDialog& d) {
    EXPECT_EQ(d.findChild<QComboBox*>("cmbSmNum")->currentText(), "7");
    press(d, "CancelButton");
  });
  window->action("mnuData")->trigger();
  // The total covers every showing: 2 from newGraph, 5 in the first round, and 4 in the second.
  // The second round has only 4 because cancelling frmDataLoc means no frmDataPnum follows it.
  EXPECT_EQ(shows.shows(), 2 + 5 + 4);
}

// Each dialog of the data window's commands opens centred on the data window and above it,
// wherever the user put that window and also when the close box made it anew, though the
// dialogs outlive it.
TEST_F(WindowFormsOnScreen, DataWindowDialogsOpenCentredOnTheDataWindow) {
  newGraph("optRectan");
  // Shrinks the main window into the top-left corner, so its centre lies far from the screen
  // centre where the data window is moved later.
  window->setGeometry(QRect(0, 0, 320, 240));
  const std::string path = (dir.path() / "beam.pdt").string();
  std::ofstream(path, std::ios::binary) << "deg dB\r\n-10 -3\r\n0 0\r\n10 -3\r\n";
  const auto input = [&](data::frmData& data) {
    files.pushAnswer(path);
    data.action("mnuDataInput")->trigger();
  };
  // The first round ends with the close box. This makes the second round's dialogs belong to a
  // rebuilt data window.
  shows.push([&](QDialog& d) {
    input(static_cast<data::frmData&>(d));
    d.reject();  // the close box: the next showing builds the window again
  });
  shows.push([](QDialog& d) { press(d, "cmdOK"); });     // frmDataLoc
  shows.push([](QDialog& d) { press(d, "OKButton"); });  // frmDataPnum
  window->action("mnuData")->trigger();
  ASSERT_EQ(doc().traceTable().TraceCount, 1);

  QPointer<QDialog> data;
  std::vector<std::string> seen;
  const auto centredOnData = [&](QDialog& d) {
    seen.push_back(d.objectName().toStdString());
    // An ASSERT inside this lambda stops only the lambda, not the whole test.
    ASSERT_TRUE(data);
    EXPECT_NE(&d, data.data());
    EXPECT_EQ(d.geometry().center().x(), data->geometry().center().x()) << seen.back();
    EXPECT_EQ(d.geometry().center().y(), data->geometry().center().y()) << seen.back();
    ASSERT_NE(d.windowHandle(), nullptr);
    // The transient parent keeps the dialog above the data window, not above the main window.
    EXPECT_EQ(d.windowHandle()->transientParent(), data->windowHandle()) << seen.back();
  };
  // Ten commands giving ten dialogs. mnuReinput shows as frmDataInputFname in the list checked
  // below.
  const char* const items[] = {"mnuDragDropInp", "mnuReinput",   "mnuDedit", "mnuDmove",
                               "mnuDoffset",     "mnuAnaSet",    "mnuTilt",  "mnuXPDA",
                               "mnuTraSmth",     "mnuReimLogMag"};
  shows.push([&](QDialog& d) {
    data = &d;
    // Away from the main window, its middle in the middle of the screen.
    QRect place(QPoint(), d.size());
    place.moveCenter(d.screen()->availableGeometry().center());
    d.setGeometry(place);
    input(static_cast<data::frmData&>(d));
    // Each trigger opens its dialog nested here. The dialogs are answered by the handlers queued
    // below, in this same order.
    for (const char* item : items) static_cast<data::frmData&>(d).action(item)->trigger();
    leave(d);
  });
  shows.push([&](QDialog& d) {  // frmDataLoc
    centredOnData(d);
    press(d, "cmdOK");
  });
  shows.push([&](QDialog& d) {  // frmDataPnum
    centredOnData(d);
    press(d, "OKButton");
  });
  // One reject handler for each of the ten commands.
  for (std::size_t k = 0; k < std::size(items); ++k) {
    shows.push([&](QDialog& d) {
      centredOnData(d);
      d.reject();
    });
  }
  window->action("mnuData")->trigger();
  // The two dialogs from the data input come first, then the ten command dialogs in the order they
  // were triggered.
  EXPECT_EQ(seen, (std::vector<std::string>{"frmDataLoc", "frmDataPnum", "frmDragDropInp",
                                            "frmDataInputFname", "frmDedit", "frmDmove",
                                            "frmDoffset", "frmAnaSet", "frmTiltnum", "frmXPDnum",
                                            "frmSmthNo", "frmReimLogmag"}));
  ASSERT_TRUE(data);
  // The distance of over 100 shows that the data window really moved away from the main window.
  // Only then do the equal centres above prove centring on the data window.
  EXPECT_GT((data->geometry().center() - window->geometry().center()).manhattanLength(), 100);
}

// Cancel leaves the line width at 0.3 and the flag clear; OK stores 1.5 and marks the graph
// modified.
TEST_F(WindowFormsOnScreen, SeriesWindowChangesComeBackOnOkOnly) {
  newGraph("optRectan");
  auto lineWidth = [](QDialog& d, const char* text) {
    d.findChild<QComboBox*>("cmbLineWidth")->setEditText(QString::fromLatin1(text));
  };
  shows.push([&](QDialog& d) {
    EXPECT_EQ(d.objectName(), "frmScatter");
    lineWidth(d, "1.5");
    press(d, "cmdCancel");
  });
  window->action("mnuScatter")->trigger();
  // Comparing floats exactly is sound here because each value comes from the same literal.
  EXPECT_EQ(doc().series[1].SeriesLineWidth, 0.3f);
  EXPECT_EQ(doc().GraphModified, core::kFalse);

  shows.push([&](QDialog& d) {
    lineWidth(d, "1.5");
    press(d, "cmdOK");
  });
  window->action("mnuScatter")->trigger();
  EXPECT_EQ(doc().series[1].SeriesLineWidth, 1.5f);
  EXPECT_EQ(doc().GraphModified, core::kTrue);
}

// The menu item index 0 opens the window for axes[1], whose title names axis 1.
TEST_F(WindowFormsOnScreen, LegendWindowOfTheChosenAxis) {
  newGraph("optHpolar");
  shows.push([&](QDialog& d) {
    EXPECT_EQ(d.objectName(), "frmExpl");
    EXPECT_EQ(d.windowTitle(), QStringLiteral("座標軸 1(極座標半円)の凡例設定"));
    leave(d);
  });
  window->action("mnuExplNo(0)")->trigger();
  EXPECT_EQ(doc().GraphModified, core::kFalse);

  // The legend is set directly, so that mnuExpoff has something to turn off.
  doc().axes[1].LegendShown = core::kTrue;
  shows.push([&](QDialog& d) {
    d.findChild<QAction*>("mnuExpoff")->trigger();
    leave(d);
  });
  window->action("mnuExplNo(0)")->trigger();
  EXPECT_EQ(doc().axes[1].LegendShown, core::kFalse);
  EXPECT_EQ(doc().GraphModified, core::kTrue);
}

// Typing -30 as the step stores 30.0 on OK, while Cancel leaves the whole Axis equal to its copy.
TEST_F(WindowFormsOnScreen, AxisSettingsOfTheChosenAxisStoreOnOkOnly) {
  newGraph("optRectan");
  const core::Axis before = doc().axes[1];
  auto step = [](QDialog& d, const char* text) {
    d.findChild<QLineEdit*>("rtxAxadiv")->setText(QString::fromLatin1(text));
  };
  shows.push([&](QDialog& d) {
    EXPECT_EQ(d.objectName(), "frmRaxSet");
    EXPECT_EQ(d.windowTitle(), QStringLiteral("座標軸 1(直角座標)の設定"));
    step(d, "-30");
    press(d, "cmdCancel");
  });
  window->action("mnuAxisNo(0)")->trigger();
  // The whole Axis is compared through its operator==, so Cancel must change no field at all.
  EXPECT_EQ(doc().axes[1], before);
  EXPECT_EQ(doc().GraphModified, core::kFalse);

  shows.push([&](QDialog& d) {
    step(d, "-30");
    press(d, "cmdOK");
  });
  window->action("mnuAxisNo(0)")->trigger();
  EXPECT_EQ(doc().axes[1].RectXStep, 30.0f);
  EXPECT_EQ(doc().GraphModified, core::kTrue);
}

// Same Cancel and OK rule for the title form, here on a polar axis.
TEST_F(WindowFormsOnScreen, TitlesOfTheChosenAxisStoreOnOkOnly) {
  newGraph("optPolar");
  const core::Axis before = doc().axes[1];
  auto mainTitle = [](QDialog& d) {
    d.findChild<QLineEdit*>("rtxMtitle")->setText(QStringLiteral("Beam"));
  };
  shows.push([&](QDialog& d) {
    EXPECT_EQ(d.objectName(), "frmTitleSet");
    EXPECT_EQ(d.windowTitle(), QStringLiteral("座標軸 1(極座標円)のタイトル設定"));
    mainTitle(d);
    press(d, "cmdCancel");
  });
  window->action("mnuTitleNo(0)")->trigger();
  EXPECT_EQ(doc().axes[1], before);
  EXPECT_EQ(doc().GraphModified, core::kFalse);

  shows.push([&](QDialog& d) {
    mainTitle(d);
    press(d, "cmdOK");
  });
  window->action("mnuTitleNo(0)")->trigger();
  EXPECT_EQ(doc().axes[1].MainTitleText, "Beam");
  EXPECT_EQ(doc().GraphModified, core::kTrue);
}

}  // namespace
}  // namespace lobirex::app
