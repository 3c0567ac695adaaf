// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qt/frm_version.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "app/commands/window_commands.h"
#include "app/qt/toolbar_icons.h"

namespace lobirex::app {

namespace {

constexpr int kIconSize = 32;

QFont labelFont(double points, bool bold) {
  QFont font(QStringLiteral("ＭＳ Ｐゴシック"));
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

}  // namespace

frmVersion::frmVersion(int programVersion, std::int16_t& dialogAccepted,
                       ui::ModalShowService& shows, ui::MessageService& messages, QWidget* parent)
    : FormDialog(dialogAccepted, shows, messages, parent), m_version(programVersion) {
  setObjectName(QStringLiteral("frmVersion"));
  setWindowTitle(QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報"));
  // A fixed dialog frame: no maximise or minimise box.
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);

  auto* icon = new QLabel(this);
  icon->setObjectName(QStringLiteral("imgIcon"));
  icon->setPixmap(programIcon().pixmap(kIconSize, kIconSize));

  auto* frame = new QGroupBox(this);
  frame->setObjectName(QStringLiteral("fraVersion"));
  auto* product = new QLabel(QStringLiteral("Lobirex for Windows"), frame);
  product->setObjectName(QStringLiteral("lblLBXW"));
  product->setFont(labelFont(14.25, true));
  m_versionLabel = new QLabel(frame);
  m_versionLabel->setObjectName(QStringLiteral("lblVersion"));
  m_versionLabel->setFont(labelFont(12.0, false));
  auto* inFrame = new QVBoxLayout(frame);
  inFrame->addWidget(product);
  inFrame->addWidget(m_versionLabel);

  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("cmdOK"));
  setDefaultButton(ok);
  connect(ok, &QPushButton::clicked, this, &frmVersion::reject);

  auto* top = new QHBoxLayout;
  top->addWidget(icon, 0, Qt::AlignTop);
  top->addWidget(frame);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void frmVersion::onActivate() {
  m_versionLabel->setText(QString::fromStdString(versionText(m_version)));
  adjustSize();
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    // The whole window, frame and all, is centred; move() places the frame's corner. Before
    // its first showing the window has no frame yet, and its parent's stands in for it.
    QMargins frame = ui::frameOf(*this);
    if (frame.isNull() && parentWidget() != nullptr) frame = ui::frameOf(*parentWidget()->window());
    const QSize outer = size().grownBy(frame);
    const QRect area = screen->geometry();
    move(area.x() + (area.width() - outer.width()) / 2,
         area.y() + (area.height() - outer.height()) / 2);
  }
}

// OK and the close box only hide the window: the version answers nothing.
void frmVersion::reject() {
  QDialog::done(QDialog::Rejected);
}

}  // namespace lobirex::app
