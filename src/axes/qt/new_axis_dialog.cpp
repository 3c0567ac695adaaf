// SPDX-License-Identifier: GPL-3.0-or-later
#include "axes/qt/new_axis_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "axes/settings_store.h"
#include "core/limits.h"
#include "platform/ui/qt/form_builders.h"

namespace lobirex::axes {

using ui::form::qs;

// The values object is built from the preset and supplies the form name, the caption and the
// control list. One widget is created per ControlDef, in list order. writeControls then shows the
// values' starting state.
NewAxisDialog::NewAxisDialog(NewAxisPreset preset, const core::FormEnvironment& context)
    : FormDialog(context.flags.DialogAccepted, context.shows, context.messages, context.parent),
      m_context(context),
      m_values(makeNewAxisValues(preset)) {
  setObjectName(qs(m_values->formName()));
  setWindowTitle(qs(m_values->caption()));

  m_mem = new QPushButton(qs("記憶(&M)"), this);
  m_mem->setObjectName("cmdMEM");
  m_ok = new QPushButton(qs("ＯＫ"), this);
  m_ok->setObjectName("cmdOK");
  m_cancel = new QPushButton(qs("ｷｬﾝｾﾙ"), this);
  m_cancel->setObjectName("cmdCancel");
  fields().setButtons(m_ok, m_cancel);
  setEscCancelsOn({m_ok, m_cancel});
  connect(m_ok, &QPushButton::clicked, this, [this] { okClicked(); });
  connect(m_cancel, &QPushButton::clicked, this, [this] { finishCancel(); });
  connect(m_mem, &QPushButton::clicked, this, [this] { storeClicked(); });

  const std::vector<ControlDef>& defs = m_values->controls();
  for (std::size_t i = 0; i < defs.size(); ++i) {
    const ControlDef& d = defs[i];
    const std::string name(d.name);
    QWidget* w = nullptr;
    switch (d.type) {
      case ControlType::Entry:
        w = new QLineEdit(this);
        break;
      case ControlType::Combo: {
        auto* combo = new QComboBox(this);
        ui::setUpEditableCombo(combo);
        // The combo's list comes from the definition's items, in their order.
        for (std::string_view item : d.items) combo->addItem(qs(item));
        w = combo;
        break;
      }
      case ControlType::Check:
        w = new QCheckBox(qs(d.label), this);
        break;
      case ControlType::Option:
        w = new QRadioButton(qs(d.label), this);
        break;
    }
    w->setObjectName(qs(d.name));
    // Keyed by name with operator[], so a second definition with the same name would replace the
    // first in this map.
    m_controls[name] = w;
    // Only entries and combos get a separate label and field behaviour. Check boxes and options
    // carry their own text.
    if (d.type == ControlType::Entry || d.type == ControlType::Combo) {
      auto* label = new QLabel(qs(d.label), this);
      label->setBuddy(w);
      m_labels[name] = label;
      ui::FieldBehaviour b;
      // The closure captures the definition's index, so the control list must keep its order for
      // the life of the form.
      b.check = [this, i](const QString& text) {
        return m_values->leaveRefusal(i, text.toStdString());
      };
      // Fields with keys send Enter to OK. Esc restores the text escText gives for the current
      // slot, or an empty text when it gives none.
      b.enter = d.keys ? ui::EnterKey::ToOk : ui::EnterKey::Ordinary;
      if (d.keys) {
        b.escText = [this, i] {
          return qs(m_values->escText(m_context.doc, slot(), i).value_or(std::string()));
        };
      }
      // Only the main title places the caret at the end of its text.
      b.caretToEnd = d.name == "rtxMtitle";
      fields().addField(w, std::move(b));
    }
  }
  writeControls();
}

// Returns null for a name no definition created.
QWidget* NewAxisDialog::control(std::string_view name) const {
  const auto it = m_controls.find(name);
  return it == m_controls.end() ? nullptr : it->second;
}

// Each logical column takes two grid columns: the label at col*2 and the field from col*2+1 over
// span*2-1 columns. For example, col 1 with span 1 puts the label at 2 and the field at 3, while
// col 0 with span 2 puts the field at 1 over 3 columns. A control without a label takes all span*2
// columns from col*2.
void NewAxisDialog::placeNamed(QGridLayout* grid, int row, int col, std::string_view name,
                               int span) {
  QWidget* w = control(name);
  const auto label = m_labels.find(name);
  if (label == m_labels.end()) {
    grid->addWidget(w, row, col * 2, 1, span * 2);
    return;
  }
  grid->addWidget(label->second, row, col * 2);
  const ControlDef* d = def(name);
  // A hint is shown as a second label to the right of the field. The field takes the stretch, so
  // only the field widens.
  if (d && !d->hint.empty()) {
    auto* box = new QWidget(this);
    auto* h = new QHBoxLayout(box);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(w, 1);
    h->addWidget(new QLabel(qs(d->hint), box));
    grid->addWidget(box, row, col * 2 + 1, 1, span * 2 - 1);
  } else {
    grid->addWidget(w, row, col * 2 + 1, 1, span * 2 - 1);
  }
}

// Reparenting moves both options into the frame. Auto-exclusive buttons are exclusive only among
// siblings, so each frame's pair forms its own group.
QGroupBox* NewAxisDialog::optionFrameNamed(const QString& title, std::string_view first,
                                           std::string_view second) {
  auto* frame = new QGroupBox(title, this);
  auto* h = new QHBoxLayout(frame);
  QWidget* a = control(first);
  QWidget* b = control(second);
  a->setParent(frame);
  b->setParent(frame);
  h->addWidget(a);
  h->addWidget(b);
  return frame;
}

// Columns 1 and 3 are the field columns of the two logical columns. SetFixedSize keeps the dialog
// at the size its contents ask for.
void NewAxisDialog::finishLayout(QGridLayout* grid) {
  auto* v = new QVBoxLayout(this);
  grid->setColumnMinimumWidth(1, 140);
  grid->setColumnMinimumWidth(3, 140);
  v->addLayout(grid);
  v->addSpacing(8);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(m_mem);
  buttons->addStretch();
  buttons->addWidget(m_ok);
  buttons->addWidget(m_cancel);
  v->addLayout(buttons);
  v->setSizeConstraint(QLayout::SetFixedSize);
  // Tab order follows the preset order, then the buttons.
  QWidget* prev = nullptr;
  for (const ControlDef& d : m_values->controls()) {
    QWidget* w = control(d.name);
    if (prev) setTabOrder(prev, w);
    prev = w;
  }
  setTabOrder(prev, m_mem);
  setTabOrder(m_mem, m_ok);
  setTabOrder(m_ok, m_cancel);
}

// Check boxes and options store their on state, and every other control stores its text. Each
// state is stored under the definition's index.
void NewAxisDialog::readControls() {
  const auto& defs = m_values->controls();
  for (std::size_t i = 0; i < defs.size(); ++i) {
    QWidget* w = control(defs[i].name);
    ControlState s;
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
      s.on = b->isChecked();
    } else {
      s.text = ui::fieldText(w).toStdString();
    }
    m_values->setState(i, s);
  }
}

