// SPDX-License-Identifier: GPL-3.0-or-later
#include "series/qt/frm_expl_dialogs.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>

#include "core/legend.h"
#include "platform/ui/qt/form_builders.h"
#include "series/qt/legend_position_picture.h"

namespace lobirex::series {

using namespace ui::form;

namespace {

// The number labels of the entry dialogs stand on green.
QLabel* greenLabel(QWidget* parent, const char* name) {
  // Without autoFillBackground the label would not paint the palette's Window colour, and the
  // green would not show.
  auto* l = new QLabel(parent);
  l->setObjectName(name);
  l->setAutoFillBackground(true);
  QPalette pal = l->palette();
  pal.setColor(QPalette::Window, QColor(0x00, 0xFF, 0x00));
  l->setPalette(pal);
  l->setMargin(4);
  l->setMinimumWidth(260);
  return l;
}

QCheckBox* checkBox(QWidget* parent, const char* name, std::string_view caption) {
  auto* c = new QCheckBox(qs(caption), parent);
  c->setObjectName(name);
  return c;
}

// Width is fixed at 96 and text is right-aligned, for the mm values of the length and offset
// fields.
QLineEdit* numberField(QWidget* parent, const char* name) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(name);
  e->setFixedWidth(96);
  e->setAlignment(Qt::AlignRight);
  return e;
}

// A check box whose Enter moves to OK and whose Esc puts back the stored flag.
ui::FieldBehaviour checkBoxField(std::function<bool()> stored) {
  // The stored flag is read when Esc is pressed, not when the field is registered, so Esc restores
  // whatever the axis holds at that moment.
  ui::FieldBehaviour b;
  b.enter = ui::EnterKey::ToOk;
  b.escText = [stored = std::move(stored)] { return QString(stored() ? "1" : "0"); };
  return b;
}

}  // namespace

// The dialog keeps references to the document and the flags, so both must outlive it.
LegendForm::LegendForm(const core::FormEnvironment& c)
    : FormDialog(c.flags.DialogAccepted, c.shows, c.messages, c.parent),
      m_doc(c.doc),
      m_flags(c.flags) {}

// EditAxisIndex is read again on every call and clamped to 1..kMaxAxes, because the axes are
// indexed from 1. For example, an index of 0 gives axis 1, and kMaxAxes+3 gives axis kMaxAxes.
core::Axis& LegendForm::axis() {
  const int a = std::clamp<int>(m_flags.EditAxisIndex, 1, core::kMaxAxes);
  return m_doc.axes[static_cast<std::size_t>(a)];
}

// ---- frmExplInp, frmExplch -------------------------------------------------------------------

LegendEntryForm::LegendEntryForm(const core::FormEnvironment& c, const char* name,
                                 std::string_view caption, const char* labelName,
                                 const char* textName)
    : LegendForm(c) {
  setUpForm(*this, name, caption);
  m_number = greenLabel(this, labelName);
  m_text = new QLineEdit(this);
  m_text->setObjectName(textName);
  m_text->setMinimumWidth(300);
  m_shown = checkBox(this, "chkDisp", "表示(&D)");
  auto* ok = button(this, "cmdOK", "OK");
  auto* cancel = button(this, "cmdCancel", "ｷｬﾝｾﾙ");
  auto* left = new QVBoxLayout;
  left->addWidget(m_number);
  left->addWidget(m_text);
  left->addWidget(m_shown);
  left->addStretch();
  finishLayout(*this, left, buttonColumn(ok, cancel));
  setDefaultButton(ok);
  setCancelButton(cancel);
  connect(ok, &QPushButton::clicked, this, [this] { okClicked(); });
  connect(cancel, &QPushButton::clicked, this, [this] { cancelClicked(); });
}

// When store() refuses the entry, the dialog stays open with what was typed. Focus returns to the
// text before closing, so the next showing starts there.
void LegendEntryForm::okClicked() {
  if (!store()) return;
  m_text->setFocus(Qt::OtherFocusReason);
  finishOk();
}

