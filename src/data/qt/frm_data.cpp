// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/qt/frm_data.h"

#include <QCursor>
#include <QFontMetrics>
#include <QHeaderView>
#include <QHideEvent>
#include <QResizeEvent>
#include <QScrollBar>
#include <algorithm>

#include "core/path_text.h"
#include "data/data_window_model.h"
#include "data/qt/data_window_dialogs.h"
#include "platform/gdi/qt/qt_font_catalog.h"
#include "platform/text/numbers.h"
#include "platform/ui/qt/form_builders.h"

namespace lobirex::data {

namespace {

using ui::form::qs;

// The items setTraceItems switches together, from onActivate and selectNewRow.
constexpr const char* kTraceItems[] = {"mnuDataDel",  "mnuDoffset",   "mnuDmove",     "mnuDedit",
                                       "mnuTextSave", "mnuAnalysisd", "mnuDataTrans", "mnuXPDA",
                                       "mnuTilt",     "mnuReinput"};
// Each of these follows the singleOnly state of selectionChange in onSelectionChange.
constexpr const char* kSingleItems[] = {"mnuDmove",   "mnuDedit",     "mnuTextSave", "mnuAnalysisd",
                                        "mnuDataCut", "mnuDataTrans", "mnuReinput"};

constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;
constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;

}  // namespace

// Order matters here. Menus exist before the command table runs through them, the grid before the
// commands that use this window as their port, and the dialogs before the commands that take the
// analysis dialogs.
frmData::frmData(const core::FormEnvironment& context, DataInputState& state,
                 core::AnalysisResults& results, ui::TextPromptService& prompts, QWidget* parent,
                 DataWindowDialogs* dialogs)
    : FormDialog(context.flags.DialogAccepted, context.shows, context.messages, parent),
      m_ctx(context),
      m_prompts(prompts) {
  setObjectName("frmData");
  setWindowTitle(qs("データ設定ウィンドウ"));
  // Resizable, without minimise and maximise buttons.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
  setPalette(pal);
  setAutoFillBackground(true);
  // The window's face, drawn by the installed face that stands in for it.
  QFont f(gdi::QtFontCatalog().renderFamily("ＭＳ Ｐゴシック"));
  f.setPointSize(12);
  setFont(f);

  m_menuBar = new ui::WrappingMenuBar(this);
  // The menu rows stand on the window's grey, on which the style's greyed text (made for its
  // own lighter face) all but vanishes: greyed items take a darker grey that reads on it
  // (3.5:1) and still differs from the black of the enabled ones.
  QPalette rows = m_menuBar->palette();
  rows.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x60, 0x60, 0x60));
  m_menuBar->setPalette(rows);
  m_popup = new QMenu(this);
  m_popup->setObjectName("mnuDataCP");
  m_popup->setTitle(qs("ﾃﾞｰﾀCP"));
  buildMenus();
  // Runs the command table through both menus and this window before any commands exist. The table
  // is filled afterwards by attach.
  ui::runThrough(m_commandTable, {m_menuBar, m_popup}, *this);

  m_table = new QTableWidget(this);
  m_table->setObjectName("grdDflist");
  // The adapter's callbacks route grid mouse, key and selection events into this window. onKeyDown
  // returns true when it has consumed the key.
  m_grid = new ui::GridAdapter(*m_table, kGridRows, kGridCols);
  m_grid->onMouseDown = [this](Qt::MouseButton b, bool shift) { onMouseDown(b, shift); };
  m_grid->onClick = [this](Qt::MouseButton b) { onClick(b); };
  m_grid->onKeyDown = [this](int code, bool shift) { return onKeyDown(code, shift); };
  m_grid->onSelectionChange = [this] { onSelectionChange(); };

  // Without dialogs from the caller, the window makes its own with itself as parent, so they go
  // with the window. Dialogs a caller passes in outlive it and keep their remembered values.
  if (!dialogs) {
    m_ownDialogs = std::make_unique<DataWindowDialogs>(context.flags, context.shows,
                                                       context.messages, context.busy, this);
    dialogs = m_ownDialogs.get();
  }
  m_dialogs = dialogs;
  // They outlive this window when the caller keeps them, yet each opens over it.
  dialogs->setOwner(this);
  // Cached for the show* methods; the forms live as long as the DataWindowDialogs that made them.
  m_dataLoc = &dialogs->dataLoc();
  m_dataPnum = &dialogs->dataPnum();
  m_dragDrop = &dialogs->dragDrop();
  m_fname = &dialogs->inputFname();
  m_commands = std::make_unique<DataCommands>(
      context.doc.traceTable(), context.work, context.flags, state,
      DataServices{context.messages, context.files, context.clipboard, context.busy}, *this);
  // DataCommands and TraceListCommands both take this window as their port.
  m_list = std::make_unique<TraceListCommands>(context.doc.traceTable(), context.flags,
                                               context.messages, *this);
  m_windowCommands = std::make_unique<DataWindowCommands>(
      *m_commands, *m_list,
      DataCommandContext{context.doc.traceTable(), context.doc.analysisSettings(), context.work,
                         results, context.flags, context.messages, dialogs->analysis()},
      *this);
  m_windowCommands->attach(m_commandTable);

  // Step 1: the window is created.
  m_ctx.flags.CurrentTrace = 1;
  // The header row is centred, except the number column, which is right-aligned like its data.
  for (int c = 0; c < kGridCols; ++c) m_grid->setAlignment(0, c, Qt::AlignCenter);
  m_grid->setAlignment(0, 0, kRight);
  m_grid->setColumnAlignment(0, kRight);
  const char* headers[] = {"No", "ﾌｧｲﾙ名", "Ica", "Icr", "Delta.a", "Delta.r"};
  for (int c = 0; c < kGridCols; ++c) m_grid->setText(0, c, qs(headers[c]));
  // Column 0 numbers the data rows 1..kGridRows-1, whether or not they hold a trace.
  for (int r = 1; r < kGridRows; ++r) m_grid->setText(r, 0, QString::number(r));
  m_grid->setColumnAlignment(1, kLeft);
  for (int c = 2; c < kGridCols; ++c) m_grid->setColumnAlignment(c, kRight);

  // The size is given in twips and converted with this window's DPI. The 10500-twip width is also
  // the baseline resizeEvent scales columns from.
  resize(twipsToPixelsX(*this, 10500), twipsToPixelsY(*this, 4470));
  m_menuBar->arrange(width());
  if (parent != nullptr) {
    // Moves the top-left corner so that the window's centre lands on the parent's centre.
    move(parent->geometry().center() - rect().center());
  }
}

