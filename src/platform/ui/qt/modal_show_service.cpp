// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/qt/modal_show_service.h"

namespace lobirex::ui {

void QtModalShowService::showModal(QDialog& dialog) {
  dialog.exec();
}

}  // namespace lobirex::ui
