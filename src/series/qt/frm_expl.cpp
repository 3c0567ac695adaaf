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

constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;
constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;

}  // namespace

frmExpl::frmExpl(const core::FormEnvironment& c, editing::frmSetFont& fontDialog, QWidget* parent)
    : FormDialog(c.flags.DialogAccepted, c.shows, c.messages, parent),
      m_ctx(c),
      m_fontDialog(fontDialog),
      m_commands(c.doc, c.flags, m_state, c.messages) {
  setObjectName("frmExpl");
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);

  m_menuBar = new QMenuBar(this);
  m_popup = new QMenu(this);
  m_popup->setObjectName("mnuExplCon");
  m_popup->setTitle(qs("凡例操作"));
  buildMenus();

  m_table = new QTableWidget(this);
  m_table->setObjectName("grdExplist");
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

  const core::FormEnvironment d = c.withParent(this);
  m_input = new frmExplInp(d);
  m_change = new frmExplch(d);
  m_frame = new frmExplrec(d);
  m_length = new frmExplength(d);
  for (const core::AxisKind kind : core::kAxisKinds) m_positions[kind] = newLegendLocForm(kind, d);
}

frmExpl::~frmExpl() = default;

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
  const auto sub = [this](const char* name, std::string_view caption) {
    QMenu* m = m_menuBar->addMenu(qs(caption));
    m->setObjectName(QString::fromLatin1(name) + "Menu");
    m->menuAction()->setObjectName(name);
    return m;
  };
  QAction* add = item(m_menuBar, "mnuAdd", "入力(&A)");
  QAction* change = item(m_menuBar, "mnuChange", "変更(&C)");
  QAction* del = item(m_menuBar, "mnuDel", "削除(&D)");
  QAction* locate = item(m_menuBar, "mnuLocate", "出力位置(&L)");
  QMenu* setup = sub("mnuSetup", "設定(&S)");
  QAction* length = item(setup, "mnuLength", "ﾗｲﾝ長(&L)");
  QAction* font = item(setup, "mnuFont", "ﾌｫﾝﾄ(&F)");
  QAction* guide = item(setup, "mnuGuide", "枠(&G)");
  QMenu* onOff = sub("mnuOnOff", "表示ON/OFF(&O)");
  QAction* on = item(onOff, "mnuExpon", "表示ON(&N)");
  QAction* off = item(onOff, "mnuExpoff", "表示OFF(&F)");
  auto* shown = new QActionGroup(this);
  for (QAction* a : {on, off}) {
    a->setCheckable(true);
    shown->addAction(a);
  }
  QAction* exit = item(m_menuBar, "mnuExit", "ﾒｲﾝｳｨﾝﾄﾞｳへ(&E)");

  QAction* pInp = item(m_popup, "mnuPinp", "入力");
  QAction* pChange = item(m_popup, "mnuPchange", "変更");
  QAction* pCut = item(m_popup, "mnuPcut", "切り取り");
  QAction* pCopy = item(m_popup, "mnuPcopy", "コピー");
  QAction* pIns = item(m_popup, "mnuPins", "挿入");
  QAction* pPaste = item(m_popup, "mnuPpaste", "貼り付け");
  QAction* pDel = item(m_popup, "mnuPdel", "削除");

  for (QAction* a : {add, pInp}) connect(a, &QAction::triggered, this, [this] { runInput(); });
  for (QAction* a : {change, pChange})
    connect(a, &QAction::triggered, this, [this] { runChange(); });
  for (QAction* a : {del, pDel}) connect(a, &QAction::triggered, this, [this] { runDelete(); });
  const std::pair<QAction*, void (LegendCommands::*)()> bufferItems[] = {
      {pCut, &LegendCommands::cut},
      {pCopy, &LegendCommands::copy},
      {pIns, &LegendCommands::insert},
      {pPaste, &LegendCommands::paste}};
  for (const auto& [a, command] : bufferItems) {
    connect(a, &QAction::triggered, this, [this, command] {
      (m_commands.*command)();
      applyView();
    });
  }
  connect(on, &QAction::triggered, this, [this] {
    m_commands.setLegendShown(true);
    showShownChecks();
  });
  connect(off, &QAction::triggered, this, [this] {
    m_commands.setLegendShown(false);
    showShownChecks();
  });
  connect(locate, &QAction::triggered, this, [this] {
    if (const std::optional<core::AxisKind> kind = core::axisKindOf(m_commands.axis().AxisKind))
      runDialog(positionDialog(*kind), nullptr);
  });
  connect(length, &QAction::triggered, this, [this] { runDialog(m_length, "の凡例ﾗｲﾝ長設定"); });
  connect(guide, &QAction::triggered, this, [this] { runDialog(m_frame, "の凡例囲み枠設定"); });
  connect(font, &QAction::triggered, this, [this] { runFont(); });
  connect(exit, &QAction::triggered, this, [this] { exitToMain(); });
}

