// SPDX-License-Identifier: GPL-3.0-or-later
// The widget-free part of the six new-axis dialogs: one typed values struct per form, its
// members named after the controls, with a table binding each control to its member
// (design-time value, checks, label); the check of everything at OK, the store into an axis
// slot, the text Esc puts back, and the preset file lines. The forms only move values in and
// out.
//
// OK checks every field before anything is stored: a refused OK leaves the slot, which
// on a new graph is axis 1 of the graph still open, exactly as it was.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/document.h"
#include "core/kinds.h"
#include "platform/ui/field_check.h"

namespace lobirex::axes {

// The six presets, in the order of the kind chooser's options.
enum class NewAxisPreset { Rectan, Polar, Hpolar, RectanS, Pollin, Smith };

// The kind of axis the dialog of a preset makes.
core::AxisKind kindOf(NewAxisPreset preset);

enum class ControlType { Entry, Combo, Check, Option };

// What a form shows of one control and how it checks it.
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
  bool title = false;                         // its text becomes one of the axis' titles
};

// A control of the values struct V: its description and the member that holds its value,
// a text for entries and combos, a truth value for check boxes and options. Tables of
// these drive the forms' layout, the checks and the preset files, so a control the struct
// does not have fails to compile.
template <class V>
struct Control {
  ControlDef def;
  std::string V::*text = nullptr;
  bool V::*on = nullptr;
};

using ui::ControlState;
using ui::FieldError;

// What the six new-axis forms share, over the controls of their values struct in table
// order. The typed structs below derive from it through BoundValues.
class NewAxisValues {
 public:
  virtual ~NewAxisValues() = default;

  NewAxisPreset preset() const { return m_preset; }
  std::string_view formName() const;
  std::string_view caption() const;
  std::string_view presetFileName() const;
  std::string_view storeTitle() const;  // title of the store confirmation
  core::AxisKind kind() const;          // the kind of axis the dialog makes

  virtual const std::vector<ControlDef>& controls() const = 0;
  // The value of control i of controls().
  virtual ControlState state(std::size_t i) const = 0;
  virtual void setState(std::size_t i, const ControlState& s) = 0;
  std::vector<ControlState> states() const;

  // The message of the leave-check for a text of control i, nullopt when it takes it.
  virtual std::optional<std::string> leaveRefusal(std::size_t i, std::string_view text) const;
  // Everything the store button checks, and OK first, in the order the user meets it;
  // nullopt when they may store. Texts are judged as the graph and preset files give them
  // back.
  std::optional<FieldError> check() const;
  // What OK checks: check(), then that the axis it would make in slot `slot` of `doc` fits
  // its record in the graph file, which the titles share with the faces of the new-axis
  // defaults; when it does not, the longest title is the field to shorten. Without this a
  // graph with the new axis could not be saved until the axis was changed or deleted.
  std::optional<FieldError> checkOk(const core::Document& doc, int slot) const;
  // Stores the values into the slot, sets its kind and completes it with InitNewAxis.
  // Titles are stored as the graph file gives them back: a character CP932 writes one way
  // only becomes its look-alike (text::cp932Lookalikes). Call only after checkOk() passed.
  virtual void apply(core::Document& doc, int slot) const = 0;
  // The axis apply() would make in slot `slot` (1..10) of `doc`, made in a scratch document
  // that holds what apply() and InitNewAxis read of `doc`: the slot, axis 1, the new-axis
  // defaults and the paper. `doc` is not touched.
  core::Axis madeAxis(const core::Document& doc, int slot) const;
  // The text Esc puts back into control i, from what the slot holds now; nullopt for a
  // control without key handling.
  virtual std::optional<std::string> escText(const core::Document& doc, int slot,
                                             std::size_t i) const = 0;

  // The preset file: one line per control in order, texts with the look-alikes of
  // text::cp932Lookalikes, as the file gives them back.
  std::vector<std::string> presetLines() const;
  // Takes the lines in order until one does not fit its control (or the lines end):
  // texts whole, numbers and truth values trimmed. Returns how many were taken.
  std::size_t loadPresetLines(const std::vector<std::string>& lines);
  // Reads the preset file from the folder; a missing or unreadable file changes nothing.
  std::size_t loadPresetFile(const std::filesystem::path& folder);

 protected:
  explicit NewAxisValues(NewAxisPreset preset) : m_preset(preset) {}
  NewAxisValues(const NewAxisValues&) = default;
  NewAxisValues& operator=(const NewAxisValues&) = default;
  // Checks that only OK makes beyond the fields' own (ranges against steps and the like).
  virtual std::optional<FieldError> crossCheck() const = 0;
  // The number a ticked check box is written as in the preset (1 or -1).
  virtual std::int16_t checkOnValue() const { return 1; }
  virtual bool checkFromPreset(std::int64_t value, bool& on) const;
  // Switches option i on and its partners off.
  void setOptionAt(std::size_t i);

 private:
  NewAxisPreset m_preset;
};

// The link between a typed values struct V and its table of controls.
template <class V>
class BoundValues : public NewAxisValues {
 public:
  const std::vector<ControlDef>& controls() const override { return m_defs; }
  ControlState state(std::size_t i) const override {
    const Control<V>& c = (*m_table)[i];
    const V& v = self();
    return c.text ? ControlState{v.*c.text, false} : ControlState{{}, v.*c.on};
  }
  void setState(std::size_t i, const ControlState& s) override {
    const Control<V>& c = (*m_table)[i];
    V& v = self();
    if (c.text) {
      v.*c.text = s.text;
    } else {
      v.*c.on = s.on;
    }
  }
  // Switches an option on and its partners off.
  void setOption(bool V::*option) { setOptionAt(indexOf(option)); }
  // The name of the control a member holds.
  template <class M>
  std::string nameOf(M V::*member) const {
    return std::string(m_defs[indexOf(member)].name);
  }
  bool holds(std::size_t i, std::string V::*field) const { return (*m_table)[i].text == field; }

