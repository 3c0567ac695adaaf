// SPDX-License-Identifier: GPL-3.0-or-later
#include "series/qt/frm_scatter.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/name_tables.h"
#include "platform/ui/qt/form_builders.h"

namespace lobirex::series {

using namespace ui::form;

namespace {

// Row 0 holds the headers and rows 1 to kMaxTraces one trace each.
constexpr int kGridRows = core::kMaxTraces + 1;
// Columns: trace number, file name, Ica and Icr, as the header row below names them.
constexpr int kGridCols = 4;

void addItems(QComboBox* combo, const std::vector<std::string>& items) {
  for (const std::string& item : items) combo->addItem(qs(item));
}

// Both ends count: numbers(1, 3) gives "1", "2", "3" and numbers(3, 999, 2) gives the 499 odd
// numbers from 3 to 999; a first above last gives an empty list.
std::vector<std::string> numbers(int first, int last, int step = 1) {
  std::vector<std::string> items;
  for (int i = first; i <= last; i += step) items.push_back(std::to_string(i));
  return items;
}

QCheckBox* checkBox(QWidget* parent, const char* name, std::string_view caption) {
  return named(new QCheckBox(qs(caption), parent), name);
}

// The names of the codes 0..last.
std::vector<std::string> names(std::string (*name)(int), int last) {
  std::vector<std::string> items;
  // Item i is the name of code i, so a combo filled from this list has item index equal to code.
  for (int code = 0; code <= last; ++code) items.push_back(name(code));
  return items;
}

// A frame headed by a check box instead of a caption.
QGroupBox* plainFrame(QWidget* parent, const char* name) {
  return named(new QGroupBox(parent), name);
}

}  // namespace

// The two detail dialogs are members, built once with this form and reused for every click of
// their buttons.
frmScatter::frmScatter(const core::FormEnvironment& context)
    : FormDialog(context.flags.DialogAccepted, context.shows, context.messages, context.parent),
      m_context(context),
      m_state(context.doc),
      m_windowCommands(m_state, context.messages, *this),
      m_colorDialog(context.colors),
      m_lineTypeDet(context.withParent(this)),
      m_markerDet(context.withParent(this)) {
  setUpForm(*this, "frmScatter", "系列設定");

  // Left: the series list.
  m_list = named(new QListWidget(this), "lstScatter");
  // Row r of the list is series r + 1: listRowChanged selects row + 1 and stored puts the list
  // back on CurrentSeries() - 1.
  for (const std::string& n : numbers(1, core::kMaxSeries)) m_list->addItem(qs(n));
  m_list->setFixedWidth(64);
  m_list->setSelectionMode(QAbstractItemView::SingleSelection);
  auto* left = new QVBoxLayout;
  left->addWidget(label(this, "lblScatter", "系列番号(&S)", m_list));
  left->addWidget(m_list, 1);

  // Middle: the fields of the current series.
  m_frame = named(new QGroupBox(this), "fraScatter");
  buildFields(m_frame);

  // Right: the buttons.
  auto* lineDetail = button(this, "cmdLineDetail", "線種詳細（&D)");
  auto* markerDetail = button(this, "cmdMakerDetail", "ﾏｰｶ詳細(&K)");
  auto* ok = button(this, "cmdOK", "OK");
  auto* cancel = button(this, "cmdCancel", "ｷｬﾝｾﾙ");
  auto* right = new QVBoxLayout;
  right->addWidget(lineDetail);
  right->addWidget(markerDetail);
  right->addSpacing(24);
  right->addWidget(ok);
  right->addWidget(cancel);
  right->addStretch();
  fields().setButtons(ok, cancel);

  // Bottom: the loaded traces, for reference.
  m_table = named(new QTableWidget(this), "grdDflist");
  m_table->setFixedSize(640, 180);
  m_table->setTextElideMode(Qt::ElideNone);
  // The adapter addresses the table as kGridRows by kGridCols cells, row 0 being the header.
  m_grid = std::make_unique<ui::GridAdapter>(*m_table, kGridRows, kGridCols);
  const std::array<std::string_view, kGridCols> headers = {"ﾃﾞｰﾀ番号", "ﾌｧｲﾙ名", "Ica", "Icr"};
  // The header row and the trace numbers in column 0 are written once here; fillGrid clears only
  // columns 1 to 3, so they stay.
  for (int c = 0; c < kGridCols; ++c) {
    m_grid->setText(0, c, qs(headers[static_cast<std::size_t>(c)]));
    m_grid->setAlignment(0, c, Qt::AlignCenter);
  }
  for (int r = 1; r < kGridRows; ++r) {
    m_grid->setText(r, 0, QString::number(r));
    m_grid->setAlignment(r, 0, Qt::AlignCenter);
  }
  m_grid->setColumnAlignment(1, Qt::AlignLeft | Qt::AlignVCenter);
  m_grid->setColumnAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
  m_grid->setColumnAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
  // Measures a string in pixels in the table's font; traceListRows uses it to shorten file paths
  // to the width of the file column.
  m_measure = [this](std::string_view s) {
    return static_cast<double>(QFontMetrics(m_table->font()).horizontalAdvance(qs(s)));
  };

  auto* upper = new QHBoxLayout;
  upper->addLayout(left);
  upper->addWidget(m_frame, 1);
  upper->addLayout(right);
  auto* top = new QVBoxLayout(this);
  top->addLayout(upper);
  top->addWidget(label(this, "lblData", "データ一覧 （データ番号参照用）"));
  top->addWidget(m_table);
  // The fixed size constraint sizes the dialog to its layout and keeps it from being resized.
  top->setSizeConstraint(QLayout::SetFixedSize);

  // The popup of the list edits, shown by any button but the left one on the list.
  m_popup = named(new QMenu(qs("系列操作"), this), "mnuScacon");
  // Each action gets an object name; the Delete key in eventFilter runs the delete command through
  // the table by the name given here.
  const auto addCommand = [this](const char* name, std::string_view caption) {
    return named(m_popup->addAction(qs(caption)), name);
  };
  addCommand("mnuCut", "切り取り");
  addCommand("mnuCopy", "コピー");
  // Insert and paste are kept so showPopup can enable them only while the buffer is filled.
  m_ins = addCommand("mnuIns", "挿入");
  m_paste = addCommand("mnuPaste", "貼り付け");
  addCommand("mnuDel", "削除");
  ui::runThrough(m_commandTable, {m_popup}, *this);
  m_windowCommands.attach(m_commandTable);

  // Mouse presses on a list view reach its viewport and key presses reach the list itself, so both
  // are filtered.
  m_list->viewport()->installEventFilter(this);
  m_list->installEventFilter(this);
  // Row changes go through listRowChanged, which stores the series being left before showing the
  // new one.
  connect(m_list, &QListWidget::currentRowChanged, this, &frmScatter::listRowChanged);
  connect(ok, &QPushButton::clicked, this, &frmScatter::okClicked);
  connect(cancel, &QPushButton::clicked, this, &frmScatter::cancelClicked);
  // GraphModified is set only when showSubDialog returns true; a detail dialog that returns false
  // leaves the flag as it was.
  connect(lineDetail, &QPushButton::clicked, this, [this] {
    if (showSubDialog(m_lineTypeDet)) m_context.doc.GraphModified = core::kTrue;
  });
  connect(markerDetail, &QPushButton::clicked, this, [this] {
    if (showSubDialog(m_markerDet)) m_context.doc.GraphModified = core::kTrue;
  });
}

frmScatter::~frmScatter() = default;

void frmScatter::buildFields(QWidget* frame) {
  const auto combo = [frame](const char* name, const std::vector<std::string>& items) {
    QComboBox* c = editableCombo(frame, name);
    addItems(c, items);
    c->setMinimumWidth(90);
    return c;
  };
  // The first item stands before the numbers 1 to kMaxAxes, so item index n is axis n.
  m_axisNo = combo("cmbAxisNo", [] {
    std::vector<std::string> items = {"なし"};
    for (const std::string& n : numbers(1, core::kMaxAxes)) items.push_back(n);
    return items;
  }());
  m_dataNo = combo("cmbDataNo", numbers(1, core::kMaxTraces));
  m_lineType = combo("cmbLineType", names(&core::LineTypeName, core::kLineDashDotDot));
  m_lineWidth = combo("cmbLineWidth", {"0.1", "0.2", "0.3", "0.4", "0.5", "0.7", "1.0", "1.5",
                                       "2.0", "2.5", "3.0", "4.0", "5.0"});
  m_markerType = combo("cmbMarkerType", names(&core::MarkerTypeName, core::kMarkerCross));
  m_markerSize = combo("cmbMarkerSize", {"0.50", "0.75", "1.00", "1.25", "1.50", "1.75", "2.00",
                                         "2.25", "2.50", "2.75", "3.00", "3.50", "4.00"});
  // Only odd counts from 3 to 999 are listed; the combo is editable, so other text can still be
  // typed.
  m_smNum = combo("cmbSmNum", numbers(3, 999, 2));
  const auto swatch = [this, frame](const char* name) {
    auto* s = named(new ui::ColorSwatch(m_colorDialog, frame), name);
    s->setFixedSize(48, 20);
    return s;
  };
  m_lineColor = swatch("lblLineColord");
  m_markerOutColor = swatch("lblMarkerOutCold");
  m_markerInColor = swatch("lblMarkerInCold");
  m_symOut = checkBox(frame, "chkSymout", "左右対称出力");
  m_sameInterval = checkBox(frame, "chkSameInterval", "等間隔出力(&E)");
  m_markerFill = checkBox(frame, "chkMarkerFill", "内部の塗り潰し(&F)");
  m_smoothing = checkBox(frame, "chkSmoothing", "ｽﾑｰｼﾞﾝｸﾞ");
  m_angScale = checkBox(frame, "chkAngScale", "角度ﾃﾞｰﾀ変換");
  m_ampScale = checkBox(frame, "chkAmpScale", "振幅ﾃﾞｰﾀ変換");
  m_radDeg = checkBox(frame, "chkraddeg", "位相 radian→degree変換");
  m_dbLin = checkBox(frame, "chkdblin", "振幅 dB→ﾘﾆﾔ変換");
  m_angScaleText = named(new QLineEdit(frame), "txtAngScale");
  m_ampScaleText = named(new QLineEdit(frame), "txtAmpScale");

  // Axis, trace and mirroring.
  auto* head = new QGridLayout;
  head->addWidget(label(frame, "lblAxisNo", "表示座標軸番号(&A)：", m_axisNo), 0, 0);
  head->addWidget(m_axisNo, 0, 1);
  head->addWidget(label(frame, "lblDataNo", "ﾃﾞｰﾀ番号(&D)：", m_dataNo), 1, 0);
  head->addWidget(m_dataNo, 1, 1);
  head->addWidget(m_symOut, 1, 2);
  // Column 3 takes all spare width, keeping the fields at the left.
  head->setColumnStretch(3, 1);

  auto* lineSet = named(new QGroupBox(qs("ﾗｲﾝ設定"), frame), "fraLineSet");
  auto* lines = new QGridLayout(lineSet);
  lines->addWidget(label(lineSet, "lblLineType", "ﾗｲﾝﾀｲﾌﾟ(&T)：", m_lineType), 0, 0);
  lines->addWidget(m_lineType, 0, 1);
  lines->addWidget(label(lineSet, "lblLineWidth", "ﾗｲﾝ幅(mm)(&W)：", m_lineWidth), 1, 0);
  lines->addWidget(m_lineWidth, 1, 1);
  lines->addWidget(label(lineSet, "lblLineColor", "ﾗｲﾝ色(&C)：", m_lineColor), 2, 0);
  lines->addWidget(m_lineColor, 2, 1);
  // Row 3 stretches, so the three line rows stay at the top of their group beside the five-row
  // marker group.
  lines->setRowStretch(3, 1);

  auto* markerSet = named(new QGroupBox(qs("ﾏｰｶ設定"), frame), "fraMarkerSet");
  auto* markers = new QGridLayout(markerSet);
  markers->addWidget(label(markerSet, "lblMarkerType", "ﾏｰｶﾀｲﾌﾟ(&M)：", m_markerType), 0, 0);
  markers->addWidget(m_markerType, 0, 1);
  markers->addWidget(m_sameInterval, 0, 2);
  markers->addWidget(label(markerSet, "lblMarkerSize", "ﾏｰｶｻｲｽﾞ(mm)(&S)：", m_markerSize), 1, 0);
  markers->addWidget(m_markerSize, 1, 1);
  markers->addWidget(label(markerSet, "lblMarkerOutCol", "輪郭色(&O)：", m_markerOutColor), 2, 0);
  markers->addWidget(m_markerOutColor, 2, 1);
  markers->addWidget(m_markerFill, 3, 0, 1, 2);
  // The inner-colour label is kept for applyEnabling, which enables it together with the fill
  // controls.
  m_markerInLabel = label(markerSet, "lblMarkerInCol", "内部色(&I)：", m_markerInColor);
  markers->addWidget(m_markerInLabel, 4, 0);
  markers->addWidget(m_markerInColor, 4, 1);

  auto* smoothing = plainFrame(frame, "FraSmoothing");
  auto* smooth = new QGridLayout(smoothing);
  // The smoothing and factor labels are kept for applyEnabling, which ties each to its check box.
  m_smNumLabel = label(smoothing, "lblSmNum", "平均化ﾃﾞｰﾀ数Nsm：", m_smNum);
  smooth->addWidget(m_smoothing, 0, 0, 1, 2);
  smooth->addWidget(m_smNumLabel, 1, 0);
  smooth->addWidget(m_smNum, 1, 1);

  // Each factor frame puts its check box on the top row across both columns, with the caption and
  // field under it.
  const auto factorFrame = [frame](const char* name, QCheckBox* box, QLabel* caption,
                                   QLineEdit* field) {
    auto* f = plainFrame(frame, name);
    auto* g = new QGridLayout(f);
    g->addWidget(box, 0, 0, 1, 2);
    g->addWidget(caption, 1, 0);
    g->addWidget(field, 1, 1);
    return f;
  };
  m_angScaleLabel = label(frame, "lblAngScale", "変換係数：", m_angScaleText);
  m_ampScaleLabel = label(frame, "lblAmpScale", "変換係数：", m_ampScaleText);
  auto* angFrame = factorFrame("FraAngScale", m_angScale, m_angScaleLabel, m_angScaleText);
  auto* ampFrame = factorFrame("FraAmpScale", m_ampScale, m_ampScaleLabel, m_ampScaleText);

  auto* sets = new QHBoxLayout;
  sets->addWidget(lineSet);
  sets->addWidget(markerSet);
  auto* conversions = new QHBoxLayout;
  conversions->addWidget(smoothing);
  conversions->addWidget(angFrame);
  conversions->addWidget(ampFrame);
  auto* switches = new QHBoxLayout;
  switches->addWidget(m_radDeg);
  switches->addWidget(m_dbLin);
  switches->addStretch();

  auto* body = new QVBoxLayout(frame);
  body->addLayout(head);
  body->addLayout(sets);
  body->addLayout(conversions);
  body->addLayout(switches);
  body->addWidget(
      label(frame, "lblSmi_expl", "（注）ｽﾐｽﾁｬｰﾄ表示ﾃﾞｰﾀ形式 ： 振幅(ﾘﾆﾔ)、位相(degree)"));

  // The checks on leaving, and Enter and Esc where the field has them. Esc puts back what
  // the document holds for the current series.
  const auto keyed = [this](QWidget* field, std::optional<ui::FieldKind> kind,
                            std::function<std::string(const core::SeriesStyle&)> stored) {
    // A field gets a check only when a kind is given, and an Esc text taken from the document.
    ui::FieldBehaviour b;
    if (kind) b.check = ui::checkOf(*kind);
    // The lambda reads the document when Esc is pressed, for whichever series is current then, so
    // it follows list changes.
    b.escText = [this, stored = std::move(stored)] {
      return qs(stored(m_context.doc.series[static_cast<std::size_t>(m_state.CurrentSeries())]));
    };
    fields().addField(field, std::move(b));
  };
  keyed(m_axisNo, ui::FieldKind::AxisNumber,
        [](const core::SeriesStyle& s) { return ScatterValues::axisText(s.SeriesAxisNo); });
  keyed(m_dataNo, ui::FieldKind::TraceNumber,
        [](const core::SeriesStyle& s) { return ScatterValues::dataText(s.SeriesDataNo); });
  // The type fields pass no kind, so they have no check; Esc shows the name of the stored code.
  keyed(m_lineType, std::nullopt,
        [](const core::SeriesStyle& s) { return core::LineTypeName(s.SeriesLineType); });
  keyed(m_lineWidth, ui::FieldKind::Width,
        [](const core::SeriesStyle& s) { return ScatterValues::widthText(s.SeriesLineWidth); });
  keyed(m_markerType, std::nullopt,
        [](const core::SeriesStyle& s) { return core::MarkerTypeName(s.SeriesMarkerType); });
  keyed(m_markerSize, ui::FieldKind::Width,
        [](const core::SeriesStyle& s) { return ScatterValues::sizeText(s.SeriesMarkerSize); });
  // The factor fields have a scale-factor check and ordinary Enter, but no Esc text.
  for (QLineEdit* factor : {m_angScaleText, m_ampScaleText}) {
    ui::FieldBehaviour b;
    b.check = ui::checkOf(ui::FieldKind::ScaleFactor);
    b.enter = ui::EnterKey::Ordinary;
    fields().addField(factor, std::move(b));
  }

  // Each of the three boxes re-runs applyEnabling, which enables the field that depends on it.
  for (QCheckBox* box : {m_smoothing, m_angScale, m_ampScale})
    connect(box, &QCheckBox::toggled, this, &frmScatter::applyEnabling);
  // Only a type chosen from the list moves the fill controls; a typed one does not.
  connect(m_markerType, &QComboBox::activated, this, [this](int index) {
    // The state learns the new type before applyEnabling, whose fill decision reads the state, not
    // the combo.
    m_state.markerTypeChosen(str(m_markerType->itemText(index)));
    applyEnabling();
  });
}

// Every control is copied, disabled ones too, so the state holds the full set even for options
// that are off.
void frmScatter::readFields() {
  ScatterValues& f = m_state.fields();
  f.cmbAxisNo = str(m_axisNo->currentText());
  f.cmbDataNo = str(m_dataNo->currentText());
  f.cmbLineType = str(m_lineType->currentText());
  f.cmbLineWidth = str(m_lineWidth->currentText());
  f.lblLineColord = m_lineColor->color();
  f.cmbMarkerType = str(m_markerType->currentText());
  f.cmbMarkerSize = str(m_markerSize->currentText());
  f.lblMarkerOutCold = m_markerOutColor->color();
  f.chkMarkerFill = m_markerFill->isChecked();
  f.lblMarkerInCold = m_markerInColor->color();
  f.chkSameInterval = m_sameInterval->isChecked();
  f.chkSymout = m_symOut->isChecked();
  f.chkSmoothing = m_smoothing->isChecked();
  f.cmbSmNum = str(m_smNum->currentText());
  f.chkAngScale = m_angScale->isChecked();
  f.txtAngScale = str(m_angScaleText->text());
  f.chkAmpScale = m_ampScale->isChecked();
  f.txtAmpScale = str(m_ampScaleText->text());
  f.chkdblin = m_dbLin->isChecked();
  f.chkraddeg = m_radDeg->isChecked();
}

void frmScatter::showFields() {
  const ScatterValues& f = m_state.fields();
  // The frame title names the current series.
  m_frame->setTitle(qs(seriesCaption(m_state.CurrentSeries())));
  m_axisNo->setCurrentText(qs(f.cmbAxisNo));
  m_dataNo->setCurrentText(qs(f.cmbDataNo));
  m_lineType->setCurrentText(qs(f.cmbLineType));
  m_lineWidth->setCurrentText(qs(f.cmbLineWidth));
  m_lineColor->setColor(f.lblLineColord);
  m_markerType->setCurrentText(qs(f.cmbMarkerType));
  m_markerSize->setCurrentText(qs(f.cmbMarkerSize));
  m_markerOutColor->setColor(f.lblMarkerOutCold);
  m_markerFill->setChecked(f.chkMarkerFill);
  m_markerInColor->setColor(f.lblMarkerInCold);
  m_sameInterval->setChecked(f.chkSameInterval);
  m_symOut->setChecked(f.chkSymout);
  m_smoothing->setChecked(f.chkSmoothing);
  m_smNum->setCurrentText(qs(f.cmbSmNum));
  m_angScale->setChecked(f.chkAngScale);
  m_angScaleText->setText(qs(f.txtAngScale));
  m_ampScale->setChecked(f.chkAmpScale);
  m_ampScaleText->setText(qs(f.txtAmpScale));
  m_dbLin->setChecked(f.chkdblin);
  m_radDeg->setChecked(f.chkraddeg);
  // The enabling runs last, after all boxes are set, because setChecked fires toggled only on a
  // change and the fill state comes from m_state.
  applyEnabling();
}

void frmScatter::applyEnabling() {
  m_smNumLabel->setEnabled(m_smoothing->isChecked());
  m_smNum->setEnabled(m_smoothing->isChecked());
  m_angScaleLabel->setEnabled(m_angScale->isChecked());
  m_angScaleText->setEnabled(m_angScale->isChecked());
  m_ampScaleLabel->setEnabled(m_ampScale->isChecked());
  m_ampScaleText->setEnabled(m_ampScale->isChecked());
  // The fill controls follow m_state and not the combo text, so a typed but unchosen type leaves
  // them as they are.
  const bool fill = m_state.fillEnabled();
  m_markerFill->setEnabled(fill);
  m_markerInLabel->setEnabled(fill);
  m_markerInColor->setEnabled(fill);
}

void frmScatter::onActivate() {
  m_state.activate();
  // m_loading makes listRowChanged return at once, so moving to row 0 here neither reads stale
  // controls into the state nor selects a series; showFields then shows the state as activate left
  // it.
  m_loading = true;
  m_list->setCurrentRow(0);
  m_loading = false;
  showFields();
  fillGrid();
}

void frmScatter::fillGrid() {
  // The file column gets by far the largest of the four shares.
  m_grid->setColumnShares({10, 72, 4, 4}, 0.96);
  m_grid->setRowHeightFraction(1.0 / 9.0);
  // Every row a trace can fill: an opening with fewer traces than the last leaves none of
  // the earlier rows behind.
  for (int r = 1; r < kGridRows; ++r) {
    for (int c = 1; c < kGridCols; ++c) m_grid->setText(r, c, QString());
  }
  // Room for the cell's margins, so the shortened path is shown whole.
  const double width = m_grid->columnWidth(1) - 8;
  // Row i of the result goes to grid row i + 1, under the header.
  const std::vector<TraceListRow> rows = traceListRows(m_context.doc, m_measure, width);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const int r = static_cast<int>(i) + 1;
    m_grid->setText(r, 1, qs(rows[i].file));
    m_grid->setText(r, 2, qs(rows[i].ica));
    m_grid->setText(r, 3, qs(rows[i].icr));
  }
}

