// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/qt/frm_data_input_fname.h"

#include <QEvent>
#include <QKeyEvent>

#include "data/qt/twips.h"
#include "platform/ui/qt/form_builders.h"

namespace lobirex::data {

using namespace ui::form;

// Builds a fixed dialog laid out in twips: a label pair, a path box that accepts drops, and a load
// button and a cancel button that end the modal show. Each showing refills the box from the
// offered path and puts the caret at its end. A filter on the box keeps the caret at the end when
// focus returns and passes Enter and Esc to the dialog.
frmDataInputFname::frmDataInputFname(std::int16_t& dialogAccepted, ui::ModalShowService& shows,
                                     ui::MessageService& messages, QWidget* parent)
    : FormDialog(dialogAccepted, shows, messages, parent) {
  setObjectName("frmDataInputFname");
  setWindowTitle(qs("入力データファイル名設定"));
  dropCloseBox(*this);
  // Twips are converted on each axis on their own, so the fixed size follows the screen's
  // resolution.
  setFixedSize(twipsToPixelsX(*this, 6000), twipsToPixelsY(*this, 2520));
  QLabel* heading = label(this, "lblFileName", "入力データファイル名(&N):");
  placeTwips(*heading, 120, 120, 2760, 300);
  QLabel* drop = label(this, "lblDragDrop", "↓Drag＆Dropできます。");
  placeTwips(*drop, 3000, 120, 2880, 300);
  m_box = named(new PathDropBox(this), "txtFilename");
  placeTwips(*m_box, 120, 480, 5760, 1200);
  // The buddy lets the label's &N mnemonic move focus into the box.
  heading->setBuddy(m_box);
  m_ok = button(this, "cmbOK", "読み込み");
  placeTwips(*m_ok, 2880, 1860, 1380, 420);
  QPushButton* cancel = button(this, "cmbCancel", "ｷｬﾝｾﾙ");
  placeTwips(*cancel, 4440, 1860, 1380, 420);
  setDefaultButton(m_ok);
  setCancelButton(cancel);
  // The filter lets eventFilter see the box's focus and key events before the box handles them.
  m_box->installEventFilter(this);
  connect(m_ok, &QPushButton::clicked, this, [this] { finishOk(); });
  connect(cancel, &QPushButton::clicked, this, [this] { finishCancel(); });
}

// Returns the box's whole text as typed or dropped, with no trimming.
std::string frmDataInputFname::path() const {
  return m_box->toPlainText().toStdString();
}

// The dialog is reused, so each activation overwrites whatever was left in the box with the
// offered path.
void frmDataInputFname::onActivate() {
  m_box->setPlainText(qs(m_offered));
  m_box->setFocus(Qt::OtherFocusReason);
  m_box->moveCursor(QTextCursor::End);
}

bool frmDataInputFname::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_box) {
    if (event->type() == QEvent::FocusIn) {
      m_box->moveCursor(QTextCursor::End);
    } else if (event->type() == QEvent::KeyPress) {
      // The default and cancel buttons answer Enter and Esc also inside the box.
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
        // Returning true keeps the key from the box, so Return adds no line break to the path.
        keyPressEvent(static_cast<QKeyEvent*>(event));
        return true;
      }
    }
  }
  return FormDialog::eventFilter(watched, event);
}

}  // namespace lobirex::data
