// SPDX-License-Identifier: GPL-3.0-or-later
#include "limitlines/qt/line_dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/ui/qt/form_builders.h"

namespace lobirex::limitlines {

using namespace ui::form;

namespace {

// An editable combo at least 80 pixels wide, as the dialogs lay their combos out.
QComboBox* wideCombo(QWidget* parent, const char* name) {
  // Used by every combo in these dialogs, so they all share one minimum width.
  QComboBox* c = editableCombo(parent, name);
  c->setMinimumWidth(80);
  return c;
}

}  // namespace

// ---- frmSpclout, frmSpclout2 ---------------------------------------------------------------

OutputAxisDialog::OutputAxisDialog(const core::FormEnvironment& context, const char* name)
    : FormDialog(context.flags.DialogAccepted, context.shows, context.messages, context.parent),
      m_context(context) {
  // The name is the only thing that differs between frmSpclout and frmSpclout2 at construction.
  setObjectName(name);
  setWindowTitle(qs("規格線出力設定"));
  dropCloseBox(*this);

  m_guide = named(new QLabel(qs("規格線を出力する座標軸を、ﾁｪｯｸして下さい。"), this), "lblGuide");
  auto* grid = new QGridLayout;
  // Boxes go five to a column: axis a sits at row (a - 1) % 5 and column (a - 1) / 5, so axis 7
  // lands at row 1, column 1. Object names count from 0, so axis 7 is chkAxis6.
  for (int a = 1; a <= core::kMaxAxes; ++a) {
    auto* box = new QCheckBox(qs(axisBoxCaption(a)), this);
    box->setObjectName(QStringLiteral("chkAxis%1").arg(a - 1));
    m_boxes[static_cast<std::size_t>(a - 1)] = box;
    grid->addWidget(box, (a - 1) % 5, (a - 1) / 5);
  }
  grid->setHorizontalSpacing(24);
  auto* ok = button(this, "cmdOK", "OK");
  auto* cancel = button(this, "cmdCancel", "ｷｬﾝｾﾙ");

  arrange(*this, grid, ok, cancel, m_guide)->addStretch();

  // Unlike the other dialogs here, there are no field checks. OK and Cancel are plain default and
  // cancel buttons.
  setDefaultButton(ok);
  setCancelButton(cancel);
  connect(ok, &QPushButton::clicked, this, [this] { okClicked(); });
  connect(cancel, &QPushButton::clicked, this, [this] { finishCancel(); });
}

// Index i holds axis i + 1, the same order in which the boxes were created.
std::array<bool, core::kMaxAxes> OutputAxisDialog::ticks() const {
  std::array<bool, core::kMaxAxes> t{};
  for (std::size_t i = 0; i < t.size(); ++i) t[i] = m_boxes[i]->isChecked();
  return t;
}

void OutputAxisDialog::setTicks(const std::array<bool, core::kMaxAxes>& ticks) {
  // Only the ticks change here; whether a box is enabled is left as it was.
  for (std::size_t i = 0; i < ticks.size(); ++i) m_boxes[i]->setChecked(ticks[i]);
}

frmSpclout::frmSpclout(const core::FormEnvironment& context)
    : OutputAxisDialog(context, "frmSpclout") {}

void frmSpclout::onActivate() {
  const core::Document& doc = m_context.doc;
  for (int a = 1; a <= core::kMaxAxes; ++a)
    m_boxes[static_cast<std::size_t>(a - 1)]->setEnabled(SpcloutValues::enabled(doc, a));
  setTicks(SpcloutValues::shown(doc, {ticks()}).chkAxis);
}

void frmSpclout::okClicked() {
  SpcloutValues{ticks()}.apply(m_context.doc);
  finishOk();
}

frmSpclout2::frmSpclout2(const core::FormEnvironment& context)
    : OutputAxisDialog(context, "frmSpclout2") {}

void frmSpclout2::setGuide(const std::string& text) {
  m_guide->setText(qs(text));
}

void frmSpclout2::onActivate() {
  // No box is disabled here, so every axis can be ticked for the line.
  setTicks(Spclout2Values::shown(m_context.doc, m_context.flags.SpecEditLineNo).chkAxis);
}

void frmSpclout2::okClicked() {
  // The write happens at once, before the input dialog that opened this one ends.
  Spclout2Values{ticks()}.apply(m_context.doc, m_context.flags.SpecEditLineNo);
  finishOk();
}

// ---- frmSpcin ------------------------------------------------------------------------------

frmSpcin::frmSpcin(const core::FormEnvironment& context)
    : FormDialog(context.flags.DialogAccepted, context.shows, context.messages, context.parent),
      m_context(context),
      m_outAxis(context.withParent(this)) {
  setObjectName("frmSpcin");
  setWindowTitle(qs("規格線入力"));
  dropCloseBox(*this);

  auto* kinds = named(new QGroupBox(qs("関数種類"), this), "fraFunc");
  auto* kindGrid = new QGridLayout(kinds);
  // The button order matches the function kinds: index i stands for kind i + 1.
  const std::array<std::pair<const char*, std::string_view>, 4> options = {{
      {"optLin", "１次関数"},
      {"optQuad", "２次関数"},
      {"optLog", "対数関数"},
      {"OptPoint", "端点入力"},
  }};
  for (std::size_t i = 0; i < options.size(); ++i) {
    m_options[i] = named(new QRadioButton(qs(options[i].second), kinds), options[i].first);
    // The four kinds sit two per row. For example, i = 2, the log kind, goes to row 1, column 0.
    kindGrid->addWidget(m_options[i], static_cast<int>(i / 2), static_cast<int>(i % 2));
  }

  const std::array<std::pair<const char*, std::string_view>, 4> numbers = {{
      {"rtxStra", "開始角X1(&S):"},
      {"rtxStoa", "終了角X2(&E):"},
      {"rtxCona", "定数ａ or Y1(&A):"},
      {"rtxConb", "定数ｂ or Y2(&B):"},
  }};
  // Each label name pairs by index with the field name and caption in numbers.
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
  m_setting = wideCombo(this, "cmbLinst");
  addItems(m_setting, SpcinValues::settingItems());
  auto* checks = new QHBoxLayout;
  checks->addWidget(m_cont);
  checks->addWidget(m_disp);
  checks->addStretch();
  // The checkboxes and the setting combo take rows 4 and 5, below the four number rows 0 to 3.
  grid->addLayout(checks, 4, 1);
  grid->addWidget(label(this, "lblLinst", "ﾗｲﾝ設定番号(&L):", m_setting), 5, 0);
  grid->addWidget(m_setting, 5, 1, Qt::AlignLeft);

  auto* outAxis = button(this, "cmdOutAxis", "出力座標軸設定");
  auto* ok = button(this, "cmdOK", "OK");
  auto* cancel = button(this, "cmdCancel", "ｷｬﾝｾﾙ");

  // The output-axis button is added after the stretch, so it sits apart from OK and Cancel at the
  // end of the button column.
  QVBoxLayout* buttons = arrange(*this, grid, ok, cancel, kinds);
  buttons->addStretch();
  buttons->addWidget(outAxis);

  fields().setButtons(ok, cancel);
  setEscCancelsOn({ok, cancel});
  // The order here must match m_saved and saveTexts: indexes 0 to 3 are the numbers and index 4 is
  // the setting.
  std::array<QWidget*, 5> texts = {m_numbers[0], m_numbers[1], m_numbers[2], m_numbers[3],
                                   m_setting};
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const std::string control = texts[i]->objectName().toStdString();
    // Each field is checked by its own object name, copied into the lambda at construction.
    ui::FieldBehaviour b = checkedBy(
        [control](const QString& t) { return SpcinValues::leaveRefusal(control, str(t)); });
    // Esc puts back the snapshot taken at activation, or after the output-axis dialog returns.
    b.escText = [this, i] { return m_saved[i]; };
    fields().addField(texts[i], std::move(b));
  }
  connect(ok, &QPushButton::clicked, this, [this] { okClicked(); });
  connect(cancel, &QPushButton::clicked, this, [this] { finishCancel(); });
  connect(outAxis, &QPushButton::clicked, this, [this] { outAxisClicked(); });
}

