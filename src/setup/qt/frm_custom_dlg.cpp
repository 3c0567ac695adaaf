// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/qt/frm_custom_dlg.h"

#include <QCloseEvent>
#include <QPushButton>

#include "platform/ui/qt/fixed_frame.h"
#include "setup/qt/setup_widgets.h"

namespace lobirex::setup {

// Builds a fixed-size modal question with a wrapped message label and four buttons in a row. Each
// button writes its answer word ("Yes", "No", "Delete" or "Save") into the caller's label and ends
// the dialog with result 1. closeEvent refuses every close except one that happens while answer()
// is running, and reject() is empty so Esc does nothing; the caller reads the label once the
// dialog returns.
frmCustomDlg::frmCustomDlg(QLabel& answer, const gdi::QtFontCatalog& fonts, QWidget* parent)
    : QDialog(parent), m_answer(answer) {
  setObjectName(QStringLiteral("frmCustomDlg"));
  setWindowTitle(QStringLiteral("ファイル削除の確認"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  // Minimised, the modal question would leave the run waiting with nothing to answer.
  ui::keepUnminimised(*this);
  setFixedSize(426, 121);
  setFont(setupFont(fonts, kPGothic, 12));
  m_lblMessage = plainLabel(this, "lblMessage", QString(), 8, 8, 409, 73);
  m_lblMessage->setWordWrap(true);
  m_lblMessage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  struct Button {
    const char* name;
    const char* caption;
    const char* answer;
    int left;
  };
  // Buttons sit 104 px apart at top 88, each 97 wide, so the last one ends at 320 + 97 = 417,
  // inside the 426 px width.
  static constexpr Button kButtons[] = {{"btnYes", "はい(&Y)", "Yes", 8},
                                        {"btnNo", "いいえ(&N)", "No", 112},
                                        {"btnDelete", "すべて削除(&D)", "Delete", 216},
                                        {"btnSave", "すべて保存(&A)", "Save", 320}};
  for (const Button& b : kButtons) {
    auto* button =
        placed(new QPushButton(QString::fromUtf8(b.caption), this), b.name, b.left, 88, 97, 25);
    // The lambda keeps the answer pointer, which points at a string literal and so stays valid for
    // the program's life.
    connect(button, &QPushButton::clicked, this, [this, a = b.answer] { this->answer(a); });
  }
}

void frmCustomDlg::answer(const char* text) {
  // The answers are plain ASCII words, so Latin-1 conversion gives them unchanged.
  m_answer.setText(QString::fromLatin1(text));
  // m_closing is true only for the span of done(1), so closeEvent accepts a close raised from
  // inside it and refuses every other close.
  m_closing = true;
  done(1);
  m_closing = false;
}

void frmCustomDlg::closeEvent(QCloseEvent* event) {
  if (m_closing) {
    event->accept();
  } else {
    event->ignore();
  }
}

}  // namespace lobirex::setup
