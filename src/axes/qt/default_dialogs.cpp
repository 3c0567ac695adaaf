// SPDX-License-Identifier: GPL-3.0-or-later
#include "axes/qt/default_dialogs.h"

#include <QCheckBox>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

#include "axes/settings_store.h"
#include "platform/ui/field_check.h"

namespace lobirex::axes {
namespace {

// Converts using the explicit length, so a view that is not null-terminated converts correctly.
QString qs(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

std::string str(const QString& s) {
  return s.toStdString();
}

// passes() and combo() find widgets by these object names, so the names must match the control
// names the values structs report.
QPushButton* button(QWidget* parent, const char* name, std::string_view caption) {
  auto* b = new QPushButton(qs(caption), parent);
  b->setObjectName(name);
  return b;
}

QLabel* label(QWidget* parent, const char* name, std::string_view caption) {
  auto* l = new QLabel(qs(caption), parent);
  l->setObjectName(name);
  return l;
}

// A label whose caption marks a shortcut letter; Qt shows the marker only with a buddy.
QLabel* buddyLabel(QWidget* parent, const char* name, std::string_view caption, QWidget* buddy) {
  QLabel* l = label(parent, name, caption);
  l->setBuddy(buddy);
  return l;
}

QComboBox* editableCombo(QWidget* parent, const char* name) {
  auto* c = new QComboBox(parent);
  c->setObjectName(name);
  ui::setUpEditableCombo(c);
  return c;
}

// Appends to the list without clearing it, so a refill must clear the combo first.
void addItems(QComboBox* combo, const std::vector<std::string>& items) {
  for (const std::string& item : items) combo->addItem(QString::fromStdString(item));
}

void addFonts(QComboBox* combo, const core::OfferedFonts& fonts) {
  // FontList is read from index 1, and the count is capped at size - 1 so the index never runs
  // past the list. For example, FontCount 5 with a 4-entry list gives count 3 and adds items 1 to
  // 3. An empty list gives -1 and adds nothing.
  const int count = std::min<int>(fonts.FontCount, static_cast<int>(fonts.FontList.size()) - 1);
  for (int i = 1; i <= count; ++i)
    combo->addItem(QString::fromStdString(fonts.FontList[static_cast<std::size_t>(i)]));
}

ui::ColorSwatch* swatch(ui::FormColorDialog& dialog, QWidget* parent, const char* name) {
  auto* s = new ui::ColorSwatch(dialog, parent);
  s->setObjectName(name);
  // The minimum size keeps the swatch visible even though it holds no text.
  s->setMinimumSize(60, 22);
  return s;
}

// The field check that refuses what `accepts` does not take, with the standard message.
ui::FieldBehaviour checked(std::function<bool(const QString&)> accepts) {
  ui::FieldBehaviour b;
  b.check = [accepts = std::move(accepts)](const QString& text) -> std::optional<std::string> {
    if (accepts(text)) return std::nullopt;
    return std::string(ui::kInputErrorText);
  };
  return b;
}

// True when the values passed their check. Otherwise the field named by the error (brought
// to the front when it lies on a tab page) shows the message and gets the focus.
bool passes(ui::FormDialog& form, const std::optional<FieldError>& error) {
  if (!error) return true;
  // The field is found by object name, so error->control must equal the object name of a widget on
  // this form.
  QWidget* field = form.findChild<QWidget*>(qs(error->control));
  // Every tab widget is searched, and each one that holds the field switches to that page. With
  // nested tabs, every level therefore comes forward.
  for (QTabWidget* tabs : form.findChildren<QTabWidget*>()) {
    for (int i = 0; i < tabs->count(); ++i) {
      if (tabs->widget(i)->isAncestorOf(field)) tabs->setCurrentIndex(i);
    }
  }
  form.fields().refuse(field, error->message);
  return false;
}

}  // namespace

// ---- frmAxisCopy ---------------------------------------------------------------------------

frmAxisCopy::frmAxisCopy(core::Document& doc, core::DialogFlags& flags,
                         ui::MessageService& messages, ui::ModalShowService& shows, QWidget* parent)
    : FormDialog(flags.DialogAccepted, shows, messages, parent), m_doc(doc) {
  setObjectName("frmAxisCopy");
  setWindowTitle(qs("座標軸のコピー"));

  QFont headingFont(qs("ＭＳ Ｐゴシック"));
  headingFont.setPointSize(12);
  auto* from = label(this, "lblAxCopyFrom", "Ｆｒｏｍ");
  auto* to = label(this, "lblAxCopyTo", "Ｔｏ");
  auto* before1 = label(this, "lblAxcopy1", "座標軸");
  auto* before2 = label(this, "lblAxcopy2", "－＞　座標軸");
  // All four heading labels share the 12-point face, built once above.
  for (QLabel* l : {from, to, before1, before2}) l->setFont(headingFont);
  m_source = editableCombo(this, "cmbAxcopy1");
  m_targetBox = editableCombo(this, "cmbAxcopy2");
  before1->setBuddy(m_source);
  before2->setBuddy(m_targetBox);
  m_ok = button(this, "cmdOK", "OK");
  auto* cancel = button(this, "cmdCancel", "ｷｬﾝｾﾙ");

  // Row 0 holds the From and To headings, each spanning two columns. Row 1 holds a caption, the
  // source combo, a caption and the target combo.
  auto* grid = new QGridLayout;
  grid->addWidget(from, 0, 0, 1, 2);
  grid->addWidget(to, 0, 2, 1, 2);
  grid->addWidget(before1, 1, 0);
  grid->addWidget(m_source, 1, 1);
  grid->addWidget(before2, 1, 2);
  grid->addWidget(m_targetBox, 1, 3);
  grid->setColumnMinimumWidth(1, 60);
  grid->setColumnMinimumWidth(3, 60);
  grid->setHorizontalSpacing(10);
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(m_ok);
  buttons->addWidget(cancel);
  buttons->addStretch();
  auto* top = new QHBoxLayout(this);
  top->addLayout(grid);
  top->addSpacing(16);
  top->addLayout(buttons);
  // SetFixedSize locks the dialog to the size its layout asks for, so it cannot be resized.
  top->setSizeConstraint(QLayout::SetFixedSize);

  fields().setButtons(m_ok, cancel);
  // The source is refused on leaving unless sourceAccepts takes it. Esc puts back the document's
  // current axis number.
  ui::FieldBehaviour src =
      checked([this](const QString& t) { return AxisCopyValues::sourceAccepts(m_doc, str(t)); });
  src.escText = [this] { return QString::number(m_doc.CurrentAxis); };
  src.caretToEnd = true;
  fields().addField(m_source, std::move(src));
  ui::FieldBehaviour dst =
      checked([this](const QString& t) { return AxisCopyValues::targetAccepts(m_doc, str(t)); });
  // Esc on the target always puts back "1".
  dst.escText = [] { return QStringLiteral("1"); };
  fields().addField(m_targetBox, std::move(dst));

  connect(m_ok, &QPushButton::clicked, this, [this] { okClicked(); });
  connect(cancel, &QPushButton::clicked, this, [this] { finishCancel(); });
}

// Both lists are rebuilt on every showing because the document's axes can change in between. Each
// combo is cleared first because addItems appends. The text is set after the items are added so
// that filling the list does not replace it.
void frmAxisCopy::onActivate() {
  const AxisCopyValues v = AxisCopyValues::opened(m_doc);
  m_source->clear();
  addItems(m_source, AxisCopyValues::sourceItems(m_doc));
  m_source->setCurrentText(QString::fromStdString(v.cmbAxcopy1));
  m_targetBox->clear();
  addItems(m_targetBox, AxisCopyValues::targetItems(m_doc));
  m_targetBox->setCurrentText(QString::fromStdString(v.cmbAxcopy2));
  m_source->setFocus(Qt::OtherFocusReason);
}

AxisCopyValues frmAxisCopy::readControls() const {
  return {str(m_source->currentText()), str(m_targetBox->currentText())};
}

// Order of steps: the field check, then the overwrite question, then apply. Anything refused
// returns before apply(), so the document is unchanged and the dialog stays open.
void frmAxisCopy::okClicked() {
  const AxisCopyValues v = readControls();
  // The copy is only ever made between axes that exist (or the one new axis after them),
  // whatever the fields hold when OK is reached.
  if (!passes(*this, v.check(m_doc))) return;
  // Declining the overwrite keeps the dialog open and moves the focus back to the target field.
  if (v.asksOverwrite(m_doc) && messages().show(v.overwriteQuestion()) != ui::MsgResult::Ok) {
    m_targetBox->setFocus(Qt::OtherFocusReason);
    return;
  }
  v.apply(m_doc);
  // The target axis is kept for the caller to read after the dialog closes.
  m_target = v.target();
  finishOk();
}

// ---- frmDefAxpara --------------------------------------------------------------------------

namespace {

// One font row: the object names of its label and its combo, and the caption, whose & marks the
// shortcut letter.
struct FontRow {
  const char* label;
  const char* combo;
  std::string_view caption;
};

// The six font rows, laid out top to bottom in this order.
constexpr FontRow kAxparaFonts[] = {
    {"lblFnNumber", "cmbFnNumber", "目盛り数値のフォント名(&N)："},
    {"lblFnAtitle", "cmbFnAtitle", "角度軸タイトルのフォント名(&A)："},
    {"lblFnRtitle", "cmbFnRtitle", "振幅軸タイトルのフォント名(&R)："},
    {"lblFnMtitle", "cmbFnMtitle", "メインタイトルのフォント名(&M)："},
    {"lblFnStitle", "cmbFnStitle", "サブタイトルのフォント名(&S)："},
    {"lblFnExpl", "cmbFnExpl", "凡例文字のフォント名(&E)："},
};

}  // namespace

frmDefAxpara::frmDefAxpara(const DefaultsContext& context)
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
  // Each row puts its label in column 0 and its combo across columns 1 to 3, filled from the
  // offered fonts.
  for (const FontRow& f : kAxparaFonts) {
    QLabel* l = label(this, f.label, f.caption);
    QComboBox* c = editableCombo(this, f.combo);
    addFonts(c, context.fonts);
    c->setMinimumWidth(200);
    l->setBuddy(c);
    grid->addWidget(l, row, 0);
    grid->addWidget(c, row, 1, 1, 3);
    ++row;
  }
  // The grid width list is filled before the frame width list, as the form always did.
  QComboBox* gridWidth = editableCombo(this, "cmbAxinLw");
  addItems(gridWidth, DefAxparaValues::widthItems());
  QComboBox* frameWidth = editableCombo(this, "cmbAxoutlw");
  addItems(frameWidth, DefAxparaValues::widthItems());
  // Both swatches share the form's single colour dialog.
  m_frameColor = swatch(m_colorDialog, this, "lblIalcoloutd");
  m_gridColor = swatch(m_colorDialog, this, "lblIalcolind");

