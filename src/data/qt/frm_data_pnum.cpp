// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/qt/frm_data_pnum.h"

#include <QFont>
#include <algorithm>

#include "data/qt/twips.h"
#include "platform/ui/qt/form_builders.h"

namespace lobirex::data {

using namespace ui::form;

frmDataPnum::frmDataPnum(std::int16_t& dialogAccepted, ui::ModalShowService& shows,
                         ui::MessageService& messages, QWidget* parent)
    : FormDialog(dialogAccepted, shows, messages, parent) {
  setObjectName("frmDataPnum");
  setWindowTitle(qs("データポイント数チェック"));
  // Only the min and max buttons go; unlike the other forms, the close box stays.
  setWindowFlag(Qt::WindowMinMaxButtonsHint, false);
  setFixedSize(twipsToPixelsX(*this, 3900), twipsToPixelsY(*this, 1380));
  QLabel* caption = label(this, "lblDataPNum", "データポイント数：");
  QFont small = caption->font();
  // The caption is drawn at 11.25 pt and the count at 12 pt.
  small.setPointSizeF(11.25);
  caption->setFont(small);
  placeTwips(*caption, 420, 360, 1875, 315);
  m_count = label(this, "lblDataPnumD", "");
  QFont big = m_count->font();
  big.setPointSizeF(12);
  m_count->setFont(big);
  // The stand-in face can run wider than the places allow: nothing of the caption is cut.
  caption->resize(std::max(caption->width(), caption->sizeHint().width()), caption->height());
  // The count sits at its twips position, or 4 px past the caption's right edge if the widened
  // caption reaches further.
  m_count->move(std::max(twipsToPixelsX(*this, 2310), caption->geometry().right() + 4),
                twipsToPixelsY(*this, 360));
  QPushButton* ok = button(this, "OKButton", "OK");
  placeTwips(*ok, 660, 810, 1215, 375);
  QPushButton* cancel = button(this, "CancelButton", "ｷｬﾝｾﾙ");
  placeTwips(*cancel, 2190, 810, 1215, 375);
  connect(ok, &QPushButton::clicked, this, [this] { finishOk(); });
  connect(cancel, &QPushButton::clicked, this, [this] { finishCancel(); });
}

void frmDataPnum::setCount(const QString& text) {
  m_count->setText(text);
  // The label starts empty, so adjustSize fits its width to each new count text.
  m_count->adjustSize();
}

}  // namespace lobirex::data
