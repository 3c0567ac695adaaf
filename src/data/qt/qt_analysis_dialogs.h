// SPDX-License-Identifier: GPL-3.0-or-later
// The dialogs of the analyses and conversions on the screen, shown for the commands: the
// analysis settings, the two pair choosers, the smoothing count and the confirmation of the
// real/imaginary conversion. The controls carry their given names.
#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>

#include "core/dialog_transfer.h"
#include "core/records.h"
#include "data/analysis_commands.h"
#include "data/qt/frm_ana_set.h"
#include "data/qt/frm_reim_logmag.h"
#include "data/qt/frm_smth_no.h"
#include "data/qt/pair_number_form.h"

namespace lobirex::data {

// The dialogs of the analysis and conversion commands, each created on first use.
class QtAnalysisDialogs final : public AnalysisDialogs {
 public:
  QtAnalysisDialogs(core::DialogFlags& flags, ui::ModalShowService& shows,
                    ui::MessageService& messages, QWidget* parent = nullptr);
  ~QtAnalysisDialogs() override;

  // The window the dialogs are centred on and kept above when shown.
  void setOwner(QWidget* owner);

  bool editAnalysisSettings(core::AnalysisSettings& settings) override;
  std::optional<std::pair<int, int>> choosePair(PairDialog which, int count, int n1,
                                                int n2) override;
  std::optional<int> askSmoothingCount(int k) override;
  bool confirmReimLogmag(int k) override;

 private:
  template <class Form>
  Form& form(std::unique_ptr<Form>& slot);

  core::DialogFlags& m_flags;
  ui::ModalShowService& m_shows;
  ui::MessageService& m_messages;
  QWidget* m_parent;
  QPointer<QWidget> m_owner;
  std::unique_ptr<frmAnaSet> m_anaSet;
  std::unique_ptr<frmTiltnum> m_tilt;
  std::unique_ptr<frmXPDnum> m_xpd;
  std::unique_ptr<frmSmthNo> m_smoothing;
  std::unique_ptr<frmReimLogmag> m_reim;
};

}  // namespace lobirex::data