// Focus goes back to the text on Cancel as well, and nothing is stored.
void LegendEntryForm::cancelClicked() {
  m_text->setFocus(Qt::OtherFocusReason);
  finishCancel();
}

frmExplInp::frmExplInp(const core::FormEnvironment& c)
    : LegendEntryForm(c, "frmExplInp", "凡例入力", "lblExplinp", "txtExplInp") {}

// A new entry always starts with empty text and its display box ticked; the number label comes
// from the axis' current legend.
void frmExplInp::onActivate() {
  m_text->clear();
  m_shown->setChecked(true);
  m_number->setText(qs(ExplInpValues::numberLabel(axis())));
  m_text->setFocus(Qt::OtherFocusReason);
}

// The entry is checked against the axis first and applied only when the check passes.
bool frmExplInp::store() {
  const ExplInpValues v{str(m_text->text()), m_shown->isChecked()};
  if (!passes(*this, v.check(axis()))) return false;
  v.apply(axis());
  return true;
}

frmExplch::frmExplch(const core::FormEnvironment& c)
    : LegendEntryForm(c, "frmExplch", "凡例の変更", "lblDnumber", "txtExpl") {
  // Only the change dialog registers its text as a field, with ordinary Enter and the caret put at
  // the end.
  ui::FieldBehaviour caret;
  caret.enter = ui::EnterKey::Ordinary;
  caret.caretToEnd = true;
  fields().addField(m_text, caret);
}

void frmExplch::onActivate() {
  // The entry number is read from EditLegendNo at each showing, and again in store().
  const int entry = flags().EditLegendNo;
  m_number->setText(qs(ExplchValues::numberLabel(entry)));
  const ExplchValues v = ExplchValues::shown(axis(), entry);
  m_text->setText(qs(v.txtExpl));
  m_shown->setChecked(v.chkDisp);
  m_text->setFocus(Qt::OtherFocusReason);
  // The caret is moved after setText, to the end of the existing text, so typing extends it.
  m_text->setCursorPosition(static_cast<int>(m_text->text().size()));
}

bool frmExplch::store() {
  const ExplchValues v{str(m_text->text()), m_shown->isChecked()};
  if (!passes(*this, v.check(axis(), flags().EditLegendNo))) return false;
  v.apply(axis(), flags().EditLegendNo);
  return true;
}

// ---- frmExplrec ------------------------------------------------------------------------------

frmExplrec::frmExplrec(const core::FormEnvironment& c) : LegendForm(c), m_colorDialog(c.colors) {
  setUpForm(*this, "frmExplrec", "凡例枠の設定");
  m_frame = checkBox(this, "chkExron", "凡例枠出力(&O)");
  m_frameColor = fixedSwatch(m_colorDialog, this, "lblExrcold");
  m_width = editableCombo(this, "cmbExrwid");
  addItems(m_width, ExplrecValues::widthItems());
  m_width->setFixedWidth(96);
  m_fill = checkBox(this, "chkPaint", "塗りつぶし(&P)");
  m_fillColor = fixedSwatch(m_colorDialog, this, "lblPacold");
  // The fill label is kept as a member so frameToggled can disable it along with the fill
  // controls.
  m_fillLabel = label(this, "lblPacol", "塗りつぶし色(&L)：", m_fillColor);
  auto* ok = button(this, "cmdOK", "OK");
  auto* cancel = button(this, "cmdCancel", "ｷｬﾝｾﾙ");

  auto* grid = new QGridLayout;
  grid->setVerticalSpacing(8);
  grid->addWidget(m_frame, 0, 0, 1, 2);
  grid->addWidget(label(this, "lblExrcol", "枠線色(&C)：", m_frameColor), 1, 0);
  grid->addWidget(m_frameColor, 1, 1);
  grid->addWidget(label(this, "lblExrwid", "枠線太さ(mm)(&W)：", m_width), 2, 0);
  grid->addWidget(m_width, 2, 1);
  grid->addWidget(m_fill, 3, 0, 1, 2);
  grid->addWidget(m_fillLabel, 4, 0);
  grid->addWidget(m_fillColor, 4, 1);
  grid->setRowStretch(5, 1);
  finishLayout(*this, grid, buttonColumn(ok, cancel));

  fields().setButtons(ok, cancel);
  // Each field's Esc restores its value from the axis as stored, not from what the dialog showed
  // when it opened.
  fields().addField(m_frame, checkBoxField([this] { return axis().LegendFrameOn == core::kTrue; }));
  // The width field uses the Width check; Esc puts back the axis' width text.
  fields().addField(m_width, entryField(ui::checkOf(ui::FieldKind::Width),
                                        [this] { return qs(ExplrecValues::widthText(axis())); }));
  fields().addField(m_fill, checkBoxField([this] { return axis().LegendFillOn == core::kTrue; }));
  connect(m_frame, &QCheckBox::toggled, this, [this] { frameToggled(); });
  connect(ok, &QPushButton::clicked, this, [this] { okClicked(); });
  connect(cancel, &QPushButton::clicked, this, [this] { finishCancel(); });
}

