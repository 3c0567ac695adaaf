// SPDX-License-Identifier: GPL-3.0-or-later
// frmDataLoc: the read position of a data file. Created once and only hidden between uses.
#pragma once

#include <QLabel>
#include <QListWidget>
#include <string>
#include <vector>

#include "data/data_input_values.h"
#include "platform/ui/qt/form_dialog.h"

class QCheckBox;
class QLineEdit;

namespace lobirex::data {

class frmDataLoc final : public ui::FormDialog {
  Q_OBJECT
 public:
  frmDataLoc(std::int16_t& dialogAccepted, ui::ModalShowService& shows,
             ui::MessageService& messages, QWidget* parent = nullptr);

  void setLines(const std::vector<std::string>& lines);
  void clearLines();
  void setColumns(int angleCol, int ampCol);
  DataLocValues values() const;

 protected:
  void onActivate() override;

 private:
  void selectLine(int index);

  QListWidget* m_list;
  QCheckBox* m_auto;
  QLabel* m_startLabel;
  QLineEdit* m_start;
  QLineEdit* m_angle;
  QLineEdit* m_amp;
};

}  // namespace lobirex::data
