// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qt/frm_preview.h"

#include <QApplication>
#include <QMenuBar>
#include <QPainter>
#include <QVBoxLayout>
#include <cmath>

#include "core/page_pass.h"

namespace lobirex::app {

namespace {

// Shows the preview's back buffer, centred on black, and nothing else.
class PreviewCanvas final : public QWidget {
 public:
  // The minimum size is the back buffer's own size, so the layout never gives the canvas less room
  // than the page image; any extra room shows black.
  PreviewCanvas(gdi::QtBackBufferDevice& device, QSize size, QWidget* parent)
      : QWidget(parent), m_device(device) {
    setObjectName(QStringLiteral("picPreview"));
    setMinimumSize(size);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    const QImage& image = m_device.image();
    // Centres the image: a 1000-pixel-wide canvas and a 960-pixel-wide image give an x of 20. The
    // image is drawn as it is, without scaling.
    painter.drawImage((width() - image.width()) / 2, (height() - image.height()) / 2, image);
  }

 private:
  gdi::QtBackBufferDevice& m_device;
};

}  // namespace

frmPreview::frmPreview(MainSession& session, const gdi::QtFontCatalog& fonts,
                       const core::AxisGraphPasses* graphs, std::function<bool()> print,
                       ui::ModalShowService& shows, ui::MessageService& messages,
                       QWidget* mainWindow)
    : FormDialog(m_accepted, shows, messages, mainWindow), m_print(std::move(print)) {
  setObjectName(QStringLiteral("frmPreview"));
  setWindowTitle(QStringLiteral("印刷ﾌﾟﾚﾋﾞｩｰ"));
  // Closing does not delete the form, so pageImage can still be read after the show ends.
  setAttribute(Qt::WA_DeleteOnClose, false);
  // Restored once the page is drawn at the end of the constructor; Qt stacks override cursors, so
  // each set needs exactly one restore.
  QApplication::setOverrideCursor(Qt::WaitCursor);

  m_menuBar = new QMenuBar(this);
  m_menuBar->addAction(QStringLiteral("ﾌﾟﾚﾋﾞｩｰ終了(&E)"))->setObjectName(QStringLiteral("mnuEnd"));
  m_menuBar->addAction(QStringLiteral("印刷(&P)"))->setObjectName(QStringLiteral("mnuPrint"));
  ui::runThrough(m_commandTable, {m_menuBar}, *this);
  m_commandTable.attach("mnuEnd", [this] { endClicked(); });
  m_commandTable.attach("mnuPrint", [this] { printClicked(); });

  // The drawing area of the main window, in pixels: the page is fitted into it as there.
  const core::PageView& view = session.view;
  // Twips per screen pixel, 15 when the state holds none. A draw area 14400 twips wide is then 960
  // pixels, and the device gets 1440 / 15 = 96 pixels per inch.
  const double tpp =
      session.state.ScreenTwipsPerPixel > 0 ? session.state.ScreenTwipsPerPixel : 15.0;
  // At least one pixel each way, so a zero or negative draw area still gives the device a
  // non-empty size.
  const QSize area(std::max(1, static_cast<int>(std::lround(view.DrawAreaWidth / tpp))),
                   std::max(1, static_cast<int>(std::lround(view.DrawAreaHeight / tpp))));
  m_device = std::make_unique<gdi::QtBackBufferDevice>(area, 1440.0 / tpp, fonts);
  m_device->setBackground(gdi::rgb(0, 0, 0));
  m_device->clear();
  auto* canvas = new PreviewCanvas(*m_device, area, this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setMenuBar(m_menuBar);
  layout->addWidget(canvas, 1);
  if (mainWindow) setGeometry(mainWindow->geometry());

  core::DrawingState& drawing = session.drawing;
  drawing.OutputTarget = core::kTargetScreen;
  gdi::QtTextMeasurer printerText(fonts);
  const core::PageContext ctx{*session.doc, session.work, drawing,     *m_device,
                              session.view, graphs,       &printerText};
  // The page is drawn only when the mapping can be set up; otherwise the buffer stays the black it
  // was cleared to. The world window spans the whole paper in millimetres.
  if (core::SetupPageMapping(ctx)) {
    core::SetWorldWindow(session.view, 0.0f, 0.0f, session.doc->PaperWidthMm,
                         session.doc->PaperHeightMm);
    core::DrawPage(ctx);
  }
  m_device->flush();
  QApplication::restoreOverrideCursor();
}

frmPreview::~frmPreview() = default;

const QImage& frmPreview::pageImage() {
  return m_device->image();
}

std::vector<QAction*> frmPreview::commandItems() const {
  return ui::commandItems({m_menuBar});
}

void frmPreview::endClicked() {
  finishCancel();
}

void frmPreview::printClicked() {
  // A cancelled or failed print leaves the preview open.
  if (m_print && m_print()) finishOk();
}

}  // namespace lobirex::app
