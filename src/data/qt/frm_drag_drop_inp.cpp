// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/qt/frm_drag_drop_inp.h"

#include "data/qt/twips.h"
#include "platform/ui/qt/form_builders.h"

namespace lobirex::data {

using namespace ui::form;

// The accepted flag comes in as a bare int16_t reference and goes straight to FormDialog.
frmDragDropInp::frmDragDropInp(std::int16_t& dialogAccepted, ui::ModalShowService& shows,
                               ui::MessageService& messages, QWidget* parent)
    : FormDialog(dialogAccepted, shows, messages, parent) {
  setObjectName("frmDragDropInp");
  setWindowTitle(qs("OLE Drag&Drop入力"));
  dropCloseBox(*this);
  // At 96 dots per inch, 6000 x 2400 twips becomes 400 x 160 pixels (6000*96/1440 = 400).
  setFixedSize(twipsToPixelsX(*this, 6000), twipsToPixelsY(*this, 2400));
  QLabel* ask = label(this, "lblDragDrop", "↓にデータファイルをドラッグ＆ドロップしてください。");
  placeTwips(*ask, 120, 120, 5760, 300);
  m_box = named(new PathDropBox(this), "txtDragDropFile");
  placeTwips(*m_box, 120, 480, 5760, 1080);
  QPushButton* read = button(this, "cmdRead", "読み込み(&R)");
  placeTwips(*read, 2880, 1740, 1380, 420);
  QPushButton* cancel = button(this, "cmdCancel", "Cancel(&C)");
  placeTwips(*cancel, 4440, 1740, 1380, 420);
  // Read only closes the form as accepted; the text is not checked here, and the caller reads it
  // afterwards through path().
  connect(read, &QPushButton::clicked, this, [this] { finishOk(); });
  connect(cancel, &QPushButton::clicked, this, [this] { finishCancel(); });
}

// The whole plain text is returned, so a text of several lines comes back with its line breaks.
std::string frmDragDropInp::path() const {
  return m_box->toPlainText().toStdString();
}

}  // namespace lobirex::data