frmData::~frmData() = default;

QAction* frmData::addItem(QMenu* menu, const char* name, std::string_view caption, bool enabled) {
  QAction* a = menu->addAction(qs(caption));
  a->setObjectName(name);
  a->setEnabled(enabled);
  return a;
}

// A linear search over every child action by object name, returning the first match or nullptr.
// Popup items have their own names, for example "mnuREinput2" rather than "mnuReinput".
QAction* frmData::action(const QString& name) const {
  for (QAction* a : findChildren<QAction*>()) {
    if (a->objectName() == name) return a;
  }
  return nullptr;
}

// top() puts a command directly on the bar. sub() adds a submenu whose menu action carries the
// item name and starts disabled; the QMenu itself is named with a "Menu" suffix, so the two
// objects do not share a name.
void frmData::buildMenus() {
  const auto top = [this](const char* name, std::string_view caption, bool enabled = true) {
    QAction* a = m_menuBar->addCommand(qs(caption));
    a->setObjectName(name);
    a->setEnabled(enabled);
    return a;
  };
  const auto sub = [this](const char* name, std::string_view caption) {
    QMenu* m = m_menuBar->addMenu(qs(caption));
    m->setObjectName(QString::fromLatin1(name) + "Menu");
    m->menuAction()->setObjectName(name);
    m->menuAction()->setEnabled(false);
    return m;
  };
  top("mnuDataInput", "ﾃﾞｰﾀ入力(&N)");
  top("mnuDragDropInp", "Drag＆Drop入力(&P)");
  top("mnuReinput", "再入力(&R)", false);
  top("mnuDataDel", "ﾃﾞｰﾀ削除(&D)", false);
  top("mnuDmove", "ﾃﾞｰﾀ移動(&M)", false);
  top("mnuDoffset", "ｵﾌｾｯﾄ(&O)", false);
  QMenu* trans = sub("mnuDataTrans", "ﾃﾞｰﾀ変換(&H)");
  addItem(trans, "mnuPM180", "±180度変換(&1)");
  addItem(trans, "mnuTraLR", "左右変換(&2)");
  addItem(trans, "mnuTraSmth", "スムージング変換(&3)");
  addItem(trans, "mnuXPDAXR", "XPD→軸比変換(&4)");
  addItem(trans, "mnuAXRXPD", "軸比→XPD変換(&5)");
  addItem(trans, "mnuRLVSWR", "RL→VSWR変換(&6)");
  addItem(trans, "mnuVSWRRL", "VSWR→RL変換(&7)");
  addItem(trans, "mnuReimLogMag", "Re,Im→Logmag,Phase変換（&8)");
  top("mnuDedit", "ｴﾃﾞｨｯﾄ(&T)", false);
  QMenu* analysis = sub("mnuAnalysisd", "解析(&A)");
  addItem(analysis, "mnuAnalysis2", "解析(&A)");
  addItem(analysis, "mnuAnaSet", "解析設定(&S)");
  top("mnuXPDA", "XPD解析(&X)", false);
  top("mnuTilt", "ﾁﾙﾄ解析(&T)", false);
  top("mnuTextSave", "ﾃｷｽﾄｾｰﾌﾞ(&S)", false);
  top("mnuDataPaste", "ｸﾘｯﾌﾟﾎﾞｰﾄﾞ入力(&P)");
  top("mnuExit", "ﾒｲﾝｳｨﾝﾄﾞｳへ(&E)");

  addItem(m_popup, "mnuDataInput2", "入力(&N)");
  addItem(m_popup, "mnuREinput2", "再入力(&R)", false);
  addItem(m_popup, "mnuDataMove", "移動(&M)", false);
  addItem(m_popup, "mnuDataCopy2", "コピー(&P)", false);
  addItem(m_popup, "mnuDataCut", "切り取り(&C)", false);
  addItem(m_popup, "mnuDataIns", "挿入(&I)", false);
  addItem(m_popup, "mnuDataDel2", "削除(&D)", false);
  m_popup->addSeparator();
  addItem(m_popup, "mnuOffsetP", "オフセット（&O)", false);
  addItem(m_popup, "mnuAnalysisP", "解析(&A)", false);
}

