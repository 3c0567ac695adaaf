// SPDX-License-Identifier: GPL-3.0-or-later
#include "axes/qt/frm_axis_copy.h"

#include <QFont>
#include <QGridLayout>
#include <QVBoxLayout>

#include "platform/ui/qt/form_builders.h"

namespace lobirex::axes {

using namespace ui::form;

// The controls keep their given object names because kit::passes looks up the failing field by the
// control name in the FieldError, then shows the error message there and gives it the focus.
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
  for (QLabel* l : {from, to, before1, before2}) l->setFont(headingFont);
  m_source = editableCombo(this, "cmbAxcopy1");
  m_targetBox = editableCombo(this, "cmbAxcopy2");
  before1->setBuddy(m_source);
  before2->setBuddy(m_targetBox);
  m_ok = button(this, "cmdOK", "OK");
  auto* cancel = button(this, "cmdCancel", "ｷｬﾝｾﾙ");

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
  ui::form::finishLayout(*this, grid, buttons);

  fields().setButtons(m_ok, cancel);
  ui::FieldBehaviour src =
      acceptedBy([this](const std::string& t) { return AxisCopyValues::sourceAccepts(m_doc, t); });
  // Esc in the source field puts back the current axis number (for example "2" when CurrentAxis is
  // 2), while Esc in the target field further down always puts back "1".
  src.escText = [this] { return QString::number(m_doc.CurrentAxis); };
  src.caretToEnd = true;
  fields().addField(m_source, std::move(src));
  ui::FieldBehaviour dst =
      acceptedBy([this](const std::string& t) { return AxisCopyValues::targetAccepts(m_doc, t); });
  dst.escText = [] { return QStringLiteral("1"); };
  fields().addField(m_targetBox, std::move(dst));

  connect(m_ok, &QPushButton::clicked, this, [this] { okClicked(); });
  connect(cancel, &QPushButton::clicked, this, [this] { finishCancel(); });
}

// Both lists are cleared before they are filled again from the document, so repeated calls never
// stack duplicate items; the opened values are then set as the edit text.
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

void frmAxisCopy::okClicked() {
  // The values are read as the raw combo texts and checked here, since an editable combo can hold
  // any typed text.
  const AxisCopyValues v = readControls();
  // The copy is only ever made between axes that exist (or the one new axis after them),
  // whatever the fields hold when OK is reached.
  if (!passes(*this, v.check(m_doc))) return;
  // Only when the copy would overwrite an existing axis is the question asked; any answer but Ok
  // leaves the form open with nothing copied and the focus back on the target field.
  if (v.asksOverwrite(m_doc) && messages().show(v.overwriteQuestion()) != ui::MsgResult::Ok) {
    m_targetBox->setFocus(Qt::OtherFocusReason);
    return;
  }
  // The copy is applied first and m_target is set before finishOk, so a caller reading target()
  // after OK gets this run's target.
  v.apply(m_doc);
  m_target = v.target();
  finishOk();
}

}  // namespace lobirex::axes
