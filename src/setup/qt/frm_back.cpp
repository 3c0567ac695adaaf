// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/qt/frm_back.h"

#include <QCloseEvent>
#include <QScreen>
#include <QTimer>

#include "platform/ui/qt/fixed_frame.h"
#include "setup/qt/setup_widgets.h"
#include "setup/wizard/wizard_texts.h"

namespace lobirex::setup {
namespace {

// The label shows its text as given, never as markup, and passes mouse events to the widget
// beneath it.
QLabel* backLabel(QWidget* parent, const char* name, const QFont& font, const QColor& color) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setTextFormat(Qt::PlainText);
  label->setFont(font);
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  setTextColor(*label, color);
  return label;
}

}  // namespace

frmBack::frmBack(const gdi::QtFontCatalog& fonts, std::optional<std::string> fileVersion,
                 QWidget* parent)
    : QWidget(parent), m_fileVersion(std::move(fileVersion)) {
  setObjectName(QStringLiteral("frmBack"));
  setWindowTitle(QStringLiteral("Quorra Setup Lynx"));
  setWindowIcon(QIcon(setupIcon(32)));
  // The system menu alone: no minimise, maximise or close box. It stays maximised behind
  // the wizard, which it holds up while a run waits.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint);
  ui::keepUnminimised(*this);
  resize(490, 298);
  setFont(setupFont(fonts, kPGothic, 12));
  QPalette black = palette();
  black.setColor(QPalette::Window, Qt::black);
  setPalette(black);
  setAutoFillBackground(true);
  // Disabled from the start: closeEvent relies on this to refuse a close from the user.
  setEnabled(false);

  // Back to front.
  m_gradBox = new TGradBox(this);
  m_gradBox->properties().setStartColor(0xFF0000);  // blue
  m_gradBox->properties().setEndColor(0);
  m_gradBox->properties().setGradStep(128);
  m_gradBox->properties().setDirection(TGradDirection::gdVertical);
  // Each later sibling paints over the earlier ones, so the shadow labels (…2) lie above the
  // gradient and below the front labels (…1).
  m_lblBackTitle2 =
      backLabel(this, "lblBackTitle2", setupFont(fonts, kPGothic, 32, true), QColor(0, 128, 0));
  m_lblPrgTitle2 =
      backLabel(this, "lblPrgTitle2", setupFont(fonts, kPMincho, 16, true), QColor(0, 0, 255));
  m_lblPrgTitle1 =
      backLabel(this, "lblPrgTitle1", setupFont(fonts, kPMincho, 16, true), QColor(255, 255, 255));
  m_lblBackTitle1 =
      backLabel(this, "lblBackTitle1", setupFont(fonts, kPGothic, 32, true), QColor(255, 255, 255));
  // The credit labels stay hidden until setCredits gives them text.
  m_lblPrgTitle1->hide();
  m_lblPrgTitle2->hide();
  m_lblBackTitle1->move(16, 16);
  // Any change of the gradient box also calls FormResize, which does nothing once it has run or
  // while the window is maximised.
  connect(m_gradBox, &TGradBox::OnChange, this, &frmBack::FormResize);
  placeLabels();
}

void frmBack::setTitles(const Text& title) {
  m_lblBackTitle1->setText(qcp(title));
  m_lblBackTitle2->setText(qcp(title));
  placeLabels();
}

void frmBack::setCredits(const Text& credits, bool vista) {
  m_lblPrgTitle1->setText(qcp(credits));
  m_lblPrgTitle2->setText(qcp(credits));
  m_vista = vista;
  m_creditsShown = true;
  placeLabels();
  m_lblPrgTitle1->show();
  m_lblPrgTitle2->show();
  m_lblPrgTitle1->repaint();
  m_lblPrgTitle2->repaint();
}

// At the first size of 490 by 298, with a credit label hinting 100 by 20, the credits are 108 wide
// at x 358 and top 230 (218 on Vista), their shadow at 360, 232; the titles are 466 wide.
void frmBack::placeLabels() {
  m_gradBox->setGeometry(rect());
  const int titleHeight = m_lblBackTitle1->sizeHint().height();
  m_lblBackTitle1->setGeometry(16, 16, width() - 24, titleHeight);
  m_lblBackTitle2->setGeometry(18, 18, width() - 24, titleHeight);
  if (m_creditsShown) {
    const QSize natural = m_lblPrgTitle1->sizeHint();
    const int w = natural.width() + 8;
    const int h = natural.height();
    const int top = height() - h - 48 - (m_vista ? 12 : 0);
    m_lblPrgTitle1->setGeometry(width() - w - 24, top, w, h);
    m_lblPrgTitle2->setGeometry(width() - w - 22, top + 2, w, h);
  }
}

void frmBack::FormResize() {
  // The flag is set before maximising and before the modal wizard, so any re-entry from the events
  // these cause returns at once.
  if (m_handedOver || (windowState() & Qt::WindowMaximized)) return;
  m_handedOver = true;
  std::array<int, 4> numbers{};
  // The caption changes only when the version text yields four numbers; otherwise the
  // constructor's title stays.
  if (FileVersionNumbers(m_fileVersion, numbers)) setWindowTitle(qcp(backgroundCaption(numbers)));
  // The whole screen also where no window manager maximises windows.
  if (screen()) setGeometry(screen()->availableGeometry());
  showMaximized();
  // The call returns when the modal wizard ends; with no callback set, the window closes straight
  // away.
  if (m_showWizard) m_showWizard();
  // A close from code is not spontaneous, so closeEvent accepts it even though the window is
  // disabled.
  close();
}

void frmBack::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The hand-over runs from the message loop, once the window is on the screen.
  if (!m_handedOver) QTimer::singleShot(0, this, &frmBack::FormResize);
}

void frmBack::closeEvent(QCloseEvent* event) {
  // A disabled window cannot be closed by the user; the hand-over closes it in code.
  if (event->spontaneous() && !isEnabled()) {
    event->ignore();
  } else {
    QWidget::closeEvent(event);
  }
}

void frmBack::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The title and credit positions follow the new size, which matters once the window is
  // maximised.
  placeLabels();
}

}  // namespace lobirex::setup