  // The width rows use four columns: caption, width combo, the colour caption aligned right, and
  // the swatch.
  QLabel* outWidth = label(this, "lblAlwidout", "座標軸外枠の線幅(mm)(&W)：");
  outWidth->setBuddy(frameWidth);
  grid->addWidget(outWidth, row, 0);
  grid->addWidget(frameWidth, row, 1);
  grid->addWidget(buddyLabel(this, "lblIalColout", "線色(&C)：", m_frameColor), row, 2,
                  Qt::AlignRight);
  grid->addWidget(m_frameColor, row, 3);
  ++row;
  QLabel* inWidth = label(this, "lblAlwidin", "座標軸内側の目盛り線の線幅(mm)(&X)：");
  inWidth->setBuddy(gridWidth);
  grid->addWidget(inWidth, row, 0);
  grid->addWidget(gridWidth, row, 1);
  grid->addWidget(buddyLabel(this, "lblIalcolin", "線色(&C)：", m_gridColor), row, 2,
                  Qt::AlignRight);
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
  v->setSizeConstraint(QLayout::SetFixedSize);

  // OK is the default button, and the cancel button handles Esc for the dialog.
  fields().setButtons(ok, cancel);
  setDefaultButton(ok);
  setCancelButton(cancel);
  connect(ok, &QPushButton::clicked, this, [this] { okClicked(); });
  connect(cancel, &QPushButton::clicked, this, [this] { finishCancel(); });
  connect(mem, &QPushButton::clicked, this, [this] { storeClicked(); });
}

// Finds the combo by object name. It would give null for a name not created in the constructor,
// and every caller passes one of those names.
QComboBox* frmDefAxpara::combo(std::string_view name) const {
  return findChild<QComboBox*>(qs(name));
}

// Copies each control into the values struct as shown, without checking anything; the callers
// check afterwards.
DefAxparaValues frmDefAxpara::readControls() const {
  DefAxparaValues v;
  v.cmbFnNumber = str(combo("cmbFnNumber")->currentText());
  v.cmbFnAtitle = str(combo("cmbFnAtitle")->currentText());
  v.cmbFnRtitle = str(combo("cmbFnRtitle")->currentText());
  v.cmbFnMtitle = str(combo("cmbFnMtitle")->currentText());
  v.cmbFnStitle = str(combo("cmbFnStitle")->currentText());
  v.cmbFnExpl = str(combo("cmbFnExpl")->currentText());
  v.cmbAxoutlw = str(combo("cmbAxoutlw")->currentText());
  v.lblIalcoloutd = m_frameColor->color();
  v.cmbAxinLw = str(combo("cmbAxinLw")->currentText());
  v.lblIalcolind = m_gridColor->color();
  return v;
}

// The eight text combos are set from a table of name and member pairs, and the two colours are set
// directly.
void frmDefAxpara::writeControls(const DefAxparaValues& v) {
  const std::pair<const char*, const std::string*> texts[] = {
      {"cmbFnNumber", &v.cmbFnNumber}, {"cmbFnAtitle", &v.cmbFnAtitle},
      {"cmbFnRtitle", &v.cmbFnRtitle}, {"cmbFnMtitle", &v.cmbFnMtitle},
      {"cmbFnStitle", &v.cmbFnStitle}, {"cmbFnExpl", &v.cmbFnExpl},
      {"cmbAxoutlw", &v.cmbAxoutlw},   {"cmbAxinLw", &v.cmbAxinLw}};
  for (const auto& [name, text] : texts) combo(name)->setCurrentText(QString::fromStdString(*text));
  m_frameColor->setColor(v.lblIalcoloutd);
  m_gridColor->setColor(v.lblIalcolind);
}

// Every showing reloads the document's current new-axis defaults, so edits from a cancelled
// showing are not kept.
void frmDefAxpara::onActivate() {
  writeControls(DefAxparaValues::shown(m_context.doc.newAxisDefaults()));
  combo("cmbFnNumber")->setFocus(Qt::OtherFocusReason);
}

// If the check refuses, the defaults stay untouched and the refused field gets the focus.
void frmDefAxpara::okClicked() {
  const DefAxparaValues v = readControls();
  if (!passes(*this, v.check())) return;
  v.apply(m_context.doc.newAxisDefaults());
  finishOk();
}

// Uses checkForStore(), not check(), and writes only the file. Neither the document's defaults nor
// the open dialog change, and a declined confirmation stops before the write.
void frmDefAxpara::storeClicked() {
  const DefAxparaValues v = readControls();
  if (!passes(*this, v.checkForStore())) return;
  if (!confirmDefaultsStore(messages())) return;
  storeSettingsFile(messages(), m_context.settingsDir / std::string(kAxparaFileName),
                    v.fileLines());
}

// ---- frmDefDrawSet -------------------------------------------------------------------------

frmDefDrawSet::frmDefDrawSet(const DefaultsContext& context)
    : FormDialog(context.flags.DialogAccepted, context.shows, context.messages, context.parent),
      m_context(context),
      m_colorDialog(context.colors) {
  setObjectName("frmDefDrawSet");
  setWindowTitle(qs("デフォルト描画設定"));

  m_tabs = new ui::TabControl(this);
  m_tabs->setObjectName("sstDrawSet");
  m_tabs->setUsesScrollButtons(false);  // all four tabs in view

  // Each page gets a grid whose column 2 and row 10 stretch, which keeps the controls packed at
  // the top left. The lambda returns the page and its grid so the blocks below can fill them.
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
  // Line page: the colour goes in row 0 and the width in row 1.
  m_lineColor = swatch(m_colorDialog, linePage, "lblLcolord");
  lineGrid->addWidget(buddyLabel(linePage, "lblLcolor", "ラインカラー(&C)：", m_lineColor), 0, 0);
  lineGrid->addWidget(m_lineColor, 0, 1);
  m_lineWidth = editableCombo(linePage, "cmbLwidth");
  addItems(m_lineWidth, DefAxparaValues::widthItems());
  QLabel* lw = label(linePage, "lblLwidth", "ライン幅(mm)(&W)：");
  lw->setBuddy(m_lineWidth);
  lineGrid->addWidget(lw, 1, 0);
  lineGrid->addWidget(m_lineWidth, 1, 1);

  // Paint
  auto [paintPage, paintGrid] = page("ペイント設定");
  m_fillColor = swatch(m_colorDialog, paintPage, "lblFillcolord");
  // Paint page: the fill colour, then the two fill check boxes, each spanning two columns.
  paintGrid->addWidget(buddyLabel(paintPage, "lblFillcolor", "フィルカラー(&C):", m_fillColor), 0,
                       0);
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
  addFonts(m_fontName, context.fonts);
  m_fontName->setMinimumWidth(200);
  QLabel* fn = label(fontPage, "lblFname", "フォント名(&N)：");
  fn->setBuddy(m_fontName);
  fontGrid->addWidget(fn, 0, 0);
  fontGrid->addWidget(m_fontName, 0, 1, 1, 2);
  m_fontSize = editableCombo(fontPage, "cmbFsize");
  // FontSizeList is read from index 1 through FontSizeCount.
  for (int i = 1; i <= core::FontSizeCount; ++i)
    m_fontSize->addItem(qs(core::FontSizeList[static_cast<std::size_t>(i)]));
  QLabel* fs = label(fontPage, "lblFsize", "フォントサイズ(&S)：");
  fs->setBuddy(m_fontSize);
  fontGrid->addWidget(fs, 1, 0);
  fontGrid->addWidget(m_fontSize, 1, 1);
  fontGrid->addWidget(label(fontPage, "lblFsizep", "(ポイント)"), 1, 2);
  m_fontColor = swatch(m_colorDialog, fontPage, "lblFontcolord");
  fontGrid->addWidget(buddyLabel(fontPage, "lblFontcolor", "フォントカラー(&C)：", m_fontColor), 2,
                      0);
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
  // The arrowhead fields have no leave check. Only OK or store judges them, through check() or
  // checkForStore().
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
  // Only the line width is checked when the field is left. Esc puts back the document's current
  // default line width.
  ui::FieldBehaviour width =
      checked([](const QString& t) { return ui::fieldAccepts(ui::FieldKind::Width, str(t)); });
  width.escText = [this] {
    return QString::fromStdString(
        DefDrawSetValues::lineWidthText(m_context.doc.defaultDrawSettings()));
  };
  fields().addField(m_lineWidth, std::move(width));

  connect(m_ok, &QPushButton::clicked, this, [this] { okClicked(); });
  connect(cancel, &QPushButton::clicked, this, [this] { finishCancel(); });
  connect(mem, &QPushButton::clicked, this, [this] { storeClicked(); });
}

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

void frmDefDrawSet::onActivate() {
  writeControls(DefDrawSetValues::shown(m_context.doc.defaultDrawSettings()));
  // The focus starts on OK, not on a field.
  m_ok->setFocus(Qt::OtherFocusReason);
}

void frmDefDrawSet::okClicked() {
  const DefDrawSetValues v = readControls();
  // A refusal leaves the draw defaults untouched and shows the tab that holds the field.
  if (!passes(*this, v.check())) return;
  // New objects take these from now on; nothing drawn changes, so the graph is not marked
  // modified.
  v.apply(m_context.doc.defaultDrawSettings());
  finishOk();
}

// The file is written first. Only when storeSettingsFile reports success are the stored flags
// applied to the document's draw settings; no other value here is applied.
void frmDefDrawSet::storeClicked() {
  const DefDrawSetValues v = readControls();
  if (!passes(*this, v.checkForStore())) return;
  if (!confirmDefaultsStore(messages())) return;
  if (storeSettingsFile(messages(), m_context.settingsDir / std::string(kDeffigparaFileName),
                        v.fileLines())) {
    v.applyStoredFlags(m_context.doc.defaultDrawSettings());
  }
}

}  // namespace lobirex::axes
