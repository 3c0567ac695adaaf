// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qt/frm_main.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QToolBar>
#include <QUrl>
#include <utility>

#include "app/qt/toolbar_icons.h"
#include "editing/data_cursor_keys.h"
#include "platform/gdi/qt/picture_image.h"
#include "platform/ui/qt/form_builders.h"

namespace lobirex::app {

namespace {

using ui::form::qs;

// A recent file's path is shown as it is: an ampersand in it is no mnemonic.
QString literalCaption(const std::string& s) {
  return qs(s).replace('&', QStringLiteral("&&"));
}

// The virtual-key code of the keys the page acts on; 0 for every other key.
int virtualKeyOf(int qtKey) {
  switch (qtKey) {
    case Qt::Key_Escape:
      return editing::kKeyEscape;
    case Qt::Key_PageUp:
      return editing::kKeyPageUp;
    case Qt::Key_PageDown:
      return editing::kKeyPageDown;
    case Qt::Key_Left:
      return editing::kKeyLeft;
    case Qt::Key_Up:
      return editing::kKeyUp;
    case Qt::Key_Right:
      return editing::kKeyRight;
    case Qt::Key_Down:
      return editing::kKeyDown;
    default:
      return 0;
  }
}

bool isCheckable(const std::string& name) {
  return name.rfind("mnuAxCurNo(", 0) == 0 || name.rfind("mnuDisplayNo(", 0) == 0 ||
         name == "mnuCurdisp";
}

}  // namespace

PageCanvas::PageCanvas(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("picPage"));
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
  setMinimumSize(1, 1);
}

void PageCanvas::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  p.fillRect(event->rect(), Qt::white);
  if (m_source) p.drawImage(event->rect(), m_source(), event->rect());
  for (std::size_t k = 0; k < m_feedback.size(); ++k) {
    const std::optional<editing::FeedbackShape>& shape = m_feedback[k];
    if (!shape) continue;
    const gdi::ColorRef c = shape->color;
    QPen pen(QColor(gdi::redOf(c), gdi::greenOf(c), gdi::blueOf(c)));
    pen.setWidth(shape->widthPx);
    pen.setStyle(shape->style == editing::BorderStyle::Dotted ? Qt::DotLine : Qt::SolidLine);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const QPointF a(shape->x1 / m_tpp, shape->y1 / m_tpp);
    const QPointF b(shape->x2 / m_tpp, shape->y2 / m_tpp);
    switch (static_cast<editing::Feedback>(k)) {
      case editing::Feedback::shpRect:
        p.drawRect(QRectF(a, b));
        break;
      case editing::Feedback::shpEllip:
        p.drawEllipse(QRectF(a, b));
        break;
      case editing::Feedback::linLine:
      case editing::Feedback::TextLine0:
      case editing::Feedback::TextLine1:
      case editing::Feedback::TextLine2:
      case editing::Feedback::TextLine3:
        p.drawLine(a, b);
        break;
    }
  }
}

void PageCanvas::setFeedback(int which, const std::optional<editing::FeedbackShape>& shape) {
  std::optional<editing::FeedbackShape>& slot = m_feedback[static_cast<std::size_t>(which)];
  if (slot == shape) return;
  slot = shape;
  update();
}

void PageCanvas::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  emit resized();
}

