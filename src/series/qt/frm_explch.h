// SPDX-License-Identifier: GPL-3.0-or-later
// frmExplch: the change of the legend entry EditLegendNo.
#pragma once

#include "series/qt/legend_entry_form.h"

namespace lobirex::series {

class frmExplch final : public LegendEntryForm {
  Q_OBJECT
 public:
  explicit frmExplch(const core::FormEnvironment& context);

 protected:
  void onActivate() override;
  bool store() override;
};

}  // namespace lobirex::series
