// SPDX-License-Identifier: GPL-3.0-or-later
// The widget-free part of the six new-axis dialogs: their controls with design-time values
// and checks, the check of everything at OK, the store into an axis slot, the text Esc
// puts back, and the preset file lines. The forms only move texts in and out.
//
// OK checks every field before anything is stored: a refused OK leaves the slot, which
// on a new graph is axis 1 of the graph still open, exactly as it was.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/document.h"
#include "platform/ui/field_check.h"

namespace lobirex::axes {

// The six presets, in the order of the kind chooser's options.
enum class NewAxisPreset { Rectan, Polar, Hpolar, RectanS, Pollin, Smith };

enum class ControlType { Entry, Combo, Check, Option };

struct ControlDef {
  std::string_view name;  // the control's name, also its object name in the form
  ControlType type = ControlType::Entry;
  std::string_view label;    // the label beside an entry or combo, the caption of a box
  std::string_view initial;  // design-time text; "1"/"0" for check boxes and options
  ui::FieldKind leave = ui::FieldKind::None;  // the check when the field is left
  ui::FieldKind atOk = ui::FieldKind::None;   // a further check that only OK makes
  bool keys = false;                          // Enter and Esc are handled
  std::span<const std::string_view> items{};  // the fixed list of a combo
  std::string_view hint{};                    // a note shown beside the field
  int group = 0;                              // options of one group share a number
};

// A refused OK: the control that gets the focus and the message shown.
struct FieldError {
  std::string control;
  std::string message = std::string(ui::kInputErrorText);
  bool operator==(const FieldError&) const = default;
};

struct ControlState {
  std::string text;  // entries and combos
  bool on = false;   // check boxes and options
};

class NewAxisValues {
 public:
  virtual ~NewAxisValues() = default;

  NewAxisPreset preset() const { return m_preset; }
  std::string_view formName() const;
  std::string_view caption() const;
  std::string_view presetFileName() const;
  std::string_view storeTitle() const;  // title of the store confirmation
  std::int16_t kind() const;            // AxisKind the dialog makes

  const std::vector<ControlDef>& controls() const { return m_defs; }
  const ControlDef* def(std::string_view name) const;
  std::string& text(std::string_view name);
  const std::string& text(std::string_view name) const;
  bool& on(std::string_view name);
  bool on(std::string_view name) const;
  // Switches an option on and its partners off.
  void setOption(std::string_view name);
  std::vector<ControlState>& states() { return m_states; }
  const std::vector<ControlState>& states() const { return m_states; }

  // The message of the leave-check for a text, nullopt when the field takes it.
  virtual std::optional<std::string> leaveRefusal(std::string_view control,
                                                  std::string_view text) const;
  // Everything OK checks, in the order the user meets it; nullopt when OK may store.
  std::optional<FieldError> check() const;
  // What the store button accepts: what OK accepts, in texts the preset file can hold.
  std::optional<FieldError> checkForStore() const;
  // Stores the values into the slot, sets its kind and completes it with InitNewAxis.
  // Call only after check() passed.
  virtual void apply(core::Document& doc, int slot) const = 0;
  // The text Esc puts back into a field, from what the slot holds now; nullopt for a
  // control without key handling.
  virtual std::optional<std::string> escText(const core::Document& doc, int slot,
                                             std::string_view control) const;

  // The preset file: one line per control in order.
  std::vector<std::string> presetLines() const;
  // Takes the lines in order until one does not fit its control (or the lines end):
  // texts whole, numbers and truth values trimmed. Returns how many were taken.
  std::size_t loadPresetLines(const std::vector<std::string>& lines);
  // Reads the preset file from the folder; a missing or unreadable file changes nothing.
  std::size_t loadPresetFile(const std::filesystem::path& folder);

 protected:
  NewAxisValues(NewAxisPreset preset, std::vector<ControlDef> defs);
  // Checks that only OK makes beyond the fields' own (ranges against steps and the like).
  virtual std::optional<FieldError> crossCheck() const = 0;
  float number(std::string_view control) const;  // a checked number field
  // The number a ticked check box is written as in the preset (1 or -1).
  virtual std::int16_t checkOnValue() const { return 1; }
  virtual bool checkFromPreset(std::int64_t value, bool& on) const;

 private:
  std::size_t indexOf(std::string_view name) const;
  NewAxisPreset m_preset;
  std::vector<ControlDef> m_defs;
  std::vector<ControlState> m_states;
};

// The values of a preset's dialog with its design-time values.
std::unique_ptr<NewAxisValues> makeNewAxisValues(NewAxisPreset preset);

// A range against its step: nullopt when the step is zero, the range or the count is not
// finite, else |range| / |step| rounded to a whole number (half to even), as the axis
// initialisers count their intervals.
std::optional<double> intervalCount(float from, float to, float step);

}  // namespace lobirex::axes
