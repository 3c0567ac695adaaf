// SPDX-License-Identifier: GPL-3.0-or-later
// frmDataPnum: the point-count check of a read. Created once and only hidden between uses.
#pragma once

#include <QLabel>

#include "platform/ui/qt/form_dialog.h"

namespace lobirex::data {

class frmDataPnum final : public ui::FormDialog {
  Q_OBJECT
 public:
  frmDataPnum(std::int16_t& dialogAccepted, ui::ModalShowService& shows,
              ui::MessageService& messages, QWidget* parent = nullptr);
  void setCount(const QString& text);

 private:
  QLabel* m_count;
};

}  // namespace lobirex::data
