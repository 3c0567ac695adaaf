// SPDX-License-Identifier: GPL-3.0-or-later
// frmExplInp: a new entry at the end of the legend.
#pragma once

#include "series/qt/legend_entry_form.h"

namespace lobirex::series {

class frmExplInp final : public LegendEntryForm {
  Q_OBJECT
 public:
  explicit frmExplInp(const core::FormEnvironment& context);

 protected:
  void onActivate() override;
  bool store() override;
};

}  // namespace lobirex::series