void frmExplrec::frameToggled() {
  // A fill is painted only inside a drawn frame, so it is set only together with one.
  const bool on = m_frame->isChecked();
  // Each pointer is cast to QWidget so the braced list has a single element type.
  for (QWidget* w : {static_cast<QWidget*>(m_fill), static_cast<QWidget*>(m_fillLabel),
                     static_cast<QWidget*>(m_fillColor)}) {
    w->setEnabled(on);
  }
}

// setChecked emits toggled only when the state actually changes, so frameToggled is called at the
// end to bring the fill controls into line in every case.
void frmExplrec::onActivate() {
  const ExplrecValues v = ExplrecValues::shown(axis());
  m_frame->setChecked(v.chkExron);
  m_frameColor->setColor(v.lblExrcold);
  m_width->setCurrentText(qs(v.cmbExrwid));
  m_fill->setChecked(v.chkPaint);
  m_fillColor->setColor(v.lblPacold);
  frameToggled();
}

// The fill box and fill colour are read even when the frame is off and the fill controls are
// disabled. A refused check leaves the dialog open and the axis unchanged.
void frmExplrec::okClicked() {
  ExplrecValues v;
  v.chkExron = m_frame->isChecked();
  v.lblExrcold = m_frameColor->color();
  v.cmbExrwid = str(m_width->currentText());
  v.chkPaint = m_fill->isChecked();
  v.lblPacold = m_fillColor->color();
  if (!passes(*this, v.check())) return;
  v.apply(axis());
  finishOk();
}

// ---- frmExplength ----------------------------------------------------------------------------

frmExplength::frmExplength(const core::FormEnvironment& c) : LegendForm(c) {
  setUpForm(*this, "frmExplength", "凡例ライン長設定");
  m_length = numberField(this, "rtxLength");
  auto* ok = button(this, "cmdOK", "OK");
  auto* cancel = button(this, "cmdCancel", "ｷｬﾝｾﾙ");
  auto* row = new QHBoxLayout;
  row->addWidget(label(this, "lblLength", "凡例ライン長(mm)(&L)：", m_length));
  row->addWidget(m_length);
  auto* left = new QVBoxLayout;
  left->addLayout(row);
  left->addStretch();
  finishLayout(*this, left, buttonColumn(ok, cancel));

  fields().setButtons(ok, cancel);
  // The length is checked as a Width field; Esc restores the axis' length text.
  fields().addField(m_length, entryField(ui::checkOf(ui::FieldKind::Width), [this] {
                      return qs(ExplengthValues::lengthText(axis()));
                    }));
  connect(ok, &QPushButton::clicked, this, [this] { okClicked(); });
  connect(cancel, &QPushButton::clicked, this, [this] { finishCancel(); });
}

// The field is reloaded from the axis at every showing, so text from a cancelled showing is not
// kept.
void frmExplength::onActivate() {
  m_length->setText(qs(ExplengthValues::lengthText(axis())));
}

void frmExplength::okClicked() {
  const ExplengthValues v{str(m_length->text())};
  if (!passes(*this, v.check())) return;
  v.apply(axis());
  finishOk();
}

