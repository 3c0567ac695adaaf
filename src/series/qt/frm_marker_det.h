// SPDX-License-Identifier: GPL-3.0-or-later
// The spacing of equally spaced markers and the outline width of every marker.
#pragma once

#include "series/qt/series_length_dialog.h"

namespace lobirex::series {

class frmMarkerDet final : public LengthDialog {
  Q_OBJECT
 public:
  explicit frmMarkerDet(const core::FormEnvironment& context);
  MarkerDetValues values() const;

 protected:
  void showValues(bool builtIn) override;
  void okClicked() override;

 private:
  const MarkerDetValues m_builtIn;
};

}  // namespace lobirex::series
