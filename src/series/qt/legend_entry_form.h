// SPDX-License-Identifier: GPL-3.0-or-later
// The base of the legend window's two entry dialogs (frmExplInp, frmExplch).
#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <string_view>

#include "series/qt/legend_form.h"

namespace lobirex::series {

// A numbered label, the text and its ON/OFF box; OK is the default and Cancel the cancel
// button, and both leave the focus in the text for the next showing.
class LegendEntryForm : public LegendForm {
  Q_OBJECT
 public:
  LegendEntryForm(const core::FormEnvironment& context, const char* name, std::string_view caption,
                  const char* labelName, const char* textName);

 protected:
  // Checks and stores the entry; false when a check refused it.
  virtual bool store() = 0;

  QLabel* m_number = nullptr;
  QLineEdit* m_text = nullptr;
  QCheckBox* m_shown = nullptr;

 private:
  void okClicked();
  void cancelClicked();
};

}  // namespace lobirex::series
