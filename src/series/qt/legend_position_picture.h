// SPDX-License-Identifier: GPL-3.0-or-later
// The picture of a legend position dialog: a model axis of one kind with the circled
// position numbers drawn where the axis drawer puts the legend block for each number, each
// on the side of its anchor point where the block lies.
#pragma once

#include <QWidget>
#include <cstdint>

#include "core/kinds.h"

namespace lobirex::series {

class LegendPositionPicture final : public QWidget {
  Q_OBJECT
 public:
  LegendPositionPicture(core::AxisKind axisKind, QWidget* parent = nullptr);
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  core::AxisKind m_kind;
};

}  // namespace lobirex::series
