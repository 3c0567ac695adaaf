// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/qt/frm_data_loc.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>

#include "data/qt/twips.h"
#include "platform/ui/qt/form_builders.h"

namespace lobirex::data {

using namespace ui::form;

frmDataLoc::frmDataLoc(std::int16_t& dialogAccepted, ui::ModalShowService& shows,
                       ui::MessageService& messages, QWidget* parent)
    : FormDialog(dialogAccepted, shows, messages, parent) {
  setObjectName("frmDataLoc");
  setWindowTitle(qs("データ読み込み位置指定"));
  dropCloseBox(*this);
  // The form's twips size is converted to pixels on each axis, so the layout follows the screen's
  // resolution.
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
  // The start line field starts disabled while automatic setting is checked. The toggled handler
  // keeps the two in step from then on.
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
  // Only the angle field moves on with Enter. The amplitude and start fields keep the default
  // Enter behaviour.
  angle.enter = ui::EnterKey::NextField;
  // Esc puts each column field back to its constructor default: "1" for angle, "2" for amplitude.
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
  // A clicked line becomes the start line by its 1-based number.
  connect(m_list, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { selectLine(m_list->row(item)); });
  connect(ok, &QPushButton::clicked, this, [this] { finishOk(); });
  connect(cancel, &QPushButton::clicked, this, [this] { finishCancel(); });
}

// An out-of-range index changes nothing. On an empty list, index 0 leaves the start text as it
// was. Index 4 makes row 4 current and writes "5".
void frmDataLoc::selectLine(int index) {
  if (index < 0 || index >= m_list->count()) return;
  m_list->setCurrentRow(index);
  m_start->setText(QString::number(index + 1));
}

// Replaces the list's contents without selecting a line. The next activation selects the first
// one.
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

// Returns the raw texts and the checkbox state. Nothing is validated here beyond the per-field
// checks.
DataLocValues frmDataLoc::values() const {
  DataLocValues v;
  v.chkasln = m_auto->isChecked();
  v.rtxslns = m_start->text().toStdString();
  v.rtxacn = m_angle->text().toStdString();
  v.rtxrcn = m_amp->text().toStdString();
  return v;
}

// Every showing resets the start line to 1 with automatic setting on. The column fields keep their
// last values. The explicit "1" covers an empty list, where selectLine does nothing.
void frmDataLoc::onActivate() {
  selectLine(0);
  m_start->setText(QStringLiteral("1"));
  m_auto->setChecked(true);
  m_angle->setFocus(Qt::OtherFocusReason);
}

}  // namespace lobirex::data
