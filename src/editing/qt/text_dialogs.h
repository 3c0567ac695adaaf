// SPDX-License-Identifier: GPL-3.0-or-later
// The two text input dialogs: frmTextInp asks for a text object's text (several lines) and
// writing direction, frmTextInp1 for one line (a scale label's text). Each is created once
// and kept. The caller sets the caption and the start contents, calls showModal() with its
// check of the text and, when it returns true (DialogAccepted -1), reads values(). An empty
// text is a valid answer whose meaning is the caller's.
#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <string>
#include <string_view>

#include "core/dialog_transfer.h"
#include "editing/style_values.h"
#include "platform/ui/message_service.h"
#include "platform/ui/qt/form_dialog.h"

namespace lobirex::editing {

// What the text dialogs take from their owner.
struct TextDialogContext {
  core::DialogFlags& flags;  // DialogAccepted
  ui::MessageService& messages;
  ui::ModalShowService& shows;
  QWidget* parent = nullptr;
};

class frmTextInp final : public ui::FormDialog {
  Q_OBJECT
 public:
  explicit frmTextInp(const TextDialogContext& context);

  // The start contents: the text as stored (lines separated by CR LF) and the direction.
  void setContents(std::string_view text, std::string_view direction);
  // The text as stored and the direction text.
  TextInpValues values() const;

  using FormDialog::showModal;
  // Shows the form; OK also asks `textCheck` about the text and stays open when it refuses.
  bool showModal(AcceptanceCheck textCheck);

 protected:
  void onActivate() override;

 private:
  void okClicked();

  AcceptanceCheck m_textCheck;
  QPlainTextEdit* m_text = nullptr;
  QComboBox* m_direction = nullptr;
};

class frmTextInp1 final : public ui::FormDialog {
  Q_OBJECT
 public:
  explicit frmTextInp1(const TextDialogContext& context);

  void setContents(std::string_view text);
  TextInp1Values values() const;

  using FormDialog::showModal;
  bool showModal(AcceptanceCheck textCheck);

 protected:
  void onActivate() override;

 private:
  void okClicked();

  AcceptanceCheck m_textCheck;
  QLineEdit* m_text = nullptr;
};

}  // namespace lobirex::editing
