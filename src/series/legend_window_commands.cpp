// SPDX-License-Identifier: GPL-3.0-or-later
#include "series/legend_window_commands.h"

#include <utility>

#include "series/legend_values.h"

namespace lobirex::series {

LegendWindowCommands::LegendWindowCommands(LegendCommands& commands, core::DialogFlags& flags,
                                           core::DialogTransfer& transfer, LegendWindowPort& window)
    : m_commands(commands), m_flags(flags), m_transfer(transfer), m_window(window) {}

void LegendWindowCommands::attach(ui::CommandTable& table) {
  // Each menu item and its popup twin are bound to the same handler.
  for (const char* item : {"mnuAdd", "mnuPinp"}) table.attach(item, [this] { input(); });
  for (const char* item : {"mnuChange", "mnuPchange"}) table.attach(item, [this] { change(); });
  for (const char* item : {"mnuDel", "mnuPdel"}) table.attach(item, [this] { remove(); });
  const std::pair<const char*, void (LegendCommands::*)()> bufferItems[] = {
      {"mnuPcut", &LegendCommands::cut},
      {"mnuPcopy", &LegendCommands::copy},
      {"mnuPins", &LegendCommands::insert},
      {"mnuPpaste", &LegendCommands::paste}};
  for (const auto& [item, command] : bufferItems) {
    // The pointer is copied into the lambda, because the loop's structured binding cannot be
    // captured directly.
    table.attach(item, [this, command = command] {
      (m_commands.*command)();
      m_window.applyView();
    });
  }
  for (const auto& [item, shown] : {std::pair{"mnuExpon", true}, std::pair{"mnuExpoff", false}}) {
    table.attach(item, [this, shown = shown] {
      m_commands.setLegendShown(shown);
      m_window.showShownChecks();
    });
  }
  // An empty what gives an empty caption, so the position dialog gets no caption from here.
  table.attach("mnuLocate", [this] { dialog(LegendDialog::Position, {}); });
  table.attach("mnuLength", [this] { dialog(LegendDialog::Length, "の凡例ﾗｲﾝ長設定"); });
  table.attach("mnuGuide", [this] { dialog(LegendDialog::Frame, "の凡例囲み枠設定"); });
  table.attach("mnuFont", [this] { font(); });
  table.attach("mnuExit", [this] { m_window.exitToMain(); });
}

void LegendWindowCommands::input() {
  // Each handler checks the window's item state first, so the choice made by legendItems also
  // holds for handlers reached this way.
  if (!m_window.itemEnabled("mnuAdd")) return;  // a full list takes no 101st entry
  const std::optional<bool> accepted =
      m_window.showDialog(LegendDialog::Input, legendDialogCaption(axisNo(), "の凡例追加入力"));
  // A dialog that gives no result is treated as cancelled.
  m_commands.inputDone(accepted.value_or(false));
  m_window.becomeActive();
}

void LegendWindowCommands::change() {
  if (!m_window.itemEnabled("mnuChange")) return;
  // EditLegendNo is set before the dialog opens, because the dialog reads it.
  m_commands.changeBegin();
  m_commands.changeDone(m_window.showDialog(LegendDialog::Change, {}).value_or(false));
  m_window.becomeActive();
}

void LegendWindowCommands::remove() {
  if (!m_window.itemEnabled("mnuDel")) return;
  m_commands.remove();
  m_window.applyView();
}

void LegendWindowCommands::font() {
  core::Axis& ax = m_commands.axis();
  legendFontToTransfer(ax, m_transfer);
  const std::optional<editing::SetFontValues> values =
      m_window.showFont(legendDialogCaption(axisNo(), "の凡例フォント設定"), legendFaceCheck(ax));
  // The font is stored only when the dialog returned values. dialogDone then records whether it
  // was accepted.
  if (values) applyLegendFont(*values, ax);
  m_commands.dialogDone(values.has_value());
  m_window.becomeActive();
}

void LegendWindowCommands::dialog(LegendDialog which, std::string_view what) {
  const std::string caption = what.empty() ? std::string() : legendDialogCaption(axisNo(), what);
  const std::optional<bool> accepted = m_window.showDialog(which, caption);
  // Unlike input and change, a missing result here skips both dialogDone and becomeActive.
  if (!accepted) return;
  m_commands.dialogDone(*accepted);
  m_window.becomeActive();
}

}  // namespace lobirex::series
