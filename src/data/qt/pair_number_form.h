// SPDX-License-Identifier: GPL-3.0-or-later
// The two pair choosers of the beam-tilt and XPD analyses (frmTiltnum, frmXPDnum): one form
// whose two members differ only by their layout. Created once and then only hidden.
#pragma once

#include <QComboBox>
#include <optional>
#include <utility>

#include "core/dialog_transfer.h"
#include "platform/ui/qt/form_dialog.h"

namespace lobirex::data {

// The pair of traces of the beam-tilt and XPD analyses: two lists the caller fills.
class PairNumberForm : public ui::FormDialog {
  Q_OBJECT
 public:
  // Offers 1..count with n1 and n2 chosen; the pair chosen after OK.
  std::optional<std::pair<int, int>> choose(int count, int n1, int n2);

  struct Layout {
    const char* name;
    const char* caption;
    int width, height;  // in 1/1440 inch, as laid out
    const char* label1;
    int label1X, label1Y, label1W;
    int combo1X, combo1Y, comboW;
    const char* label2;
    int label2X, label2Y, label2W;
    int combo2X, combo2Y;
    int okX, okY, cancelX, cancelY;
  };

 protected:
  PairNumberForm(const Layout& layout, core::DialogFlags& flags, ui::ModalShowService& shows,
                 ui::MessageService& messages, QWidget* parent);

 private:
  QComboBox* m_n1 = nullptr;
  QComboBox* m_n2 = nullptr;
};

class frmTiltnum final : public PairNumberForm {
  Q_OBJECT
 public:
  frmTiltnum(core::DialogFlags& flags, ui::ModalShowService& shows, ui::MessageService& messages,
             QWidget* parent = nullptr);
};

class frmXPDnum final : public PairNumberForm {
  Q_OBJECT
 public:
  frmXPDnum(core::DialogFlags& flags, ui::ModalShowService& shows, ui::MessageService& messages,
            QWidget* parent = nullptr);
};

}  // namespace lobirex::data