void frmSpcin::load(const SpcinValues& v) {
  setWindowTitle(qs(v.caption));
  // Any kind outside linear through log falls back to two-point. For example, a func of 0 or 7
  // selects the endpoint button.
  const int kind =
      v.func >= core::kSpecLinear && v.func <= core::kSpecLog ? v.func : core::kSpecTwoPoint;
  // The radio buttons share the group box as parent and are exclusive, so checking one clears the
  // one checked at the last load.
  m_options[static_cast<std::size_t>(kind - 1)]->setChecked(true);
  const std::array<const std::string*, 4> texts = {&v.rtxStra, &v.rtxStoa, &v.rtxCona, &v.rtxConb};
  for (std::size_t i = 0; i < texts.size(); ++i) m_numbers[i]->setText(qs(*texts[i]));
  m_cont->setChecked(v.chkCont);
  m_disp->setChecked(v.chkDisp);
  m_setting->setCurrentText(qs(v.cmbLinst));
}

SpcinValues frmSpcin::values() const {
  SpcinValues v;
  // The caption is carried back from the window title, so load(values()) gives back the same
  // dialog.
  v.caption = str(windowTitle());
  // Two-point stays as the kind if no button is checked; otherwise the checked button's index + 1
  // replaces it.
  v.func = core::kSpecTwoPoint;
  for (std::size_t i = 0; i < m_options.size(); ++i) {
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

// This snapshot is what Esc restores in each text field.
void frmSpcin::saveTexts() {
  for (std::size_t i = 0; i < m_numbers.size(); ++i) m_saved[i] = m_numbers[i]->text();
  m_saved[4] = m_setting->currentText();
}

void frmSpcin::onActivate() {
  // Activation loads nothing itself, so the caller must call load() before every showing.
  saveTexts();
}

void frmSpcin::okClicked() {
  // Nothing is stored here: a passed check only closes the dialog, and the caller reads values().
  if (!passes(*this, values().check())) return;
  finishOk();
}

void frmSpcin::outAxisClicked() {
  core::DialogFlags& flags = m_context.flags;
  m_outAxis.setGuide(Spclout2Values::guide(flags.SpecEditLineNo));
  // The sub-dialog has already written the document on OK, so the change is marked in the shared
  // flags whether this dialog ends with OK or Cancel.
  if (showSubDialog(m_outAxis)) flags.DataDialogChanged = core::kTrue;
  // The return activates this form again without reloading its fields; Esc now restores
  // the texts as they stand at the return.
  saveTexts();
}

// ---- frmSpmove -----------------------------------------------------------------------------

frmSpmove::frmSpmove(const core::FormEnvironment& context)
    : FormDialog(context.flags.DialogAccepted, context.shows, context.messages, context.parent) {
  setObjectName("frmSpmove");
  setWindowTitle(qs("規格線移動"));
  dropCloseBox(*this);

  m_label = named(new QLabel(this), "lblSpmove");
  // The list stays empty until load() fills it for the current count.
  m_box = wideCombo(this, "cmbSpmovem");
  auto* boxLabel = label(this, "lblSpmovem", "移動先規格線番号：", m_box);
  auto* note = named(new QLabel(qs("(切り取り後、移動先前に挿入します。)"), this), "lblnote");
  auto* ok = button(this, "cmdOK", "OK");
  auto* cancel = button(this, "cmdCancel", "ｷｬﾝｾﾙ");

  auto* row = new QHBoxLayout;
  row->addWidget(boxLabel);
  row->addWidget(m_box);
  row->addStretch();
  auto* body = new QVBoxLayout;
  body->addLayout(row);
  body->addWidget(note);
  arrange(*this, body, ok, cancel, m_label)->addStretch();

  fields().setButtons(ok, cancel);
  setEscCancelsOn({ok, cancel});
  // The accepted range follows m_count from the latest load().
  fields().addField(m_box, escKeepsText(acceptedBy([this](const std::string& t) {
                                          return SpmoveValues::accepts(m_count, t);
                                        }),
                                        m_box));
  connect(ok, &QPushButton::clicked, this, [this] { okClicked(); });
  connect(cancel, &QPushButton::clicked, this, [this] { finishCancel(); });
}

void frmSpmove::load(int count, int source) {
  m_count = count;
  m_box->clear();
  addItems(m_box, SpmoveValues::items(count));
  // The start text depends only on the source line, not on the count.
  m_box->setCurrentText(qs(SpmoveValues::opened(source).cmbSpmovem));
  m_label->setText(qs(SpmoveValues::label(source)));
}

int frmSpmove::destination() const {
  return SpmoveValues{str(m_box->currentText())}.destination();
}

void frmSpmove::okClicked() {
  // A refusal leaves the dialog open with the text as typed.
  if (!passes(*this, SpmoveValues{str(m_box->currentText())}.check(m_count))) return;
  finishOk();
}

// ---- frmSplin ------------------------------------------------------------------------------

frmSplin::frmSplin(const core::FormEnvironment& context)
    : FormDialog(context.flags.DialogAccepted, context.shows, context.messages, context.parent),
      m_context(context),
      m_colorDialog(context.colors) {
  setObjectName("frmSplin");
  dropCloseBox(*this);

  m_color = swatch(m_colorDialog, this, "lblLcolord");
  // Both combos are editable. Their texts are judged on leaving the field and again at OK through
  // check().
  m_type = wideCombo(this, "cmbLtype");
  addItems(m_type, SplinValues::typeItems());
  m_width = wideCombo(this, "cmbLwidth");
  addItems(m_width, SplinValues::widthItems());
  auto* ok = button(this, "cmdOK", "ＯＫ");
  auto* cancel = button(this, "cmdCancel", "ｷｬﾝｾﾙ");

  // The swatch takes no focus; as the label's buddy it lets the label show its mnemonic.
  auto* colorLabel = label(this, "lblLcolor", "ﾗｲﾝ色(&C):", m_color);
  auto* grid = new QGridLayout;
  grid->addWidget(colorLabel, 0, 0);
  grid->addWidget(m_color, 0, 1, Qt::AlignLeft);
  grid->addWidget(label(this, "lblLtype", "ﾗｲﾝﾀｲﾌﾟ(&T):", m_type), 1, 0);
  grid->addWidget(m_type, 1, 1);
  grid->addWidget(label(this, "lblLwidth", "ﾗｲﾝ幅(mm)(&W):", m_width), 2, 0);
  grid->addWidget(m_width, 2, 1);
  arrange(*this, grid, ok, cancel)->addStretch();

  fields().setButtons(ok, cancel);
  setEscCancelsOn({ok, cancel});
  ui::FieldBehaviour type = acceptedBy(&SplinValues::typeAccepts);
  // The Esc text is read from the document when Esc is pressed, so it is always the stored value
  // for setting setNo().
  type.escText = [this] { return qs(SplinValues::typeText(m_context.doc, setNo())); };
  fields().addField(m_type, std::move(type));
  ui::FieldBehaviour width = checkedBy(ui::checkOf(ui::FieldKind::Width));
  width.escText = [this] { return qs(SplinValues::widthText(m_context.doc, setNo())); };
  fields().addField(m_width, std::move(width));
  connect(ok, &QPushButton::clicked, this, [this] { okClicked(); });
  connect(cancel, &QPushButton::clicked, this, [this] { finishCancel(); });
}

void frmSplin::onActivate() {
  // The title and fields depend on SpecEditSetNo, so both are refreshed at every activation.
  setWindowTitle(qs(SplinValues::caption(setNo())));
  const SplinValues v = SplinValues::shown(m_context.doc, setNo());
  m_color->setColor(v.lblLcolord);
  m_type->setCurrentText(qs(v.cmbLtype));
  m_width->setCurrentText(qs(v.cmbLwidth));
}

void frmSplin::okClicked() {
  const SplinValues v{m_color->color(), str(m_type->currentText()), str(m_width->currentText())};
  if (!passes(*this, v.check())) return;
  // The document is written only after check() passes.
  v.apply(m_context.doc, setNo());
  finishOk();
}

// ---- frmSoffset ----------------------------------------------------------------------------

frmSoffset::frmSoffset(const core::FormEnvironment& context)
    : FormDialog(context.flags.DialogAccepted, context.shows, context.messages, context.parent),
      m_context(context) {
  setObjectName("frmSoffset");
  setWindowTitle(qs("規格線オフセット設定"));
  dropCloseBox(*this);

  m_number = named(new QLabel(this), "lblSnumber");
  QFont bold = m_number->font();
  bold.setBold(true);
  m_number->setFont(bold);
  m_number->setAlignment(Qt::AlignCenter);
  m_number->setAutoFillBackground(true);
  QPalette green = m_number->palette();
  green.setColor(QPalette::Window, QColor(0, 255, 0));
  green.setColor(QPalette::WindowText, Qt::black);
  // The line number shows black on green in bold, centred, at least 24 pixels high.
  m_number->setPalette(green);
  m_number->setMinimumHeight(24);

  m_angle = named(new QLineEdit(this), "txtSoffa");
  m_amplitude = named(new QLineEdit(this), "txtSoffr");
  auto* ok = button(this, "cmdOK", "ＯＫ");
  auto* cancel = button(this, "cmdCancel", "ｷｬﾝｾﾙ");

  auto* grid = new QGridLayout;
  grid->addWidget(label(this, "lblSoffa", "角度軸ｵﾌｾｯﾄ量(&A)：", m_angle), 0, 0);
  grid->addWidget(m_angle, 0, 1);
  grid->addWidget(label(this, "lblSoffr", "振幅軸 ｵﾌｾｯﾄ量(&R)：", m_amplitude), 1, 0);
  grid->addWidget(m_amplitude, 1, 1);
  arrange(*this, grid, ok, cancel, m_number)->addStretch();

  fields().setButtons(ok, cancel);
  setEscCancelsOn({ok, cancel});
  // Both offsets share the same leave check, and each field keeps its own text for Esc.
  for (QLineEdit* field : {m_angle, m_amplitude}) {
    fields().addField(field, escKeepsText(checkedBy([](const QString& t) {
                                            return SoffsetValues::leaveRefusal(str(t));
                                          }),
                                          field));
  }
  // Only the user's edits count as changes: the texts set at activation do not.
  connect(m_angle, &QLineEdit::textEdited, this, [this] {
    setMixed(m_angle, false);
    m_changedA = true;
  });
  connect(m_amplitude, &QLineEdit::textEdited, this, [this] {
    setMixed(m_amplitude, false);
    m_changedR = true;
  });
  connect(ok, &QPushButton::clicked, this, [this] { okClicked(); });
  connect(cancel, &QPushButton::clicked, this, [this] { finishCancel(); });
}

void frmSoffset::setMixed(QLineEdit* field, bool mixed) {
  QPalette p = field->palette();
  // A mixed field takes the window's button colour as its background; any other field is white.
  // The text is black either way.
  p.setColor(QPalette::Base, mixed ? palette().color(QPalette::Button) : QColor(Qt::white));
  p.setColor(QPalette::Text, Qt::black);
  field->setPalette(p);
}

void frmSoffset::onActivate() {
  // The texts and both mixed marks come from SoffsetValues::shown, using the document and the
  // shared flags.
  const SoffsetValues v = SoffsetValues::shown(m_context.doc, m_context.flags);
  m_number->setText(qs(v.lblSnumber));
  m_angle->setText(qs(v.txtSoffa));
  m_amplitude->setText(qs(v.txtSoffr));
  setMixed(m_angle, v.mixedA);
  setMixed(m_amplitude, v.mixedR);
  // The flags are reset after the texts are set. setText does not emit textEdited, so these loaded
  // texts never count as edits.
  m_changedA = false;
  m_changedR = false;
}

void frmSoffset::okClicked() {
  SoffsetValues v;
  v.txtSoffa = str(m_angle->text());
  v.txtSoffr = str(m_amplitude->text());
  // Passing the edit flags lets apply tell which of the two offsets the user actually typed.
  v.changedA = m_changedA;
  v.changedR = m_changedR;
  if (!passes(*this, v.check())) return;
  // The document is written only after check() passes, and then the dialog closes with OK.
  v.apply(m_context.doc, m_context.flags);
  finishOk();
}

}  // namespace lobirex::limitlines
