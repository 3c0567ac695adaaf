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
#include <optional>
#include <string>
#include <string_view>

#include "core/dialog_transfer.h"
#include "core/qt/form_environment.h"
#include "editing/qt/checked_form.h"
#include "editing/style_values.h"
#include "platform/ui/message_service.h"

class QHBoxLayout;

namespace lobirex::editing {

// What the two share: the focus goes into the text field at activation, with the caret
// behind the last character; OK (Enter) and Cancel (Esc) put the focus back into the field
// before they act, and OK checks the values first.
class TextInputForm : public CheckedForm {
  Q_OBJECT
 protected:
  TextInputForm(const core::FormEnvironment& context, const char* name, std::string_view caption);
  // The text field; the caret goes to its end whenever it gets the focus.
  void setTextField(QWidget* field);
  // OK and Cancel, right-aligned, for the form's layout.
  QHBoxLayout* buttonRow();
  // The checks of OK, the caller's check included.
  virtual std::optional<FieldError> check() const = 0;
  void onActivate() override;

 private:
  QWidget* m_field = nullptr;
};

class frmTextInp final : public TextInputForm {
  Q_OBJECT
 public:
  explicit frmTextInp(const core::FormEnvironment& context);

  // The start contents: the text as stored (lines separated by CR LF) and the direction.
  void setContents(std::string_view text, std::string_view direction);
  // The text as stored (TextInpValues::storedText), which OK checks, and the direction text.
  TextInpValues values() const;

 protected:
  std::optional<FieldError> check() const override;

 private:
  QPlainTextEdit* m_text = nullptr;
  QComboBox* m_direction = nullptr;
};

class frmTextInp1 final : public TextInputForm {
  Q_OBJECT
 public:
  explicit frmTextInp1(const core::FormEnvironment& context);

  void setContents(std::string_view text);
  // The text as stored (TextInp1Values::storedText), which OK checks.
  TextInp1Values values() const;

 protected:
  std::optional<FieldError> check() const override;

 private:
  QLineEdit* m_text = nullptr;
};

}  // namespace lobirex::editing
