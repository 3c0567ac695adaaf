// SPDX-License-Identifier: GPL-3.0-or-later
#include "series/qt/frm_marker_det.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "platform/ui/qt/form_builders.h"

namespace lobirex::series {

using namespace ui::form;

// m_builtIn is filled once here; a reset shows it instead of the document's values.
frmMarkerDet::frmMarkerDet(const core::FormEnvironment& context)
    : LengthDialog(context, "frmMarkerDet", "マーカ詳細設定", "初期値に戻す"),
      m_builtIn(MarkerDetValues::builtIn()) {
  auto* grid = new QGridLayout;
  // Each field is tied to one member of core::LinePattern through the member pointer.
  QLineEdit* spacing = lengthField(this, "rtxMkintv", &core::LinePattern::MarkerSpacing);
  QLineEdit* width = lengthField(this, "rtxMkLwid", &core::LinePattern::MarkerOutlineWidth);
  // The two title labels span both columns and have no buddy field.
  grid->addWidget(label(this, "lblMkintvTitle", "ﾏｰｶ出力間隔(等間隔出力時)"), 0, 0, 1, 2);
  grid->addWidget(label(this, "lblMkintv", "ΔＬ(mm)＝", spacing), 1, 0, Qt::AlignRight);
  grid->addWidget(spacing, 1, 1);
  // The empty row 2, at least 10 pixels high, separates the spacing group from the outline group.
  grid->setRowMinimumHeight(2, 10);
  grid->addWidget(label(this, "lblMkLwidTitle", "ﾏｰｶの輪郭線幅"), 3, 0, 1, 2);
  grid->addWidget(label(this, "lblMkLwid", "Ｌw(mm)＝", width), 4, 0, Qt::AlignRight);
  grid->addWidget(width, 4, 1);
  grid->setRowStretch(5, 1);
  arrange(grid);
}

MarkerDetValues frmMarkerDet::values() const {
  // The fields are read back by the object names given in the constructor, spacing first and
  // outline width second, in the order of MarkerDetValues' members.
  return {str(text("rtxMkintv")), str(text("rtxMkLwid"))};
}

void frmMarkerDet::showValues(bool builtIn) {
  const MarkerDetValues v = builtIn ? m_builtIn : MarkerDetValues::shown(m_context.doc);
  setText("rtxMkintv", v.rtxMkintv);
  setText("rtxMkLwid", v.rtxMkLwid);
}

void frmMarkerDet::okClicked() {
  const MarkerDetValues v = values();
  if (!passes(*this, v.check())) return;
  v.apply(m_context.doc);
  finishOk();
}

}  // namespace lobirex::series
