// SPDX-License-Identifier: GPL-3.0-or-later
// The four style dialogs of the page's objects: pen (frmSetlin), fill (frmSetbrs), font
// (frmSetFont) and arrowhead (frmSetArhead). Each is created once and kept. The caller may
// set the caption, writes the transfer values, calls showModal() and, when it returns true
// (DialogAccepted -1), reads values() and applies them; the dialogs never touch the document.
// Each form keeps one color chooser, which opens at the color it returned last.
#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "core/dialog_transfer.h"
#include "core/name_tables.h"
#include "core/qt/form_environment.h"
#include "editing/qt/checked_form.h"
#include "editing/style_values.h"
#include "platform/ui/color_dialog_service.h"
#include "platform/ui/message_service.h"
#include "platform/ui/qt/color_swatch.h"
#include "platform/ui/qt/form_dialog.h"

class QCheckBox;

namespace lobirex::editing {

class frmSetlin final : public ui::FormDialog {
  Q_OBJECT
 public:
  explicit frmSetlin(const core::FormEnvironment& context);
  SetlinValues values() const;

 protected:
  void onActivate() override;

 private:
  void okClicked();

  const core::DialogTransfer& m_transfer;
  ui::FormColorDialog m_colorDialog;
  ui::ColorSwatch* m_color = nullptr;
  QComboBox* m_width = nullptr;
  QPushButton* m_ok = nullptr;
};

class frmSetbrs final : public ui::FormDialog {
  Q_OBJECT
 public:
  explicit frmSetbrs(const core::FormEnvironment& context);
  SetbrsValues values() const;

 protected:
  void onActivate() override;

 private:
  const core::DialogTransfer& m_transfer;
  ui::FormColorDialog m_colorDialog;
  ui::ColorSwatch* m_color = nullptr;
  QCheckBox* m_fill = nullptr;
  QPushButton* m_ok = nullptr;
};

// showModal(check) has OK ask the caller's check about the face.
class frmSetFont final : public CheckedForm {
  Q_OBJECT
 public:
  // fonts: the offered faces, listed once here and the only faces accepted.
  frmSetFont(const core::FormEnvironment& context, const core::OfferedFonts& fonts);
  SetFontValues values() const;

 protected:
  void onActivate() override;

 private:
  void okClicked();

  const core::DialogTransfer& m_transfer;
  const core::OfferedFonts& m_fonts;
  ui::FormColorDialog m_colorDialog;
  QComboBox* m_name = nullptr;
  QComboBox* m_size = nullptr;
  ui::ColorSwatch* m_color = nullptr;
  QCheckBox* m_bold = nullptr;
  QCheckBox* m_italic = nullptr;
};

class frmSetArhead final : public ui::FormDialog {
  Q_OBJECT
 public:
  explicit frmSetArhead(const core::FormEnvironment& context);
  SetArheadValues values() const;

 protected:
  void onActivate() override;

 private:
  void okClicked();

  const core::DialogTransfer& m_transfer;
  QLineEdit* m_length = nullptr;
  QLineEdit* m_angle = nullptr;
};

}  // namespace lobirex::editing
