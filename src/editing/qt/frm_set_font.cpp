// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/qt/frm_set_font.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/ui/qt/form_builders.h"

namespace lobirex::editing {

using namespace ui::form;

frmSetFont::frmSetFont(const core::FormEnvironment& c, const core::OfferedFonts& fonts)
    : CheckedForm(c.flags.DialogAccepted, c.shows, c.messages, c.parent),
      m_transfer(c.transfer),
      m_fonts(fonts),
      m_colorDialog(c.colors) {
  setUpForm(*this, "frmSetFont", "ﾌｫﾝﾄ設定");

  m_name = editableCombo(this, "cmbFname");
  // The face list is copied into the combo once here, while the face checks keep reading m_fonts
  // itself.
  addItems(m_name, core::offeredFaces(fonts));
  m_name->setFixedWidth(220);
  m_size = editableCombo(this, "cmbFsize");
  // FontSizeList is read from index 1 up to FontSizeCount, so index 0 is skipped and the list must
  // hold FontSizeCount + 1 entries.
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
  grid->setColumnStretch(2, 1);
  finishLayout(*this, grid, buttonColumn(ok, cancel));

  fields().setButtons(ok, cancel);
  fields().addField(
      m_name,
      entryField([this](const QString& t) { return SetFontValues::nameRefusal(m_fonts, str(t)); },
                 [this] { return QString::fromStdString(m_transfer.DlgFontName); }));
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
  // Face and size are set as texts, so a value missing from the lists still shows in the editable
  // combos.
  m_name->setCurrentText(QString::fromStdString(v.cmbFname));
  m_size->setCurrentText(qs(v.cmbFsize));
  m_color->setColor(v.lblFcolord);
  m_bold->setChecked(v.chkbold);
  m_italic->setChecked(v.chkItalic);
}

void frmSetFont::okClicked() {
  // OK runs the values' own checks against m_fonts together with the caller's check of this show,
  // and finishes only when passes() accepts.
  if (passes(*this, values().check(m_fonts, acceptanceCheck()))) finishOk();
}

}  // namespace lobirex::editing
