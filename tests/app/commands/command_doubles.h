// SPDX-License-Identifier: GPL-3.0-or-later
// Scripted forms for the axis, drawing and window commands, and a fixture that builds the
// menu commands over the controller harness with a graph of a few axes.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/commands/menu_commands.h"
#include "app/controller_harness.h"
#include "axes/new_axis_values.h"
#include "core/axis_init.h"
#include "core/kinds.h"
#include "platform/gdi/text_measurer.h"
#include "support/sample_axis.h"
#include "support/scripted_services.h"
#include "support/temp_folder.h"

namespace lobirex::app::testing {

// frmAxisSel and the new-axis dialogs: the kind and the OK or Cancel of each, in turn.
class ScriptedNewAxis final : public NewGraphDialogs {
 public:
  std::optional<axes::NewAxisPreset> kind = axes::NewAxisPreset::Rectan;
  bool acceptAxis = true;
  int chooserShows = 0;
  std::vector<int> builtSlots;

  std::optional<axes::NewAxisPreset> chooseAxisKind() override {
    ++chooserShows;
    return kind;
  }
  std::optional<core::Axis> buildNewAxis(axes::NewAxisPreset preset, const core::Document& doc,
                                         int slot) override {
    builtSlots.push_back(slot);
    if (!acceptAxis) return std::nullopt;
    auto scratch = std::make_unique<core::Document>(doc);
    return lobirex::testing::initAxis(*scratch, slot, axes::kindOf(preset));
  }
};

// frmAxisCopy: copies `from` onto `to` as the dialog does, or is cancelled.
class ScriptedAxisCopy final : public AxisCopyForm {
 public:
  explicit ScriptedAxisCopy(core::Document& doc) : m_doc(doc) {}
  std::optional<std::pair<int, int>> answer;
  std::optional<int> copyAxis() override {
    if (!answer) return std::nullopt;
    core::CopyAxisSettings(m_doc, answer->first, answer->second);
    return answer->second;
  }

 private:
  core::Document& m_doc;
};

// The style and text dialogs: each returns its scripted answer (nullopt: Cancel) and
// records its caption and what the transfer values held at the show.
class ScriptedStyleForms final : public StyleForms {
 public:
  explicit ScriptedStyleForms(const core::DialogTransfer& transfer) : m_transfer(transfer) {}
  std::optional<editing::SetlinValues> line;
  std::optional<editing::SetbrsValues> fill;
  std::optional<editing::SetFontValues> font;
  std::optional<editing::SetArheadValues> arrowhead;
  std::optional<editing::TextInpValues> text;
  std::optional<editing::TextInp1Values> oneLine;
  std::vector<std::string> captions;
  std::vector<core::DialogTransfer> shownTransfer;
  std::vector<std::pair<std::string, std::string>> shownTexts;  // text, direction
  std::vector<editing::AcceptanceCheck> checks;  // of the font and text dialogs, in order

  std::optional<editing::SetlinValues> setLine(std::string_view c) override {
    return shown(c, line);
  }
  std::optional<editing::SetbrsValues> setFill(std::string_view c) override {
    return shown(c, fill);
  }
  std::optional<editing::SetFontValues> setFont(std::string_view c,
                                                editing::AcceptanceCheck check) override {
    checks.push_back(std::move(check));
    return shown(c, font);
  }
  std::optional<editing::SetArheadValues> setArrowhead(std::string_view c) override {
    return shown(c, arrowhead);
  }
  std::optional<editing::TextInpValues> editText(std::string_view c, std::string_view t,
                                                 std::string_view d,
                                                 editing::AcceptanceCheck check) override {
    shownTexts.emplace_back(std::string(t), std::string(d));
    checks.push_back(std::move(check));
    return shown(c, text);
  }
  std::optional<editing::TextInp1Values> editLine(std::string_view c, std::string_view t,
                                                  editing::AcceptanceCheck check) override {
    shownTexts.emplace_back(std::string(t), std::string());
    checks.push_back(std::move(check));
    return shown(c, oneLine);
  }