// ---- Position dialogs ------------------------------------------------------------------------

LegendLocForm::LegendLocForm(const core::FormEnvironment& c, const LegendLocMember& member)
    : LegendForm(c), m_member(member) {
  setUpForm(*this, member.form, "凡例出力位置設定");
  if (member.sizable) {
    // A sizable member has no close box. The others get a fixed-size layout further down.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  }
  m_position = editableCombo(this, "cmbExloc");
  // The combo lists one circled number for each of the member's positions; for example, positions
  // 4 gives four items, for 1 to 4.
  for (int n = 1; n <= member.positions; ++n) {
    m_position->addItem(qs(core::CircledNumberText(static_cast<std::int16_t>(n))));
  }
  m_position->setFixedWidth(72);
  // The picture gets stretch factor 1, so a sizable dialog gives it all the extra height.
  auto* picture = new LegendPositionPicture(member.axisKind, this);
  picture->setObjectName(member.picture);
  m_dx = numberField(this, "rtxDelx");
  m_dy = numberField(this, "rtxDely");
  auto* ok = button(this, "cmdOK", "OK");
  auto* cancel = button(this, "cmdCancel", "ｷｬﾝｾﾙ");

  auto* choose = new QHBoxLayout;
  choose->addWidget(label(this, "lblExloc", member.label, m_position));
  choose->addWidget(m_position);
  choose->addStretch();
  auto* offsets = new QGridLayout;
  offsets->addWidget(label(this, "lblOffset", "＜ｵﾌｾｯﾄ＞"), 0, 0, 1, 2);
  offsets->addWidget(label(this, "lblDelx", "△X(mm)=", m_dx), 1, 0);
  offsets->addWidget(m_dx, 1, 1);
  offsets->addWidget(label(this, "lblDely", "△Y(mm)=", m_dy), 2, 0);
  offsets->addWidget(m_dy, 2, 1);
  auto* buttons = new QVBoxLayout;
  for (QPushButton* b : {ok, cancel}) {
    b->setMinimumWidth(88);
    buttons->addWidget(b);
  }
  buttons->addStretch();
  auto* bottom = new QHBoxLayout;
  bottom->addLayout(offsets);
  bottom->addStretch();
  bottom->addLayout(buttons);
  auto* top = new QVBoxLayout(this);
  top->addLayout(choose);
  top->addWidget(picture, 1);
  top->addLayout(bottom);
  if (!member.sizable) top->setSizeConstraint(QLayout::SetFixedSize);

  fields().setButtons(ok, cancel);
  // The position text is judged by positionRefusal rather than a standard field check; Esc
  // restores the axis' position text.
  fields().addField(
      m_position,
      entryField([](const QString& t) { return ExplLocValues::positionRefusal(str(t)); },
                 [this] { return qs(ExplLocValues::positionText(axis())); }));
  // Both offsets use the Number check, and each Esc restores its own axis value.
  const auto number = ui::checkOf(ui::FieldKind::Number);
  fields().addField(m_dx,
                    entryField(number, [this] { return qs(ExplLocValues::offsetXText(axis())); }));
  fields().addField(m_dy,
                    entryField(number, [this] { return qs(ExplLocValues::offsetYText(axis())); }));
  connect(ok, &QPushButton::clicked, this, [this] { okClicked(); });
  connect(cancel, &QPushButton::clicked, this, [this] { finishCancel(); });
}

// The position and both offsets are reloaded from the axis at every showing.
void LegendLocForm::onActivate() {
  const ExplLocValues v = ExplLocValues::shown(axis());
  m_position->setCurrentText(qs(v.cmbExloc));
  m_dx->setText(qs(v.rtxDelx));
  m_dy->setText(qs(v.rtxDely));
}

void LegendLocForm::okClicked() {
  const ExplLocValues v{str(m_position->currentText()), str(m_dx->text()), str(m_dy->text())};
  if (!passes(*this, v.check())) return;
  // apply is given this member's position count along with the checked values.
  v.apply(axis(), m_member.positions);
  finishOk();
}

}  // namespace lobirex::series
