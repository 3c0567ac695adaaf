// SPDX-License-Identifier: GPL-3.0-or-later
// frmAnaSet: the analysis settings. Created once and then only hidden.
#pragma once

#include <array>

#include "core/dialog_transfer.h"
#include "core/records.h"
#include "data/analysis_settings_values.h"
#include "platform/ui/qt/form_dialog.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace lobirex::data {

// Which figures the pattern report lists and its four angle ranges. OK stores every
// control (angles with one decimal, wrapped and ordered); Cancel stores nothing.
class frmAnaSet final : public ui::FormDialog {
  Q_OBJECT
 public:
  frmAnaSet(core::DialogFlags& flags, ui::ModalShowService& shows, ui::MessageService& messages,
            QWidget* parent = nullptr);
  // Shows the form on `settings`; true after OK.
  bool edit(core::AnalysisSettings& settings);

 protected:
  void onActivate() override;

 private:
  struct RangeControls {
    QCheckBox* out;
    QCheckBox* norm;
    QCheckBox* plusMinus;
    QLabel* from;
    QLineEdit* start;
    QLabel* to;
    QLineEdit* end;
  };
  void enableRange(const RangeControls& r);
  AnaSetValues readControls() const;
  void okClicked();

  core::AnalysisSettings* m_settings = nullptr;
  std::array<QCheckBox*, 7> m_flags{};
  std::array<RangeControls, 4> m_ranges{};
};

}  // namespace lobirex::data
