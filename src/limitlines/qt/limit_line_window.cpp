// SPDX-License-Identifier: GPL-3.0-or-later
#include "limitlines/qt/limit_line_window.h"

#include <QCursor>
#include <QFontMetrics>
#include <QLabel>
#include <QPalette>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/ui/qt/form_builders.h"

namespace lobirex::limitlines {
namespace {

using ui::form::qs;

constexpr int kRows = core::kMaxLimitLines + 1;  // the header row and the 50 line rows
constexpr int kCols = 11;                        // the number column and ten data columns
constexpr int kWindowWidth = 760;
constexpr int kHeadingHeight = 112;
constexpr int kGridHeight = 420;

}  // namespace

// Every sub-dialog gets m_dialogs, a copy of the context with this window as parent, so each one
// opens over this window. m_windowCommands receives m_state and this window as its port; it is
// attached to m_commandTable only in the body, after the menus exist.
frmSpcl::frmSpcl(const core::FormEnvironment& context)
    : FormDialog(context.flags.DialogAccepted, context.shows, context.messages, context.parent),
      m_context(context),
      m_dialogs(context.withParent(this)),
      m_spcin(m_dialogs),
      m_spclout(m_dialogs),
      m_spmove(m_dialogs),
      m_splin(m_dialogs),
      m_soffset(m_dialogs),
      m_windowCommands(context.doc, context.flags, context.messages, m_state, *this) {
  setObjectName("frmSpcl");
  setWindowTitle(qs("規格線設定ウィンドウ"));
  // A fixed border without maximise and minimise boxes; the close box stays.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  // Filling the background makes the grey window colour set below actually show.
  setAutoFillBackground(true);
  QPalette grey = palette();
  grey.setColor(QPalette::Window, QColor(224, 224, 224));
  setPalette(grey);

  auto* heading = new QWidget(this);
  // The width is 760 minus 20, which leaves room for the 10-pixel left and right margins set
  // further down.
  heading->setFixedSize(kWindowWidth - 20, kHeadingHeight);
  buildHeading(heading);
  m_table = new QTableWidget(this);
  m_table->setObjectName("grdSpcl");
  m_table->setFixedSize(kWindowWidth - 20, kGridHeight);
  // The adapter is made with new and owned here. The destructor deletes it.
  m_grid = new ui::GridAdapter(*m_table, kRows, kCols);
  // The menus must be built first, because runThrough is handed the menu bar and the popup with
  // all their actions.
  buildMenus();
  ui::runThrough(m_commandTable, {m_menuBar, m_popup}, *this);
  m_windowCommands.attach(m_commandTable);

  auto* layout = new QVBoxLayout(this);
  layout->setMenuBar(m_menuBar);
  layout->addWidget(heading);
  layout->addWidget(m_table);
  layout->setContentsMargins(10, 4, 10, 10);
  // The window takes the layout's size and cannot be resized.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  m_grid->onMouseDown = [this](Qt::MouseButton b, bool shift) { mouseDown(b, shift); };
  m_grid->onSelectionChange = [this] { selectionChanged(); };
  m_grid->onClick = [this](Qt::MouseButton b) { clicked(b); };
  // The second argument is ignored. The bool returned tells the grid whether the key was taken.
  m_grid->onKeyDown = [this](int code, bool) { return keyDown(code); };
}

frmSpcl::~frmSpcl() {
  // The adapter filters the events of the table's parts: it goes before the table does, so
  // no part that the table destroys reaches a half-destroyed table through it.
  delete m_grid;
}

void frmSpcl::buildHeading(QWidget* area) {
  // The heading labels are placed by absolute position inside the area rather than by a layout.
  const auto place = [area](const char* name, std::string_view text, int x, int y) {
    auto* l = new QLabel(qs(text), area);
    l->setObjectName(name);
    l->move(x, y);
    l->adjustSize();
    return l;
  };
  place("lblHeading", "<規格線設定関数>", 0, 4);
  const QFontMetrics fm(font());
  // Lines are one font height plus 8 pixels apart. For example, with a font 16 pixels high the
  // step is 24, and the four formulas sit at y = 28, 52, 76 and 100.
  const int step = fm.height() + 8;
  const int x = 16;
  int y = 4 + step;
  place("lblFunc1", "[１次関数]：(振幅)＝ａ×(角度)＋ｂ", x, y);
  y += step;
  place("lblFunc2", "[２次関数]：(振幅)＝ａ×(角度) ＋ｂ", x, y);
  // The exponent and the base of the logarithm are labels of their own, raised and lowered.
  QFont small = font();
  // The exponent and the base are drawn at 70 % of the window's font size.
  small.setPointSizeF(font().pointSizeF() * 0.7);
  // The exponent starts where the formula text before the space ends, and is raised by a third of
  // the font height.
  QLabel* power =
      place("lblPower", "2", x + fm.horizontalAdvance(qs("[２次関数]：(振幅)＝ａ×(角度)")),
            y - fm.height() / 3);
  power->setFont(small);
  power->adjustSize();
  y += step;
  // The base goes into the formula's one space, widened to hold it: with the usual fonts a
  // space is narrower than "10" and the base would cover the bar after it.
  QFont spaced = font();
  // Word spacing adds the width of the small "10" plus 2, minus a normal space. For example, with
  // "10" 10 pixels wide and a space 4 pixels wide the gap grows by 8; the value is clamped at 0
  // when the space is already wide enough.
  spaced.setWordSpacing(
      std::max(0, QFontMetrics(small).horizontalAdvance(qs("10")) + 2 - fm.horizontalAdvance(' ')));
  QLabel* log = place("lblFunc3", "[対数関数]：(振幅)＝ａ×ｌｏｇ |角度|＋ｂ", x, y);
  log->setFont(spaced);
  log->adjustSize();
  // The base shares the exponent's x rule but is lowered by half a font height.
  QLabel* base =
      place("lblBase", "10", x + fm.horizontalAdvance(qs("[対数関数]：(振幅)＝ａ×ｌｏｇ")),
            y + fm.height() / 2);
  base->setFont(small);
  base->adjustSize();
  y += step;
  place("lblFunc4", "[端点入力]：直線　(X1,Y1)－(X2,Y2)", x, y);
}

// Every command is registered in m_actions by its name; a repeated name replaces the earlier
// entry. action() finds commands only through this map.
QAction* frmSpcl::addCommand(QWidget* menu, const char* name, std::string_view caption) {
  auto* a = new QAction(qs(caption), menu);
  a->setObjectName(name);
  menu->addAction(a);
  m_actions[name] = a;
  return a;
}

void frmSpcl::buildMenus() {
  m_menuBar = new QMenuBar(this);
  m_menuBar->setObjectName("mnuSpclBar");
  addCommand(m_menuBar, "mnuInput", "入力(&I)");
  addCommand(m_menuBar, "mnuChange", "変更(&C)");
  addCommand(m_menuBar, "mnuSoffset", "ｵﾌｾｯﾄ(&O)");
  addCommand(m_menuBar, "mnuDelete", "削除(&D)");
  addCommand(m_menuBar, "mnuMove", "移動(&M)");

  auto* lines = new QMenu(qs("ﾗｲﾝ設定(&L)"), m_menuBar);
  lines->setObjectName("mnuLine");
  m_menuBar->addMenu(lines);
  // Captions index digits[k - 1], so kLimitLineSettings may not exceed the nine entries here.
  const char* const digits[] = {"１", "２", "３", "４", "５", "６", "７", "８", "９"};
  for (int k = 1; k <= core::kLimitLineSettings; ++k) {
    const std::string name = "mnuLinst" + std::to_string(k);
    // For k = 3 this gives the name "mnuLinst3" and the caption "ﾗｲﾝ設定３(&3)".
    const std::string caption =
        std::string("ﾗｲﾝ設定") + digits[k - 1] + "(&" + std::to_string(k) + ")";
    addCommand(lines, name.c_str(), caption);
  }

  auto* sym = new QMenu(qs("対称出力(&S)"), m_menuBar);
  sym->setObjectName("mnuSyout");
  m_menuBar->addMenu(sym);
  QAction* on = addCommand(sym, "mnuSyon", "ON(&O)");
  QAction* off = addCommand(sym, "mnuSyoff", "OFF(&F)");
  // Both items are checkable, and onActivate and showSymmetric always set them to opposite states.
  for (QAction* a : {on, off}) a->setCheckable(true);

  addCommand(m_menuBar, "mnuOnoff", "出力ON/OFF(&O)");
  addCommand(m_menuBar, "mnuExit", "ﾒｲﾝｳｨﾝﾄﾞｳへ(&E)");

  m_popup = new QMenu(qs("規格線ポップアップ操作"), this);
  m_popup->setObjectName("mnuSpclCon");
  addCommand(m_popup, "mnuPinp", "入力");
  addCommand(m_popup, "mnuPchange", "変更");
  addCommand(m_popup, "mnuPoffset", "ｵﾌｾｯﾄ");
  addCommand(m_popup, "mnuSpmove2", "移動");
  addCommand(m_popup, "mnuPcut", "切り取り");
  addCommand(m_popup, "mnuPcopy", "コピー");
  addCommand(m_popup, "mnuPins", "挿入");
  addCommand(m_popup, "mnuPpaste", "貼り付け");
  addCommand(m_popup, "mnuPdel", "削除");
}

QAction* frmSpcl::action(const std::string& name) const {
  const auto it = m_actions.find(name);
  return it == m_actions.end() ? nullptr : it->second;
}

// This runs at the first showing and again after each close-box reject. It writes the fixed parts:
// header texts, the row numbers 1 to 50, column shares and row height.
void frmSpcl::load() {
  for (int c = 0; c < kCols; ++c) {
    m_grid->setText(0, c, qs(kHeaderTexts[static_cast<std::size_t>(c)]));
    m_grid->setAlignment(0, c, Qt::AlignCenter);
    m_grid->setColumnAlignment(c, Qt::AlignCenter);
  }
  for (int r = 1; r < kRows; ++r) m_grid->setText(r, 0, QString::number(r));
  m_grid->setColumnShares(std::vector<double>(kWidthShares.begin(), kWidthShares.end()), 0.96);
  m_grid->setRowHeightFraction(1.0 / 12.0);
  // The current row resets to the first line on each fresh load.
  m_state.RememberedRow = 1;
  m_loaded = true;
}

void frmSpcl::refillRows() {
  // Old texts are cleared downward until the first row whose column 2 is empty, so filled rows
  // must run without gaps from row 1. For example, with 5 rows shown and 3 lines now, rows 1 to 5
  // are cleared and rows 1 to 3 are written again.
  for (int r = 1; r < kRows && !m_grid->text(r, 2).isEmpty(); ++r) {
    for (int c = 1; c < kCols; ++c) m_grid->setText(r, c, QString());
  }
  // specLines is indexed from 1, so grid row r shows line r.
  for (int r = 1; r <= count(); ++r) {
    const std::array<std::string, 10> cells = lineCells(m_context.doc.specLines[r]);
    for (int c = 1; c < kCols; ++c)
      m_grid->setText(r, c, qs(cells[static_cast<std::size_t>(c - 1)]));
  }
}

void frmSpcl::selectRow(int row) {
  m_grid->select(row, 0, row, row);
  // Selecting a row from code also makes it the anchor for a later Shift range.
  m_anchor = row;
}

void frmSpcl::applyStates(Moment moment) {
  // These twelve items are the only ones whose state changes with the moment, the row and the
  // buffer.
  static const std::pair<const char*, bool CommandStates::*> kItems[] = {
      {"mnuChange", &CommandStates::mnuChange},   {"mnuDelete", &CommandStates::mnuDelete},
      {"mnuMove", &CommandStates::mnuMove},       {"mnuSoffset", &CommandStates::mnuSoffset},
      {"mnuPchange", &CommandStates::mnuPchange}, {"mnuSpmove2", &CommandStates::mnuSpmove2},
      {"mnuPcut", &CommandStates::mnuPcut},       {"mnuPcopy", &CommandStates::mnuPcopy},
      {"mnuPdel", &CommandStates::mnuPdel},       {"mnuPoffset", &CommandStates::mnuPoffset},
      {"mnuPins", &CommandStates::mnuPins},       {"mnuPpaste", &CommandStates::mnuPpaste},
  };
  CommandStates s;
  // The states now in force are collected first and passed in, so commandStates starts from them.
  // Every name listed here is created in buildMenus, so action() never comes back null for it.
  for (const auto& [name, member] : kItems) s.*member = action(name)->isEnabled();
  // The inputs are the moment, the line count, the current row, whether a range is selected, and
  // whether the copy buffer is full.
  s = commandStates(
      {moment, count(), m_grid->row(), rangeMode(), m_state.buffer.SpecCopyBufferFull}, s);
  for (const auto& [name, member] : kItems) action(name)->setEnabled(s.*member);
}

void frmSpcl::onActivate() {
  if (!m_loaded) load();
  refillRows();
  selectRow(m_state.RememberedRow);
  // The buffer is emptied before applyStates, so the states computed here see an empty buffer.
  m_state.buffer.SpecCopyBufferFull = false;
  applyStates(Moment::Activation);
  // The symmetry ticks follow the document at each activation, so a change made elsewhere shows up
  // here.
  const bool on = m_context.doc.SpecLineSymmetric == core::kTrue;
  action("mnuSyon")->setChecked(on);
  action("mnuSyoff")->setChecked(!on);
}

void frmSpcl::reject() {
  // Resetting both values makes the next showing run load() and start again at row 1.
  m_state.RememberedRow = 1;
  m_loaded = false;
  FormDialog::reject();
}

// ---- grid events ---------------------------------------------------------------------------

void frmSpcl::mouseDown(Qt::MouseButton button, bool shift) {
  // A press only records what the following selection change needs.
  m_lastButtonLeft = button == Qt::LeftButton;
  m_shiftHeld = shift;
  m_buttonDown = true;
  // Only a left press without Shift may move the anchor.
  m_anchorPending = m_lastButtonLeft && !shift;
}

void frmSpcl::selectionChanged() {
  core::DialogFlags& flags = m_context.flags;
  if (m_shiftHeld) {
    // A Shift range extends from the row pressed last without Shift, which stays current.
    const int first = m_grid->selStartRow();
    const int last = m_grid->selEndRow();
    // MultiSelect is set only when the range covers more than one row.
    flags.MultiSelect = first != last ? core::kTrue : core::kFalse;
    // The current cell is kept inside the range. For example, with anchor 7 and selected rows 3 to
    // 5, row 5 becomes current.
    m_grid->setCurrentCell(std::clamp(m_anchor, first, last), 0);
  } else {
    // A plain press, or the keys, set the anchor; a drag keeps the pressed row.
    if (m_anchorPending || !m_buttonDown) m_anchor = m_grid->row();
    m_anchorPending = false;
    m_grid->select(m_anchor, 0, m_anchor, m_anchor);
    flags.MultiSelect = core::kFalse;
  }
  // Every selection change recomputes the command states.
  applyStates(Moment::SelectionChange);
}

void frmSpcl::clicked(Qt::MouseButton button) {
  // Releasing a button ends any drag, so later selection changes count as keyboard moves.
  m_buttonDown = false;
  if (button == Qt::LeftButton) return;
  // For any button other than the left one, the states are computed for the popup moment before
  // the popup opens at the cursor.
  applyStates(Moment::PopupOpen);
  m_context.popups.popup(*m_popup, QCursor::pos());
}

bool frmSpcl::keyDown(int keyCode) {
  // Other keys return false and are left to the grid.
  if (keyCode != ui::GridAdapter::kKeyDelete) return false;
  // Delete counts as handled even when mnuDelete is disabled; in that case nothing runs.
  if (action("mnuDelete")->isEnabled()) m_commandTable.run("mnuDelete");
  return true;
}

// ---- the port of the commands --------------------------------------------------------------

std::vector<QAction*> frmSpcl::commandItems() const {
  return ui::commandItems({m_menuBar, m_popup});
}

GridRows frmSpcl::gridRows() const {
  return {m_grid->row(), m_grid->selStartRow(), m_grid->selEndRow()};
}

// The dialog only collects values. They come back only on OK, and the command side stores them.
std::optional<SpcinValues> frmSpcl::editLine(const SpcinValues& values) {
  m_spcin.load(values);
  if (!m_spcin.showModal()) return std::nullopt;
  return m_spcin.values();
}

// On OK the destination text has already passed the count check inside frmSpmove.
std::optional<int> frmSpcl::askMoveDestination(int count, int source) {
  m_spmove.load(count, source);
  if (!m_spmove.showModal()) return std::nullopt;
  return m_spmove.destination();
}

// This dialog and the next two write the document themselves on OK. The bool only reports whether
// OK was chosen.
bool frmSpcl::showLineSettings() {
  return m_splin.showModal();
}

bool frmSpcl::showOutputAxes() {
  return m_spclout.showModal();
}

bool frmSpcl::showOffsets() {
  return m_soffset.showModal();
}

void frmSpcl::showSymmetric(bool on) {
  action("mnuSyon")->setChecked(on);
  action("mnuSyoff")->setChecked(!on);
}

}  // namespace lobirex::limitlines
