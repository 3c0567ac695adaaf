// SPDX-License-Identifier: GPL-3.0-or-later
// frmSpmove: asks for the destination of a limit line; the window moves it. Created once and
// kept; OK and Cancel are the only ways out (no close box).
#pragma once

#include "core/qt/form_environment.h"
#include "platform/ui/qt/form_dialog.h"

class QComboBox;
class QLabel;

namespace lobirex::limitlines {

class frmSpmove final : public ui::FormDialog {
  Q_OBJECT
 public:
  explicit frmSpmove(const core::FormEnvironment& context);
  // The line `source` among `count` lines: label, list and start text.
  void load(int count, int source);
  int destination() const;

 private:
  void okClicked();

  QLabel* m_label = nullptr;
  QComboBox* m_box = nullptr;
  int m_count = 0;
};

}  // namespace lobirex::limitlines
