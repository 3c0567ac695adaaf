// SPDX-License-Identifier: GPL-3.0-or-later
#include "series/qt/frm_expl.h"

#include <QActionGroup>
#include <QCursor>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/ui/qt/form_builders.h"
#include "series/legend_values.h"

namespace lobirex::series {

using ui::form::qs;

namespace {

// Both alignments centre vertically; kRight is used for the "No" column and its header, kLeft for
// the entry-text column.
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;
constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;

}  // namespace

// Member order matters here: m_state is declared before m_commands, which is built on it, and
// m_windowCommands is given *this as its LegendWindowPort before the body has built any menu or
// grid.
frmExpl::frmExpl(const core::FormEnvironment& c, editing::frmSetFont& fontDialog, QWidget* parent)
    : FormDialog(c.flags.DialogAccepted, c.shows, c.messages, parent),
      m_ctx(c),
      m_fontDialog(fontDialog),
      m_commands(c.doc, c.flags, m_state, c.messages),
      m_windowCommands(m_commands, c.flags, c.transfer, *this) {
  setObjectName("frmExpl");
  // Only a title and a close box, with no minimize or maximize; the close box ends in reject(),
  // and so in exitToMain().
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);

  m_menuBar = new QMenuBar(this);
  m_popup = new QMenu(this);
  m_popup->setObjectName("mnuExplCon");
  m_popup->setTitle(qs("凡例操作"));
  // The items must exist, with their object names, before the command table runs through them and
  // attach() hands each one its handler; action() finds them later by these same names.
  buildMenus();
  ui::runThrough(m_commandTable, {m_menuBar, m_popup}, *this);
  m_windowCommands.attach(m_commandTable);

  m_table = new QTableWidget(this);
  m_table->setObjectName("grdExplist");
  // Row 0 is the header and rows 1 to kLegendGridRows-1 show entries; grid row k is legend entry
  // k.
  m_grid = new ui::GridAdapter(*m_table, kLegendGridRows, 3);
  m_grid->onMouseDown = [this](Qt::MouseButton b, bool shift) { onMouseDown(b, shift); };
  m_grid->onKeyDown = [this](int code, bool shift) { return onKeyDown(code, shift); };
  m_grid->onSelectionChange = [this] { onSelectionChange(); };
  const char* headers[] = {"No", "凡例", "表示"};
  for (int col = 0; col < 3; ++col) m_grid->setText(0, col, qs(headers[col]));
  m_grid->setAlignment(0, 0, kRight);
  m_grid->setAlignment(0, 1, Qt::AlignCenter);
  m_grid->setAlignment(0, 2, Qt::AlignCenter);
  m_grid->setColumnAlignment(0, kRight);
  m_grid->setColumnAlignment(1, kLeft);
  m_grid->setColumnAlignment(2, Qt::AlignCenter);
  for (int r = 1; r < kLegendGridRows; ++r) m_grid->setText(r, 0, QString::number(r));

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setMenuBar(m_menuBar);
  layout->addWidget(m_table);
  resize(560, 440);

  // Each dialog gets this window's environment with this window as its parent.
  const core::FormEnvironment d = c.withParent(this);
  m_input = new frmExplInp(d);
  m_change = new frmExplch(d);
  m_frame = new frmExplrec(d);
  m_length = new frmExplength(d);
  // A position dialog is built for every axis kind up front; showDialog picks the one matching the
  // axis' kind at each showing.
  for (const core::AxisKind kind : core::kAxisKinds) m_positions[kind] = newLegendLocForm(kind, d);
}

frmExpl::~frmExpl() = default;

// Searches every descendant action by object name, submenu items included; returns nullptr when no
// item has that name.
QAction* frmExpl::action(const QString& name) const {
  for (QAction* a : findChildren<QAction*>()) {
    if (a->objectName() == name) return a;
  }
  return nullptr;
}

LegendLocForm* frmExpl::positionDialog(core::AxisKind axisKind) {
  return m_positions[axisKind];
}

