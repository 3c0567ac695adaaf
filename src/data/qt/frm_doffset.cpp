// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/qt/frm_doffset.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "platform/ui/field_check.h"
#include "platform/ui/qt/form_builders.h"

namespace lobirex::data {
namespace {

using ui::form::button;
using ui::form::label;
using ui::form::named;
using ui::form::qs;
using ui::form::str;

// Only the Base and Text roles of a copy of the field's palette change. The text is set to black
// whatever background is given: white after an edit, or the button face for a mixed range.
void setFieldColours(QLineEdit* field, const QColor& base) {
  QPalette p = field->palette();
  p.setColor(QPalette::Base, base);
  p.setColor(QPalette::Text, Qt::black);
  field->setPalette(p);
}

// Esc moves the focus to Cancel and leaves the text as it is.
ui::FieldBehaviour keepsTextOnEsc(QLineEdit* field) {
  ui::FieldBehaviour b;
  // The lambda keeps the field pointer and reads the text when Esc is pressed, not when the
  // behaviour is built.
  b.escText = [field] { return field->text(); };
  return b;
}

}  // namespace

// Only the DialogAccepted member of flags reaches FormDialog. The prompt service is held by
// reference, so it has to outlive the dialog.
frmDoffset::frmDoffset(core::DialogFlags& flags, ui::ModalShowService& shows,
                       ui::MessageService& messages, ui::TextPromptService& prompts,
                       QWidget* parent)
    : FormDialog(flags.DialogAccepted, shows, messages, parent), m_prompts(prompts) {
  setObjectName("frmDoffset");
  setWindowTitle(qs("データオフセット設定"));
  // CustomizeWindowHint with only the title hint leaves the title bar without a close button, so
  // the dialog ends through OK or Cancel.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  // The heading is left empty here; onActivate fills it on each showing from the current
  // selection.
  m_heading = label(this, "lblDnumber", "");
  m_heading->setAlignment(Qt::AlignCenter);
  m_heading->setAutoFillBackground(true);
  QPalette hp = m_heading->palette();
  hp.setColor(QPalette::Window, QColor(0x00, 0xFF, 0x00));
  m_heading->setPalette(hp);
  QFont bold = m_heading->font();
  bold.setBold(true);
  m_heading->setFont(bold);
  auto* angleLabel = label(this, "lblDoffa", "角度軸ﾄｰﾀﾙ ｵﾌｾｯﾄ量(&A)：");
  m_angle = named(new QLineEdit(this), "txtDoffa");
  // The buddy lets the mnemonic in the label text move the focus into the angle field; the same
  // holds for the amplitude pair below.
  angleLabel->setBuddy(m_angle);
  auto* ampLabel = label(this, "lblDoffr", "振幅軸ﾄｰﾀﾙ ｵﾌｾｯﾄ量(&R)：");
  m_amp = named(new QLineEdit(this), "txtDoffr");
  ampLabel->setBuddy(m_amp);
  auto* norma = button(this, "cmdNorma", "角度ﾉｰﾏﾗｲｽﾞ(&D)");
  auto* normr = button(this, "cmbNormr", "振幅ﾉｰﾏﾗｲｽﾞ(&B)");
  auto* normato = button(this, "cmdNormato", "Normalize To ．．．");
  auto* ok = button(this, "cmdOK", "ＯＫ");
  auto* cancel = button(this, "cmdCancel", "ｷｬﾝｾﾙ");

  auto* grid = new QGridLayout(this);
  grid->addWidget(m_heading, 0, 0, 1, 3);
  grid->addWidget(angleLabel, 1, 0);
  grid->addWidget(m_angle, 1, 1);
  grid->addWidget(norma, 1, 2);
  grid->addWidget(ampLabel, 2, 0);
  grid->addWidget(m_amp, 2, 1);
  grid->addWidget(normr, 2, 2);
  grid->addWidget(normato, 3, 2);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  grid->addLayout(buttons, 4, 0, 1, 3);
  // With a fixed size constraint, the dialog always takes the layout's size hint and cannot be
  // resized.
  grid->setSizeConstraint(QLayout::SetFixedSize);

  fields().setButtons(ok, cancel);
  // Both fields get the same check, offsetFieldError on the field's text as a std::string, and
  // keep their text on Esc.
  for (QLineEdit* field : {m_angle, m_amp}) {
    ui::FieldBehaviour b = keepsTextOnEsc(field);
    b.check = [](const QString& text) { return offsetFieldError(text.toStdString()); };
    fields().addField(field, b);
  }
  // Any text change, typed or set by code, paints the field white and marks it edited. A setText
  // with unchanged text emits no textChanged, which is why onActivate and fill call setEdited
  // themselves.
  connect(m_angle, &QLineEdit::textChanged, this, [this] { setEdited(m_angle, m_angleEdited); });
  connect(m_amp, &QLineEdit::textChanged, this, [this] { setEdited(m_amp, m_ampEdited); });
  // After Yes, angleNormalisation yields the total text directly. The two amplitude handlers get
  // an optional instead and leave the field untouched when it is empty.
  connect(norma, &QPushButton::clicked, this, [this] {
    if (confirm("の角度軸ﾃﾞｰﾀをﾉｰﾏﾗｲｽﾞしてよろしいですか？", "ﾋﾟｰｸ方向を0ﾟにｵﾌｾｯﾄ")) {
      fill(m_angle, angleNormalisation(*m_table, m_sel));
    }
  });
  connect(normr, &QPushButton::clicked, this, [this] {
    if (!confirm("の振幅軸ﾃﾞｰﾀをﾉｰﾏﾗｲｽﾞしてよろしいですか？", "ﾋﾟｰｸﾚﾍﾞﾙを0dBにｵﾌｾｯﾄ")) return;
    if (const auto total = ampNormalisation(*m_table, m_sel)) fill(m_amp, *total);
  });
  // The prompt offers "0" as its starting answer. An empty answer ends here, and normalizeTo can
  // also refuse the answer, leaving the amplitude field as it was.
  connect(normato, &QPushButton::clicked, this, [this] {
    const std::string answer =
        m_prompts.ask({offsetHeading(m_sel, "の振幅ｵﾌｾｯﾄ"), "所望振幅ﾋﾟｰｸ値を入力して下さい", "0"});
    if (answer.empty()) return;
    if (const auto total = normalizeTo(*m_table, m_sel, answer)) fill(m_amp, *total);
  });
  connect(ok, &QPushButton::clicked, this, &frmDoffset::okClicked);
  connect(cancel, &QPushButton::clicked, this, &frmDoffset::finishCancel);
}

// The table pointer and selection are stored before showModal, because onActivate and every button
// handler read them. The table must stay alive while the dialog is shown.
bool frmDoffset::edit(core::TraceTable& table, const OffsetSelection& selection) {
  m_table = &table;
  m_sel = selection;
  return showModal();
}

// Order matters here. The setText calls and the explicit setEdited calls paint both fields white.
// Mixed ranges are then repainted with the button face, and only at the end are both flags
// cleared, so only changes made after the dialog appears count as edits.
void frmDoffset::onActivate() {
  m_heading->setText(qs(offsetHeading(m_sel, " のｵﾌｾｯﾄ設定")));
  m_heading->adjustSize();
  const OffsetStart s = offsetStart(*m_table, m_sel);
  // Putting a text in counts as a change of the field, also when the text stays the same
  // (then no change is signalled): the colour of an earlier mixed range goes.
  m_angle->setText(qs(s.angleText));
  setEdited(m_angle, m_angleEdited);
  m_amp->setText(qs(s.ampText));
  setEdited(m_amp, m_ampEdited);
  // The button face marks a field whose range does not share one value. That colour stays until
  // the field's text changes.
  const QColor face = palette().color(QPalette::Button);
  if (s.angleMixed) setFieldColours(m_angle, face);
  if (s.ampMixed) setFieldColours(m_amp, face);
  m_angleEdited = false;
  m_ampEdited = false;
}

// The flag is passed by reference so that one routine serves both fields and their flags.
void frmDoffset::setEdited(QLineEdit* field, bool& flag) {
  setFieldColours(field, Qt::white);
  flag = true;
}

// fill is the route by which the three normalisations put a total in, marking the matching field's
// flag.
void frmDoffset::fill(QLineEdit* field, const std::string& text) {
  field->setText(qs(text));
  // A total put in counts as an edit even when the text stays the same.
  setEdited(field, field == m_angle ? m_angleEdited : m_ampEdited);
}

// The question text is built by offsetHeading from the selection. Any result other than Yes counts
// as No.
bool frmDoffset::confirm(std::string_view what, std::string_view title) {
  ui::MessageRequest q;
  q.text = offsetHeading(m_sel, what);
  q.title = std::string(title);
  q.buttons = ui::MsgButtons::YesNo;
  return messages().show(q) == ui::MsgResult::Yes;
}

// applyTraceOffsets gets each field's text together with its edited flag, so an untouched field is
// passed along with a false flag.
void frmDoffset::okClicked() {
  // A total filled in by a normalisation is applied as it stands; typed ones were checked
  // when their field was left.
  if (!applyTraceOffsets(*m_table, m_sel, m_angleEdited, m_angle->text().toStdString(), m_ampEdited,
                         m_amp->text().toStdString())) {
    // The angle field is refused only when it was edited and its text does not read as a single.
    // Otherwise the amplitude field is. For example, an edited angle of "abc" refuses the angle;
    // an untouched angle with a bad amplitude refuses the amplitude.
    fields().refuse(m_angleEdited && !ui::toSingle(m_angle->text().toStdString()) ? m_angle
                                                                                  : m_amp);
    return;
  }
  // This is reached only after the offsets were applied.
  finishOk();
}

}  // namespace lobirex::data
