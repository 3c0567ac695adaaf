// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commands/menu_commands.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

#include "app/commands/export_commands.h"
#include "app/commands/print_commands.h"
#include "command_doubles.h"
#include "controller_harness.h"
#include "support/scripted_services.h"
#include "support/temp_folder.h"

namespace lobirex::app {
namespace {

class NoNewGraphDialogs final : public NewGraphDialogs {
 public:
  std::optional<axes::NewAxisPreset> chooseAxisKind() override { return std::nullopt; }
  std::optional<core::Axis> buildNewAxis(axes::NewAxisPreset, const core::Document&, int) override {
    return std::nullopt;
  }
};

class NoPrinting final : public PrintSurface, public PrinterSetupService {
 public:
  bool confirmCopies(PrinterInfo&) override { return false; }
  bool printPage(const PrinterInfo&, const std::string&, const std::string&) override {
    return false;
  }
  void showPreview(const std::function<bool()>&) override {}
  std::optional<PrinterSetupChoice> ask(const PrinterInfo&) override { return std::nullopt; }
  PrinterInfo describe(const PrinterInfo& p) override { return p; }
};

// The menu commands not built yet. The list shrinks with each command built and is empty
// when the program is complete; a command that is built but still listed fails the test.
// "name(*)" stands for every entry of a menu array.
const std::set<std::string> kNotBuiltYet = {
    "mnuEMF",
};

// The export commands are attached beside the menus; this walk only needs their handlers.
class NoPictures final : public PageSurface, public MetaSelDialog {
 public:
  core::PageContext pageContext() override { throw std::logic_error("no page in this test"); }
  std::vector<std::uint8_t> renderPng(gdi::Size,
                                      const std::function<void(gdi::Device&)>&) override {
    return {};
  }
  bool ask(std::int16_t&) override { return false; }
};

// The forms of other subsystems that the program has; the commands that open the others
// wait for them.
const std::set<Form> kFormsInTree = {Form::frmData,       Form::frmScatter,   Form::frmExpl,
                                     Form::frmTitleSet,   Form::frmTitleSet2, Form::frmSpcl,
                                     Form::frmRaxSet,     Form::frmPaxSet,    Form::frmHaxSet,
                                     Form::frmSmiaxSet,   Form::frmParrowDet, Form::frmDefAxpara,
                                     Form::frmDefDrawSet, Form::frmVersion};

// The list entry that covers an item: its own name, or its array's "name(*)".
std::string listEntry(const std::string& item) {
  const std::size_t open = item.find('(');
  return open == std::string::npos ? item : item.substr(0, open) + "(*)";
}

TEST(MenuCommands, EveryCommandItemHasAHandlerOrIsListedAsNotBuilt) {
  fs::testing::TempFolder dir;
  Harness h;
  ASSERT_EQ(h.start(dir.path()), MainController::StartResult::Ready);
  ui::ScriptedFileDialogService files;
  NoNewGraphDialogs dialogs;
  core::DialogTransfer transfer;
  gdi::FixedPitchMeasurer measurer;
  testing::ScriptedAxisCopy axisCopy(*h.doc);
  testing::ScriptedStyleForms styles(transfer);
  testing::ScriptedWindowForms windows(h.flags);
  windows.present = kFormsInTree;
  MenuCommands commands(*h.doc, h.view, h.flags, h.state, h.window, *h.controller,
                        FileCommands::Services{h.messages, files, dialogs},
                        CommandForms{windows, axisCopy, styles, transfer, measurer});
  ui::CommandTable table;
  commands.attach(table);
  // The print commands are built by the composition root beside the menu commands.
  NoPrinting printing;
  PrintCommands print(
      CommandContext{*h.doc, h.view, h.flags, h.state, h.window, *h.controller, h.messages},
      PrintCommands::Services{printing, printing, h.printers, files});
  print.attach(table);
  ui::ScriptedClipboardService clipboard;
  NoPictures pictures;
  ExportCommands exports(
      h.view, h.state, h.window, *h.controller,
      ExportCommands::Services{h.messages, files, clipboard, pictures, pictures});
  exports.attach(table);

  std::set<std::string> listedAndSeen;
  for (const MenuItem& item : h.state.menus.items()) {
    if (item.kind != MenuKind::Command) continue;
    const bool listed =
        kNotBuiltYet.count(item.name) != 0 || kNotBuiltYet.count(listEntry(item.name)) != 0;
    if (listed)
      listedAndSeen.insert(kNotBuiltYet.count(item.name) ? item.name : listEntry(item.name));
    if (table.has(item.name)) {
      EXPECT_FALSE(listed) << item.name << " is built: take it off the list";
    } else {
      EXPECT_TRUE(listed) << item.name << " has no handler";
    }
  }
  // Every entry of the list names command items of the menus.
  EXPECT_EQ(listedAndSeen, kNotBuiltYet);
  // Handlers hang only on command items.
  for (const std::string& name : table.names()) {
    EXPECT_TRUE(h.state.menus.has(name) && h.state.menus.item(name).kind == MenuKind::Command)
        << name;
  }
}

TEST(MenuCommands, AnUnknownCommandNameIsAFault) {
  fs::testing::TempFolder dir;
  Harness h;
  ASSERT_EQ(h.start(dir.path()), MainController::StartResult::Ready);
  EXPECT_THROW(h.controller->runCommand("mnuFileNwe"), std::invalid_argument);
  // An item that exists but has no command yet does nothing.
  EXPECT_NO_THROW(h.controller->runCommand("mnuAxisNo(0)"));
}

}  // namespace
}  // namespace lobirex::app