  // Esc puts back what escFrom() sets from the slot, and empties the other keyed fields.
  std::optional<std::string> escText(const core::Document& doc, int slot,
                                     std::size_t i) const override {
    if (!m_defs[i].keys || !(*m_table)[i].text) return std::nullopt;
    V esc = self();
    for (const Control<V>& c : *m_table) {
      if (c.def.keys && c.text) esc.*c.text = std::string();
    }
    esc.escFrom(doc.axes[static_cast<std::size_t>(slot)]);
    return esc.*((*m_table)[i].text);
  }

 protected:
  BoundValues(NewAxisPreset preset, const std::vector<Control<V>>& table)
      : NewAxisValues(preset), m_table(&table) {
    for (const Control<V>& c : table) m_defs.push_back(c.def);
  }
  // The design-time values; the derived constructor calls it once its members exist.
  void reset() {
    for (std::size_t i = 0; i < m_defs.size(); ++i) {
      const ControlDef& d = m_defs[i];
      const bool isText = d.type == ControlType::Entry || d.type == ControlType::Combo;
      setState(i, ControlState{isText ? std::string(d.initial) : std::string(),
                               !isText && d.initial == "1"});
    }
  }
  FieldError errorAt(std::string V::*field) const { return FieldError{nameOf(field)}; }

 private:
  V& self() { return static_cast<V&>(*this); }
  const V& self() const { return static_cast<const V&>(*this); }
  template <class M>
  std::size_t indexOf(M V::*member) const {
    for (std::size_t i = 0; i < m_table->size(); ++i) {
      if constexpr (std::is_same_v<M, std::string>) {
        if ((*m_table)[i].text == member) return i;
      } else {
        if ((*m_table)[i].on == member) return i;
      }
    }
    throw std::logic_error("control not in this form's table");
  }

  const std::vector<Control<V>>* m_table;
  std::vector<ControlDef> m_defs;
};

// frmNewAR and frmNewARSP; the decimals combos only on the S-parameter form.
class NewRectAxisValues final : public BoundValues<NewRectAxisValues> {
 public:
  explicit NewRectAxisValues(bool sParameter);
  void apply(core::Document& doc, int slot) const override;
  void escFrom(const core::Axis& ax);

  std::string rtxMtitle, rtxStitle, rtxAtitle, rtxRtitle;
  std::string rtxXleft, rtxXright, rtxXsstep, rtxWxlen;
  std::string rtxYtop, rtxYbot, rtxYsstep, rtxWylen;
  bool chkRoRtitle = false;
  std::string cmbDecia, cmbDecir, cmbGrid;

 protected:
  std::optional<FieldError> crossCheck() const override;
  std::int16_t checkOnValue() const override;
  bool checkFromPreset(std::int64_t value, bool& ticked) const override;

 private:
  bool m_sParameter;
};

// frmNewAP and frmNewAH.
class NewPolarAxisValues final : public BoundValues<NewPolarAxisValues> {
 public:
  explicit NewPolarAxisValues(bool half);
  void apply(core::Document& doc, int slot) const override;
  void escFrom(const core::Axis& ax);
  std::optional<std::string> leaveRefusal(std::size_t i, std::string_view text) const override;

  std::string rtxMtitle, rtxStitle, rtxAtitle, cmbRtitle;
  std::string rtxRout, rtxRcen, rtxRsstep, rtxWrlen, cmbGrid;
  bool chkArrow = false;
  std::string rtxAxtopa, rtxAxadiv;
  bool optCW = false, optCCW = false, opt360 = false, opt180 = false;

 protected:
  std::optional<FieldError> crossCheck() const override;
};

// frmNewAPSP.
class NewPolarSpAxisValues final : public BoundValues<NewPolarSpAxisValues> {
 public:
  NewPolarSpAxisValues();
  void apply(core::Document& doc, int slot) const override;
  void escFrom(const core::Axis& ax);

  std::string rtxMtitle, rtxStitle, rtxAtitle;
  std::string rtxRout, rtxRcen, rtxRsstep, rtxWrlen, cmbDecir, cmbGrid;

 protected:
  std::optional<FieldError> crossCheck() const override;
};

// frmNewAsmth.
class NewSmithAxisValues final : public BoundValues<NewSmithAxisValues> {
 public:
  NewSmithAxisValues();
  void apply(core::Document& doc, int slot) const override;
  void escFrom(const core::Axis& ax);

  std::string rtxMtitle, rtxStitle, rtxRout, rtxWrlen, cmbGrid, cmbrxgrid;

 protected:
  std::optional<FieldError> crossCheck() const override;
};

// The values of a preset's dialog with its design-time values.
std::unique_ptr<NewAxisValues> makeNewAxisValues(NewAxisPreset preset);

// A range against its step: nullopt when the step is zero, the range or the count is not
// finite, else |range| / |step| rounded to a whole number (half to even), as the axis
// initialisers count their intervals.
std::optional<double> intervalCount(float from, float to, float step);

}  // namespace lobirex::axes