void frmExpl::buildMenus() {
  const auto item = [this](auto* owner, const char* name, std::string_view caption) {
    QAction* a = owner->addAction(qs(caption));
    a->setObjectName(name);
    return a;
  };
  // The QMenu is named name + "Menu" and its menu-bar action takes the bare name, so
  // action("mnuSetup") finds the bar item and the two names never clash.
  const auto sub = [this](const char* name, std::string_view caption) {
    QMenu* m = m_menuBar->addMenu(qs(caption));
    m->setObjectName(QString::fromLatin1(name) + "Menu");
    m->menuAction()->setObjectName(name);
    return m;
  };
  item(m_menuBar, "mnuAdd", "入力(&A)");
  item(m_menuBar, "mnuChange", "変更(&C)");
  item(m_menuBar, "mnuDel", "削除(&D)");
  item(m_menuBar, "mnuLocate", "出力位置(&L)");
  QMenu* setup = sub("mnuSetup", "設定(&S)");
  item(setup, "mnuLength", "ﾗｲﾝ長(&L)");
  item(setup, "mnuFont", "ﾌｫﾝﾄ(&F)");
  item(setup, "mnuGuide", "枠(&G)");
  QMenu* onOff = sub("mnuOnOff", "表示ON/OFF(&O)");
  QAction* on = item(onOff, "mnuExpon", "表示ON(&N)");
  QAction* off = item(onOff, "mnuExpoff", "表示OFF(&F)");
  // The group makes ON and OFF exclusive; showShownChecks sets which one is ticked from the axis'
  // LegendShown.
  auto* shown = new QActionGroup(this);
  for (QAction* a : {on, off}) {
    a->setCheckable(true);
    shown->addAction(a);
  }
  item(m_menuBar, "mnuExit", "ﾒｲﾝｳｨﾝﾄﾞｳへ(&E)");

  item(m_popup, "mnuPinp", "入力");
  item(m_popup, "mnuPchange", "変更");
  item(m_popup, "mnuPcut", "切り取り");
  item(m_popup, "mnuPcopy", "コピー");
  item(m_popup, "mnuPins", "挿入");
  item(m_popup, "mnuPpaste", "貼り付け");
  item(m_popup, "mnuPdel", "削除");
}

// The count is clamped to 0..kMaxLegendEntries before indexing. For example, LegendCount 3 fills
// rows 1 to 3 and blanks every later row, so entries left over from an earlier, longer legend are
// cleared.
void frmExpl::showRows() {
  const core::Axis& ax = m_commands.axis();
  const int count = std::clamp<int>(ax.LegendCount, 0, core::kMaxLegendEntries);
  for (int k = 1; k < kLegendGridRows; ++k) {
    if (k <= count) {
      const core::LegendEntry& e = ax.legendEntries[static_cast<std::size_t>(k)];
      m_grid->setText(k, 1, QString::fromStdString(e.LegendEntryText));
      // Only kTrue shows "ON"; any other stored value shows "OFF".
      m_grid->setText(k, 2, e.LegendEntryShown == core::kTrue ? "ON" : "OFF");
    } else {
      m_grid->setText(k, 1, QString());
      m_grid->setText(k, 2, QString());
    }
  }
}

void frmExpl::showShownChecks() {
  const bool shown = m_commands.axis().LegendShown == core::kTrue;
  action("mnuExpon")->setChecked(shown);
  action("mnuExpoff")->setChecked(!shown);
}

// The rows are drawn before the selection is set. Each command has a menu-bar item and a popup
// item, and both take the same enabled state.
void frmExpl::applyView() {
  showRows();
  const LegendView& v = m_commands.view();
  m_grid->select(v.row, 0, v.first, v.last);
  const LegendItems& i = v.items;
  const std::pair<const char*, bool> states[] = {{"mnuAdd", i.add},       {"mnuPinp", i.add},
                                                 {"mnuChange", i.change}, {"mnuPchange", i.change},
                                                 {"mnuDel", i.remove},    {"mnuPdel", i.remove},
                                                 {"mnuPcut", i.cut},      {"mnuPcopy", i.copy},
                                                 {"mnuPins", i.insert},   {"mnuPpaste", i.paste}};
  for (const auto& [name, enabled] : states) action(name)->setEnabled(enabled);
}

// The layout is activated first so the share-based column widths and the row height are worked out
// from the grid's real size. The checks and commands.activate() come before applyView, so the view
// shown is the one activation produced.
void frmExpl::onActivate() {
  layout()->activate();  // the grid takes its size before the first showing, too
  m_grid->setColumnShares({3.5, 36.0, 7.0}, 0.933);
  m_grid->setRowHeightFraction(1.0 / 13.0);
  showShownChecks();
  m_commands.activate();
  applyView();
}

