// SPDX-License-Identifier: GPL-3.0-or-later
#include "axes/qt/frm_def_axpara.h"

#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "axes/settings_store.h"
#include "platform/ui/qt/form_builders.h"

namespace lobirex::axes {

using namespace ui::form;

namespace {

// A combo of the form bound to its member of the values; FIELD gives the member and, as the
// combo's name, the member's own name.
#define FIELD(member) &DefAxparaValues::member, #member

// One row of the font or width table: a pointer to the string member of DefAxparaValues, the
// combo's object name (FIELD makes it the member's own name), the label's object name and its
// caption. The constructor creates each combo under this name, and readControls and writeControls
// find it again by the same name, so a row added to kAxparaFonts is built, read and written with
// no other change.
struct ComboRow {
  std::string DefAxparaValues::*field;
  const char* combo;
  const char* label;
  std::string_view caption;
};

// The six font combos, in the order of the form.
const ComboRow kAxparaFonts[] = {
    {FIELD(cmbFnNumber), "lblFnNumber", "目盛り数値のフォント名(&N)："},
    {FIELD(cmbFnAtitle), "lblFnAtitle", "角度軸タイトルのフォント名(&A)："},
    {FIELD(cmbFnRtitle), "lblFnRtitle", "振幅軸タイトルのフォント名(&R)："},
    {FIELD(cmbFnMtitle), "lblFnMtitle", "メインタイトルのフォント名(&M)："},
    {FIELD(cmbFnStitle), "lblFnStitle", "サブタイトルのフォント名(&S)："},
    {FIELD(cmbFnExpl), "lblFnExpl", "凡例文字のフォント名(&E)："},
};

// The two width combos.
const ComboRow kAxparaWidths[] = {
    {FIELD(cmbAxoutlw), "lblAlwidout", "座標軸外枠の線幅(mm)(&W)："},
    {FIELD(cmbAxinLw), "lblAlwidin", "座標軸内側の目盛り線の線幅(mm)(&X)："},
};

#undef FIELD

}  // namespace

// Builds a heading, a grid of six font rows and then two width rows with colour swatches, and a
// button row. Every field is left empty here; onActivate fills them on each showing.
frmDefAxpara::frmDefAxpara(const core::FormEnvironment& context)
    : FormDialog(context.flags.DialogAccepted, context.shows, context.messages, context.parent),
      m_context(context),
      m_colorDialog(context.colors) {
  setObjectName("frmDefAxpara");
  setWindowTitle(qs("デフォルト座標軸パラメータ設定"));

  auto* heading = label(this, "lblIllustration", "［新規座標軸作成時のデフォルト座標軸パラメータ]");
  QFont headingFont = heading->font();
  headingFont.setPointSize(12);
  heading->setFont(headingFont);

  auto* grid = new QGridLayout;
  int row = 0;
  // Each font row puts the label in column 0 and the combo across columns 1 to 3, offering the
  // faces from context.fonts. As the label's buddy, the combo takes focus from the label's
  // mnemonic. After the loop, row is 6.
  for (const ComboRow& f : kAxparaFonts) {
    QLabel* l = label(this, f.label, f.caption);
    QComboBox* c = editableCombo(this, f.combo);
    addItems(c, core::offeredFaces(context.fonts));
    c->setMinimumWidth(200);
    l->setBuddy(c);
    grid->addWidget(l, row, 0);
    grid->addWidget(c, row, 1, 1, 3);
    ++row;
  }
  // The grid width list is filled before the frame width list, as the form always did.
  QComboBox* gridWidth = editableCombo(this, kAxparaWidths[1].combo);
  // Index 1 of kAxparaWidths is placed in the second width row and index 0 in the first, so
  // reordering that table moves combos between rows and labels.
  addItems(gridWidth, DefAxparaValues::widthItems());
  QComboBox* frameWidth = editableCombo(this, kAxparaWidths[0].combo);
  addItems(frameWidth, DefAxparaValues::widthItems());
  // Both swatches open the same m_colorDialog.
  m_frameColor = swatch(m_colorDialog, this, "lblIalcoloutd");
  m_gridColor = swatch(m_colorDialog, this, "lblIalcolind");

  // Each width row puts the label in column 0, the combo in column 1, a right-aligned colour
  // caption in column 2 and its swatch in column 3.
  QLabel* outWidth = label(this, kAxparaWidths[0].label, kAxparaWidths[0].caption);
  outWidth->setBuddy(frameWidth);
  grid->addWidget(outWidth, row, 0);
  grid->addWidget(frameWidth, row, 1);
  grid->addWidget(label(this, "lblIalColout", "線色(&C)：", m_frameColor), row, 2, Qt::AlignRight);
  grid->addWidget(m_frameColor, row, 3);
  ++row;
  QLabel* inWidth = label(this, kAxparaWidths[1].label, kAxparaWidths[1].caption);
  inWidth->setBuddy(gridWidth);
  grid->addWidget(inWidth, row, 0);
  grid->addWidget(gridWidth, row, 1);
  grid->addWidget(label(this, "lblIalcolin", "線色(&C)：", m_gridColor), row, 2, Qt::AlignRight);
  grid->addWidget(m_gridColor, row, 3);

  QPushButton* mem = button(this, "cmdMEM", "記憶(&M)");
  QPushButton* ok = button(this, "cmdOK", "OK");
  QPushButton* cancel = button(this, "cmdCancel", "キャンセル");
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(mem);
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);