bool frmScatter::stored(const std::optional<FieldError>& error) {
  // With no error the method returns true and leaves the list alone.
  if (!error) return true;
  {
    // The blocker keeps this correction from emitting currentRowChanged, which would run
    // listRowChanged again for the refused row.
    const QSignalBlocker quiet(m_list);
    // The list goes back to the series still current, since the refused move did not happen:
    // series 3 puts the list on row 2.
    m_list->setCurrentRow(m_state.CurrentSeries() - 1);
  }
  // The control is found by its object name, which is why each field is created through named();
  // the refusal is reported on it.
  fields().refuse(findChild<QWidget*>(qs(error->control)), error->message);
  return false;
}

void frmScatter::listRowChanged(int row) {
  // Qt reports row -1 when the list has no current row; that case and changes made while loading
  // are ignored.
  if (m_loading || row < 0) return;
  // The controls are read before select, so the values of the series being left are the ones
  // checked and stored.
  readFields();
  // A refused select leaves the old series current and the list moved back by stored; showFields
  // is skipped, so the controls keep the user's edits.
  if (!stored(m_state.select(row + 1))) return;
  showFields();
}

bool frmScatter::eventFilter(QObject* watched, QEvent* event) {
  // Any press other than the left button opens the popup.
  if (watched == m_list->viewport() && event->type() == QEvent::MouseButtonPress &&
      static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) {
    showPopup();
    return true;  // the list keeps its selection: the commands act on the current series
  }
  // Delete is recognised through classicKeyCode and runs the same command as the popup's delete
  // item.
  if (watched == m_list && event->type() == QEvent::KeyPress &&
      ui::GridAdapter::classicKeyCode(static_cast<QKeyEvent*>(event)->key()) ==
          ui::GridAdapter::kKeyDelete) {
    m_commandTable.run("mnuDel");
    return true;
  }
  // Everything else goes to the base filter unchanged.
  return FormDialog::eventFilter(watched, event);
}

void frmScatter::showPopup() {
  // Insert and paste need something in the buffer; cut, copy and delete stay enabled.
  m_ins->setEnabled(m_state.bufferFilled());
  m_paste->setEnabled(m_state.bufferFilled());
  m_context.popups.popup(*m_popup, QCursor::pos());
}

void frmScatter::okClicked() {
  // The shown controls are read first, so edits to the current series are part of what ok checks.
  readFields();
  // On a refused check finishOk is skipped, with the list back on the current series and the field
  // refused.
  if (!stored(m_state.ok())) return;
  finishOk();
}

void frmScatter::cancelClicked() {
  // The state's cancel runs before finishCancel.
  m_state.cancel();
  finishCancel();
}

void frmScatter::reject() {
  // A reject, as from Esc, takes the Cancel button's path, so the state's cancel runs there too.
  cancelClicked();
}

std::vector<QAction*> frmScatter::commandItems() const {
  // The commands offered are those of the popup menu.
  return ui::commandItems({m_popup});
}

}  // namespace lobirex::series