void frmData::setTraceItems(bool enabled) {
  for (const char* name : kTraceItems) action(name)->setEnabled(enabled);
}

// The menu bar can wrap into several rows, so its height, and with it the top of the grid, changes
// with the width.
int frmData::gridTop() const {
  return m_menuBar->height();
}

// columnWidths scales the column widths by the ratio of the two widths. Column 1 is then floored
// at its header text plus two average character widths. For example, a 40 px header with 7 px
// characters gives a 54 px minimum.
void frmData::applyColumnWidths(double oldWidthTwips, double newWidthTwips) {
  const std::array<int, kGridCols> widths = columnWidths(oldWidthTwips, newWidthTwips);
  // Column 1 keeps at least the room its header needs.
  const QFontMetrics fm(m_table->horizontalHeader()->font());
  const int headerMin = fm.horizontalAdvance(m_grid->text(0, 1)) + 2 * fm.averageCharWidth();
  for (int c = 0; c < kGridCols; ++c) {
    int px = twipsToPixelsX(*this, widths[static_cast<std::size_t>(c)]);
    if (c == 1) px = std::max(px, headerMin);
    m_grid->setColumnWidth(c, px);
  }
}

// The menu bar is arranged first so that gridTop() reflects its row count at the new width. Twips
// are pixels × 1440 / DPI, so a 700 px table at 96 DPI is 10500 twips, the same as the baseline,
// and the columns keep their scale.
void frmData::resizeEvent(QResizeEvent* event) {
  FormDialog::resizeEvent(event);
  // Step 2: the grid follows the window, below every row of the menu bar; the row heights
  // stay.
  m_menuBar->arrange(width());
  const int w = std::max(1, width() - twipsToPixelsX(*this, 120));
  m_table->setGeometry(0, gridTop(), w, std::max(1, height() - gridTop()));
  applyColumnWidths(10500, w * 1440.0 / logicalDpiX());
}

