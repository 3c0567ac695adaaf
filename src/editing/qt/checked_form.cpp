// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/qt/checked_form.h"

namespace lobirex::editing {

bool CheckedForm::showModal(AcceptanceCheck check) {
  m_check = std::move(check);
  const bool accepted = FormDialog::showModal();
  // Drops the check once the show ends, so a later plain showModal() runs with an empty check.
  m_check = {};
  return accepted;
}

}  // namespace lobirex::editing
