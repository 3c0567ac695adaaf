// SPDX-License-Identifier: GPL-3.0-or-later
// The base of the two detail dialogs of the series window. Both edit the document's one
// LinePattern, read at every activation and written on OK only; cmdInit shows the lengths
// of a new graph without storing them.
#pragma once

#include <QString>
#include <string>

#include "core/dialog_transfer.h"
#include "core/document.h"
#include "core/qt/form_environment.h"
#include "platform/ui/message_service.h"
#include "platform/ui/qt/form_dialog.h"
#include "series/series_values.h"

class QLayout;
class QLineEdit;

namespace lobirex::series {

// The length fields and buttons both detail dialogs share: each field refuses a text that
// is no number, Enter moves to OK, Esc puts back the document's value and moves to Cancel.
class LengthDialog : public ui::FormDialog {
  Q_OBJECT
 protected:
  LengthDialog(const core::FormEnvironment& context, const char* name, const char* caption,
               const char* initCaption);
  // An entry field for one LinePattern value.
  QLineEdit* lengthField(QWidget* parent, const char* name, float core::LinePattern::*value);
  // Lays out `body` with the buttons in a column on the right.
  void arrange(QLayout* body);
  QString text(const char* name) const;
  void setText(const char* name, const std::string& text);

  virtual void showValues(bool builtIn) = 0;
  virtual void okClicked() = 0;
  void onActivate() override { showValues(false); }

  core::FormEnvironment m_context;
  QPushButton* m_ok = nullptr;
  QPushButton* m_cancel = nullptr;
  QPushButton* m_init = nullptr;
};

}  // namespace lobirex::series
