// SPDX-License-Identifier: GPL-3.0-or-later
// The axis-copy form. Created once and kept; the caller calls showModal() and reads
// DialogAccepted. Its values, checks and copy live in AxisCopyValues (axes/default_values.h).
#pragma once

#include <QComboBox>
#include <QPushButton>

#include "axes/default_values.h"
#include "core/dialog_transfer.h"
#include "core/document.h"
#include "platform/ui/message_service.h"
#include "platform/ui/qt/form_dialog.h"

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

}  // namespace lobirex::axes
