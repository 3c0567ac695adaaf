// SPDX-License-Identifier: GPL-3.0-or-later
// frmDragDropInp: the drag-and-drop input window. Created once and only hidden between
// uses.
#pragma once

#include <string>

#include "data/qt/path_drop_box.h"
#include "platform/ui/qt/form_dialog.h"

namespace lobirex::data {

class frmDragDropInp final : public ui::FormDialog {
  Q_OBJECT
 public:
  frmDragDropInp(std::int16_t& dialogAccepted, ui::ModalShowService& shows,
                 ui::MessageService& messages, QWidget* parent = nullptr);
  // The whole text of the box: the path.
  std::string path() const;

 private:
  PathDropBox* m_box;
};

}  // namespace lobirex::data
