// SPDX-License-Identifier: GPL-3.0-or-later
// The widget-free part of the axis-copy dialog and of the two defaults dialogs: what their
// fields show when opened, what OK and the store buttons accept, and what they change.
// The forms only move texts and colours in and out.
//
// OK and the store check every field first and then change everything at once; a store
// writes only values that a later start can read back. Font names are taken and stored as
// the files give them back: a character CP932 writes one way only becomes its look-alike
// (text::cp932Lookalikes).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "axes/default_settings_files.h"
#include "axes/new_axis_values.h"
#include "core/document.h"
#include "platform/ui/message_service.h"

namespace lobirex::axes {

// frmAxisCopy: the source and target axis numbers as typed.
struct AxisCopyValues {
  std::string cmbAxcopy1;  // source
  std::string cmbAxcopy2;  // target

  // The highest target offered: one past the last axis while fewer than 10 exist.
  static int targetLimit(const core::Document& doc);
  // The texts and list items of a fresh showing: the current axis as source, the proposed
  // new axis (or axis 10) as target.
  static AxisCopyValues opened(const core::Document& doc);
  static std::vector<std::string> sourceItems(const core::Document& doc);
  static std::vector<std::string> targetItems(const core::Document& doc);
  // The field checks: a whole number in 1..AxisCount, in 1..targetLimit.
  static bool sourceAccepts(const core::Document& doc, std::string_view text);
  static bool targetAccepts(const core::Document& doc, std::string_view text);

  // Both fields, source first; nullopt when OK may copy.
  std::optional<FieldError> check(const core::Document& doc) const;
  // The two numbers; call only after check() passed.
  int source() const;
  int target() const;
  // True when OK must ask before it overwrites an existing axis.
  bool asksOverwrite(const core::Document& doc) const;
  ui::MessageRequest overwriteQuestion() const;
  // Copies source onto target unless they are the same axis.
  void apply(core::Document& doc) const;
};

// frmDefAxpara: the field texts and swatch colours, which are also Axpara.ini's lines.
struct DefAxparaValues : AxparaFields {
  // The widths as offered in the two width lists.
  static const std::vector<std::string>& widthItems();
  // The fields when the dialog is shown: the record, widths with one decimal.
  static DefAxparaValues shown(const core::NewAxisDefaults& d);

  // What OK and the store accept: in each font field a name the settings file and the graph
  // file give back, faces with which a new axis of every kind, as its new-axis dialog opens,
  // still fits its record in the graph file, widths above 0.
  std::optional<FieldError> check() const;
  // Takes the fields into the record; call only after check() passed.
  void apply(core::NewAxisDefaults& d) const;
  std::vector<std::string> fileLines() const;
};

// frmDefDrawSet: the controls of its four tabs, which are also Deffigpara.ini's lines.
struct DefDrawSetValues : DeffigparaFields {
  static DefDrawSetValues shown(const core::DefaultDrawSettings& d);
  // The text Esc puts back into the line width field.
  static std::string lineWidthText(const core::DefaultDrawSettings& d);

  // What OK and the store accept, in the order of the tabs: line width above 0.01, a font
  // name the settings file and the graph file give back (the graph file stores it as the
  // default font and in every new text, which limits it to 18 double-byte characters), a
  // font size in points above 0.01 and below 1000, arrowhead length and angle above 0.
  std::optional<FieldError> check() const;
  // Takes every field into the record; call only after check() passed.
  void apply(core::DefaultDrawSettings& d) const;
  // What a store changes at once besides the file: bold and italic.
  void applyStoredFlags(core::DefaultDrawSettings& d) const;
  // Empty only when the font size is no number (check() refuses that first).
  std::vector<std::string> fileLines() const;
};

}  // namespace lobirex::axes
