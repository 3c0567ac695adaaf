// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/qt/analysis_dialogs.h"

#include <QCheckBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "platform/text/numbers.h"
#include "platform/ui/field_check.h"
#include "platform/ui/qt/form_builders.h"

namespace lobirex::data {
namespace {

using ui::form::button;
using ui::form::label;
using ui::form::named;
using ui::form::qs;

// okClicked finds a refused field by the name given here, so names must match the ones check()
// reports.
QCheckBox* checkBox(QWidget* parent, const char* name, std::string_view caption) {
  return named(new QCheckBox(qs(caption), parent), name);
}

// Places given in 1/1440 inch, at 96 dots per inch.
int px(int twips) {
  // Integer division truncates: for example, 1035 twips → 69 px, 255 → 17, 300 → 20.
  return twips / 15;
}

}  // namespace

// ---- frmAnaSet ---------------------------------------------------------------------------

namespace {

struct RangeNames {
  const char *frame, *caption, *out, *norm, *plusMinus, *from, *start, *to, *end;
};

// Entry i names the controls of range i, matching m_ranges[i] and v.ranges[i]. The names must stay
// exactly as check() reports them, mixed case included, for findChild to match.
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

// This order must match the flag arrays in onActivate and readControls: peak, first and second
// side lobe, 1, 3 and 10 dB beam width, minimum. m_flags is indexed into this table, so it must
// not hold more entries.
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
  for (std::size_t i = 0; i < m_ranges.size(); ++i) {
    const RangeNames& n = kRangeNames[i];
    auto* frame = named(new QGroupBox(qs(n.caption), this), n.frame);
    // The braces fill RangeControls in member order: out, norm, plusMinus, from, start, to, end.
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
    // The handler is tied to clicked, not toggled, so setChecked in onActivate does not fire it;
    // onActivate calls enableRange itself. The lambda reads m_ranges[i] at click time, after the
    // next line has stored it.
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
  // SetFixedSize pins the dialog to its layout's size hint, so it cannot be resized.
  top->setSizeConstraint(QLayout::SetFixedSize);

  setDefaultButton(ok);
  setCancelButton(cancel);
  connect(ok, &QPushButton::clicked, this, &frmAnaSet::okClicked);
  connect(cancel, &QPushButton::clicked, this, &frmAnaSet::finishCancel);
}

// The pointer is kept for onActivate to read and okClicked to write, so settings must stay alive
// while the modal form runs.
bool frmAnaSet::edit(core::AnalysisSettings& settings) {
  m_settings = &settings;
  return showModal();
}

// A range's output box enables or disables that range's other six controls.
void frmAnaSet::enableRange(const RangeControls& r) {
  const bool on = r.out->isChecked();
  for (QWidget* w :
       std::initializer_list<QWidget*>{r.norm, r.plusMinus, r.from, r.start, r.to, r.end}) {
    w->setEnabled(on);
  }
}

void frmAnaSet::onActivate() {
  // Before the first edit there are no settings to show, and the controls keep their built state.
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
    enableRange(r);
  }
}

// Every control is read, enabled or not, so a range that is switched off still hands back its
// angles.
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

void frmAnaSet::okClicked() {
  const AnaSetValues v = readControls();
  // check() names the first bad field. A disabled start or end box cannot take focus, so the
  // refusal goes to that range's output box instead.
  if (const auto bad = v.check()) {
    // The angles of a range that is off are stored too; its output box leads to them.
    QWidget* field = findChild<QWidget*>(qs(*bad));
    for (const RangeControls& r : m_ranges) {
      if ((field == r.start || field == r.end) && !field->isEnabled()) field = r.out;
    }
    fields().refuse(field);
    return;
  }
  // The settings change only after every field has passed, and the form then closes as accepted.
  if (m_settings) v.apply(*m_settings);
  finishOk();
}

// ---- frmTiltnum, frmXPDnum ---------------------------------------------------------------

PairNumberForm::PairNumberForm(const Layout& l, core::DialogFlags& flags,
                               ui::ModalShowService& shows, ui::MessageService& messages,
                               QWidget* parent)
    : FormDialog(flags.DialogAccepted, shows, messages, parent) {
  setObjectName(l.name);
  setWindowTitle(qs(l.caption));
  ui::form::dropCloseBox(*this);
  // The outer size includes the caption bar and the frame of the window.
  setFixedSize(px(l.width) - 6, px(l.height) - 20);

  m_n1 = named(new QComboBox(this), "cmbDatan1");
  m_n2 = named(new QComboBox(this), "cmbDatan2");
  auto* label1 = label(this, "lblDatan1", l.label1);
  auto* label2 = label(this, "lblDatan2", l.label2);
  // The buddies let the &1 and &2 mnemonics in the label texts move focus to the combos.
  label1->setBuddy(m_n1);
  label2->setBuddy(m_n2);
  auto* ok = button(this, "cmdOK", "OK");
  auto* cancel = button(this, "cmdCancel", "cancel");
  // The form is placed by fixed twip geometry, with no layout, so every control has its own
  // coordinates.
  label1->setGeometry(px(l.label1X), px(l.label1Y), px(l.label1W), px(255));
  m_n1->setGeometry(px(l.combo1X), px(l.combo1Y), px(l.comboW), px(300) + 2);
  label2->setGeometry(px(l.label2X), px(l.label2Y), px(l.label2W), px(255));
  m_n2->setGeometry(px(l.combo2X), px(l.combo2Y), px(l.comboW), px(300) + 2);
  ok->setGeometry(px(l.okX), px(l.okY), px(1035), px(375));
  cancel->setGeometry(px(l.cancelX), px(l.cancelY), px(1035), px(375));

  setDefaultButton(ok);
  setCancelButton(cancel);
  connect(ok, &QPushButton::clicked, this, &PairNumberForm::finishOk);
  connect(cancel, &QPushButton::clicked, this, &PairNumberForm::finishCancel);
}

std::optional<std::pair<int, int>> PairNumberForm::choose(int count, int n1, int n2) {
  // Both lists are refilled on every call, so the trace count may differ from the last call; item
  // index i holds number i + 1.
  for (QComboBox* c : {m_n1, m_n2}) {
    c->clear();
    for (int i = 1; i <= count; ++i) c->addItem(QString::number(i));
  }
  m_n1->setCurrentIndex(n1 - 1);
  m_n2->setCurrentIndex(n2 - 1);
  if (!showModal()) return std::nullopt;
  // Cancel gives nullopt; OK gives the two chosen numbers back 1-based.
  return std::pair{m_n1->currentIndex() + 1, m_n2->currentIndex() + 1};
}

namespace {

// clang-format off
constexpr PairNumberForm::Layout kTiltLayout{
    .name = "frmTiltnum",
    .caption = "ビームチルト解析データ番号選択",
    .width = 5535, .height = 1395,
    .label1 = "解析データ番号N1(&1)：", .label1X = 240, .label1Y = 270, .label1W = 2115,
    .combo1X = 2220, .combo1Y = 210, .comboW = 1065,
    .label2 = "解析データ番号N2(&2)：", .label2X = 270, .label2Y = 780, .label2W = 2175,
    .combo2X = 2220, .combo2Y = 720,
    .okX = 4020, .okY = 150, .cancelX = 4020, .cancelY = 690};

// The two layouts differ only in name, texts and geometry; both feed the same PairNumberForm.
constexpr PairNumberForm::Layout kXpdLayout{
    .name = "frmXPDnum",
    .caption = "交差偏波識別度解析データ番号選択",
    .width = 6420, .height = 1590,
    .label1 = "主偏波データ番号N1(&1)：", .label1X = 480, .label1Y = 360, .label1W = 2115,
    .combo1X = 2700, .combo1Y = 300, .comboW = 915,
    .label2 = "交差偏波データ番号N2(&2)：", .label2X = 300, .label2Y = 900, .label2W = 2175,
    .combo2X = 2700, .combo2Y = 840,
    .okX = 4320, .okY = 240, .cancelX = 4320, .cancelY = 840};
// clang-format on

}  // namespace

frmTiltnum::frmTiltnum(core::DialogFlags& flags, ui::ModalShowService& shows,
                       ui::MessageService& messages, QWidget* parent)
    : PairNumberForm(kTiltLayout, flags, shows, messages, parent) {}

frmXPDnum::frmXPDnum(core::DialogFlags& flags, ui::ModalShowService& shows,
                     ui::MessageService& messages, QWidget* parent)
    : PairNumberForm(kXpdLayout, flags, shows, messages, parent) {}

// ---- frmSmthNo ---------------------------------------------------------------------------

frmSmthNo::frmSmthNo(core::DialogFlags& flags, ui::ModalShowService& shows,
                     ui::MessageService& messages, QWidget* parent)
    : FormDialog(flags.DialogAccepted, shows, messages, parent) {
  setObjectName("frmSmthNo");
  ui::form::dropCloseBox(*this);
  m_count = named(new QComboBox(this), "cmbSmNum");
  ui::setUpEditableCombo(m_count);
  // The list offers odd counts 3..999 with 5 preselected. Because the combo is editable, any text
  // can be typed, and okClicked rules on it.
  for (int n = 3; n <= 999; n += 2) m_count->addItem(QString::number(n));
  m_count->setCurrentText("5");
  auto* count = label(this, "lblSmthNo", "平均化データ個数Nsm：");
  auto* note = label(this, "lblCation", "（注記）");
  auto* caution =
      label(this, "lblCaution", "一旦変換すると、元に戻すにはデータの再読込が必要です。　");
  auto* ok = button(this, "OKButton", "OK");
  auto* cancel = button(this, "CancelButton", "ｷｬﾝｾﾙ");

  auto* grid = new QGridLayout(this);
  grid->addWidget(count, 0, 0);
  grid->addWidget(m_count, 0, 1);
  grid->addWidget(ok, 0, 2);
  grid->addWidget(cancel, 1, 2);
  grid->addWidget(note, 2, 0, 1, 3);
  grid->addWidget(caution, 3, 0, 1, 3);
  grid->setSizeConstraint(QLayout::SetFixedSize);
  // Neither button answers Enter or Esc: the count is typed, and the form only ends by a click.
  connect(ok, &QPushButton::clicked, this, &frmSmthNo::okClicked);
  connect(cancel, &QPushButton::clicked, this, &frmSmthNo::finishCancel);
}

std::optional<int> frmSmthNo::ask(int k) {
  // The title is rebuilt on every call with the trace number; m_accepted holds the count from this
  // call's OK.
  setWindowTitle(qs("データNo." + std::to_string(k) + "のスムージング変換"));
  if (!showModal()) return std::nullopt;
  return m_accepted;
}

void frmSmthNo::okClicked() {
  const auto n = text::parseInteger(m_count->currentText().toStdString());
  // Anything from 1 to 32767 is accepted, even an even count such as 4; text that does not parse
  // or falls outside that range is refused and the form stays open.
  if (!n || *n < 1 || *n > 32767) {
    fields().refuse(m_count);
    return;
  }
  m_accepted = static_cast<int>(*n);
  finishOk();
}

// ---- frmReimLogmag -----------------------------------------------------------------------

frmReimLogmag::frmReimLogmag(core::DialogFlags& flags, ui::ModalShowService& shows,
                             ui::MessageService& messages, QWidget* parent)
    : FormDialog(flags.DialogAccepted, shows, messages, parent) {
  setObjectName("frmReimLogmag");
  setWindowTitle(qs("Sパラメータ）Re、Imデータ→Logmag、Phaseデータ変換,"));
  m_message1 = label(this, "lblMessage1", "");
  m_message1->setWordWrap(true);
  QFont font(qs("ＭＳ Ｐゴシック"));
  font.setPointSizeF(11.25);
  m_message1->setFont(font);
  m_message1->setFixedWidth(420);
  auto* message2 = label(this, "lblMessage2",
                         "（注記）変換前データはIca列がReal、Icr列がImaginaryで、"
                         "変換後データはIca列がPhase(deg)、Icr列がLogmag(dB)になります。");
  message2->setWordWrap(true);
  message2->setFixedWidth(420);
  m_ok = button(this, "cmdOK", "OK");
  auto* ok = m_ok;
  auto* cancel = button(this, "cmdCancel", "ｷｬﾝｾﾙ");

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  auto* top = new QVBoxLayout(this);
  top->addWidget(m_message1);
  top->addWidget(message2);
  top->addLayout(buttons);
  top->setSizeConstraint(QLayout::SetFixedSize);

  setDefaultButton(ok);
  setCancelButton(cancel);
  connect(ok, &QPushButton::clicked, this, &frmReimLogmag::finishOk);
  connect(cancel, &QPushButton::clicked, this, &frmReimLogmag::finishCancel);
}

void frmReimLogmag::onActivate() {
  // Focus goes to OK each time the form activates, so the keyboard confirms the conversion
  // directly.
  m_ok->setFocus(Qt::OtherFocusReason);
}

bool frmReimLogmag::confirm(int k) {
  // The question is rebuilt on every call with trace k's number before the form is shown.
  m_message1->setText(
      qs(" データNo." + std::to_string(k) +
         " をReal、Imaginary形式からLogmag(dB)、Phase(deg)形式に変換していいですか？"));
  return showModal();
}

// ---- QtAnalysisDialogs -------------------------------------------------------------------

QtAnalysisDialogs::QtAnalysisDialogs(core::DialogFlags& flags, ui::ModalShowService& shows,
                                     ui::MessageService& messages, QWidget* parent)
    : m_flags(flags), m_shows(shows), m_messages(messages), m_parent(parent) {}

// The forms are owned by this object and destroyed with it.
QtAnalysisDialogs::~QtAnalysisDialogs() = default;

template <class Form>
Form& QtAnalysisDialogs::form(std::unique_ptr<Form>& slot) {
  // Each form is created on first use and reused afterwards, so typed contents such as the
  // smoothing count persist between calls. Every form type must take flags, shows, messages and
  // parent in that order.
  if (!slot) slot = std::make_unique<Form>(m_flags, m_shows, m_messages, m_parent);
  return *slot;
}

bool QtAnalysisDialogs::editAnalysisSettings(core::AnalysisSettings& settings) {
  return form(m_anaSet).edit(settings);
}

std::optional<std::pair<int, int>> QtAnalysisDialogs::choosePair(PairDialog which, int count,
                                                                 int n1, int n2) {
  if (which == PairDialog::Tilt) return form(m_tilt).choose(count, n1, n2);
  // Every value other than Tilt opens the XPD form.
  return form(m_xpd).choose(count, n1, n2);
}

std::optional<int> QtAnalysisDialogs::askSmoothingCount(int k) {
  // The smoothing form's entry persists between calls because the form itself is reused.
  return form(m_smoothing).ask(k);
}

bool QtAnalysisDialogs::confirmReimLogmag(int k) {
  // A rejected confirmation returns false, and the caller decides what follows.
  return form(m_reim).confirm(k);
}

}  // namespace lobirex::data
