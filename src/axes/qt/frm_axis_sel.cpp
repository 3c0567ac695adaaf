// SPDX-License-Identifier: GPL-3.0-or-later
#include "axes/qt/frm_axis_sel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ui/qt/form_builders.h"

namespace lobirex::axes {

using ui::form::qs;

frmAxisSel::frmAxisSel(core::DialogFlags& flags, ui::MessageService& messages,
                       ui::ModalShowService& shows, QWidget* parent)
    : FormDialog(flags.DialogAccepted, shows, messages, parent) {
  setObjectName("frmAxisSel");
  setWindowTitle(qs("座標軸種類の選択"));
  auto* top = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  auto* instr = new QLabel(qs("座標軸の種類を選択して下さい。"), this);
  instr->setObjectName("lblInstr");
  left->addWidget(instr);
  // Each preset is paired with its object name and caption; the letter after & becomes the
  // option's keyboard shortcut.
  const std::pair<NewAxisPreset, std::pair<const char*, const char*>> options[] = {
      {NewAxisPreset::Rectan, {"optRectan", "直角座標軸(&R)"}},
      {NewAxisPreset::Polar, {"optPolar", "極座標軸(円)(&P)"}},
      {NewAxisPreset::Hpolar, {"optHpolar", "極座標軸(半円)(&H)"}},
      {NewAxisPreset::RectanS, {"optRectanS", "直角座標軸 (Sパラ)(&S)"}},
      {NewAxisPreset::Pollin, {"optPollin", "極座標軸(円) (Sパラ)(&L)"}},
      {NewAxisPreset::Smith, {"optSmith", "スミスチャート(Ｓパラ)(&M)"}},
  };
  // All the radio buttons share this form as their parent, so Qt treats them as one auto-exclusive
  // group and at most one is checked.
  for (const auto& [preset, names] : options) {
    auto* opt = new QRadioButton(qs(names.second), this);
    opt->setObjectName(names.first);
    left->addWidget(opt);
    m_options[preset] = opt;
  }
  // Rectan starts checked, so an OK without any choice yields the rectangular axis.
  m_options[NewAxisPreset::Rectan]->setChecked(true);
  top->addLayout(left);
  auto* buttons = new QVBoxLayout;
  auto* ok = new QPushButton(qs("OK"), this);
  ok->setObjectName("cmdOK");
  auto* cancel = new QPushButton(qs("ｷｬﾝｾﾙ"), this);
  cancel->setObjectName("cmdCancel");
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  buttons->addStretch();
  top->addLayout(buttons);
  // A fixed-size constraint keeps the dialog at its layout's size hint, so it can't be resized.
  top->setSizeConstraint(QLayout::SetFixedSize);
  setDefaultButton(ok);
  setCancelButton(cancel);
  connect(ok, &QPushButton::clicked, this, [this] { finishOk(); });
  connect(cancel, &QPushButton::clicked, this, [this] { finishCancel(); });
}

// The first checked option found gives the result; Rectan is returned only if no option is checked
// at all.
NewAxisPreset frmAxisSel::chosen() const {
  for (const auto& [preset, opt] : m_options) {
    if (opt->isChecked()) return preset;
  }
  return NewAxisPreset::Rectan;
}

}  // namespace lobirex::axes
