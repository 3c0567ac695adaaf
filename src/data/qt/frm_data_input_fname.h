// SPDX-License-Identifier: GPL-3.0-or-later
// frmDataInputFname: the file name of a re-input. Created once and only hidden between
// uses.
#pragma once

#include <QPushButton>
#include <string>

#include "data/qt/path_drop_box.h"
#include "platform/ui/qt/form_dialog.h"

namespace lobirex::data {

class frmDataInputFname final : public ui::FormDialog {
  Q_OBJECT
 public:
  frmDataInputFname(std::int16_t& dialogAccepted, ui::ModalShowService& shows,
                    ui::MessageService& messages, QWidget* parent = nullptr);
  // The path the next activation puts into the box.
  void setOffered(const std::string& path) { m_offered = path; }
  std::string path() const;

 protected:
  void onActivate() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  PathDropBox* m_box;
  QPushButton* m_ok;
  std::string m_offered;
};

}  // namespace lobirex::data