void frmExpl::showRows() {
  const core::Axis& ax = m_commands.axis();
  const int count = std::clamp<int>(ax.LegendCount, 0, core::kMaxLegendEntries);
  for (int k = 1; k < kLegendGridRows; ++k) {
    if (k <= count) {
      const core::LegendEntry& e = ax.legendEntries[static_cast<std::size_t>(k)];
      m_grid->setText(k, 1, QString::fromStdString(e.LegendEntryText));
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

void frmExpl::onActivate() {
  layout()->activate();  // the grid takes its size before the first showing, too
  m_grid->setColumnShares({3.5, 36.0, 7.0}, 0.933);
  m_grid->setRowHeightFraction(1.0 / 13.0);
  showShownChecks();
  m_commands.activate();
  applyView();
}

void frmExpl::onMouseDown(Qt::MouseButton button, bool shift) {
  m_commands.mousePressed(shift);
  if (button != Qt::LeftButton) m_popup->popup(QCursor::pos());
}

bool frmExpl::onKeyDown(int code, bool) {
  if (code != ui::GridAdapter::kKeyDelete) return false;
  if (action("mnuDel")->isEnabled()) runDelete();
  return true;
}

void frmExpl::onSelectionChange() {
  syncSelection();
  // The view moves the current cell to the pointer only after it has told of a dragged
  // selection: once it is done, the window's rule is applied to where it left the grid.
  if (m_grid->pressRow() > 0 && !m_syncPending) {
    m_syncPending = true;
    QTimer::singleShot(0, this, [this] {
      m_syncPending = false;
      const LegendView& v = m_commands.view();
      if (m_grid->row() != v.row || m_grid->selStartRow() != v.first ||
          m_grid->selEndRow() != v.last) {
        syncSelection();
      }
    });
  }
}

void frmExpl::syncSelection() {
  // A selection made with the mouse keeps the row of the press when Shift was not held.
  const int row = m_grid->pressRow() > 0 && m_state.ShiftOnPress != core::kTrue ? m_grid->pressRow()
                                                                                : m_grid->row();
  m_commands.selectionChanged(row, m_grid->selStartRow(), m_grid->selEndRow());
  applyView();
}

void frmExpl::runInput() {
  if (!action("mnuAdd")->isEnabled()) return;  // a full list takes no 101st entry
  m_input->setWindowTitle(qs(legendDialogCaption(axisNo(), "の凡例追加入力")));
  m_commands.inputDone(m_input->showModal());
  activate();
}

void frmExpl::runChange() {
  if (!action("mnuChange")->isEnabled()) return;
  m_commands.changeBegin();
  m_commands.changeDone(m_change->showModal());
  activate();
}

void frmExpl::runDelete() {
  if (!action("mnuDel")->isEnabled()) return;
  m_commands.remove();
  applyView();
}

void frmExpl::runFont() {
  core::Axis& ax = m_commands.axis();
  legendFontToTransfer(ax, m_ctx.transfer);
  editing::frmSetFont& font = m_fontDialog;
  font.setWindowTitle(qs(legendDialogCaption(axisNo(), "の凡例フォント設定")));
  const bool accepted = font.showModal(legendFaceCheck(ax));
  if (accepted) applyLegendFont(font.values(), ax);
  m_commands.dialogDone(accepted);
  activate();
}

void frmExpl::runDialog(ui::FormDialog* dialog, const char* caption) {
  if (!dialog) return;
  if (caption) dialog->setWindowTitle(qs(legendDialogCaption(axisNo(), caption)));
  m_commands.dialogDone(dialog->showModal());
  activate();
}

void frmExpl::exitToMain() {
  m_commands.exit();
  finishCancel();
}

void frmExpl::reject() {
  exitToMain();
}

}  // namespace lobirex::series