// Columns scale from the table's current width to one with a 250-twip right margin. The row height
// comes from the height before the resize.
void frmData::onActivate() {
  // Step 3.
  const int w0 = m_table->width();
  const int h0 = m_table->height();
  const int w1 = std::max(1, width() - twipsToPixelsX(*this, 250));
  m_table->setGeometry(0, gridTop(), w1, std::max(1, height() - gridTop()));
  applyColumnWidths(w0 * 1440.0 / logicalDpiX(), w1 * 1440.0 / logicalDpiX());
  // A sixteenth of the grid, but never lower than a line of text: a clipped row would hide
  // underscores and marks of the paths.
  const int rowHeight = std::max(static_cast<int>(std::nearbyint(h0 / 16.0)),
                                 QFontMetrics(m_table->font()).height() + 4);
  m_table->verticalHeader()->setDefaultSectionSize(rowHeight);
  for (int r = 0; r < kGridRows; ++r) m_grid->setRowHeight(r, rowHeight);
  // Clears stale rows from the top and stops at the first row whose column 2 is empty, so it
  // relies on earlier rows having been filled contiguously from row 1.
  for (int r = 1; r < kGridRows; ++r) {
    if (m_grid->text(r, 2).isEmpty()) break;
    for (int c = 1; c < kGridCols; ++c) m_grid->setText(r, c, QString());
  }
  const core::TraceTable& t = m_ctx.doc.traceTable();
  for (int k = 1; k <= t.TraceCount; ++k) showTraceRow(k);
  // The current row is clamped to the data rows. The enabled state of the trace items still uses
  // the unclamped CurrentTrace together with TraceCount.
  const int current = std::clamp<int>(m_ctx.flags.CurrentTrace, 1, kGridRows - 1);
  m_ctx.flags.MultiSelect = core::kFalse;
  m_selectionAnchor = m_selectionEnd = current;
  m_grid->select(current, 0, current, current);
  setTraceItems(traceItemsEnabled(m_ctx.flags.CurrentTrace, t.TraceCount));
}

// traces is indexed by the grid row k directly. The path is shortened by FitPathToWidth to column
// 1's width minus two average characters, so it follows the column width at the time of the call.
// Offsets are shown with two decimals.
void frmData::showTraceRow(int k) {
  const core::TraceRecord& r = m_ctx.doc.traceTable().traces[static_cast<std::size_t>(k)];
  const QFontMetrics fm(m_table->font());
  const double width = m_grid->columnWidth(1) - 2 * fm.averageCharWidth();
  const std::string shown = core::FitPathToWidth(
      [&fm](std::string_view s) { return static_cast<double>(fm.horizontalAdvance(qs(s))); },
      r.TraceFile, width);
  m_grid->setText(k, 1, qs(shown));
  m_grid->setText(k, 2, QString::number(r.TraceAngleCol));
  m_grid->setText(k, 3, QString::number(r.TraceAmpCol));
  m_grid->setText(k, 4, qs(text::formatFixedSingle(r.TraceAngleOffset, 2)));
  m_grid->setText(k, 5, qs(text::formatFixedSingle(r.TraceAmpOffset, 2)));
}

// Clearing the Shift state makes the selection change that follows count as a plain one,
// collapsing the anchor onto k.
void frmData::selectNewRow(int k) {
  GridShiftHeld = 0;
  m_selectionAnchor = m_selectionEnd = k;
  m_grid->select(k, 0, k, k);
  setTraceItems(true);
}

// Records the button and Shift state for onClick and onSelectionChange, which run after it.
void frmData::onMouseDown(Qt::MouseButton button, bool shift) {
  GridLeftButton = button == Qt::LeftButton ? core::kTrue : core::kFalse;
  GridShiftHeld = shift ? core::kTrue : core::kFalse;
}

// A left click only records the selection's start row as the current trace. Any other button opens
// the popup, but only when the current row is the selection's start row, with item states taken
// from popupStates.
void frmData::onClick(Qt::MouseButton) {
  if (GridLeftButton != 0) {
    m_ctx.flags.CurrentTrace = static_cast<std::int16_t>(m_grid->selStartRow());
    return;
  }
  if (m_grid->row() != m_grid->selStartRow()) return;
  const PopupStates s =
      popupStates(m_ctx.flags.MultiSelect, m_grid->row(), m_ctx.doc.traceTable().TraceCount);
  for (const char* name :
       {"mnuDataMove", "mnuDataCut", "mnuDataCopy2", "mnuAnalysisP", "mnuREinput2"}) {
    action(name)->setEnabled(s.singleItems);
  }
  action("mnuOffsetP")->setEnabled(s.offsetDelete);
  action("mnuDataDel2")->setEnabled(s.offsetDelete);
  m_popup->popup(QCursor::pos());
}