frmMain::frmMain(MainSession& session, const gdi::QtFontCatalog& fonts, QWidget* parent)
    : QMainWindow(parent), m_session(session), m_fonts(fonts) {
  setObjectName(QStringLiteral("frmMain"));

  auto* central = new QWidget(this);
  auto* grid = new QGridLayout(central);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(0);
  m_canvas = new PageCanvas(central);
  m_vScroll = new QScrollBar(Qt::Vertical, central);
  m_vScroll->setObjectName(QStringLiteral("VScroll1"));
  m_hScroll = new QScrollBar(Qt::Horizontal, central);
  m_hScroll->setObjectName(QStringLiteral("HScroll1"));
  // The scroll bars never keep the focus: the page editor gets the keys.
  m_vScroll->setFocusPolicy(Qt::NoFocus);
  m_hScroll->setFocusPolicy(Qt::NoFocus);
  grid->addWidget(m_canvas, 0, 0);
  grid->addWidget(m_vScroll, 0, 1);
  grid->addWidget(m_hScroll, 1, 0);
  setCentralWidget(central);

  m_status = new QLabel(this);
  m_status->setObjectName(QStringLiteral("StatusBar"));
  statusBar()->addWidget(m_status, 1);
  statusBar()->setSizeGripEnabled(true);

  const double dpi = screen() ? screen()->logicalDotsPerInch() : 96.0;
  m_device = std::make_unique<gdi::QtBackBufferDevice>(QSize(1, 1), dpi, m_fonts);
  m_device->setChangedCallback([this] { m_canvas->update(); });
  m_canvas->setImageSource([this]() -> const QImage& { return m_device->image(); });
  m_canvas->setTwipsPerPixel(twipsPerPixel());

  buildMenus();
  buildToolbar();
  syncMenus();

  connect(m_canvas, &PageCanvas::resized, this, &frmMain::canvasResized);
  m_scrollTimer.setSingleShot(true);
  m_scrollTimer.setInterval(0);
  connect(&m_scrollTimer, &QTimer::timeout, this, &frmMain::drawQueuedScroll);
  connect(m_hScroll, &QScrollBar::valueChanged, this, [this](int v) {
    m_queuedH = v;
    queueScroll();
  });
  connect(m_vScroll, &QScrollBar::valueChanged, this, [this](int v) {
    m_queuedV = m_vScrollTop + 1 - v;
    queueScroll();
  });

  // The window previews every key, whichever of its controls has the focus.
  qApp->installEventFilter(this);

  // 10470 x 7140 in 1/1440 inch.
  const double tpp = twipsPerPixel();
  resize(static_cast<int>(10470 / tpp), static_cast<int>(7140 / tpp));
}

frmMain::~frmMain() = default;

double frmMain::twipsPerPixel() const {
  const double dpi = screen() ? screen()->logicalDotsPerInch() : 96.0;
  return dpi > 0 ? 1440.0 / dpi : 15.0;
}

bool frmMain::load(StartupEnvironment env) {
  env.screenTwipsPerPixelX = twipsPerPixel();
  env.screenTwipsPerPixelY = twipsPerPixel();
  const MainController::StartResult result = m_controller->formLoad(env);
  m_loaded = true;
  syncMenus();
  return result == MainController::StartResult::Ready;
}

void frmMain::buildMenus() {
  for (const MenuItem& item : m_session.state.menus.items()) {
    QMenu* parentMenu = item.parent.empty() ? nullptr : m_menus.at(item.parent);
    if (item.kind == MenuKind::Submenu) {
      QMenu* menu =
          parentMenu ? parentMenu->addMenu(qs(item.caption)) : menuBar()->addMenu(qs(item.caption));
      menu->setObjectName(qs(item.name));
      menu->menuAction()->setObjectName(qs(item.name));
      m_menus[item.name] = menu;
      m_actions[item.name] = menu->menuAction();
      continue;
    }
    // A command can stand in the menu bar itself (data, series, limit lines).
    QWidget* host = parentMenu ? static_cast<QWidget*>(parentMenu) : menuBar();
    QAction* action = nullptr;
    if (item.kind == MenuKind::Separator) {
      action = parentMenu ? parentMenu->addSeparator() : menuBar()->addSeparator();
    } else {
      action = host->addAction(qs(item.caption));
    }
    action->setObjectName(qs(item.name));
    action->setCheckable(isCheckable(item.name));
    m_actions[item.name] = action;
    if (item.kind == MenuKind::Command) {
      connect(action, &QAction::triggered, this, [this, name = item.name] { runCommand(name); });
    }
  }
}

