// SPDX-License-Identifier: GPL-3.0-or-later
// The kind chooser and the six new-axis dialogs. Each form is created once and kept; the
// caller sets EditAxisIndex, calls showModal() and reads DialogAccepted. The controls
// carry their given names as object names. The values, checks and stores live in
// NewAxisValues; these classes only move texts between it and the controls.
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
#include "platform/ui/message_service.h"
#include "platform/ui/qt/form_dialog.h"

class QGridLayout;
class QGroupBox;

namespace lobirex::axes {

// What every new-axis form takes from its owner.
struct NewAxisContext {
  core::Document& doc;
  core::DialogFlags& flags;
  ui::MessageService& messages;
  ui::ModalShowService& shows;
  std::filesystem::path settingsDir;  // where the preset files lie
  QWidget* parent = nullptr;
};

// The kind chooser: six options, OK (Enter) and Cancel (Esc). It keeps the option chosen
// last from one showing to the next.
class frmAxisSel final : public ui::FormDialog {
  Q_OBJECT
 public:
  frmAxisSel(core::DialogFlags& flags, ui::MessageService& messages, ui::ModalShowService& shows,
             QWidget* parent = nullptr);
  // The preset of the first option that is on.
  NewAxisPreset chosen() const;

 private:
  std::map<NewAxisPreset, QRadioButton*> m_options;
};

// The behaviour the six new-axis forms share: preset load on activation, field keys and
// checks, store, OK and Cancel.
class NewAxisDialog : public ui::FormDialog {
  Q_OBJECT
 public:
  NewAxisValues& values() { return *m_values; }
  // The control of a given name (entry, combo, check box or option).
  QWidget* control(std::string_view name) const;

 protected:
  NewAxisDialog(NewAxisPreset preset, const NewAxisContext& context);
  void onActivate() override;

  // Layout helpers for the forms: a labelled control in column `col` (0 or 1) of `row`,
  // spanning `span` field columns; an option frame; the button row.
  void place(QGridLayout* grid, int row, int col, std::string_view name, int span = 1);
  QGroupBox* optionFrame(const QString& title, std::string_view first, std::string_view second);
  void finishLayout(QGridLayout* grid);
  // The layouts the twin forms share: the rectangular one (with the decimals row of the
  // S-parameter form) and the polar-circle one (also the half circle's).
  void layOutRect(bool withDecimals);
  void layOutPolar();

 private:
  // True without an error; else the field named by it shows the message and gets the focus.
  bool passes(const std::optional<FieldError>& error);
  void okClicked();
  void storeClicked();
  void readControls();
  void writeControls();
  int slot() const { return m_context.flags.EditAxisIndex; }

  NewAxisContext m_context;
  std::unique_ptr<NewAxisValues> m_values;
  std::map<std::string, QWidget*, std::less<>> m_controls;
  std::map<std::string, QWidget*, std::less<>> m_labels;
  QPushButton* m_mem = nullptr;
  QPushButton* m_ok = nullptr;
  QPushButton* m_cancel = nullptr;
};

class frmNewAR final : public NewAxisDialog {
  Q_OBJECT
 public:
  explicit frmNewAR(const NewAxisContext& context);
};

class frmNewARSP final : public NewAxisDialog {
  Q_OBJECT
 public:
  explicit frmNewARSP(const NewAxisContext& context);
};

class frmNewAP final : public NewAxisDialog {
  Q_OBJECT
 public:
  explicit frmNewAP(const NewAxisContext& context);
};

class frmNewAH final : public NewAxisDialog {
  Q_OBJECT
 public:
  explicit frmNewAH(const NewAxisContext& context);
};

class frmNewAPSP final : public NewAxisDialog {
  Q_OBJECT
 public:
  explicit frmNewAPSP(const NewAxisContext& context);
};

class frmNewAsmth final : public NewAxisDialog {
  Q_OBJECT
 public:
  explicit frmNewAsmth(const NewAxisContext& context);
};

// The six forms, each created on first use and kept for the run.
class NewAxisForms {
 public:
  explicit NewAxisForms(NewAxisContext context) : m_context(std::move(context)) {}
  NewAxisDialog& form(NewAxisPreset preset);

 private:
  NewAxisContext m_context;
  std::map<NewAxisPreset, std::unique_ptr<NewAxisDialog>> m_forms;
};

}  // namespace lobirex::axes
