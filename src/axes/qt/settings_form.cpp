// SPDX-License-Identifier: GPL-3.0-or-later
#include "axes/qt/settings_form.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <algorithm>

namespace lobirex::axes {

// Builds the shared dialog shell. The base gets the accepted flag, the show and message services
// and the parent from the context. The form keeps its own copy of the context, and the colour
// dialog is built from the context's colours. Only Cancel is connected here. OK gets no handler in
// this constructor and is reached through okButton().
SettingsForm::SettingsForm(const core::FormEnvironment& context, const char* name,
                           std::string_view caption, std::string_view okCaption)
    : FormDialog(context.flags.DialogAccepted, context.shows, context.messages, context.parent),
      m_context(context),
      m_colorDialog(context.colors) {
  setObjectName(name);
  setWindowTitle(qs(caption));
  // Replacing the flags with CustomizeWindowHint and only WindowTitleHint leaves a title bar with
  // no close, minimise or maximise buttons, so the form can only be left through its own buttons.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  m_ok = new QPushButton(qs(okCaption), this);
  m_ok->setObjectName("cmdOK");
  m_cancel = new QPushButton(qs("ｷｬﾝｾﾙ"), this);
  m_cancel->setObjectName("cmdCancel");
  fields().setButtons(m_ok, m_cancel);
  connect(m_cancel, &QPushButton::clicked, this, [this] { finishCancel(); });
}

core::Axis& SettingsForm::axis() {
  // An index out of range picks the nearest end: -1 gives axis 0, and kMaxAxes itself is kept as
  // it is.
  const int a = std::clamp<int>(m_context.flags.EditAxisIndex, 0, core::kMaxAxes);
  return m_context.doc.axes[static_cast<std::size_t>(a)];
}

QLineEdit* SettingsForm::entry(const char* name) {
  // Every control is a child of the form, so Qt deletes it with the form. The object name is how
  // the binding tables and findChild reach it later.
  auto* e = new QLineEdit(this);
  e->setObjectName(name);
  e->setMinimumWidth(90);
  return e;
}

QComboBox* SettingsForm::combo(const char* name, std::span<const std::string_view> items) {
  auto* c = new QComboBox(this);
  c->setObjectName(name);
  // The combo is made editable before the items go in. The default empty span gives an empty list.
  ui::setUpEditableCombo(c);
  for (std::string_view item : items) c->addItem(qs(item));
  c->setMinimumWidth(90);
  return c;
}

QComboBox* SettingsForm::fontCombo(const char* name) {
  // The model is built on the first call only and parented to the form. Every font combo then
  // shares one list, and the faces are read from fonts() just once.
  if (!m_fontModel) {
    QStringList names;
    for (const std::string& face : core::offeredFaces(fonts())) names << qs(face);
    m_fontModel = new QStringListModel(names, this);
  }
  // The combo starts without items, and setModel then swaps in the shared list. It is wider than
  // the other combos.
  QComboBox* c = combo(name);
  c->setModel(m_fontModel);
  c->setMinimumWidth(160);
  return c;
}

QComboBox* SettingsForm::sizeCombo(const char* name) {
  if (!m_sizeModel) {
    QStringList sizes;
    // The list is read from index 1 to FontSizeCount inclusive and entry 0 is skipped. With
    // FontSizeCount 3, entries 1, 2 and 3 are offered.
    for (int i = 1; i <= core::FontSizeCount; ++i)
      sizes << qs(core::FontSizeList[static_cast<std::size_t>(i)]);
    m_sizeModel = new QStringListModel(sizes, this);
  }
  QComboBox* c = combo(name);
  c->setModel(m_sizeModel);
  return c;
}

QCheckBox* SettingsForm::box(const char* name, std::string_view caption) {
  return ui::form::checkBox(this, name, caption);
}

QRadioButton* SettingsForm::option(const char* name, std::string_view caption) {
  auto* b = new QRadioButton(qs(caption), this);
  b->setObjectName(name);
  return b;
}

ui::ColorSwatch* SettingsForm::swatch(const char* name) {
  return ui::form::swatch(m_colorDialog, this, name);
}

QLabel* SettingsForm::label(std::string_view caption, QWidget* buddy, const char* name) {
  auto* l = new QLabel(qs(caption), this);
  // The name and buddy are both optional. With a buddy, the caption's & letter moves the focus to
  // that field.
  if (name) l->setObjectName(name);
  if (buddy) l->setBuddy(buddy);
  return l;
}

void SettingsForm::row(QGridLayout* grid, int r, std::string_view caption, QWidget* field,
                       std::string_view after) {
  // An empty caption leaves column 0 empty. The label in column 0 is buddied to the field, and the
  // note in column 2 has no buddy.
  if (!caption.empty()) grid->addWidget(label(caption, field), r, 0);
  grid->addWidget(field, r, 1);
  if (!after.empty()) grid->addWidget(label(after), r, 2);
}

void SettingsForm::row(QGridLayout* grid, int r, const char* labelName, std::string_view caption,
                       QWidget* field) {
  // Unlike the other overload, this one always adds a label, even for an empty caption.
  grid->addWidget(label(caption, field, labelName), r, 0);
  grid->addWidget(field, r, 1);
}

QGridLayout* SettingsForm::frame(const char* name, std::string_view caption, QGroupBox** box) {
  auto* f = new QGroupBox(qs(caption), this);
  f->setObjectName(name);
  // The grid belongs to the group box, but the box itself is placed in no layout. The caller must
  // add it through *box, so passing nullptr only suits a box found by name later.
  if (box) *box = f;
  return new QGridLayout(f);
}

QWidget* SettingsForm::scaleFontFrame() {
  QGroupBox* font = nullptr;
  // Rows 0 to 2 hold a label and a field each, the point note sits in column 2 of row 1, and row 3
  // holds the two unlabelled check boxes.
  QGridLayout* grid = frame("fraFontSet", "目盛り数値ﾌｫﾝﾄ設定", &font);
  row(grid, 0, "lblFnNumber", "ﾌｫﾝﾄ名(&N)：", fontCombo("cmbFnNumber"));
  row(grid, 1, "lblFsNumber", "ｻｲｽﾞ(&S)：", sizeCombo("cmbFsNumber"));
  grid->addWidget(label("(ﾎﾟｲﾝﾄ)", nullptr, "lblFspoint"), 1, 2);
  row(grid, 2, "lblFcNumber", "色(&C)：", swatch("lblFcNumberd"));
  grid->addWidget(box("chkbold", "太字"), 3, 0);
  grid->addWidget(box("chkItalic", "斜体"), 3, 1);
  return font;
}

void SettingsForm::penFrames(QGridLayout* page, int r, const char* outerName) {
  QGroupBox* outer = nullptr;
  // The outer frame takes the caller's name, and the inner frame is always named fraGrid.
  QGridLayout* outerGrid = frame(outerName, "外枠ﾗｲﾝ設定", &outer);
  row(outerGrid, 0, "lblAxoutlw", "線幅(mm)(&O)：", combo("cmbAxoutlw", widthItems()));
  row(outerGrid, 1, "lblAxoutlc", "線色(&C)：", swatch("lblAxoutlcd"));
  QGroupBox* inner = nullptr;
  QGridLayout* innerGrid = frame("fraGrid", "内部ﾗｲﾝ設定", &inner);
  row(innerGrid, 0, "lblAxinlw", "線幅(mm)(&Ｉ)：", combo("cmbAxinLw", widthItems()));
  row(innerGrid, 1, "lblAxinlc", "線色(&D)：", swatch("lblAxinlcd"));
  // Both frames span the three columns. The stretch on row r + 2 pushes them up when the page is
  // taller than its content.
  page->addWidget(outer, r, 0, 1, 3);
  page->addWidget(inner, r + 1, 0, 1, 3);
  page->setRowStretch(r + 2, 1);
}

QGridLayout* SettingsForm::page(QTabWidget* tabs, std::string_view title) {
  auto* p = new QWidget(tabs);
  auto* grid = new QGridLayout(p);
  // Columns 0 to 2 (label, field, note) keep their natural width, and any extra width goes to the
  // empty column 3.
  grid->setColumnStretch(3, 1);
  tabs->addTab(p, qs(title));
  return grid;
}

void SettingsForm::layOut(QTabWidget* tabs, QWidget* below) {
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(m_ok);
  buttons->addWidget(m_cancel);
  // The stretch keeps OK and Cancel at the top of their column.
  buttons->addStretch();
  auto* left = new QVBoxLayout;
  left->addWidget(tabs);
  if (below) left->addWidget(below);
  // Passing this installs the layout as the form's own, so it can be called once per form.
  auto* top = new QHBoxLayout(this);
  top->addLayout(left);
  top->addLayout(buttons);
  // SetFixedSize holds the dialog at its layout's size hint, so the user cannot resize it.
  top->setSizeConstraint(QLayout::SetFixedSize);
}

void SettingsForm::guardField(QWidget* w, const char* name, TextCheck check, ui::FieldKind kind,
                              const std::function<std::string(const char*)>& esc, bool keys,
                              bool caretToEnd) {
  ui::FieldBehaviour b;
  b.caretToEnd = caretToEnd;
  // Texts the graph file must keep are refused at OK only, like a too long title.
  if (check == TextCheck::Kind || check == TextCheck::FontName) {
    // The lambda captures this, so fonts() is read at each check. A FontName field is judged
    // against the faces offered at that moment.
    b.check = [this, check, kind](const QString& t) {
      return textRefusal(check, kind, fonts(), t.toStdString());
    };
  }
  if (keys) {
    // The name is kept as a bare pointer and must outlive the field. The binding tables hold
    // string literals.
    b.escText = [esc, name] { return QString::fromStdString(esc(name)); };
    // Enter starts a new line in a field of several lines.
    if (qobject_cast<QPlainTextEdit*>(w)) b.enter = ui::EnterKey::Ordinary;
  } else {
    // A field named in noKeys gets ordinary Enter handling and no Esc text.
    b.enter = ui::EnterKey::Ordinary;
  }
  fields().addField(w, std::move(b));
}

bool SettingsForm::passes(const std::optional<FieldError>& error) {
  return ui::form::passes(*this, error);
}

std::string SettingsForm::text(const char* name) const {
  // findChild searches all descendants by object name and returns the first match.
  return ui::fieldText(findChild<QWidget*>(name)).toStdString();
}

void SettingsForm::setText(const char* name, const std::string& text) {
  // An unknown name is ignored silently.
  if (QWidget* w = findChild<QWidget*>(name)) ui::setFieldText(w, QString::fromStdString(text));
}

bool SettingsForm::on(const char* name) const {
  const auto* b = findChild<QAbstractButton*>(name);
  // A missing button reads as off.
  return b && b->isChecked();
}

void SettingsForm::setOn(const char* name, bool on) {
  if (auto* b = findChild<QAbstractButton*>(name)) b->setChecked(on);
}

core::ColorRef SettingsForm::color(const char* name) const {
  const auto* s = findChild<ui::ColorSwatch*>(name);
  // A missing swatch reads as black.
  return s ? s->color() : core::kBlack;
}

void SettingsForm::setColor(const char* name, core::ColorRef color) {
  if (auto* s = findChild<ui::ColorSwatch*>(name)) s->setColor(color);
}

}  // namespace lobirex::axes
