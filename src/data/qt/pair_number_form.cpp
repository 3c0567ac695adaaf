// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/qt/pair_number_form.h"

#include <QLabel>

#include "platform/ui/qt/form_builders.h"

namespace lobirex::data {

using namespace ui::form;

namespace {

// Places given in 1/1440 inch, at 96 dots per inch.
int px(int twips) {
  // Integer division truncates, e.g. 1035 twips gives 69 pixels and 255 gives 17. Unlike
  // twips.cpp, this always assumes 96 dots per inch, whatever the screen.
  return twips / 15;
}

}  // namespace

// The layout is read only in this constructor; the two subclasses differ solely by the layout they
// pass.
PairNumberForm::PairNumberForm(const Layout& l, core::DialogFlags& flags,
                               ui::ModalShowService& shows, ui::MessageService& messages,
                               QWidget* parent)
    : FormDialog(flags.DialogAccepted, shows, messages, parent) {
  setObjectName(l.name);
  setWindowTitle(qs(l.caption));
  ui::form::dropCloseBox(*this);
  // The outer size includes the caption bar and the frame of the window.
  setFixedSize(px(l.width) - 6, px(l.height) - 20);

  m_n1 = named(new QComboBox(this), "cmbDatan1");
  m_n2 = named(new QComboBox(this), "cmbDatan2");
  auto* label1 = label(this, "lblDatan1", l.label1);
  auto* label2 = label(this, "lblDatan2", l.label2);
  label1->setBuddy(m_n1);
  label2->setBuddy(m_n2);
  auto* ok = button(this, "cmdOK", "OK");
  auto* cancel = button(this, "cmdCancel", "cancel");
  // Labels are 255 twips high (17 px), and the combos 300 twips (20 px) plus 2, which makes 22 px.
  label1->setGeometry(px(l.label1X), px(l.label1Y), px(l.label1W), px(255));
  m_n1->setGeometry(px(l.combo1X), px(l.combo1Y), px(l.comboW), px(300) + 2);
  label2->setGeometry(px(l.label2X), px(l.label2Y), px(l.label2W), px(255));
  m_n2->setGeometry(px(l.combo2X), px(l.combo2Y), px(l.comboW), px(300) + 2);
  // Both buttons are 1035 x 375 twips, which is 69 x 25 pixels.
  ok->setGeometry(px(l.okX), px(l.okY), px(1035), px(375));
  cancel->setGeometry(px(l.cancelX), px(l.cancelY), px(1035), px(375));

  setDefaultButton(ok);
  setCancelButton(cancel);
  connect(ok, &QPushButton::clicked, this, &PairNumberForm::finishOk);
  connect(cancel, &QPushButton::clicked, this, &PairNumberForm::finishCancel);
}

// Both lists are cleared and refilled on each call, so count may change between uses. n1 and n2
// are 1-based, while the combo indices are 0-based.
std::optional<std::pair<int, int>> PairNumberForm::choose(int count, int n1, int n2) {
  for (QComboBox* c : {m_n1, m_n2}) {
    c->clear();
    for (int i = 1; i <= count; ++i) c->addItem(QString::number(i));
  }
  m_n1->setCurrentIndex(n1 - 1);
  m_n2->setCurrentIndex(n2 - 1);
  if (!showModal()) return std::nullopt;
  // The indices are turned back into 1-based numbers. For example, choose(5, 2, 4) preselects
  // indices 1 and 3, and OK without changes returns {2, 4}.
  return std::pair{m_n1->currentIndex() + 1, m_n2->currentIndex() + 1};
}

namespace {

// clang-format off
constexpr PairNumberForm::Layout kTiltLayout{
    .name = "frmTiltnum",
    .caption = "ビームチルト解析データ番号選択",
    .width = 5535, .height = 1395,
    .label1 = "解析データ番号N1(&1)：", .label1X = 240, .label1Y = 270, .label1W = 2115,
    .combo1X = 2220, .combo1Y = 210, .comboW = 1065,
    .label2 = "解析データ番号N2(&2)：", .label2X = 270, .label2Y = 780, .label2W = 2175,
    .combo2X = 2220, .combo2Y = 720,
    .okX = 4020, .okY = 150, .cancelX = 4020, .cancelY = 690};

// For the XPD layout: 6420/15 = 428, minus 6 gives 422 pixels wide; 1590/15 = 106, minus 20 gives
// 86 pixels high.
constexpr PairNumberForm::Layout kXpdLayout{
    .name = "frmXPDnum",
    .caption = "交差偏波識別度解析データ番号選択",
    .width = 6420, .height = 1590,
    .label1 = "主偏波データ番号N1(&1)：", .label1X = 480, .label1Y = 360, .label1W = 2115,
    .combo1X = 2700, .combo1Y = 300, .comboW = 915,
    .label2 = "交差偏波データ番号N2(&2)：", .label2X = 300, .label2Y = 900, .label2W = 2175,
    .combo2X = 2700, .combo2Y = 840,
    .okX = 4320, .okY = 240, .cancelX = 4320, .cancelY = 840};
// clang-format on

}  // namespace

// Each subclass only supplies its layout to the shared form.
frmTiltnum::frmTiltnum(core::DialogFlags& flags, ui::ModalShowService& shows,
                       ui::MessageService& messages, QWidget* parent)
    : PairNumberForm(kTiltLayout, flags, shows, messages, parent) {}

frmXPDnum::frmXPDnum(core::DialogFlags& flags, ui::ModalShowService& shows,
                     ui::MessageService& messages, QWidget* parent)
    : PairNumberForm(kXpdLayout, flags, shows, messages, parent) {}

}  // namespace lobirex::data
