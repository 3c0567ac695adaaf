// SPDX-License-Identifier: GPL-3.0-or-later
// The behaviour the six new-axis forms share. Each form is created once and kept; the
// caller sets EditAxisIndex, calls showModal() and reads DialogAccepted. The controls carry
// their given names as object names. The values, checks and stores live in the form's typed
// values struct (axes/new_axis_values.h); the forms only move values between it and the
// controls, and lay the controls out by their members.
#pragma once

#include <QPushButton>
#include <QRadioButton>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "axes/new_axis_values.h"
#include "core/dialog_transfer.h"
#include "core/document.h"
#include "core/qt/form_environment.h"
#include "platform/ui/message_service.h"
#include "platform/ui/qt/form_dialog.h"

class QGridLayout;
class QGroupBox;

namespace lobirex::axes {

// The behaviour the six new-axis forms share: preset load on activation, field keys and
// checks, store, OK and Cancel.
class NewAxisDialog : public ui::FormDialog {
  Q_OBJECT
 public:
  NewAxisValues& values() { return *m_values; }
  // The control of a given name (entry, combo, check box or option).
  QWidget* control(std::string_view name) const;

 protected:
  NewAxisDialog(NewAxisPreset preset, const core::FormEnvironment& context);
  void onActivate() override;

  // Layout helpers for the forms: a labelled control in column `col` (0 or 1) of `row`,
  // spanning `span` field columns; an option frame; the button row. The control is named by
  // its member of the form's values struct V.
  template <class V, class M>
  void place(QGridLayout* grid, int row, int col, M V::*field, int span = 1) {
    placeNamed(grid, row, col, typed<V>().nameOf(field), span);
  }
  template <class V>
  QGroupBox* optionFrame(const QString& title, bool V::*first, bool V::*second) {
    return optionFrameNamed(title, typed<V>().nameOf(first), typed<V>().nameOf(second));
  }
  void finishLayout(QGridLayout* grid);
  template <class V>
  V& typed() {
    return static_cast<V&>(*m_values);
  }
  // The layouts the twin forms share: the rectangular one (with the decimals row of the
  // S-parameter form) and the polar-circle one (also the half circle's).
  void layOutRect(bool withDecimals);
  void layOutPolar();

 private:
  void placeNamed(QGridLayout* grid, int row, int col, std::string_view name, int span);
  QGroupBox* optionFrameNamed(const QString& title, std::string_view first,
                              std::string_view second);
  const ControlDef* def(std::string_view name) const;
  // True without an error; else the field named by it shows the message and gets the focus.
  bool passes(const std::optional<FieldError>& error);
  void okClicked();
  void storeClicked();
  void readControls();
  void writeControls();
  int slot() const { return m_context.flags.EditAxisIndex; }

  core::FormEnvironment m_context;
  std::unique_ptr<NewAxisValues> m_values;
  std::map<std::string, QWidget*, std::less<>> m_controls;
  std::map<std::string, QWidget*, std::less<>> m_labels;
  QPushButton* m_mem = nullptr;
  QPushButton* m_ok = nullptr;
  QPushButton* m_cancel = nullptr;
};

}  // namespace lobirex::axes