 private:
  template <typename T>
  std::optional<T> shown(std::string_view caption, const std::optional<T>& answer) {
    captions.emplace_back(caption);
    shownTransfer.push_back(m_transfer);
    return answer;
  }
  const core::DialogTransfer& m_transfer;
};

// The other subsystems' forms: each show is recorded with its caption, tab and the edited
// axis, and answers through the shared flags as the real form would.
class ScriptedWindowForms final : public WindowForms {
 public:
  explicit ScriptedWindowForms(core::DialogFlags& flags) : m_flags(flags) {}
  struct Shown {
    Form form;
    std::string caption;
    int tab = -1;
    int axis = 0;
  };
  std::set<Form> present;  // empty: every form exists
  // What the form does to the flags when shown; default: nothing (Cancel / no change).
  std::function<void(core::DialogFlags&)> onShow;
  std::vector<Shown> shows;

  bool has(Form f) const override { return present.empty() || present.count(f) != 0; }
  void setCaption(Form f, const std::string& c) override { m_captions[f] = c; }
  void setTitleTab(Form f, int tab) override { m_tabs[f] = tab; }
  void show(Form f) override {
    shows.push_back({f, m_captions[f], m_tabs.count(f) ? m_tabs[f] : -1, m_flags.EditAxisIndex});
    if (onShow) onShow(m_flags);
  }

 private:
  core::DialogFlags& m_flags;
  std::map<Form, std::string> m_captions;
  std::map<Form, int> m_tabs;
};

// The printer and the page, for menu commands that never print or copy a picture.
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

class NoPictures final : public PageSurface, public MetaSelDialog {
 public:
  core::PageContext pageContext() override { throw std::logic_error("no page in this test"); }
  std::vector<std::uint8_t> renderPng(gdi::Size,
                                      const std::function<void(gdi::Device&)>&) override {
    return {};
  }
  bool ask(std::int16_t&) override { return false; }
};

// The menu commands over the controller harness, started in a temporary settings folder.
struct CommandsFixture {
  fs::testing::TempFolder dir;
  Harness h;
  core::DialogTransfer transfer;
  gdi::FixedPitchMeasurer measurer;
  ui::ScriptedFileDialogService files;
  ScriptedNewAxis newAxis;
  std::unique_ptr<ScriptedAxisCopy> axisCopy;
  ScriptedStyleForms styles{transfer};
  ScriptedWindowForms windows{h.flags};
  NoPrinting printing;
  ui::ScriptedClipboardService clipboard;
  NoPictures pictures;
  std::unique_ptr<MenuCommands> commands;

  CommandsFixture() {
    EXPECT_EQ(h.start(dir.path()), MainController::StartResult::Ready);
    axisCopy = std::make_unique<ScriptedAxisCopy>(*h.doc);
    commands = std::make_unique<MenuCommands>(
        *h.doc, h.view, h.flags, h.state, h.window, *h.controller,
        FileCommands::Services{h.messages, files, newAxis},
        PrintCommands::Services{printing, printing, h.printers, files},
        ExportCommands::Services{h.messages, files, clipboard, pictures, pictures},
        CommandForms{windows, *axisCopy, styles, transfer, measurer});
    commands->attach(h.controller->commands());
  }

  core::Document& doc() { return *h.doc; }
  editing::PageState& page() { return h.state.page; }
  MenuModel& menus() { return h.state.menus; }
  void run(std::string_view name) { h.controller->runCommand(name); }

  // A graph of axes of the given kinds, as File Open would leave it.
  void openGraph(std::vector<core::AxisKind> kinds, int currentAxis = 1) {
    core::Document& d = doc();
    for (std::size_t i = 0; i < kinds.size(); ++i) {
      lobirex::testing::initAxis(d, static_cast<int>(i) + 1, kinds[i]);
    }
    d.AxisCount = static_cast<std::int16_t>(kinds.size());
    d.CurrentAxis = static_cast<std::int16_t>(currentAxis);
    d.GraphModified = core::kFalse;
    setOpenGraphMenus(h.state.menus, true, d.AxisCount, d.CurrentAxis);
    // The window's counts from here on are the commands'.
    h.window.clears = h.window.pagePasses = h.window.scrollSets = 0;
  }
};

}  // namespace lobirex::app::testing
