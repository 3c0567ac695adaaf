// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/qt/style_dialogs.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/ui/qt/form_builders.h"

namespace lobirex::editing {

using namespace ui::form;

// ---- frmSetlin -------------------------------------------------------------------------------

frmSetlin::frmSetlin(const core::FormEnvironment& c)
    : FormDialog(c.flags.DialogAccepted, c.shows, c.messages, c.parent),
      m_transfer(c.transfer),
      m_colorDialog(c.colors) {
  // The form keeps a reference to the transfer values, which must outlive it, and its own color
  // dialog built from the environment's colors.
  setUpForm(*this, "frmSetlin", "ライン設定");

  // The swatch is bound to m_colorDialog, so each colour pick in this form goes through that one
  // chooser.
  m_color = fixedSwatch(m_colorDialog, this, "lblLcolord");
  m_width = editableCombo(this, "cmbLwidth");
  // The listed widths are only offered: the combo is editable, and any typed text goes through the
  // Width check.
  addItems(m_width, SetlinValues::widthItems());
  m_width->setFixedWidth(96);
  m_ok = button(this, "cmdOK", "ＯＫ");
  auto* cancel = button(this, "cmdCancel", "ｷｬﾝｾﾙ");

  auto* left = new QVBoxLayout;
  left->addWidget(label(this, "lblLcolor", "ﾗｲﾝ色(&C):", m_color));
  left->addWidget(m_color);
  left->addSpacing(8);
  left->addWidget(label(this, "lblLwidth", "ﾗｲﾝ幅(mm)(&W):", m_width));
  left->addWidget(m_width);
  left->addStretch();
  finishLayout(*this, left, buttonColumn(m_ok, cancel));

  // fields() learns the OK and Cancel buttons; the width field is checked when it is left and at
  // OK, and Esc restores the transfer width.
  fields().setButtons(m_ok, cancel);
  fields().addField(m_width, entryField(ui::checkOf(ui::FieldKind::Width), [this] {
                      return qs(SetlinValues::widthText(m_transfer));
                    }));
  connect(m_ok, &QPushButton::clicked, this, [this] { okClicked(); });
  connect(cancel, &QPushButton::clicked, this, [this] { finishCancel(); });
}

SetlinValues frmSetlin::values() const {
  return {m_color->color(), str(m_width->currentText())};
}

void frmSetlin::onActivate() {
  const SetlinValues v = SetlinValues::shown(m_transfer);
  m_color->setColor(v.lblLcolord);
  m_width->setCurrentText(qs(v.cmbLwidth));
  // At each show the focus starts on OK.
  m_ok->setFocus(Qt::OtherFocusReason);
}

void frmSetlin::okClicked() {
  // The form closes only when passes() accepts the check of colour and width together; otherwise
  // it stays open.
  if (passes(*this, values().check())) finishOk();
}

// ---- frmSetbrs -------------------------------------------------------------------------------

frmSetbrs::frmSetbrs(const core::FormEnvironment& c)
    : FormDialog(c.flags.DialogAccepted, c.shows, c.messages, c.parent),
      m_transfer(c.transfer),
      m_colorDialog(c.colors) {
  setUpForm(*this, "frmSetbrs", "塗りつぶし設定");

  m_fill = new QCheckBox(qs("塗りつぶし(&F)"), this);
  m_fill->setObjectName("chkLfill");
  // The swatch uses this form's own color dialog member.
  m_color = fixedSwatch(m_colorDialog, this, "lblFcolord");
  m_ok = button(this, "cmdOK", "ＯＫ");
  auto* cancel = button(this, "cmdCancel", "ｷｬﾝｾﾙ");

  auto* left = new QVBoxLayout;
  left->addWidget(m_fill);
  left->addSpacing(8);
  left->addWidget(label(this, "lblFcolor", "ﾌｨﾙｶﾗｰ(&C):", m_color));
  left->addWidget(m_color);
  left->addStretch();
  finishLayout(*this, left, buttonColumn(m_ok, cancel));

  // OK finishes at once with no check; no field is registered with fields().
  connect(m_ok, &QPushButton::clicked, this, [this] { finishOk(); });
  connect(cancel, &QPushButton::clicked, this, [this] { finishCancel(); });
}

SetbrsValues frmSetbrs::values() const {
  return {m_color->color(), m_fill->isChecked()};
}

void frmSetbrs::onActivate() {
  const SetbrsValues v = SetbrsValues::shown(m_transfer);
  m_color->setColor(v.lblFcolord);
  m_fill->setChecked(v.chkLfill);
  // At each show the focus starts on OK, not on the check box.
  m_ok->setFocus(Qt::OtherFocusReason);
}

// ---- frmSetFont ------------------------------------------------------------------------------

frmSetFont::frmSetFont(const core::FormEnvironment& c, const core::OfferedFonts& fonts)
    : CheckedForm(c.flags.DialogAccepted, c.shows, c.messages, c.parent),
      m_transfer(c.transfer),
      m_fonts(fonts),
      m_colorDialog(c.colors) {
  setUpForm(*this, "frmSetFont", "ﾌｫﾝﾄ設定");

  m_name = editableCombo(this, "cmbFname");
  // FontList is read from index 1, and count is the smaller of FontCount and the last index of
  // FontList, so the loop never reads past the list. Example: FontCount 5 with a FontList of 4
  // entries gives count 3 and adds entries 1 to 3; an empty FontList gives -1 and adds nothing.
  const int count = std::min<int>(fonts.FontCount, static_cast<int>(fonts.FontList.size()) - 1);
  for (int i = 1; i <= count; ++i)
    m_name->addItem(QString::fromStdString(fonts.FontList[static_cast<std::size_t>(i)]));
  m_name->setFixedWidth(220);
  m_size = editableCombo(this, "cmbFsize");
  // FontSizeList is read from index 1 to FontSizeCount, so it must hold FontSizeCount + 1 entries.
  for (int i = 1; i <= core::FontSizeCount; ++i)
    m_size->addItem(qs(core::FontSizeList[static_cast<std::size_t>(i)]));
  m_size->setFixedWidth(96);
  m_color = fixedSwatch(m_colorDialog, this, "lblFcolord");
  m_bold = new QCheckBox(qs("太字"), this);
  m_bold->setObjectName("chkbold");
  m_italic = new QCheckBox(qs("斜体"), this);
  m_italic->setObjectName("chkItalic");
  auto* ok = button(this, "cmdOK", "OK");
  auto* cancel = button(this, "cmdCancel", "ｷｬﾝｾﾙ");

  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(8);
  grid->setVerticalSpacing(8);
  grid->addWidget(label(this, "lblFname", "ﾌｫﾝﾄ名(&N)：", m_name), 0, 0);
  // The face combo spans columns 1 and 2, so its 220 px width can run past the size column.
  grid->addWidget(m_name, 0, 1, 1, 2, Qt::AlignLeft);
  grid->addWidget(label(this, "lblFsize", "ﾌｫﾝﾄｻｲｽﾞ(&S)：", m_size), 1, 0);
  grid->addWidget(m_size, 1, 1);
  grid->addWidget(label(this, "lblFsizep", "(ﾎﾟｲﾝﾄ)"), 1, 2);
  grid->addWidget(label(this, "lblFcolor", "ﾌｫﾝﾄ色(&C)：", m_color), 2, 0);
  grid->addWidget(m_color, 2, 1);
  auto* styles = new QHBoxLayout;
  styles->addWidget(m_bold);
  styles->addSpacing(16);
  styles->addWidget(m_italic);
  styles->addStretch();
  grid->addLayout(styles, 3, 1, 1, 2);
  // Column 2, holding the point caption, takes any spare width.
  grid->setColumnStretch(2, 1);
  finishLayout(*this, grid, buttonColumn(ok, cancel));

  fields().setButtons(ok, cancel);
  fields().addField(
      m_name,
      entryField([this](const QString& t) { return SetFontValues::nameRefusal(m_fonts, str(t)); },
                 [this] { return QString::fromStdString(m_transfer.DlgFontName); }));
  // The size field uses the FontSize check; Esc restores the size text built from the transfer
  // values.
  fields().addField(m_size, entryField(ui::checkOf(ui::FieldKind::FontSize),
                                       [this] { return qs(SetFontValues::sizeText(m_transfer)); }));
  connect(ok, &QPushButton::clicked, this, [this] { okClicked(); });
  connect(cancel, &QPushButton::clicked, this, [this] { finishCancel(); });
}

SetFontValues frmSetFont::values() const {
  SetFontValues v;
  v.cmbFname = str(m_name->currentText());
  v.cmbFsize = str(m_size->currentText());
  v.lblFcolord = m_color->color();
  v.chkbold = m_bold->isChecked();
  v.chkItalic = m_italic->isChecked();
  return v;
}

void frmSetFont::onActivate() {
  const SetFontValues v = SetFontValues::shown(m_transfer);
  // Face and size are set as texts, so values missing from the lists still show in the editable
  // combos.
  m_name->setCurrentText(QString::fromStdString(v.cmbFname));
  m_size->setCurrentText(qs(v.cmbFsize));
  m_color->setColor(v.lblFcolord);
  m_bold->setChecked(v.chkbold);
  m_italic->setChecked(v.chkItalic);
}

void frmSetFont::okClicked() {
  // OK runs the values' checks against m_fonts together with the caller's check of this show,
  // which is empty when none was given, and finishes only when passes() accepts.
  if (passes(*this, values().check(m_fonts, acceptanceCheck()))) finishOk();
}

// ---- frmSetArhead ----------------------------------------------------------------------------

frmSetArhead::frmSetArhead(const core::FormEnvironment& c)
    : FormDialog(c.flags.DialogAccepted, c.shows, c.messages, c.parent), m_transfer(c.transfer) {
  setUpForm(*this, "frmSetArhead", "矢じり設定");

  // The form keeps only a reference to the transfer values, which must outlive it; it has no color
  // dialog.
  m_length = new QLineEdit(this);
  m_length->setObjectName("rtxArheadLen");
  m_angle = new QLineEdit(this);
  m_angle->setObjectName("rtxArheadAng");
  // Both entries get the same fixed width and right alignment.
  for (QLineEdit* e : {m_length, m_angle}) {
    e->setFixedWidth(96);
    e->setAlignment(Qt::AlignRight);
  }
  auto* ok = button(this, "cmdOK", "ＯＫ");
  auto* cancel = button(this, "cmdCancel", "ｷｬﾝｾﾙ");

  auto* grid = new QGridLayout;
  grid->setVerticalSpacing(10);
  grid->addWidget(label(this, "lblArheadLen", "矢じりの長さ(mm)(&L)=", m_length), 0, 0);
  grid->addWidget(m_length, 0, 1);
  grid->addWidget(label(this, "lblArheadAng", "矢じりの開き角(ﾟ)(&A)=", m_angle), 1, 0);
  grid->addWidget(m_angle, 1, 1);
  grid->setRowStretch(2, 1);
  finishLayout(*this, grid, buttonColumn(ok, cancel));

  fields().setButtons(ok, cancel);
  // One number check serves both fields; each field still restores its own transfer text on Esc.
  const auto number = ui::checkOf(ui::FieldKind::Number);
  fields().addField(
      m_length, entryField(number, [this] { return qs(SetArheadValues::lengthText(m_transfer)); }));
  fields().addField(
      m_angle, entryField(number, [this] { return qs(SetArheadValues::angleText(m_transfer)); }));
  connect(ok, &QPushButton::clicked, this, [this] { okClicked(); });
  connect(cancel, &QPushButton::clicked, this, [this] { finishCancel(); });
}

SetArheadValues frmSetArhead::values() const {
  return {str(m_length->text()), str(m_angle->text())};
}

void frmSetArhead::onActivate() {
  // Each show starts from the transfer values, not from what the previous show left in the fields.
  const SetArheadValues v = SetArheadValues::shown(m_transfer);
  m_length->setText(qs(v.rtxArheadLen));
  m_angle->setText(qs(v.rtxArheadAng));
}

void frmSetArhead::okClicked() {
  // OK closes with acceptance only when passes() accepts the check of both texts; otherwise the
  // dialog stays open.
  if (passes(*this, values().check())) finishOk();
}

}  // namespace lobirex::editing