// The Shift state is recorded before the grid reports the selection change, so syncSelection can
// use it. Any button other than the left one also opens the popup at the pointer.
void frmExpl::onMouseDown(Qt::MouseButton button, bool shift) {
  m_commands.mousePressed(shift);
  if (button != Qt::LeftButton) m_popup->popup(QCursor::pos());
}

// Delete runs mnuDel through the command table only while that item is enabled. Delete is consumed
// either way; any other key returns false and is left to the grid.
bool frmExpl::onKeyDown(int code, bool) {
  if (code != ui::GridAdapter::kKeyDelete) return false;
  if (action("mnuDel")->isEnabled()) m_commandTable.run("mnuDel");
  return true;
}

void frmExpl::onSelectionChange() {
  syncSelection();
  // The view moves the current cell to the pointer only after it has told of a dragged
  // selection: once it is done, the window's rule is applied to where it left the grid.
  if (m_grid->pressRow() > 0 && !m_syncPending) {
    // The flag keeps at most one deferred check queued for each burst of selection changes.
    m_syncPending = true;
    // A zero-delay single shot runs after the current event has been handled, when the view has
    // moved the current cell.
    QTimer::singleShot(0, this, [this] {
      m_syncPending = false;
      const LegendView& v = m_commands.view();
      // The view is synced again only when the grid disagrees with it, so a grid that already
      // matches triggers no further select.
      if (m_grid->row() != v.row || m_grid->selStartRow() != v.first ||
          m_grid->selEndRow() != v.last) {
        syncSelection();
      }
    });
  }
}

// For example, pressing row 2 without Shift and dragging to row 5 gives row 2 with selection 2 to
// 5. With Shift held, the grid's current row is used instead.
void frmExpl::syncSelection() {
  // A selection made with the mouse keeps the row of the press when Shift was not held.
  const int row = m_grid->pressRow() > 0 && m_state.ShiftOnPress != core::kTrue ? m_grid->pressRow()
                                                                                : m_grid->row();
  m_commands.selectionChanged(row, m_grid->selStartRow(), m_grid->selEndRow());
  applyView();
}

std::vector<QAction*> frmExpl::commandItems() const {
  return ui::commandItems({m_menuBar, m_popup});
}

// An unknown item name gives false.
bool frmExpl::itemEnabled(std::string_view item) const {
  const QAction* a = action(qs(item));
  return a != nullptr && a->isEnabled();
}

std::optional<bool> frmExpl::showDialog(LegendDialog dialog, const std::string& caption) {
  ui::FormDialog* form = nullptr;
  switch (dialog) {
    case LegendDialog::Input:
      form = m_input;
      break;
    case LegendDialog::Change:
      form = m_change;
      break;
    case LegendDialog::Position:
      // axisKindOf gives nullopt for an unrecognised AxisKind, which leaves form null and makes
      // the result nullopt.
      if (const std::optional<core::AxisKind> kind = core::axisKindOf(m_commands.axis().AxisKind))
        form = positionDialog(*kind);
      break;
    case LegendDialog::Length:
      form = m_length;
      break;
    case LegendDialog::Frame:
      form = m_frame;
      break;
  }
  if (!form) return std::nullopt;
  // A caption that is set stays on the form for later showings that pass an empty one.
  if (!caption.empty()) form->setWindowTitle(qs(caption));
  return form->showModal();
}

std::optional<editing::SetFontValues> frmExpl::showFont(const std::string& caption,
                                                        editing::AcceptanceCheck faceCheck) {
  editing::frmSetFont& font = m_fontDialog;
  font.setWindowTitle(qs(caption));
  // The face check is moved into the modal run; the values are read only after OK.
  if (!font.showModal(std::move(faceCheck))) return std::nullopt;
  return font.values();
}

void frmExpl::exitToMain() {
  // The commands are told of the exit before the window closes as cancelled.
  m_commands.exit();
  finishCancel();
}

// Esc and the close box take the same way out as the ﾒｲﾝｳｨﾝﾄﾞｳへ item.
void frmExpl::reject() {
  exitToMain();
}

}  // namespace lobirex::series
