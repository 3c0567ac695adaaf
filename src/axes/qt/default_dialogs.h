// SPDX-License-Identifier: GPL-3.0-or-later
// The axis-copy dialog and the two dialogs of the defaults: what a new axis takes
// (fonts and pens, stored in Axpara.ini) and what a new drawing object takes (pen, fill,
// arrowhead and font, stored in Deffigpara.ini). Each form is created once and kept; the
// caller calls showModal() and reads DialogAccepted. The controls carry their given names
// as object names; values, checks and stores live in the structs of default_values.h.
#pragma once

#include <QComboBox>
#include <QPushButton>
#include <filesystem>
#include <string_view>

#include "axes/default_values.h"
#include "core/dialog_transfer.h"
#include "core/document.h"
#include "core/name_tables.h"
#include "platform/ui/color_dialog_service.h"
#include "platform/ui/message_service.h"
#include "platform/ui/qt/color_swatch.h"
#include "platform/ui/qt/form_dialog.h"
#include "platform/ui/qt/tab_control.h"

class QCheckBox;
class QLineEdit;

namespace lobirex::axes {

// Copies one axis onto another or onto a new axis after the last. After OK the caller
// places the axis target() (also when source and target were the same axis, which copies
// nothing).
class frmAxisCopy final : public ui::FormDialog {
  Q_OBJECT
 public:
  frmAxisCopy(core::Document& doc, core::DialogFlags& flags, ui::MessageService& messages,
              ui::ModalShowService& shows, QWidget* parent = nullptr);
  // The target axis of the last OK: 1..AxisCount.
  int target() const { return m_target; }

 protected:
  void onActivate() override;

 private:
  void okClicked();
  AxisCopyValues readControls() const;

  core::Document& m_doc;
  QComboBox* m_source = nullptr;
  QComboBox* m_targetBox = nullptr;
  QPushButton* m_ok = nullptr;
  int m_target = 0;
};

// What the two defaults forms take from their owner.
struct DefaultsContext {
  core::Document& doc;
  core::DialogFlags& flags;
  ui::MessageService& messages;
  ui::ModalShowService& shows;
  ui::ColorDialogService& colors;
  const core::OfferedFonts& fonts;
  std::filesystem::path settingsDir;  // where the settings files lie
  QWidget* parent = nullptr;
};

// The defaults of a new axis. OK (Enter) takes the fields into NewAxisDefaults; Cancel
// (Esc) changes nothing; the store writes Axpara.ini from the fields as they stand and
// leaves NewAxisDefaults alone.
class frmDefAxpara final : public ui::FormDialog {
  Q_OBJECT
 public:
  explicit frmDefAxpara(const DefaultsContext& context);

 protected:
  void onActivate() override;

 private:
  DefAxparaValues readControls() const;
  void writeControls(const DefAxparaValues& v);
  void okClicked();
  void storeClicked();
  QComboBox* combo(std::string_view name) const;

  DefaultsContext m_context;
  ui::FormColorDialog m_colorDialog;
  ui::ColorSwatch* m_frameColor = nullptr;
  ui::ColorSwatch* m_gridColor = nullptr;
};

// The defaults of new drawing objects, on four tabs. OK takes every field into
// DefaultDrawSettings (the graph stays unmodified); the store writes Deffigpara.ini from
// the fields and sets bold and italic at once, which a later Cancel keeps.
class frmDefDrawSet final : public ui::FormDialog {
  Q_OBJECT
 public:
  explicit frmDefDrawSet(const DefaultsContext& context);

 protected:
  void onActivate() override;

 private:
  DefDrawSetValues readControls() const;
  void writeControls(const DefDrawSetValues& v);
  void okClicked();
  void storeClicked();

  DefaultsContext m_context;
  ui::FormColorDialog m_colorDialog;
  ui::TabControl* m_tabs = nullptr;
  ui::ColorSwatch* m_lineColor = nullptr;
  ui::ColorSwatch* m_fillColor = nullptr;
  ui::ColorSwatch* m_fontColor = nullptr;
  QComboBox* m_lineWidth = nullptr;
  QComboBox* m_fontName = nullptr;
  QComboBox* m_fontSize = nullptr;
  QLineEdit* m_arrowLength = nullptr;
  QLineEdit* m_arrowAngle = nullptr;
  QCheckBox* m_rectFill = nullptr;
  QCheckBox* m_ellipseFill = nullptr;
  QCheckBox* m_bold = nullptr;
  QCheckBox* m_italic = nullptr;
  QPushButton* m_ok = nullptr;
};

}  // namespace lobirex::axes
