// SPDX-License-Identifier: GPL-3.0-or-later
// The file commands through the real window and forms, with the boxes, the choosers and the
// modal shows answered by the test.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <memory>

#include "app/qt/frm_main.h"
#include "app/qt/main_composition.h"
#include "app/qt/qt_new_graph_dialogs.h"
#include "core/graph_file.h"
#include "platform/fs/files.h"
#include "platform/ui/file_dialog_service.h"
#include "support/qt_application.h"
#include "support/scripted_modal_show.h"
#include "support/scripted_popup_menu.h"
#include "support/scripted_services.h"
#include "support/temp_folder.h"
#include "window_on_screen.h"

namespace lobirex::app {
namespace {

using onscreen::press;

// Serializes the whole graph with graphFileImage and fails the test with its error text when that
// does not succeed; comparing these bytes is how the tests compare two graphs in full.
std::string image(const core::Document& doc) {
  const core::GraphImage img = core::graphFileImage(doc);
  EXPECT_TRUE(img.ok()) << img.error;
  return img.bytes;
}

// Drives File > New through the real window, answering the kind chooser and then the new-axis
// dialog with scripts queued on the modal-show service.
class FileCommandsOnScreen : public onscreen::WindowOnScreen {
 protected:
  // File > New of the kind behind `option`, the new-axis dialog given `title` and then
  // `button` (cmdOK or cmdCancel); `newAxisForm` names the dialog that came.
  void newGraph(const char* option, const QString& title, const char* button = "cmdOK") {
    // Cleared first, so a run where no new-axis dialog comes leaves it empty and the caller's
    // check against the expected form fails.
    newAxisForm.clear();
    // Queued in the order the dialogs come: this script picks the kind in the first form, and the
    // next one answers whichever new-axis dialog that kind opens.
    shows.push([option](QDialog& d) {
      auto* opt = d.findChild<QRadioButton*>(option);
      ASSERT_NE(opt, nullptr) << option;
      opt->setChecked(true);
      press(d, "cmdOK");
    });
    shows.push([this, title, button](QDialog& d) {
      newAxisForm = d.objectName().toStdString();
      d.findChild<QLineEdit*>("rtxMtitle")->setText(title);
      press(d, button);
    });
    // A modified graph makes File > New ask before discarding it, so the Yes answer is queued only
    // in that case.
    if (session.doc->GraphModified == core::kTrue) messages.pushAnswer(ui::MsgResult::Yes);
    window->action("mnuFileNew")->trigger();
  }
  std::string newAxisForm;
};

// Each option of frmAxisSel opens its own new-axis dialog (the two S-parameter presets make
// kinds 1 and 2 as well, so the dialog tells them apart).
TEST_F(FileCommandsOnScreen, EveryKindIsSavedAndOpensBackWhole) {
  // The S-parameter options make the same stored kinds as optRectan and optPolar, so only the
  // expected form name tells those pairs apart.
  const struct {
    const char* option;
    const char* form;
    std::int16_t kind;
  } kinds[] = {{"optRectan", "frmNewAR", core::stored(core::AxisKind::Rect)},
               {"optPolar", "frmNewAP", core::stored(core::AxisKind::Polar)},
               {"optHpolar", "frmNewAH", core::stored(core::AxisKind::HalfPolar)},
               {"optRectanS", "frmNewARSP", core::stored(core::AxisKind::Rect)},
               {"optPollin", "frmNewAPSP", core::stored(core::AxisKind::Polar)},
               {"optSmith", "frmNewAsmth", core::stored(core::AxisKind::Smith)}};
  std::vector<std::string> saved;
  for (const auto& [option, form, kind] : kinds) {
    SCOPED_TRACE(option);
    // Numbered by how many graphs are saved so far (1 to 6), so every graph gets its own title and
    // its own bytes.
    const QString title = QStringLiteral("放射パターン %1").arg(saved.size() + 1);
    newGraph(option, title);
    EXPECT_EQ(newAxisForm, form);
    core::Document& doc = *session.doc;
    ASSERT_EQ(doc.AxisCount, 1);
    EXPECT_EQ(doc.axes[1].AxisKind, kind);
    EXPECT_EQ(QString::fromStdString(doc.axes[1].MainTitleText), title);
    // A new graph has no file yet: the caption shows noname.lxc and overwrite-save stays disabled
    // until Save As names a file.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Lobirex-[noname.lxc]"));
    EXPECT_FALSE(window->action("mnuFileOsave")->isEnabled());

    const std::string path = (dir / (std::string(option) + ".lxc")).string();
    // The file chooser's answer is queued before Save As runs; the request it records must offer
    // noname.lxc as the default name.
    files.pushAnswer(path);
    window->action("mnuFileNsave")->trigger();
    EXPECT_EQ(files.requests().back().fileName, "noname.lxc");
    const std::string bytes = image(doc);
    EXPECT_TRUE(fs::readFile(path).bytes == bytes) << "the file differs from the graph";
    EXPECT_EQ(window->windowTitle(),
              QString::fromStdString("Lobirex-[" + std::string(option) + ".lxc]"));
    EXPECT_TRUE(window->action("mnuFileOsave")->isEnabled());
    saved.push_back(path);

    // Another new graph, then the saved one opened again over it.
    newGraph("optSmith", QStringLiteral("別"));
    // A Smith graph with another title must serialize differently, or the reopen check below would
    // prove nothing.
    EXPECT_FALSE(image(doc) == bytes);
    // The fresh graph counts as modified, so Open asks once before discarding it; this is the only
    // question of each pass.
    messages.pushAnswer(ui::MsgResult::Yes);
    files.pushAnswer(path);
    window->action("mnuFileOpen")->trigger();
    EXPECT_TRUE(image(doc) == bytes) << "the opened graph differs from the saved one";
    EXPECT_EQ(doc.GraphModified, core::kFalse);
    EXPECT_EQ(window->windowTitle(),
              QString::fromStdString("Lobirex-[" + std::string(option) + ".lxc]"));
  }
  // The recent entries, most recent first; the oldest of seven would fall off.
  for (int i = 0; i < 6; ++i) {
    QAction* entry = window->action(menuArrayName("mnufilelist", i));
    EXPECT_TRUE(entry->isVisible());
    EXPECT_EQ(entry->text().toStdString(), saved[static_cast<std::size_t>(5 - i)]);
  }
  EXPECT_FALSE(window->action("mnufilelist(6)")->isVisible());

  // A recent entry opens its graph.
  window->action("mnufilelist(5)")->trigger();
  // Opening entry 5 loads the oldest save and moves it to the top of the list; the graph it
  // replaces was just opened and unmodified, so nothing is asked.
  EXPECT_EQ(session.doc->GraphFileName, saved[0]);
  EXPECT_EQ(session.doc->axes[1].AxisKind, core::stored(core::AxisKind::Rect));
  EXPECT_EQ(window->action("mnufilelist(0)")->text().toStdString(), saved[0]);
  // One question for each of the six File > Open commands and none for the recent entry.
  EXPECT_TRUE(messages.shown().size() == 6u) << messages.shown().size();  // the open questions
}

// The N % entry opens its form through the modal-show service: a refused value keeps it
// open, OK with a good one zooms; Cancel keeps the mark where it was.
TEST_F(FileCommandsOnScreen, ZoomPercentFormIsShownThroughTheService) {
  newGraph("optRectan", QStringLiteral("拡大"));
  // Counts the shows before the command, so the check below proves the service showed exactly one
  // form.
  const int before = shows.shows();
  shows.push([](QDialog& d) {
    auto* text = d.findChild<QLineEdit*>(QStringLiteral("txtDispSizeN"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), QStringLiteral("100"));
    // 5 is refused, so pressing OK must leave the form visible; the script then enters 250, which
    // is accepted.
    text->setText(QStringLiteral("5"));
    press(d, "cmdOK");
    EXPECT_TRUE(d.isVisible());
    text->setText(QStringLiteral("250"));
    press(d, "cmdOK");
  });
  window->action("mnuDisplayNo(9)")->trigger();
  EXPECT_EQ(shows.shows(), before + 1);
  EXPECT_EQ(session.view.ZoomPercent, 250);
  EXPECT_EQ(session.flags.DialogAccepted, core::kTrue);
  EXPECT_TRUE(window->action("mnuDisplayNo(9)")->isChecked());

  // Choosing 100 % first makes it visible that Cancel on the N % form leaves the check mark on
  // entry 0.
  window->action("mnuDisplayNo(0)")->trigger();
  shows.push([](QDialog& d) { press(d, "cmdCancel"); });
  window->action("mnuDisplayNo(9)")->trigger();
  EXPECT_EQ(session.flags.DialogAccepted, core::kFalse);
  EXPECT_TRUE(window->action("mnuDisplayNo(0)")->isChecked());
}

TEST_F(FileCommandsOnScreen, CancelInTheNewAxisDialogKeepsTheGraph) {
  newGraph("optRectan", QStringLiteral("残す"));
  // Set after the first graph is made, to show that Cancel keeps the document's state as well as
  // its bytes.
  session.doc->CurrentAxisOnly = core::kTrue;
  const std::string kept = image(*session.doc);
  newGraph("optPolar", QStringLiteral("捨てる"), "cmdCancel");
  EXPECT_TRUE(image(*session.doc) == kept) << "the kept graph changed";
  EXPECT_EQ(session.doc->axes[1].MainTitleText, "残す");
  EXPECT_EQ(session.doc->CurrentAxisOnly, core::kTrue);
  // Two shows for each newGraph call: the kind chooser and the new-axis dialog, even when that
  // dialog is cancelled.
  EXPECT_EQ(shows.shows(), 4);
}

TEST_F(FileCommandsOnScreen, ScaleLabelOverflowIsShownOnceAfterThePass) {
  newGraph("optRectan", QStringLiteral("軸"));
  messages.clear();
  // The flag stands for an overflow found while drawing; the message is shown after the pass and
  // the flag cleared, so a second pass shows nothing more.
  session.drawing.ScaleLabelOverflow = true;
  root->controller().formResize();
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.shown()[0].text, "ERROR! Number of Scale Characters must be <= 100. ");
  EXPECT_EQ(messages.shown()[0].title, "Lobirex");
  EXPECT_FALSE(session.drawing.ScaleLabelOverflow);
  root->controller().formResize();
  EXPECT_EQ(messages.shown().size(), 1u);
}

// Builds the new-graph dialogs straight from scripted services, with no window, to test one new
// axis by itself.
TEST(NewGraphDialogsOnScreen, AnAddedAxisTakesItsLegendFrameFromTheGraphsFirstAxis) {
  testing::application();
  fs::testing::TempFolder dir;
  MainSession session;
  session.state.SettingsDir = dir.path();
  ui::ScriptedMessageService messages;
  ui::ScriptedModalShowService shows;
  ui::ScriptedColorDialogService colors;
  ui::ScriptedFileDialogService files;
  ui::ScriptedClipboardService clipboard;
  ui::ScriptedPopupMenuService popups;
  ui::CountingBusyService busy;
  QtNewGraphDialogs dialogs(
      {session, messages, shows, colors, files, clipboard, popups, busy, nullptr});

  auto doc = std::make_unique<core::Document>();
  doc->AxisCount = 1;
  doc->axes[1].AxisKind = core::stored(core::AxisKind::Rect);
  // Axis 1's frame line width, 0.8, is the value the new axis must copy into its legend frame
  // width.
  doc->axes[1].FrameLineWidth = 0.8f;
  shows.push([](QDialog& d) { press(d, "cmdOK"); });
  const std::optional<core::Axis> axis = dialogs.buildNewAxis(axes::NewAxisPreset::Polar, *doc, 2);
  ASSERT_TRUE(axis.has_value());
  EXPECT_EQ(axis->AxisKind, core::stored(core::AxisKind::Polar));
  EXPECT_EQ(axis->LegendFrameWidth, 0.8f);
  // buildNewAxis only returns the axis; slot 2 of the document stays at its default kind 0.
  EXPECT_EQ(doc->axes[2].AxisKind, 0);  // the graph itself is not written
}

}  // namespace
}  // namespace lobirex::app