void NewAxisDialog::writeControls() {
  const auto& defs = m_values->controls();
  for (std::size_t i = 0; i < defs.size(); ++i) {
    QWidget* w = control(defs[i].name);
    const ControlState s = m_values->state(i);
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
      // A preset may switch both options of a group off; auto-exclusive buttons refuse that.
      b->setAutoExclusive(false);
      b->setChecked(s.on);
    } else {
      ui::setFieldText(w, QString::fromStdString(s.text));
    }
  }
  // Exclusivity comes back only after every option is set, so the later setChecked calls cannot
  // switch off a partner midway.
  for (const ControlDef& d : defs) {
    if (d.type == ControlType::Option)
      static_cast<QAbstractButton*>(control(d.name))->setAutoExclusive(true);
  }
}

// The controls are read first, so the values start from what the form last showed before the
// preset file is loaded into them. The result is then written back to the controls.
void NewAxisDialog::onActivate() {
  readControls();
  m_values->loadPresetFile(m_context.settingsDir);
  writeControls();
  // Every form opens on its first control, the main title.
  control(m_values->controls().front().name)->setFocus(Qt::OtherFocusReason);
}

bool NewAxisDialog::passes(const std::optional<FieldError>& error) {
  if (!error) return true;
  fields().refuse(control(error->control), error->message);
  return false;
}

// The fields are checked against the document and slot before the slot's range is tested.
void NewAxisDialog::okClicked() {
  readControls();
  const int a = slot();
  if (!passes(m_values->checkOk(m_context.doc, a))) return;
  // Valid slots are 1..kMaxAxes.
  if (a < 1 || a > core::kMaxAxes) {
    // No slot to build: nothing is stored and the caller sees a Cancel.
    finishCancel();
    return;
  }
  m_values->apply(m_context.doc, a);
  finishOk();
}