// Delete runs mnuDataDel only when that item is enabled, and is consumed either way.
bool frmData::onKeyDown(int code, bool shift) {
  GridShiftHeld = shift ? core::kTrue : core::kFalse;
  if (code == ui::GridAdapter::kKeyDelete) {
    if (action("mnuDataDel")->isEnabled()) action("mnuDataDel")->trigger();
    return true;
  }
  // Shift+Up/Down moves the free end from the anchor. For example, anchor 3 and end 3, then
  // Shift+Down selects 3..4, and Shift+Up twice selects 2..3. A step past row 1 or the last row
  // leaves the selection but still consumes the key.
  if (shift && (code == ui::GridAdapter::kKeyDown || code == ui::GridAdapter::kKeyUp)) {
    if (std::min(m_selectionAnchor, m_selectionEnd) != m_grid->selStartRow() ||
        std::max(m_selectionAnchor, m_selectionEnd) != m_grid->selEndRow()) {
      m_selectionAnchor = m_grid->selStartRow();  // the selection was set from elsewhere
      m_selectionEnd = m_grid->selEndRow();
    }
    const int next = m_selectionEnd + (code == ui::GridAdapter::kKeyDown ? 1 : -1);
    if (next >= 1 && next < kGridRows) {
      m_selectionEnd = next;
      m_grid->select(m_grid->row(), 0, std::min(m_selectionAnchor, next),
                     std::max(m_selectionAnchor, next));
      onSelectionChange();
    }
    return true;
  }
  return false;
}

// Without Shift, or on a single row, the anchor collapses onto the current row. A Shift selection
// that does not start or end at the anchor resets the anchor to its first row; otherwise the end
// moves to whichever bound is not the anchor. selectionChange then decides the final span and
// which items change, and Unchanged states are left alone.
void frmData::onSelectionChange() {
  const int first = m_grid->selStartRow();
  const int last = m_grid->selEndRow();
  if (GridShiftHeld == 0 || first == last) {
    m_selectionAnchor = m_selectionEnd = m_grid->row();
  } else if (m_selectionAnchor != first && m_selectionAnchor != last) {
    m_selectionAnchor = first;  // a Shift click extends from the row clicked before
    m_selectionEnd = last;
  } else {
    m_selectionEnd = m_selectionAnchor == first ? last : first;
  }
  const SelectionResult r = selectionChange(first, last, m_grid->row(), GridShiftHeld != 0,
                                            m_ctx.doc.traceTable().TraceCount);
  m_ctx.flags.MultiSelect = r.MultiSelect;
  m_grid->select(r.currentRow, 0, r.first, r.last);
  const auto apply = [this](ItemState s, std::initializer_list<const char*> names) {
    if (s == ItemState::Unchanged) return;
    for (const char* n : names) action(n)->setEnabled(s == ItemState::Enabled);
  };
  apply(r.delOffset, {"mnuDataDel", "mnuDoffset"});
  for (const char* n : kSingleItems) apply(r.singleOnly, {n});
  apply(r.xpdTilt, {"mnuXPDA", "mnuTilt"});
}

// Column positions are preset only when given. The lines are cleared after the dialog closes
// whatever the result, and values are read only after OK.
std::optional<DataLocValues> frmData::showDataLoc(
    const std::vector<std::string>& lines, const std::optional<std::pair<int, int>>& columns) {
  m_dataLoc->setLines(lines);
  if (columns) m_dataLoc->setColumns(columns->first, columns->second);
  const bool ok = showSubDialog(*m_dataLoc);
  m_dataLoc->clearLines();
  if (!ok) return std::nullopt;
  return m_dataLoc->values();
}

bool frmData::showDataPnum(const std::string& countText) {
  m_dataPnum->setCount(qs(countText));
  return showSubDialog(*m_dataPnum);
}

// The path is read from the form only after OK; Cancel gives nullopt.
std::optional<std::string> frmData::showDragDropInp() {
  if (!showSubDialog(*m_dragDrop)) return std::nullopt;
  return m_dragDrop->path();
}

// The offered path is set before showing, and the result is whatever path the form holds after OK.
std::optional<std::string> frmData::showDataInputFname(const std::string& path) {
  m_fname->setOffered(path);
  if (!showSubDialog(*m_fname)) return std::nullopt;
  return m_fname->path();
}

