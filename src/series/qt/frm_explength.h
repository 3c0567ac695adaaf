// SPDX-License-Identifier: GPL-3.0-or-later
// frmExplength: the length of the legend's sample lines.
#pragma once

#include <QLineEdit>

#include "series/qt/legend_form.h"

namespace lobirex::series {

class frmExplength final : public LegendForm {
  Q_OBJECT
 public:
  explicit frmExplength(const core::FormEnvironment& context);

 protected:
  void onActivate() override;

 private:
  void okClicked();

  QLineEdit* m_length = nullptr;
};

}  // namespace lobirex::series
