// SPDX-License-Identifier: GPL-3.0-or-later
#include "series/qt/frm_explength.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "platform/ui/qt/form_builders.h"
#include "series/legend_values.h"

namespace lobirex::series {

using namespace ui::form;

frmExplength::frmExplength(const core::FormEnvironment& c) : LegendForm(c) {
  setUpForm(*this, "frmExplength", "凡例ライン長設定");
  m_length = numberField(this, "rtxLength");
  auto* ok = button(this, "cmdOK", "OK");
  auto* cancel = button(this, "cmdCancel", "ｷｬﾝｾﾙ");
  auto* row = new QHBoxLayout;
  row->addWidget(label(this, "lblLength", "凡例ライン長(mm)(&L)：", m_length));
  row->addWidget(m_length);
  auto* left = new QVBoxLayout;
  left->addLayout(row);
  // The stretch under the row keeps the label and field at the top of the left column, beside the
  // button column.
  left->addStretch();
  finishLayout(*this, left, buttonColumn(ok, cancel));

  fields().setButtons(ok, cancel);
  // The lambda reads the axis each time it is called, so it yields the length stored at that
  // moment, not the one stored when the form was built.
  fields().addField(m_length, entryField(ui::checkOf(ui::FieldKind::Width), [this] {
                      return qs(ExplengthValues::lengthText(axis()));
                    }));
  connect(ok, &QPushButton::clicked, this, [this] { okClicked(); });
  connect(cancel, &QPushButton::clicked, this, [this] { finishCancel(); });
}

void frmExplength::onActivate() {
  // The field is refilled from the axis on every opening, so an edit left by a cancelled visit
  // does not survive.
  m_length->setText(qs(ExplengthValues::lengthText(axis())));
}

void frmExplength::okClicked() {
  const ExplengthValues v{str(m_length->text())};
  // On a refused check the method returns before apply and finishOk, so the axis is untouched and
  // the form is not finished.
  if (!passes(*this, v.check())) return;
  v.apply(axis());
  finishOk();
}

}  // namespace lobirex::series
