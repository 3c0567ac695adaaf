// SPDX-License-Identifier: GPL-3.0-or-later
// How a form is shown modally. The program runs the dialog's own event loop; tests replace
// the service with a script that drives the shown form and closes it (support/
// scripted_modal_show.h), so no test waits on a real modal loop.
#pragma once

#include <QDialog>

namespace lobirex::ui {

class ModalShowService {
 public:
  virtual ~ModalShowService() = default;
  // Shows the dialog and returns once it is hidden again.
  virtual void showModal(QDialog& dialog) = 0;
};

class QtModalShowService final : public ModalShowService {
 public:
  void showModal(QDialog& dialog) override;
};

}  // namespace lobirex::ui