void frmMain::buildToolbar() {
  m_toolbar = addToolBar(QStringLiteral("tbMain"));
  m_toolbar->setObjectName(QStringLiteral("tbMain"));
  m_toolbar->setMovable(false);
  m_toolbar->setFloatable(false);
  m_toolbar->setIconSize(QSize(24, 24));
  m_toolbar->toggleViewAction()->setEnabled(false);
  setContextMenuPolicy(Qt::NoContextMenu);
  for (const ToolButton& button : MenuModel::toolButtons()) {
    QAction* action = m_toolbar->addAction(toolbarIcon(button.key), qs(button.tooltip));
    action->setObjectName(qs(button.key));
    action->setToolTip(qs(button.tooltip));
    m_actions[button.key] = action;
    connect(action, &QAction::triggered, this, [this, key = button.key] {
      m_controller->toolbarClicked(key);
      syncMenus();
    });
    if (button.key == "tblFileOsave" || button.key == "tblPreview") m_toolbar->addSeparator();
  }
}

void frmMain::syncMenus() {
  const MenuModel& model = m_session.state.menus;
  for (const MenuItem& item : model.items()) {
    QAction* action = m_actions.at(item.name);
    if (item.kind != MenuKind::Separator) {
      action->setText(item.name.rfind("mnufilelist(", 0) == 0 ? literalCaption(item.caption)
                                                              : qs(item.caption));
    }
    action->setVisible(item.visible);
    action->setEnabled(item.enabled);
    if (action->isCheckable()) action->setChecked(item.checked);
  }
  m_toolbar->setVisible(model.toolbarVisible());
  m_hScroll->setVisible(model.scrollBarsVisible());
  m_vScroll->setVisible(model.scrollBarsVisible());
}

void frmMain::runCommand(const std::string& name) {
  m_controller->runCommand(name);
  syncMenus();
}

QAction* frmMain::action(const std::string& name) const {
  const auto it = m_actions.find(name);
  return it == m_actions.end() ? nullptr : it->second;
}

QMenu* frmMain::menu(const std::string& name) const {
  const auto it = m_menus.find(name);
  return it == m_menus.end() ? nullptr : it->second;
}

const QImage& frmMain::pageImage() {
  return m_device->image();
}

void frmMain::setCaption(const std::string& caption) {
  setWindowTitle(qs(caption));
}

void frmMain::setStatusText(const std::string& text) {
  m_status->setText(qs(text));
}

void frmMain::menusChanged() {
  syncMenus();
}

DrawAreaSize frmMain::drawArea() {
  // The window may not be shown yet (start-up opens a file before the first show): lay it
  // out now so that the drawing area has its real size.
  // The resize this causes is the redraw under way, not another one.
  const bool wasResizing = m_resizing;
  m_resizing = true;
  syncMenus();
  if (layout()) layout()->activate();
  if (centralWidget() && centralWidget()->layout()) centralWidget()->layout()->activate();
  m_resizing = wasResizing;
  const QSize px = m_canvas->size();
  if (m_device->image().size() != px && !px.isEmpty()) m_device->resize(px);
  m_laidOutSize = px;
  const double tpp = twipsPerPixel();
  return {static_cast<float>(px.width() * tpp), static_cast<float>(px.height() * tpp)};
}

void frmMain::clearWindow() {
  m_device->clear();
  m_device->flush();
}

void frmMain::queueScroll() {
  if (!m_scrollTimer.isActive()) m_scrollTimer.start();
}

void frmMain::drawQueuedScroll() {
  const std::optional<int> h = std::exchange(m_queuedH, std::nullopt);
  const std::optional<int> v = std::exchange(m_queuedV, std::nullopt);
  if (m_controller) m_controller->scrollChanged(h, v);
}

void frmMain::drawPage() {
  core::DrawingState& drawing = m_session.drawing;
  drawing.PrinterTextMeasurer = &m_printerText;
  // Only this pass tells a click where things are.
  const core::PageContext ctx{*m_session.doc, m_session.work,       drawing,
                              *m_device,      m_session.view,       m_graphs,
                              &m_printerText, &m_session.state.hits};
  core::redrawMainPage(ctx);
  ++m_pagePasses;
  m_device->flush();
}

