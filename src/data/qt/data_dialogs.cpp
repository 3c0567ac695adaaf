// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/qt/data_dialogs.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QUrl>
#include <algorithm>
#include <cmath>

#include "platform/ui/qt/form_builders.h"

namespace lobirex::data {

namespace {

using ui::form::button;
using ui::form::dropCloseBox;
using ui::form::label;
using ui::form::named;
using ui::form::qs;

}  // namespace

// Rounds twips times the widget's logical DPI over 1440 to the nearest pixel; for example, 6810
// twips at 96 DPI gives 454 px.
int twipsToPixelsX(const QWidget& w, double twips) {
  return static_cast<int>(std::lround(twips * w.logicalDpiX() / 1440.0));
}

// Same as the X conversion but with vertical DPI; 4065 twips at 96 DPI gives 271 px.
int twipsToPixelsY(const QWidget& w, double twips) {
  return static_cast<int>(std::lround(twips * w.logicalDpiY() / 1440.0));
}

// Each of the four values is rounded on its own, so a right edge can land one pixel away from
// where x + width converted together would put it.
void placeTwips(QWidget& w, double x, double y, double width, double height) {
  w.setGeometry(twipsToPixelsX(w, x), twipsToPixelsY(w, y), twipsToPixelsX(w, width),
                twipsToPixelsY(w, height));
}

PathDropBox::PathDropBox(QWidget* parent) : QPlainTextEdit(parent) {
  setAcceptDrops(true);
  // Long paths wrap at the box width instead of scrolling sideways.
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
}

// URL drops are declared acceptable on top of what the base editor takes, so a file dragged from
// the desktop is not refused before it is dropped.
bool PathDropBox::canInsertFromMimeData(const QMimeData* source) const {
  return source->hasUrls() || QPlainTextEdit::canInsertFromMimeData(source);
}

void PathDropBox::insertFromMimeData(const QMimeData* source) {
  if (!source->hasUrls()) {
    QPlainTextEdit::insertFromMimeData(source);  // typing and pasting stay ordinary
    return;
  }
  // Non-local URLs are skipped; the first local file replaces the whole text rather than being
  // inserted at the drop point, and the caret goes to the end so the file name shows.
  for (const QUrl& url : source->urls()) {
    if (url.isLocalFile()) {
      setPlainText(url.toLocalFile());
      moveCursor(QTextCursor::End);
      return;
    }
  }
}

frmDataLoc::frmDataLoc(std::int16_t& dialogAccepted, ui::ModalShowService& shows,
                       ui::MessageService& messages, QWidget* parent)
    : FormDialog(dialogAccepted, shows, messages, parent) {
  setObjectName("frmDataLoc");
  setWindowTitle(qs("データ読み込み位置指定"));
  dropCloseBox(*this);
  // At 96 DPI this fixes the form at 454 by 271 pixels.
  setFixedSize(twipsToPixelsX(*this, 6810), twipsToPixelsY(*this, 4065));
  QLabel* heading = label(this, "lblslnt", "読み込み開始行の指定(&V)");
  placeTwips(*heading, 210, 120, 3135, 315);
  m_list = named(new QListWidget(this), "lstslnt");
  placeTwips(*m_list, 60, 420, 6555, 1290);
  heading->setBuddy(m_list);
  m_auto = named(new QCheckBox(qs("読み込み開始行自動設定(&U)"), this), "chkasln");
  placeTwips(*m_auto, 210, 1980, 2640, 315);
  m_startLabel = label(this, "lblslns", "読み込み開始行(&S):");
  placeTwips(*m_startLabel, 3780, 2040, 2235, 255);
  m_start = named(new QLineEdit(QStringLiteral("1"), this), "rtxslns");
  placeTwips(*m_start, 5460, 1995, 645, 330);
  m_startLabel->setBuddy(m_start);
  auto* frame = named(new QGroupBox(qs("読み込みｶﾗﾑ指定(&C)"), this), "fraicn");
  placeTwips(*frame, 360, 2520, 3225, 1215);
  QLabel* angleLabel = label(frame, "lblacn", "角度軸ﾃﾞｰﾀ列番号(&A):");
  placeTwips(*angleLabel, 300, 300, 1815, 315);
  m_angle = named(new QLineEdit(QStringLiteral("1"), frame), "rtxacn");
  placeTwips(*m_angle, 2205, 210, 645, 330);
  angleLabel->setBuddy(m_angle);
  QLabel* ampLabel = label(frame, "lblrcn", "振幅軸ﾃﾞｰﾀ列番号(&R):");
  placeTwips(*ampLabel, 300, 720, 1815, 315);
  m_amp = named(new QLineEdit(QStringLiteral("2"), frame), "rtxrcn");
  placeTwips(*m_amp, 2205, 735, 645, 330);
  ampLabel->setBuddy(m_amp);
  QPushButton* ok = button(this, "cmdOK", "OK");
  placeTwips(*ok, 5040, 2730, 1035, 420);
  QPushButton* cancel = button(this, "cmdCancel", "ｷｬﾝｾﾙ");
  placeTwips(*cancel, 5040, 3300, 1035, 420);
  // The toggled connection is only made further down, so this initial state must be set by hand to
  // match the checked box.
  m_startLabel->setEnabled(false);
  m_start->setEnabled(false);
  m_auto->setChecked(true);

  fields().setButtons(ok, cancel);
  // A refused field beeps, then shows the standard box.
  const auto checked = [this](bool (*accepts)(std::string_view)) {
    return [this, accepts](const QString& t) -> std::optional<std::string> {
      if (accepts(t.toStdString())) return std::nullopt;
      this->messages().beep();
      return std::string(ui::kInputErrorText);
    };
  };
  ui::FieldBehaviour angle;
  angle.check = checked(&DataLocValues::columnAccepts);
  // Only the angle column moves on to the next field with Enter; the others keep the default Enter
  // behaviour.
  angle.enter = ui::EnterKey::NextField;
  angle.escText = [] { return QStringLiteral("1"); };
  angle.caretToEnd = true;
  fields().addField(m_angle, angle);
  ui::FieldBehaviour amp;
  amp.check = checked(&DataLocValues::columnAccepts);
  amp.escText = [] { return QStringLiteral("2"); };
  amp.caretToEnd = true;
  fields().addField(m_amp, amp);
  ui::FieldBehaviour start;
  start.check = checked(&DataLocValues::startLineAccepts);
  // Esc in the start box also reselects the first list line, which writes "1" itself; returning
  // "1" still covers an empty list, where selectLine does nothing.
  start.escText = [this] {
    selectLine(0);
    return QStringLiteral("1");
  };
  start.caretToEnd = true;
  fields().addField(m_start, start);

  connect(m_auto, &QCheckBox::toggled, this, [this](bool on) {
    m_startLabel->setEnabled(!on);
    m_start->setEnabled(!on);
  });
  // A clicked line writes its 1-based number into the start box; for example, the third line (row
  // 2) gives "3".
  connect(m_list, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { selectLine(m_list->row(item)); });
  connect(ok, &QPushButton::clicked, this, [this] { finishOk(); });
  connect(cancel, &QPushButton::clicked, this, [this] { finishCancel(); });
}

void frmDataLoc::selectLine(int index) {
  // Out-of-range indexes are ignored, including 0 on an empty list, so onActivate can call this
  // before any lines are set.
  if (index < 0 || index >= m_list->count()) return;
  m_list->setCurrentRow(index);
  m_start->setText(QString::number(index + 1));
}

// Replaces every line but selects none; the selection is made when the form is activated or a line
// is clicked.
void frmDataLoc::setLines(const std::vector<std::string>& lines) {
  m_list->clear();
  for (const std::string& line : lines) m_list->addItem(qs(line));
}

void frmDataLoc::clearLines() {
  m_list->clear();
}

void frmDataLoc::setColumns(int angleCol, int ampCol) {
  m_angle->setText(QString::number(angleCol));
  m_amp->setText(QString::number(ampCol));
}

// Returns the raw texts and the checkbox state without checking them; the field checks apply only
// while editing.
DataLocValues frmDataLoc::values() const {
  DataLocValues v;
  v.chkasln = m_auto->isChecked();
  v.rtxslns = m_start->text().toStdString();
  v.rtxacn = m_angle->text().toStdString();
  v.rtxrcn = m_amp->text().toStdString();
  return v;
}

// Each showing resets the start line to the first line, "1" and automatic; the column texts keep
// whatever setColumns or typing left there.
void frmDataLoc::onActivate() {
  selectLine(0);
  m_start->setText(QStringLiteral("1"));
  m_auto->setChecked(true);
  m_angle->setFocus(Qt::OtherFocusReason);
}

frmDataPnum::frmDataPnum(std::int16_t& dialogAccepted, ui::ModalShowService& shows,
                         ui::MessageService& messages, QWidget* parent)
    : FormDialog(dialogAccepted, shows, messages, parent) {
  setObjectName("frmDataPnum");
  setWindowTitle(qs("データポイント数チェック"));
  // Leaves the window without minimize and maximize buttons.
  setWindowFlag(Qt::WindowMinMaxButtonsHint, false);
  setFixedSize(twipsToPixelsX(*this, 3900), twipsToPixelsY(*this, 1380));
  QLabel* caption = label(this, "lblDataPNum", "データポイント数：");
  QFont small = caption->font();
  small.setPointSizeF(11.25);
  caption->setFont(small);
  placeTwips(*caption, 420, 360, 1875, 315);
  m_count = label(this, "lblDataPnumD", "");
  QFont big = m_count->font();
  big.setPointSizeF(12);
  m_count->setFont(big);
  // The stand-in face can run wider than the places allow: nothing of the caption is cut.
  caption->resize(std::max(caption->width(), caption->sizeHint().width()), caption->height());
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
  // The count label was created empty, so it is resized to each new text.
  m_count->setText(text);
  m_count->adjustSize();
}

frmDragDropInp::frmDragDropInp(std::int16_t& dialogAccepted, ui::ModalShowService& shows,
                               ui::MessageService& messages, QWidget* parent)
    : FormDialog(dialogAccepted, shows, messages, parent) {
  setObjectName("frmDragDropInp");
  setWindowTitle(qs("OLE Drag&Drop入力"));
  dropCloseBox(*this);
  setFixedSize(twipsToPixelsX(*this, 6000), twipsToPixelsY(*this, 2400));
  QLabel* ask = label(this, "lblDragDrop", "↓にデータファイルをドラッグ＆ドロップしてください。");
  placeTwips(*ask, 120, 120, 5760, 300);
  m_box = named(new PathDropBox(this), "txtDragDropFile");
  placeTwips(*m_box, 120, 480, 5760, 1080);
  QPushButton* read = button(this, "cmdRead", "読み込み(&R)");
  placeTwips(*read, 2880, 1740, 1380, 420);
  QPushButton* cancel = button(this, "cmdCancel", "Cancel(&C)");
  placeTwips(*cancel, 4440, 1740, 1380, 420);
  // Read is the accepting path; the caller then takes the dropped or typed text from path().
  connect(read, &QPushButton::clicked, this, [this] { finishOk(); });
  connect(cancel, &QPushButton::clicked, this, [this] { finishCancel(); });
}

// Returns the box text as it stands, untrimmed, whether dropped or typed.
std::string frmDragDropInp::path() const {
  return m_box->toPlainText().toStdString();
}

frmDataInputFname::frmDataInputFname(std::int16_t& dialogAccepted, ui::ModalShowService& shows,
                                     ui::MessageService& messages, QWidget* parent)
    : FormDialog(dialogAccepted, shows, messages, parent) {
  setObjectName("frmDataInputFname");
  setWindowTitle(qs("入力データファイル名設定"));
  dropCloseBox(*this);
  setFixedSize(twipsToPixelsX(*this, 6000), twipsToPixelsY(*this, 2520));
  QLabel* heading = label(this, "lblFileName", "入力データファイル名(&N):");
  placeTwips(*heading, 120, 120, 2760, 300);
  QLabel* drop = label(this, "lblDragDrop", "↓Drag＆Dropできます。");
  placeTwips(*drop, 3000, 120, 2880, 300);
  m_box = named(new PathDropBox(this), "txtFilename");
  placeTwips(*m_box, 120, 480, 5760, 1200);
  heading->setBuddy(m_box);
  m_ok = button(this, "cmbOK", "読み込み");
  placeTwips(*m_ok, 2880, 1860, 1380, 420);
  QPushButton* cancel = button(this, "cmbCancel", "ｷｬﾝｾﾙ");
  placeTwips(*cancel, 4440, 1860, 1380, 420);
  // These registrations let Enter and Esc act on the form; the event filter below carries them
  // into the box too.
  setDefaultButton(m_ok);
  setCancelButton(cancel);
  m_box->installEventFilter(this);
  connect(m_ok, &QPushButton::clicked, this, [this] { finishOk(); });
  connect(cancel, &QPushButton::clicked, this, [this] { finishCancel(); });
}

std::string frmDataInputFname::path() const {
  return m_box->toPlainText().toStdString();
}

// Each showing discards the previous edits, refills the box with the offered path and puts the
// caret at its end.
void frmDataInputFname::onActivate() {
  m_box->setPlainText(qs(m_offered));
  m_box->setFocus(Qt::OtherFocusReason);
  m_box->moveCursor(QTextCursor::End);
}

bool frmDataInputFname::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_box) {
    if (event->type() == QEvent::FocusIn) {
      // Moves the caret to the end whenever the box gains focus, so typing appends to the path.
      m_box->moveCursor(QTextCursor::End);
    } else if (event->type() == QEvent::KeyPress) {
      // The default and cancel buttons answer Enter and Esc also inside the box.
      const int key = static_cast<QKeyEvent*>(event)->key();
      // These keys are consumed after forwarding, so the editor never inserts a line break or
      // handles Esc itself.
      if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
        keyPressEvent(static_cast<QKeyEvent*>(event));
        return true;
      }
    }
  }
  // All other events and watched objects go on to the base filter.
  return FormDialog::eventFilter(watched, event);
}

}  // namespace lobirex::data
