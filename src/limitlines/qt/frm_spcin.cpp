// SPDX-License-Identifier: GPL-3.0-or-later
#include "limitlines/qt/frm_spcin.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/kinds.h"
#include "platform/ui/qt/form_builders.h"

namespace lobirex::limitlines {

using namespace ui::form;

frmSpcin::frmSpcin(const core::FormEnvironment& context)
    : FormDialog(context.flags.DialogAccepted, context.shows, context.messages, context.parent),
      m_context(context),
      m_outAxis(context.withParent(this)) {
  setObjectName("frmSpcin");
  setWindowTitle(qs("規格線入力"));
  dropCloseBox(*this);

  auto* kinds = named(new QGroupBox(qs("関数種類"), this), "fraFunc");
  auto* kindGrid = new QGridLayout(kinds);
  // The options stand in the order of the function codes: option i is code i + 1. Both load() and
  // values() rely on that order.
  const std::array<std::pair<const char*, std::string_view>, 4> options = {{
      {"optLin", "１次関数"},
      {"optQuad", "２次関数"},
      {"optLog", "対数関数"},
      {"OptPoint", "端点入力"},
  }};
  for (std::size_t i = 0; i < options.size(); ++i) {
    m_options[i] = named(new QRadioButton(qs(options[i].second), kinds), options[i].first);
    // Two options per row: i / 2 picks the row and i % 2 the column.
    kindGrid->addWidget(m_options[i], static_cast<int>(i / 2), static_cast<int>(i % 2));
  }

  const std::array<std::pair<const char*, std::string_view>, 4> numbers = {{
      {"rtxStra", "開始角X1(&S):"},
      {"rtxStoa", "終了角X2(&E):"},
      {"rtxCona", "定数ａ or Y1(&A):"},
      {"rtxConb", "定数ｂ or Y2(&B):"},
  }};
  const std::array<const char*, 4> numberLabels = {"lblStra", "lblStoa", "lblCona", "lblConb"};
  auto* grid = new QGridLayout;
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    m_numbers[i] = named(new QLineEdit(this), numbers[i].first);
    m_numbers[i]->setMinimumWidth(110);
    const int row = static_cast<int>(i);
    grid->addWidget(label(this, numberLabels[i], numbers[i].second, m_numbers[i]), row, 0);
    grid->addWidget(m_numbers[i], row, 1);
  }
  m_cont = named(new QCheckBox(qs("連続(&C)"), this), "chkCont");
  m_disp = named(new QCheckBox(qs("表示(&D)"), this), "chkDisp");
  m_setting = editableCombo(this, "cmbLinst");
  m_setting->setMinimumWidth(80);
  addItems(m_setting, SpcinValues::settingItems());
  auto* checks = new QHBoxLayout;
  checks->addWidget(m_cont);
  checks->addWidget(m_disp);
  checks->addStretch();
  grid->addLayout(checks, 4, 1);
  grid->addWidget(label(this, "lblLinst", "ﾗｲﾝ設定番号(&L):", m_setting), 5, 0);
  grid->addWidget(m_setting, 5, 1, Qt::AlignLeft);

  auto* outAxis = button(this, "cmdOutAxis", "出力座標軸設定");
  auto* ok = button(this, "cmdOK", "OK");
  auto* cancel = button(this, "cmdCancel", "ｷｬﾝｾﾙ");

  QVBoxLayout* buttons = arrange(*this, grid, ok, cancel, kinds);
  buttons->addStretch();
  buttons->addWidget(outAxis);

  fields().setButtons(ok, cancel);
  setEscCancelsOn({ok, cancel});
  // The order here sets the indexes of m_saved: 0..3 are the number fields and 4 is the setting
  // combo, as saveTexts fills them.
  std::array<QWidget*, 5> texts = {m_numbers[0], m_numbers[1], m_numbers[2], m_numbers[3],
                                   m_setting};
  for (std::size_t i = 0; i < texts.size(); ++i) {
    // The object name decides the check, so only "cmbLinst" gets the setting-number rule.
    const std::string control = texts[i]->objectName().toStdString();
    ui::FieldBehaviour b = checkedBy(
        [control](const QString& t) { return SpcinValues::leaveRefusal(control, str(t)); });
    // Esc puts back field i's text as it was last saved by saveTexts.
    b.escText = [this, i] { return m_saved[i]; };
    fields().addField(texts[i], std::move(b));
  }
  connect(ok, &QPushButton::clicked, this, [this] { okClicked(); });
  connect(cancel, &QPushButton::clicked, this, [this] { finishCancel(); });
  connect(outAxis, &QPushButton::clicked, this, [this] { outAxisClicked(); });
}

void frmSpcin::load(const SpcinValues& v) {
  setWindowTitle(qs(v.caption));
  // The options stand in the order of the kinds' codes.
  const core::LimitLineFunc kind =
      core::limitLineFuncOf(v.func).value_or(core::LimitLineFunc::TwoPoint);
  // For example, the two-point kind with code 4 ticks index 3, OptPoint. An unknown code is shown
  // as two-point.
  m_options[static_cast<std::size_t>(core::stored(kind) - 1)]->setChecked(true);
  const std::array<const std::string*, 4> texts = {&v.rtxStra, &v.rtxStoa, &v.rtxCona, &v.rtxConb};
  for (std::size_t i = 0; i < texts.size(); ++i) m_numbers[i]->setText(qs(*texts[i]));
  m_cont->setChecked(v.chkCont);
  m_disp->setChecked(v.chkDisp);
  m_setting->setCurrentText(qs(v.cmbLinst));
}

SpcinValues frmSpcin::values() const {
  SpcinValues v;
  // The caption is taken back from the window title, so load's caption survives.
  v.caption = str(windowTitle());
  v.func = core::kLimitTwoPoint;
  for (std::size_t i = 0; i < m_options.size(); ++i) {
    // With no option ticked the two-point code stays; if more than one were ticked, the last would
    // win.
    if (m_options[i]->isChecked()) v.func = static_cast<std::int16_t>(i + 1);
  }
  v.rtxStra = str(m_numbers[0]->text());
  v.rtxStoa = str(m_numbers[1]->text());
  v.rtxCona = str(m_numbers[2]->text());
  v.rtxConb = str(m_numbers[3]->text());
  v.chkCont = m_cont->isChecked();
  v.chkDisp = m_disp->isChecked();
  v.cmbLinst = str(m_setting->currentText());
  return v;
}

void frmSpcin::saveTexts() {
  for (std::size_t i = 0; i < m_numbers.size(); ++i) m_saved[i] = m_numbers[i]->text();
  m_saved[4] = m_setting->currentText();
}

void frmSpcin::onActivate() {
  // The fields are not reloaded here. The snapshot is of whatever texts stand at activation.
  saveTexts();
}

void frmSpcin::okClicked() {
  // OK only checks and finishes; this form writes nothing into the document itself.
  if (!passes(*this, values().check())) return;
  finishOk();
}

void frmSpcin::outAxisClicked() {
  core::DialogFlags& flags = m_context.flags;
  // The guide names line SpecEditLineNo. DataDialogChanged is set only when the sub-dialog reports
  // acceptance.
  m_outAxis.setGuide(Spclout2Values::guide(flags.SpecEditLineNo));
  if (showSubDialog(m_outAxis)) flags.DataDialogChanged = core::kTrue;
  // The return activates this form again without reloading its fields; Esc now restores
  // the texts as they stand at the return.
  saveTexts();
}

}  // namespace lobirex::limitlines
