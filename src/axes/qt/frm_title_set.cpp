// SPDX-License-Identifier: GPL-3.0-or-later
#include "axes/qt/frm_title_set.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <array>

namespace lobirex::axes {

namespace {

// One row of names per title tab: the tab's title, the field's caption, and the object names of
// that tab's controls.
struct TitleTab {
  const char* tabTitle;
  const char* caption;
  const char* text;
  const char* shown;
  const char* dx;
  const char* dy;
  const char* frame;
  const char* face;
  const char* size;
  const char* color;
  const char* bold;
  const char* italic;
};

// Rows are in tab order: main title, subtitle, angle-axis title, amplitude-axis title. addTitleTab
// indexes this array with its tab number. The two-tab form uses only the first two rows, with the
// tab titles taken from kSmithTabTitles.
constexpr std::array<TitleTab, 4> kTabs = {{
    {"ﾒｲﾝﾀｲﾄﾙ", "ﾒｲﾝﾀｲﾄﾙ(&T)：", "rtxMtitle", "chkoMtitle", "rtxDlxM", "rtxDlyM", "fraFMtitle",
     "cmbFMname", "cmbFMsize", "lblFMcolord", "chkFMbold", "chkFMItalic"},
    {"ｻﾌﾞﾀｲﾄﾙ", "ｻﾌﾞﾀｲﾄﾙ(&T)：", "rtxStitle", "chkoStitle", "rtxDlxS", "rtxDlyS", "fraFStitle",
     "cmbFSname", "cmbFSsize", "lblFScolord", "chkFSbold", "chkFSitalic"},
    {"角度軸ﾀｲﾄﾙ", "角度軸ﾀｲﾄﾙ(&T)：", "rtxAtitle", "chkoAtitle", "rtxDlxA", "rtxDlyA",
     "fraFAtitle", "cmbFAname", "cmbFAsize", "lblFAcolord", "chkFAbold", "chkFAitalic"},
    {"振幅軸ﾀｲﾄﾙ", "振幅軸ﾀｲﾄﾙ(&T)：", "rtxRtitle", "chkoRtitle", "rtxDlxR", "rtxDlyR",
     "fraFRtitle", "cmbFRname", "cmbFRsize", "lblFRcolord", "chkFRbold", "chkFRitalic"},
}};

// Read only when m_arrow is null, and that form builds only tabs 0 and 1.
constexpr std::array<const char*, 2> kSmithTabTitles = {"メインタイトル", "サブタイトル"};

}  // namespace

// A non-null arrow dialog gives the four-tab form, named frmTitleSet. A null one gives the two-tab
// Smith form, frmTitleSet2. m_arrow keeps that choice for every later method.
TitleSettingsForm::TitleSettingsForm(const core::FormEnvironment& context, frmParrowDet* arrow)
    : SettingsForm(context, arrow ? "frmTitleSet" : "frmTitleSet2",
                   arrow ? "ﾀｲﾄﾙ設定" : "タイトル設定（スミスチャート）", "OK"),
      m_arrow(arrow) {
  m_tabs = new ui::TabControl(this);
  m_tabs->setObjectName("sstTitle");
  const int tabs = arrow ? 4 : 2;
  for (int t = 0; t < tabs; ++t) addTitleTab(t);
  layOut(m_tabs);

  const auto esc = [this](const char* name) { return TitleSetValues::escText(axis(), name); };
  // The text table follows the form kind: Rect for the four-tab form, Smith for the two-tab one.
  // The lambda returns a field's current text from the axis by name.
  guard<TitleSetValues>(TitleSetValues::texts(arrow ? TitleLayout::Rect : TitleLayout::Smith), esc,
                        {"cmbFMname", "cmbFSname", "cmbFAname", "cmbFRname", "cmbFMsize",
                         "cmbFSsize", "cmbFAsize", "cmbFRsize"},
                        {"rtxMtitle", "rtxStitle", "rtxAtitle", "rtxRtitle"});
  // cmbRtitle, chkArrow and cmdArrowDet exist only in the four-tab form, so they are looked up
  // only there. The combo's Esc text is read from AmpTitleText at the time Esc is pressed.
  if (arrow) {
    auto* amp = findChild<QWidget*>("cmbRtitle");
    ui::FieldBehaviour b;
    b.escText = [this] { return QString::fromStdString(axis().AmpTitleText); };
    b.caretToEnd = true;
    fields().addField(amp, std::move(b));
    auto* chkArrow = findChild<QCheckBox*>("chkArrow");
    auto* details = findChild<QPushButton*>("cmdArrowDet");
    // The details button follows the arrow check box from then on. onActivate sets its first state
    // from the value, because loading the check box need not emit toggled.
    connect(chkArrow, &QCheckBox::toggled, details, &QWidget::setEnabled);
    connect(details, &QPushButton::clicked, this, [this] { arrowClicked(); });
  }
  connect(okButton(), &QPushButton::clicked, this, [this] { okClicked(); });
  // Removes every connection from the Cancel button to this form, so only the lambda below runs.
  // Cancel then returns to the first tab before closing.
  disconnect(cancelButton(), nullptr, this, nullptr);
  connect(cancelButton(), &QPushButton::clicked, this, [this] {
    leave();
    finishCancel();
  });
}

void TitleSettingsForm::addTitleTab(int tab) {
  // tab must be 0..3 (0..1 for the Smith form); both arrays are indexed without a bounds check.
  const TitleTab& t = kTabs[static_cast<std::size_t>(tab)];
  // The Smith chart's two tabs are written in full-width katakana.
  const char* tabTitle = m_arrow ? t.tabTitle : kSmithTabTitles[static_cast<std::size_t>(tab)];
  QGridLayout* grid = page(m_tabs, tabTitle);
  QWidget* field = nullptr;
  // The subtitle is a multi-line field. Tab moves the focus out of it rather than inserting a tab
  // character.
  if (tab == 1) {
    auto* lines = new QPlainTextEdit(this);
    lines->setObjectName(t.text);
    lines->setTabChangesFocus(true);
    lines->setFixedHeight(70);
    field = lines;
  } else {
    field = entry(t.text);
    field->setMinimumWidth(300);
  }
  QLabel* caption = label(t.caption, field);
  grid->addWidget(caption, 0, 0);
  grid->addWidget(field, 0, 1, 1, 4);
  if (tab == 3) {
    m_ampLabel = caption;
    // The polar layout's field stands in the same place (and tab order) as rtxRtitle.
    QComboBox* amp = combo("cmbRtitle");
    amp->setMinimumWidth(300);
    grid->addWidget(amp, 0, 1, 1, 4);
  }
  grid->addWidget(box(t.shown, "表示(&D)"), 1, 1);
  row(grid, 2, "＜基準位置からのｵﾌｾｯﾄ＞  ΔX(mm)=", entry(t.dx));
  QLineEdit* dy = entry(t.dy);
  grid->addWidget(label("ΔY(mm)=", dy), 2, 2);
  grid->addWidget(dy, 2, 3);
  auto* font = new QGroupBox(qs("ﾌｫﾝﾄ設定"), this);
  font->setObjectName(t.frame);
  auto* fontGrid = new QGridLayout(font);
  row(fontGrid, 0, "ﾌｫﾝﾄ名(&N)：", fontCombo(t.face));
  row(fontGrid, 1, "ｻｲｽﾞ(&S)：", sizeCombo(t.size), "(ﾎﾟｲﾝﾄ)");
  row(fontGrid, 2, "色(&C)：", swatch(t.color));
  fontGrid->addWidget(box(t.bold, "太字"), 3, 0);
  fontGrid->addWidget(box(t.italic, "斜体"), 3, 1);
  grid->addWidget(font, 3, 0, 1, 5);
  // The arrow controls exist only on the angle-axis tab of the four-tab form.
  if (tab == 2 && m_arrow) {
    grid->addWidget(box("chkArrow", "矢印付き"), 4, 0);
    auto* details = new QPushButton(qs("矢印詳細(&D)"), this);
    details->setObjectName("cmdArrowDet");
    grid->addWidget(details, 4, 1);
  }
  if (tab == 3) grid->addWidget(box("chkroRtitle", "90度回転"), 4, 0);
  // Row 5 takes the spare height, which keeps the rows above packed at the top.
  grid->setRowStretch(5, 1);
}

// The Smith form always uses the Smith layout. In the four-tab form, an axis whose layout is Smith
// is shown as Polar, and any other layout is kept: a Rect axis gives Rect.
TitleLayout TitleSettingsForm::layout() {
  if (!m_arrow) return TitleLayout::Smith;
  const TitleLayout l = titleLayoutOf(axis());
  return l == TitleLayout::Smith ? TitleLayout::Polar : l;
}

void TitleSettingsForm::onActivate() {
  const TitleLayout l = layout();
  TitleSetValues v = TitleSetValues::shown(axis());
  v.layout = l;
  if (m_arrow) {
    const bool rect = l == TitleLayout::Rect;
    // In the polar layouts, the amplitude title comes from AmpTitleText into the combo instead of
    // from the rect entry.
    if (!rect) v.cmbRtitle = axis().AmpTitleText;
    findChild<QWidget*>("rtxRtitle")->setVisible(rect);
    findChild<QWidget*>("cmbRtitle")->setVisible(!rect);
    // Rebinding the buddy makes the caption's shortcut focus whichever field is visible.
    m_ampLabel->setBuddy(findChild<QWidget*>(rect ? "rtxRtitle" : "cmbRtitle"));
    findChild<QWidget*>("chkroRtitle")->setVisible(rect);
    findChild<QWidget*>("chkArrow")->setVisible(!rect);
    findChild<QWidget*>("cmdArrowDet")->setVisible(!rect);
    findChild<QWidget*>("cmdArrowDet")->setEnabled(v.chkArrow);
  }
  showValues<TitleSetValues>(v, TitleSetValues::texts(l), TitleSetValues::flags(l),
                             TitleSetValues::colors(l));
  // The tab a caller preset is selected, and the preset then goes back to tab 0. A later opening
  // shows the first tab unless presetTab is called again.
  m_tabs->selectPresetTab();
  m_tabs->presetTab(0);
  // The focus goes to the title field of the tab now selected, found by layout and tab index.
  findChild<QWidget*>(TitleSetValues::titleField(l, m_tabs->currentIndex()))
      ->setFocus(Qt::OtherFocusReason);
}

void TitleSettingsForm::arrowClicked() {
  // The graph is marked modified only when the arrow dialog reports a change.
  if (showSubDialog(*m_arrow)) doc().GraphModified = core::kTrue;
}

// Shared by OK and Cancel, so the form is left on the first tab with its focus on the main title.
void TitleSettingsForm::leave() {
  m_tabs->setCurrentIndex(0);
  findChild<QWidget*>("rtxMtitle")->setFocus(Qt::OtherFocusReason);
}

void TitleSettingsForm::okClicked() {
  TitleSetValues v;
  // The layout is worked out again from the axis, so the tables read here match the ones
  // onActivate showed.
  v.layout = layout();
  readValues<TitleSetValues>(v, TitleSetValues::texts(v.layout), TitleSetValues::flags(v.layout),
                             TitleSetValues::colors(v.layout));
  // A refusal returns before leave(), so the form stays open on the tab that was showing.
  if (!passes(v.check(axis()))) return;
  v.apply(axis());
  leave();
  finishOk();
}

frmTitleSet::frmTitleSet(const core::FormEnvironment& context, frmParrowDet& arrow)
    : TitleSettingsForm(context, &arrow) {}

frmTitleSet2::frmTitleSet2(const core::FormEnvironment& context)
    : TitleSettingsForm(context, nullptr) {}

}  // namespace lobirex::axes
