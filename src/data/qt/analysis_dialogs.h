// SPDX-License-Identifier: GPL-3.0-or-later
// The five dialogs of the analyses and conversions: the analysis settings, the two pair
// choosers of the beam-tilt and XPD analyses, the smoothing count and the confirmation of
// the real/imaginary conversion. Each form is created once and then only hidden; the
// controls carry their given names. QtAnalysisDialogs shows them for the commands.
#pragma once

#include <QComboBox>
#include <QPushButton>
#include <array>
#include <memory>

#include "core/dialog_transfer.h"
#include "core/records.h"
#include "data/analysis_commands.h"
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

// The pair of traces of the beam-tilt and XPD analyses: two lists the caller fills.
class PairNumberForm : public ui::FormDialog {
  Q_OBJECT
 public:
  // Offers 1..count with n1 and n2 chosen; the pair chosen after OK.
  std::optional<std::pair<int, int>> choose(int count, int n1, int n2);

  struct Layout {
    const char* name;
    const char* caption;
    int width, height;  // in 1/1440 inch, as laid out
    const char* label1;
    int label1X, label1Y, label1W;
    int combo1X, combo1Y, comboW;
    const char* label2;
    int label2X, label2Y, label2W;
    int combo2X, combo2Y;
    int okX, okY, cancelX, cancelY;
  };

 protected:
  PairNumberForm(const Layout& layout, core::DialogFlags& flags, ui::ModalShowService& shows,
                 ui::MessageService& messages, QWidget* parent);

 private:
  QComboBox* m_n1 = nullptr;
  QComboBox* m_n2 = nullptr;
};

class frmTiltnum final : public PairNumberForm {
  Q_OBJECT
 public:
  frmTiltnum(core::DialogFlags& flags, ui::ModalShowService& shows, ui::MessageService& messages,
             QWidget* parent = nullptr);
};

class frmXPDnum final : public PairNumberForm {
  Q_OBJECT
 public:
  frmXPDnum(core::DialogFlags& flags, ui::ModalShowService& shows, ui::MessageService& messages,
            QWidget* parent = nullptr);
};

// The averaging count of the smoothing. The count keeps what was typed or chosen from one
// use to the next; OK takes only a whole number of at least 1.
class frmSmthNo final : public ui::FormDialog {
  Q_OBJECT
 public:
  frmSmthNo(core::DialogFlags& flags, ui::ModalShowService& shows, ui::MessageService& messages,
            QWidget* parent = nullptr);
  // Shows the form for trace k; the count after OK.
  std::optional<int> ask(int k);

 private:
  void okClicked();
  QComboBox* m_count = nullptr;
  int m_accepted = 0;
};

// Asks before the real and imaginary parts of trace k become phase and log-magnitude.
class frmReimLogmag final : public ui::FormDialog {
  Q_OBJECT
 public:
  frmReimLogmag(core::DialogFlags& flags, ui::ModalShowService& shows, ui::MessageService& messages,
                QWidget* parent = nullptr);
  // Shows the form for trace k; true after OK.
  bool confirm(int k);

 protected:
  // Each showing starts on OK, so Enter confirms.
  void onActivate() override;

 private:
  QLabel* m_message1 = nullptr;
  QPushButton* m_ok = nullptr;
};

// The dialogs of the analysis and conversion commands, each created on first use.
class QtAnalysisDialogs final : public AnalysisDialogs {
 public:
  QtAnalysisDialogs(core::DialogFlags& flags, ui::ModalShowService& shows,
                    ui::MessageService& messages, QWidget* parent = nullptr);
  ~QtAnalysisDialogs() override;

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
  std::unique_ptr<frmAnaSet> m_anaSet;
  std::unique_ptr<frmTiltnum> m_tilt;
  std::unique_ptr<frmXPDnum> m_xpd;
  std::unique_ptr<frmSmthNo> m_smoothing;
  std::unique_ptr<frmReimLogmag> m_reim;
};

}  // namespace lobirex::data
