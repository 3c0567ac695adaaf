// SPDX-License-Identifier: GPL-3.0-or-later
#include "limitlines/qt/output_axis_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ui/qt/form_builders.h"

namespace lobirex::limitlines {

using namespace ui::form;

// The accepted flag, show and message services and parent all come from the shared context, which
// the dialog also keeps a copy of for its subclasses.
OutputAxisDialog::OutputAxisDialog(const core::FormEnvironment& context, const char* name)
    : FormDialog(context.flags.DialogAccepted, context.shows, context.messages, context.parent),
      m_context(context) {
  setObjectName(name);
  setWindowTitle(qs("規格線出力設定"));
  dropCloseBox(*this);

  m_guide = named(new QLabel(qs("規格線を出力する座標軸を、ﾁｪｯｸして下さい。"), this), "lblGuide");
  auto* grid = new QGridLayout;
  // Axes are numbered from 1 but the box array and the object names count from 0. The grid fills
  // five rows per column, so axis 7 (index 6) sits at row 1, column 1.
  for (int a = 1; a <= core::kMaxAxes; ++a) {
    auto* box = new QCheckBox(qs(axisBoxCaption(a)), this);
    box->setObjectName(QStringLiteral("chkAxis%1").arg(a - 1));
    m_boxes[static_cast<std::size_t>(a - 1)] = box;
    grid->addWidget(box, (a - 1) % 5, (a - 1) / 5);
  }
  grid->setHorizontalSpacing(24);
  auto* ok = button(this, "cmdOK", "OK");
  auto* cancel = button(this, "cmdCancel", "ｷｬﾝｾﾙ");

  arrange(*this, grid, ok, cancel, m_guide)->addStretch();

  setDefaultButton(ok);
  setCancelButton(cancel);
  // OK goes through the pure virtual okClicked, so each subclass writes its own table; Cancel only
  // finishes the dialog.
  connect(ok, &QPushButton::clicked, this, [this] { okClicked(); });
  connect(cancel, &QPushButton::clicked, this, [this] { finishCancel(); });
}

// Element i reports the box of axis i+1.
std::array<bool, core::kMaxAxes> OutputAxisDialog::ticks() const {
  std::array<bool, core::kMaxAxes> t{};
  for (std::size_t i = 0; i < t.size(); ++i) t[i] = m_boxes[i]->isChecked();
  return t;
}

void OutputAxisDialog::setTicks(const std::array<bool, core::kMaxAxes>& ticks) {
  for (std::size_t i = 0; i < ticks.size(); ++i) m_boxes[i]->setChecked(ticks[i]);
}

}  // namespace lobirex::limitlines