  auto* v = new QVBoxLayout(this);
  v->addWidget(heading);
  v->addSpacing(6);
  v->addLayout(grid);
  v->addSpacing(8);
  v->addLayout(buttons);
  // With SetFixedSize the dialog takes the layout's size hint and cannot be resized.
  v->setSizeConstraint(QLayout::SetFixedSize);

  fields().setButtons(ok, cancel);
  // Enter triggers OK and Esc triggers Cancel.
  setDefaultButton(ok);
  setCancelButton(cancel);
  connect(ok, &QPushButton::clicked, this, [this] { okClicked(); });
  connect(cancel, &QPushButton::clicked, this, [this] { finishCancel(); });
  connect(mem, &QPushButton::clicked, this, [this] { storeClicked(); });
}

// Looks the combo up among the dialog's children by object name; findChild gives nullptr if no
// child has that name.
QComboBox* frmDefAxpara::combo(std::string_view name) const {
  return findChild<QComboBox*>(qs(name));
}

// Copies each combo's current text, typed or picked since the combos are editable, into its member
// through the pointer-to-member. No value is checked here; both callers check afterwards.
DefAxparaValues frmDefAxpara::readControls() const {
  DefAxparaValues v;
  for (const ComboRow& r : kAxparaFonts) v.*r.field = str(combo(r.combo)->currentText());
  for (const ComboRow& r : kAxparaWidths) v.*r.field = str(combo(r.combo)->currentText());
  v.lblIalcoloutd = m_frameColor->color();
  v.lblIalcolind = m_gridColor->color();
  return v;
}

// The inverse of readControls; on an editable combo, setCurrentText puts the text in the edit
// field even when it is not one of the items.
void frmDefAxpara::writeControls(const DefAxparaValues& v) {
  for (const ComboRow& r : kAxparaFonts)
    combo(r.combo)->setCurrentText(QString::fromStdString(v.*r.field));
  for (const ComboRow& r : kAxparaWidths)
    combo(r.combo)->setCurrentText(QString::fromStdString(v.*r.field));
  m_frameColor->setColor(v.lblIalcoloutd);
  m_gridColor->setColor(v.lblIalcolind);
}

// Reloads from the document's current defaults on every showing, so edits from a cancelled showing
// are gone, and focuses the first font combo.
void frmDefAxpara::onActivate() {
  writeControls(DefAxparaValues::shown(m_context.doc.newAxisDefaults()));
  combo(kAxparaFonts[0].combo)->setFocus(Qt::OtherFocusReason);
}

void frmDefAxpara::okClicked() {
  const DefAxparaValues v = readControls();
  // On a failed check the dialog stays open and nothing is applied.
  if (!passes(*this, v.check())) return;
  v.apply(m_context.doc.newAxisDefaults());
  finishOk();
}

// Runs the same check as OK, then asks for confirmation, then writes the file under settingsDir.
// The dialog stays open and newAxisDefaults is not changed.
void frmDefAxpara::storeClicked() {
  const DefAxparaValues v = readControls();
  if (!passes(*this, v.check())) return;
  if (!confirmDefaultsStore(messages())) return;
  storeSettingsFile(messages(), m_context.settingsDir / std::string(kAxparaFileName),
                    v.fileLines());
}

}  // namespace lobirex::axes