void NewAxisDialog::storeClicked() {
  readControls();
  // A preset is only stored with values that OK would take, so no later start reads a
  // value that cannot be used. Whether the titles leave the axis room in the graph file
  // depends on the new-axis defaults when OK is pressed, so OK alone judges that.
  if (!passes(m_values->check())) return;
  // The file is written only after the check passes and the user confirms. Its path is the
  // settings directory joined with the preset's file name.
  if (!confirmStore(messages(), std::string(m_values->storeTitle()))) return;
  storeSettingsFile(messages(), m_context.settingsDir / std::string(m_values->presetFileName()),
                    m_values->presetLines());
}

// ---- the layouts the twin forms share ------------------------------------------------------

void NewAxisDialog::layOutRect(bool withDecimals) {
  // Rows 0–2 hold the titles across both columns, and row 3 holds the amplitude title beside its
  // rotate check. Rows 5–8 hold X in column 0 and Y in column 1. Row 9, the decimals, is laid out
  // only when withDecimals is true.
  auto* g = new QGridLayout;
  place(g, 0, 0, &NewRectAxisValues::rtxMtitle, 2);
  place(g, 1, 0, &NewRectAxisValues::rtxStitle, 2);
  place(g, 2, 0, &NewRectAxisValues::rtxAtitle, 2);
  place(g, 3, 0, &NewRectAxisValues::rtxRtitle);
  place(g, 3, 1, &NewRectAxisValues::chkRoRtitle);
  place(g, 4, 0, &NewRectAxisValues::cmbGrid);
  place(g, 5, 0, &NewRectAxisValues::rtxXleft);
  place(g, 6, 0, &NewRectAxisValues::rtxXright);
  place(g, 7, 0, &NewRectAxisValues::rtxXsstep);
  place(g, 8, 0, &NewRectAxisValues::rtxWxlen);
  place(g, 5, 1, &NewRectAxisValues::rtxYtop);
  place(g, 6, 1, &NewRectAxisValues::rtxYbot);
  place(g, 7, 1, &NewRectAxisValues::rtxYsstep);
  place(g, 8, 1, &NewRectAxisValues::rtxWylen);
  if (withDecimals) {
    place(g, 9, 0, &NewRectAxisValues::cmbDecia);
    place(g, 9, 1, &NewRectAxisValues::cmbDecir);
  }
  finishLayout(g);
}

void NewAxisDialog::layOutPolar() {
  auto* g = new QGridLayout;
  place(g, 0, 0, &NewPolarAxisValues::rtxMtitle, 2);
  place(g, 1, 0, &NewPolarAxisValues::rtxStitle, 2);
  place(g, 2, 0, &NewPolarAxisValues::rtxAtitle);
  place(g, 2, 1, &NewPolarAxisValues::chkArrow);
  place(g, 3, 0, &NewPolarAxisValues::cmbRtitle);
  place(g, 3, 1, &NewPolarAxisValues::rtxWrlen);
  place(g, 4, 0, &NewPolarAxisValues::cmbGrid);
  place(g, 5, 0, &NewPolarAxisValues::rtxRout);
  place(g, 6, 0, &NewPolarAxisValues::rtxRcen);
  place(g, 7, 0, &NewPolarAxisValues::rtxRsstep);
  place(g, 8, 0, &NewPolarAxisValues::rtxAxtopa);
  place(g, 5, 1, &NewPolarAxisValues::rtxAxadiv);
  // The two option frames share the rows beside the centre, step and top-angle fields, so
  // those rows keep their own height.
  auto* frames = new QVBoxLayout;
  frames->setContentsMargins(0, 0, 0, 0);
  frames->addWidget(
      optionFrame(qs("回転方向"), &NewPolarAxisValues::optCW, &NewPolarAxisValues::optCCW));
  frames->addWidget(
      optionFrame(qs("目盛り角度範囲"), &NewPolarAxisValues::opt360, &NewPolarAxisValues::opt180));
  frames->addStretch();
  // The frames fill rows 6–8 of logical column 1, grid columns 2–3.
  g->addLayout(frames, 6, 2, 3, 2);
  finishLayout(g);
}

// A linear search by name that returns null when no definition has that name.
const ControlDef* NewAxisDialog::def(std::string_view name) const {
  for (const ControlDef& d : m_values->controls()) {
    if (d.name == name) return &d;
  }
  return nullptr;
}

}  // namespace lobirex::axes
