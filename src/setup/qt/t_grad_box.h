// SPDX-License-Identifier: GPL-3.0-or-later
// The gradient control: paints the bands its properties compute and reports their changes.
#pragma once

#include <QWidget>

#include "setup/wizard/grad_box.h"

namespace lobirex::setup {

class TGradBox final : public QWidget {
  Q_OBJECT
 public:
  explicit TGradBox(QWidget* parent = nullptr);

  GradBoxProperties& properties() { return m_properties; }
  const GradBoxProperties& properties() const { return m_properties; }

 signals:
  void OnChange();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  GradBoxProperties m_properties;
};

}  // namespace lobirex::setup
