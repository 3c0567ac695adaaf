// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/qt/frm_ana_set.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "platform/ui/qt/form_builders.h"

namespace lobirex::data {

using namespace ui::form;

namespace {

// Object names and group caption for one angle-range group. The four entries match m_ranges index
// for index.
struct RangeNames {
  const char *frame, *caption, *out, *norm, *plusMinus, *from, *start, *to, *end;
};

constexpr RangeNames kRangeNames[] = {
    {"fraSlb1", "最大レベル（範囲１)", "chkslb1", "chkslb1n", "chkSlb1pm", "lblSlb1h", "txtSlb1s",
     "lblSlb1k", "txtSlb1e"},
    {"fraslb2", "最大レベル（範囲２)", "chkSlb2", "chkSlb2n", "chkslb2pm", "lblSlb2h", "txtSlb2s",
     "lblSlb2k", "txtSlb2e"},
    {"flaSlb3", "最大レベル（範囲３)", "chkSlb3", "chkSlb3n", "chkSlb3pm", "lblslb3h", "txtSlb3s",
     "lblSlb3k", "txtSlb3e"},
    {"fraSLb4", "最大レベル（範囲４)", "chkSlb4", "chkslb4n", "chkSlb4pm", "lblSlb4h", "txtSlb4s",
     "lblSlb4k", "txtSlb4e"},
};

// Object name and caption of the seven figure check boxes, in the same order as m_flags and as the
// bool lists built in onActivate and readControls; changing the order here means changing it there
// too.
constexpr std::pair<const char*, const char*> kFlagNames[] = {
    {"chkGpk", "ピークレベル"},          {"chk1st", "第1サイドローブレベル"},
    {"chk2nd", "第2サイドローブレベル"}, {"chk1dB", "１ｄＢビーム幅"},
    {"chk3db", "３ｄＢビーム幅"},        {"chk10dB", "１０ｄＢビーム幅"},
    {"chkGbot", "最低レベル"},
};

}  // namespace

frmAnaSet::frmAnaSet(core::DialogFlags& flags, ui::ModalShowService& shows,
                     ui::MessageService& messages, QWidget* parent)
    : FormDialog(flags.DialogAccepted, shows, messages, parent) {
  setObjectName("frmAnaSet");
  setWindowTitle(qs("解析パラメータの設定"));
  ui::form::dropCloseBox(*this);

  auto* left = new QVBoxLayout;
  for (std::size_t i = 0; i < m_flags.size(); ++i) {
    m_flags[i] = checkBox(this, kFlagNames[i].first, kFlagNames[i].second);
    left->addWidget(m_flags[i]);
  }
  left->addStretch();

  auto* right = new QVBoxLayout;
  // Each range is a group box with its own horizontal row. The aggregate initialiser fills
  // RangeControls in member order, so the order of the seven controls must follow the struct.
  for (std::size_t i = 0; i < m_ranges.size(); ++i) {
    const RangeNames& n = kRangeNames[i];
    auto* frame = named(new QGroupBox(qs(n.caption), this), n.frame);
    RangeControls r{checkBox(frame, n.out, "出力"),        checkBox(frame, n.norm, "ﾉｰﾏﾗｲｽﾞ"),
                    checkBox(frame, n.plusMinus, "±計算"), label(frame, n.from, "範囲："),
                    named(new QLineEdit(frame), n.start),  label(frame, n.to, "～"),
                    named(new QLineEdit(frame), n.end)};
    for (QLineEdit* e : {r.start, r.end}) e->setFixedWidth(60);
    auto* row = new QHBoxLayout(frame);
    for (QWidget* w : std::initializer_list<QWidget*>{r.out, r.norm, r.plusMinus, r.from, r.start,
                                                      r.to, r.end}) {
      row->addWidget(w);
    }
    right->addWidget(frame);
    // The lambda captures the index, not `r`, and reads m_ranges[i] when clicked. That works
    // because the assignment below has already run by then.
    connect(r.out, &QCheckBox::clicked, this, [this, i] { enableRange(m_ranges[i]); });
    m_ranges[i] = r;
  }

  auto* ok = button(this, "cmdOK", "ＯＫ");
  auto* cancel = button(this, "cmdCancel", "キャンセル");
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  right->addLayout(buttons);

  auto* top = new QHBoxLayout(this);
  top->addLayout(left);
  top->addSpacing(12);
  top->addLayout(right);
  // With SetFixedSize the dialog takes the layout's size hint and cannot be resized.
  top->setSizeConstraint(QLayout::SetFixedSize);

  setDefaultButton(ok);
  setCancelButton(cancel);
  connect(ok, &QPushButton::clicked, this, &frmAnaSet::okClicked);
  connect(cancel, &QPushButton::clicked, this, &frmAnaSet::finishCancel);
}

// The pointer stays set after the dialog closes; onActivate reads it each time the form is shown,
// and okClicked writes back through it.
bool frmAnaSet::edit(core::AnalysisSettings& settings) {
  m_settings = &settings;
  return showModal();
}

// The rest of a range's controls follow its output box: with output off, the normalise box, the
// ±calc box, both labels and both angle fields are greyed.
void frmAnaSet::enableRange(const RangeControls& r) {
  const bool on = r.out->isChecked();
  for (QWidget* w :
       std::initializer_list<QWidget*>{r.norm, r.plusMinus, r.from, r.start, r.to, r.end}) {
    w->setEnabled(on);
  }
}

// Without settings (edit() never called) the controls keep whatever they last held.
void frmAnaSet::onActivate() {
  if (!m_settings) return;
  const AnaSetValues v = AnaSetValues::shown(*m_settings);
  const bool flags[] = {v.peak, v.sideLobe1, v.sideLobe2, v.bw1, v.bw3, v.bw10, v.min};
  for (std::size_t i = 0; i < m_flags.size(); ++i) m_flags[i]->setChecked(flags[i]);
  for (std::size_t i = 0; i < m_ranges.size(); ++i) {
    const RangeControls& r = m_ranges[i];
    r.out->setChecked(v.ranges[i].out);
    r.norm->setChecked(v.ranges[i].norm);
    r.plusMinus->setChecked(v.ranges[i].plusMinus);
    r.start->setText(qs(v.ranges[i].start));
    r.end->setText(qs(v.ranges[i].end));
    // Runs after the output box is set, so the greyed state matches the loaded values rather than
    // the previous use.
    enableRange(r);
  }
}

// Reads every control, including the angles of ranges whose output is off, so check() and apply()
// see those too.
AnaSetValues frmAnaSet::readControls() const {
  AnaSetValues v;
  bool* flags[] = {&v.peak, &v.sideLobe1, &v.sideLobe2, &v.bw1, &v.bw3, &v.bw10, &v.min};
  for (std::size_t i = 0; i < m_flags.size(); ++i) *flags[i] = m_flags[i]->isChecked();
  for (std::size_t i = 0; i < m_ranges.size(); ++i) {
    const RangeControls& r = m_ranges[i];
    v.ranges[i] = {r.out->isChecked(), r.norm->isChecked(), r.plusMinus->isChecked(),
                   r.start->text().toStdString(), r.end->text().toStdString()};
  }
  return v;
}

// check() returns the object name of the first bad field, which is found among this form's
// children. If that field is a greyed angle box, focus goes to its range's output box instead,
// since the field itself cannot take input. The dialog then stays open, and settings are written
// only when every field passes.
void frmAnaSet::okClicked() {
  const AnaSetValues v = readControls();
  if (const auto bad = v.check()) {
    // The angles of a range that is off are stored too; its output box leads to them.
    QWidget* field = findChild<QWidget*>(qs(*bad));
    for (const RangeControls& r : m_ranges) {
      if ((field == r.start || field == r.end) && !field->isEnabled()) field = r.out;
    }
    fields().refuse(field);
    return;
  }
  if (m_settings) v.apply(*m_settings);
  finishOk();
}

}  // namespace lobirex::data
