// SPDX-License-Identifier: GPL-3.0-or-later
#include "axes/qt/frm_def_draw_set.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

#include "axes/settings_store.h"
#include "platform/ui/field_check.h"
#include "platform/ui/qt/form_builders.h"

namespace lobirex::axes {

using namespace ui::form;

// Builds four tabs (line, paint, font and arrowhead) and a column of buttons. onActivate fills the
// fields on each showing.
frmDefDrawSet::frmDefDrawSet(const core::FormEnvironment& context)
    : FormDialog(context.flags.DialogAccepted, context.shows, context.messages, context.parent),
      m_context(context),
      m_colorDialog(context.colors) {
  setObjectName("frmDefDrawSet");
  setWindowTitle(qs("デフォルト描画設定"));

  m_tabs = new ui::TabControl(this);
  m_tabs->setObjectName("sstDrawSet");
  m_tabs->setUsesScrollButtons(false);  // all four tabs in view

  auto page = [this](const char* caption) {
    auto* w = new QWidget(m_tabs);
    auto* g = new QGridLayout(w);
    g->setColumnStretch(2, 1);
    g->setRowStretch(10, 1);
    m_tabs->addTab(w, qs(caption));
    return std::pair{w, g};
  };

  // Line
  auto [linePage, lineGrid] = page("ライン設定");
  m_lineColor = swatch(m_colorDialog, linePage, "lblLcolord");
  lineGrid->addWidget(label(linePage, "lblLcolor", "ラインカラー(&C)：", m_lineColor), 0, 0);
  lineGrid->addWidget(m_lineColor, 0, 1);
  m_lineWidth = editableCombo(linePage, "cmbLwidth");
  // The line width offers the same list as the axis width combos.
  addItems(m_lineWidth, DefAxparaValues::widthItems());
  QLabel* lw = label(linePage, "lblLwidth", "ライン幅(mm)(&W)：");
  lw->setBuddy(m_lineWidth);
  lineGrid->addWidget(lw, 1, 0);
  lineGrid->addWidget(m_lineWidth, 1, 1);

  // Paint
  auto [paintPage, paintGrid] = page("ペイント設定");
  m_fillColor = swatch(m_colorDialog, paintPage, "lblFillcolord");
  paintGrid->addWidget(label(paintPage, "lblFillcolor", "フィルカラー(&C):", m_fillColor), 0, 0);
  paintGrid->addWidget(m_fillColor, 0, 1);
  m_rectFill = new QCheckBox(qs("塗りつぶし(矩形）(&R)"), paintPage);
  m_rectFill->setObjectName("chkLRectfill");
  m_ellipseFill = new QCheckBox(qs("塗りつぶし(楕円）(&E)"), paintPage);
  m_ellipseFill->setObjectName("chkLEllipfill");
  paintGrid->addWidget(m_rectFill, 1, 0, 1, 2);
  paintGrid->addWidget(m_ellipseFill, 2, 0, 1, 2);

  // Font
  auto [fontPage, fontGrid] = page("フォント設定");
  m_fontName = editableCombo(fontPage, "cmbFname");
  addItems(m_fontName, core::offeredFaces(context.fonts));
  m_fontName->setMinimumWidth(200);
  QLabel* fn = label(fontPage, "lblFname", "フォント名(&N)：");
  fn->setBuddy(m_fontName);
  fontGrid->addWidget(fn, 0, 0);
  fontGrid->addWidget(m_fontName, 0, 1, 1, 2);
  m_fontSize = editableCombo(fontPage, "cmbFsize");
  // The loop runs from 1 to FontSizeCount inclusive, so entry 0 of FontSizeList is never offered
  // and the list needs FontSizeCount + 1 entries; with a count of 3, entries 1, 2 and 3 are added.
  for (int i = 1; i <= core::FontSizeCount; ++i)
    m_fontSize->addItem(qs(core::FontSizeList[static_cast<std::size_t>(i)]));
  QLabel* fs = label(fontPage, "lblFsize", "フォントサイズ(&S)：");
  fs->setBuddy(m_fontSize);
  fontGrid->addWidget(fs, 1, 0);
  fontGrid->addWidget(m_fontSize, 1, 1);
  fontGrid->addWidget(label(fontPage, "lblFsizep", "(ポイント)"), 1, 2);
  m_fontColor = swatch(m_colorDialog, fontPage, "lblFontcolord");
  fontGrid->addWidget(label(fontPage, "lblFontcolor", "フォントカラー(&C)：", m_fontColor), 2, 0);
  fontGrid->addWidget(m_fontColor, 2, 1);
  m_bold = new QCheckBox(qs("太字"), fontPage);
  m_bold->setObjectName("chkBold");
  m_italic = new QCheckBox(qs("斜体"), fontPage);
  m_italic->setObjectName("chkItalic");
  auto* styles = new QHBoxLayout;
  styles->addWidget(m_bold);
  styles->addWidget(m_italic);
  styles->addStretch();
  fontGrid->addLayout(styles, 3, 0, 1, 3);

  // Arrowhead
  auto [arrowPage, arrowGrid] = page("矢じり設定");
  m_arrowLength = new QLineEdit(arrowPage);
  m_arrowLength->setObjectName("rtxArheadLen");
  m_arrowAngle = new QLineEdit(arrowPage);
  m_arrowAngle->setObjectName("rtxArheadAng");
  QLabel* al = label(arrowPage, "lblArheadLen", "矢じりの長さ(mm)(&L)=");
  al->setBuddy(m_arrowLength);
  QLabel* aa = label(arrowPage, "lblArheadAng", "矢じりの開き角(ﾟ)(&A)=");
  aa->setBuddy(m_arrowAngle);
  arrowGrid->addWidget(al, 0, 0);
  arrowGrid->addWidget(m_arrowLength, 0, 1);
  arrowGrid->addWidget(aa, 1, 0);
  arrowGrid->addWidget(m_arrowAngle, 1, 1);

  // The font tab is in front the first time; later the tab chosen last stays in front.
  m_tabs->setCurrentIndex(2);

  // OK and Cancel stand at the top of the button column and the store button below a 12-pixel gap.
  m_ok = button(this, "cmdOK", "OK");
  QPushButton* cancel = button(this, "cmdCancel", "ｷｬﾝｾﾙ");
  QPushButton* mem = button(this, "cmdMEM", "記憶(&M)");
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(m_ok);
  buttons->addWidget(cancel);
  buttons->addSpacing(12);
  buttons->addWidget(mem);
  buttons->addStretch();
  auto* top = new QHBoxLayout(this);
  top->addWidget(m_tabs);
  top->addLayout(buttons);
  top->setSizeConstraint(QLayout::SetFixedSize);

  fields().setButtons(m_ok, cancel);
  // Only the line width gets a field behaviour, accepting text that fieldAccepts allows for
  // FieldKind::Width.
  ui::FieldBehaviour width =
      acceptedBy([](const std::string& t) { return ui::fieldAccepts(ui::FieldKind::Width, t); });
  // The lambda reads the document's default draw settings each time it runs, so the text it gives
  // follows the current stored line width rather than the width at construction.
  width.escText = [this] {
    return QString::fromStdString(
        DefDrawSetValues::lineWidthText(m_context.doc.defaultDrawSettings()));
  };
  fields().addField(m_lineWidth, std::move(width));

  connect(m_ok, &QPushButton::clicked, this, [this] { okClicked(); });
  connect(cancel, &QPushButton::clicked, this, [this] { finishCancel(); });
  connect(mem, &QPushButton::clicked, this, [this] { storeClicked(); });
}

// Copies every control: colours from the swatches, checks as booleans and texts as typed. Nothing
// is parsed here; check() judges the texts.
DefDrawSetValues frmDefDrawSet::readControls() const {
  DefDrawSetValues v;
  v.lblLcolord = m_lineColor->color();
  v.cmbLwidth = str(m_lineWidth->currentText());
  v.rtxArheadAng = str(m_arrowAngle->text());
  v.rtxArheadLen = str(m_arrowLength->text());
  v.lblFillcolord = m_fillColor->color();
  v.chkLRectfill = m_rectFill->isChecked();
  v.chkLEllipfill = m_ellipseFill->isChecked();
  v.cmbFname = str(m_fontName->currentText());
  v.lblFontcolord = m_fontColor->color();
  v.cmbFsize = str(m_fontSize->currentText());
  v.chkBold = m_bold->isChecked();
  v.chkItalic = m_italic->isChecked();
  return v;
}

// Mirrors readControls field for field, so a member added to DefDrawSetValues needs a line in
// both.
void frmDefDrawSet::writeControls(const DefDrawSetValues& v) {
  m_lineColor->setColor(v.lblLcolord);
  m_lineWidth->setCurrentText(QString::fromStdString(v.cmbLwidth));
  m_arrowAngle->setText(QString::fromStdString(v.rtxArheadAng));
  m_arrowLength->setText(QString::fromStdString(v.rtxArheadLen));
  m_fillColor->setColor(v.lblFillcolord);
  m_rectFill->setChecked(v.chkLRectfill);
  m_ellipseFill->setChecked(v.chkLEllipfill);
  m_fontName->setCurrentText(QString::fromStdString(v.cmbFname));
  m_fontColor->setColor(v.lblFontcolord);
  m_fontSize->setCurrentText(QString::fromStdString(v.cmbFsize));
  m_bold->setChecked(v.chkBold);
  m_italic->setChecked(v.chkItalic);
}

// Reloads from the document on every showing and focuses OK, so Enter right away accepts the
// values as shown.
void frmDefDrawSet::onActivate() {
  writeControls(DefDrawSetValues::shown(m_context.doc.defaultDrawSettings()));
  m_ok->setFocus(Qt::OtherFocusReason);
}

void frmDefDrawSet::okClicked() {
  const DefDrawSetValues v = readControls();
  // On a failed check the dialog stays open and no default changes.
  if (!passes(*this, v.check())) return;
  // New objects take these from now on; nothing drawn changes, so the graph is not marked
  // modified.
  v.apply(m_context.doc.defaultDrawSettings());
  finishOk();
}

// Checks and confirms like OK, then writes the file. Only when storeSettingsFile returns true does
// applyStoredFlags write into the document's defaults, so a failed write leaves them as they were.
// The dialog stays open.
void frmDefDrawSet::storeClicked() {
  const DefDrawSetValues v = readControls();
  if (!passes(*this, v.check())) return;
  if (!confirmDefaultsStore(messages())) return;
  if (storeSettingsFile(messages(), m_context.settingsDir / std::string(kDeffigparaFileName),
                        v.fileLines())) {
    v.applyStoredFlags(m_context.doc.defaultDrawSettings());
  }
}

}  // namespace lobirex::axes
