// SPDX-License-Identifier: GPL-3.0-or-later
// The commands that open the windows and dialogs of the other subsystems (data, series,
// legends, titles, limit lines, axis settings, defaults, version), the current-axis-only
// display and the hiding of a selected axis element. Every dialog command follows one
// protocol (open()): the axis and caption for an axis dialog, the change flag cleared for a
// list window, the modal show, and on a positive answer the graph marked modified and the
// page redrawn.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/commands/command_context.h"
#include "app/commands/command_forms.h"
#include "core/kinds.h"
#include "platform/ui/command_table.h"

namespace lobirex::app {

// "Version 2.52" for version 252.
std::string versionText(int programVersion);

class WindowCommands {
 public:
  WindowCommands(CommandContext context, WindowForms& forms);

  // Attaches the commands whose forms the program has: mnuData, mnuScatter, mnuExplNo(*),
  // mnuTitleNo(*), mnuSpcl, mnuAxisNo(*), mnuAxisSet, mnuDefAxisSet, mnuDefDraw, mnuVersion,
  // and always mnuCurdisp and mnuDispc.
  void attach(ui::CommandTable& commands);

  void data();
  void scatter();
  void legend(int index);        // mnuExplNo(index): the legend window of axis index + 1
  void titles(int index);        // mnuTitleNo(index), on the tab the dialog holds
  void limitLines();             // mnuSpcl
  void axisSettings(int index);  // mnuAxisNo(index); the page's double click
  void arrowDetails(int axis);   // frmParrowDet for axis `axis`, DialogAccepted left to read
  void defaultAxes();            // mnuDefAxisSet
  void defaultDrawing();         // mnuDefDraw
  void version();                // mnuVersion
  void currentOnly();            // mnuCurdisp
  void hideElement();            // mnuDispc

  WindowForms& forms() { return m_forms; }

 private:
  enum class Answer { Accepted, Changed };
  struct Row {
    Form form;
    Answer answer;
    std::string suffix;  // empty for a form that edits no axis
  };
  // The dialog protocol. `axis` 1..AxisCount for an axis dialog, 0 for the others.
  void open(const Row& row, int axis);
  // The kind of axis index + 1; nullopt when there is no such axis (a stale caller) or its
  // slot holds no kind.
  std::optional<core::AxisKind> axisKind(int index) const;
  // The protocol for a dialog of axis index + 1 of `kind`, captioned with the axis, its kind
  // and `tail`.
  void openForAxis(Form form, Answer answer, int index, core::AxisKind kind, std::string_view tail);
  bool hasAll(std::initializer_list<Form> forms) const;

  CommandContext m_ctx;
  WindowForms& m_forms;
};

}  // namespace lobirex::app