core::PageContext frmMain::pageContext() {
  core::DrawingState& drawing = m_session.drawing;
  drawing.PrinterTextMeasurer = &m_printerText;
  return core::PageContext{*m_session.doc, m_session.work, drawing,       *m_device,
                           m_session.view, m_graphs,       &m_printerText};
}

std::vector<std::uint8_t> frmMain::renderPng(gdi::Size px,
                                             const std::function<void(gdi::Device&)>& draw) {
  return gdi::pngBytes(gdi::renderPictureImage(px, m_fonts, m_device->caps().dpiX, draw));
}

void frmMain::setScrollBars(const ScrollBars& bars) {
  // A move still waiting belongs to the bars being replaced: the redraw under way shows the
  // view these bars describe.
  m_scrollTimer.stop();
  m_queuedH.reset();
  m_queuedV.reset();
  const QSignalBlocker hBlock(m_hScroll);
  const QSignalBlocker vBlock(m_vScroll);
  m_hScroll->setRange(bars.horizontal.minimum, bars.horizontal.maximum);
  m_hScroll->setSingleStep(bars.horizontal.smallChange);
  m_hScroll->setPageStep(bars.horizontal.largeChange);
  m_hScroll->setValue(bars.horizontal.value);
  // Qt's vertical bar has its minimum at the top; ours has its maximum there.
  m_vScrollTop = bars.vertical.maximum;
  m_vScroll->setRange(bars.vertical.minimum, bars.vertical.maximum);
  m_vScroll->setSingleStep(bars.vertical.smallChange);
  m_vScroll->setPageStep(bars.vertical.largeChange);
  m_vScroll->setValue(m_vScrollTop + 1 - bars.vertical.value);
}

void frmMain::setBusy(bool busy) {
  if (busy == m_busy) return;
  m_busy = busy;
  if (busy) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
  } else {
    QApplication::restoreOverrideCursor();
  }
}

void frmMain::parkFocus() {
  m_canvas->setFocus(Qt::OtherFocusReason);
}

void frmMain::openHelpPage(const std::filesystem::path& page) {
  QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(page.string())));
}

void frmMain::quit() {
  QCoreApplication::exit(0);
}

bool frmMain::takeScaleLabelOverflow() {
  const bool overflow = m_session.drawing.ScaleLabelOverflow;
  m_session.drawing.ScaleLabelOverflow = false;
  return overflow;
}

void frmMain::moveVerticalThumb(int value) {
  // The controller draws this position now; a drag position still waiting is older.
  m_queuedV.reset();
  const QSignalBlocker block(m_vScroll);
  m_vScroll->setValue(m_vScrollTop + 1 - value);
}

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || !m_loaded || !m_keyPreview) return false;
  // A key travels from the focused control up through its parents when they ignore it; it
  // is taken once, on its first delivery, and only while it is meant for this window.
  QWidget* focus = QApplication::focusWidget();
  QWidget* first = focus ? focus : this;
  if (watched != first || first->window() != this) return false;
  const int key = virtualKeyOf(static_cast<QKeyEvent*>(event)->key());
  if (key != 0) {
    m_keyPreview(key);
    syncMenus();
  }
  return false;
}

void frmMain::closeEvent(QCloseEvent* event) {
  if (m_controller && !m_controller->queryUnload()) {
    event->ignore();
    return;
  }
  event->accept();
  QCoreApplication::exit(0);
}

void frmMain::canvasResized() {
  // The full redraw lays the window out itself; a resize it causes needs no second pass.
  if (!m_loaded || m_resizing || !m_controller) return;
  // Showing the window announces the size the start-up redraw already used. A keep-scale
  // redraw then would move a whole-graph view wider than the paper onto the paper's center,
  // so a graph opened from the command line would not sit where File > Open puts it.
  if (m_canvas->size() == m_laidOutSize) return;
  m_resizing = true;
  m_controller->formResize();
  m_resizing = false;
}

}  // namespace lobirex::app