// Resets the current trace to 1, ends multi-selection and turns off Insert, so that the next
// activation starts from row 1.
void frmData::close8() {
  m_ctx.flags.CurrentTrace = 1;
  m_ctx.flags.MultiSelect = core::kFalse;
  action("mnuDataIns")->setEnabled(false);
}

// The main-window item goes through the same reset as reject(), but closes with finishCancel and
// leaves m_closedForGood unset.
void frmData::exitToMain() {
  close8();
  finishCancel();
}

std::vector<QAction*> frmData::commandItems() const {
  return ui::commandItems({m_menuBar, m_popup});
}

// As in EditMenus, a minimise keeps isVisible() true, so only a real hide empties the copy buffer.
void frmData::hideEvent(QHideEvent* event) {
  FormDialog::hideEvent(event);
  if (!isVisible()) m_list->clearBuffer();
}

GridSelection frmData::selection() const {
  return {m_grid->row(), m_ctx.flags.MultiSelect == core::kTrue, m_grid->selStartRow(),
          m_grid->selEndRow()};
}

// Same mapping as EditMenus: grid columns 1..5 to indexes 0..4, and rows outside 1..kGridRows-1
// give default texts.
RowTexts frmData::rowTexts(int row) const {
  RowTexts texts;
  if (row < 1 || row >= kGridRows) return texts;
  for (int c = 1; c <= 5; ++c) {
    texts[static_cast<std::size_t>(c - 1)] = m_grid->text(row, c).toStdString();
  }
  return texts;
}

void frmData::setRowTexts(int row, const RowTexts& texts) {
  if (row < 1 || row >= kGridRows) return;
  for (int c = 1; c <= 5; ++c) {
    m_grid->setText(row, c, QString::fromStdString(texts[static_cast<std::size_t>(c - 1)]));
  }
}

void frmData::selectRow(int row) {
  m_ctx.flags.MultiSelect = core::kFalse;
  if (row <= m_ctx.doc.traceTable().TraceCount) {
    selectNewRow(row);
  } else {
    m_grid->select(row, 0, row, row);
  }
}

void frmData::setItemEnabled(std::string_view item, bool enabled) {
  if (QAction* a = action(qs(item))) a->setEnabled(enabled);
}

// Created through the dialogs on first use, so the move form outlives this window when the caller
// keeps the dialogs.
std::optional<int> frmData::askMoveDestination(int k, int count) {
  return m_dialogs->move().ask(k, count);
}

// The offset form is created with this window's prompts only if it does not exist yet; otherwise
// it keeps the prompts of its first use. Rows are clamped to TraceCount, and a table without
// traces returns before the dialog opens.
void frmData::setTraceOffsets() {
  core::TraceTable& table = m_ctx.doc.traceTable();
  core::DialogFlags& flags = m_ctx.flags;
  const ui::GridAdapter& g = *m_grid;
  OffsetSelection sel;
  if (flags.MultiSelect == core::kTrue) {
    flags.SelFirst = static_cast<std::int16_t>(std::min<int>(g.selStartRow(), table.TraceCount));
    flags.SelLast = static_cast<std::int16_t>(std::min<int>(g.selEndRow(), table.TraceCount));
    sel = {flags.SelFirst, flags.SelLast, true};
  } else {
    flags.CurrentTrace = static_cast<std::int16_t>(std::min<int>(g.row(), table.TraceCount));
    sel = {flags.CurrentTrace, flags.CurrentTrace, false};
  }
  if (sel.first < 1) return;
  frmDoffset& offset = m_dialogs->offset(m_prompts);
  if (!offset.edit(table, sel)) return;
  flags.DataDialogChanged = core::kTrue;
  for (int r = sel.first; r <= sel.last; ++r) {
    if (offset.AngleOffsetEdited()) m_grid->setText(r, 4, offset.angleText());
    if (offset.AmpOffsetEdited()) m_grid->setText(r, 5, offset.ampText());
  }
  m_grid->setCurrentCell(g.row(), 0);
}

// Only rows that hold a trace open the point editor.
void frmData::editPoints() {
  const int c = m_grid->row();
  if (c < 1 || c > m_ctx.doc.traceTable().TraceCount) return;
  m_dialogs->editor().editTrace(m_ctx.doc.traceTable(), c);
}

// Unlike exitToMain, rejecting also sets m_closedForGood before the base class closes the dialog.
void frmData::reject() {
  close8();
  m_closedForGood = true;
  FormDialog::reject();
}

}  // namespace lobirex::data
