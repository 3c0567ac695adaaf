// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/qt/frm_main.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTimer>
#include <cstdint>
#include <limits>

#include "platform/fs/files.h"
#include "platform/ui/qt/fixed_frame.h"
#include "setup/machine/message_box.h"
#include "setup/qt/frm_back.h"
#include "setup/wizard/wizard_texts.h"

namespace lobirex::setup {
namespace {

// Builds and drives the installer wizard. build lays out stacked page frames at fixed pixel
// places, all hidden, and the first show queues FormActivate, which runs the start-up engine once;
// applyStartup copies its screen into the widgets. Each click of the action button gathers widget
// and machine state in clickInput and asks the widget-free setup::btnEventClick for a step. When a
// checker must run first, it asks twice, and applyStep then applies the step, possibly starting
// the setup or removal run. ShowModal runs its own event loop and setModalResult ends it;
// FormCloseQuery must agree before FormClose deletes the work folders and the window hides.
constexpr int kMemoHeight = 217;
// Height taken from the memo while the agreement box shows: 217 - 24 = 193 px, so the memo ends at
// 16 + 193 = 209, above the box at 216; restoring adds the 24 back.
constexpr int kAgreementBoxHeight = 24;

QGroupBox* group(QWidget* parent, const char* name, const QString& title, int left, int top,
                 int width, int height) {
  return placed(new QGroupBox(title, parent), name, left, top, width, height);
}

// Every option box starts disabled; applyStartup later gives each one its real enabled state.
QCheckBox* checkBox(QWidget* parent, const char* name, const QString& caption, int left, int top,
                    int width, int height) {
  auto* box = placed(new QCheckBox(caption, parent), name, left, top, width, height);
  box->setEnabled(false);
  return box;
}

// With withCaption false the caption set in build stays; only the removal page passes true for the
// shortcut boxes.
void applyState(QCheckBox& box, const StartupControl& state, bool withCaption) {
  if (withCaption) box.setText(qcp(state.caption));
  box.setChecked(state.checked);
  box.setEnabled(state.enabled);
  box.setVisible(state.visible);
}

void applyState(QPushButton& button, const StartupControl& state) {
  button.setText(qcp(state.caption));
  button.setEnabled(state.enabled);
  button.setVisible(state.visible);
}

}  // namespace

frmMain::frmMain(SetupMachine& machine, ui::MessageService& messages, FolderBrowserService& browser,
                 const gdi::QtFontCatalog& fonts, Sleeper sleep, WizardEngine engine,
                 QWidget* parent)
    : QDialog(parent),
      m_machine(machine),
      m_messages(messages),
      m_sleep(std::move(sleep)),
      m_engine(std::move(engine)),
      m_dlgFolder(browser) {
  m_dlgFolder.Title = sj("セットアップフォルダを選択してください．");
  build(fonts);
}

void frmMain::build(const gdi::QtFontCatalog& fonts) {
  setObjectName(QStringLiteral("frmMain"));
  setWindowTitle(QStringLiteral("Quorra Setup Lynx"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::MSWindowsFixedSizeDialogHint);
  ui::keepUnminimised(*this);
  setFixedSize(489, 298);
  setFont(setupFont(fonts, kPGothic, 12));
  const QFont gothic = setupFont(fonts, kGothic, 12);

  // The title, text and type frames share the same place (8, 8, 473x241), so ShowPanels picks a
  // page purely by visibility.
  m_fraTitle = group(this, "fraTitle", QString(), 8, 8, 473, 241);
  m_lblTitleA1 =
      plainLabel(m_fraTitle, "lblTitleA1", QStringLiteral("汎用インストーラ"), 8, 8, 105, 33);
  m_lblTitleA1->setAlignment(Qt::AlignCenter);
  m_lblTitleA1->setFont(setupFont(fonts, kPGothic, 13, true));
  m_lblTitleA2 = plainLabel(m_fraTitle, "lblTitleA2", QString(), 112, 8, 313, 33);
  m_lblTitleA2->setAlignment(Qt::AlignCenter);
  m_lblTitleA2->setFont(setupFont(fonts, kTimes, 15, true));
  setTextColor(*m_lblTitleA2, Qt::blue);
  m_imgTitle1 = placed(new QLabel(m_fraTitle), "imgTitle1", 432, 8, 32, 32);
  m_imgTitle1->setPixmap(setupIcon(32));
  m_lblTitleMessage = plainLabel(m_fraTitle, "lblTitleMessage", QString(), 16, 56, 441, 177);
  m_lblTitleMessage->setWordWrap(true);
  m_lblTitleMessage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  m_lblTitleMessage->setFont(gothic);

  m_fraReadme = group(this, "fraReadme", QString(), 8, 8, 473, 241);
  m_txtReadme = placed(new QPlainTextEdit(m_fraReadme), "txtReadme", 8, 16, 457, kMemoHeight);
  m_txtReadme->setReadOnly(true);
  m_txtReadme->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  m_txtReadme->setFont(gothic);
  // Kept so that restoreMemo can undo the white background the agreement page sets.
  m_memoPalette = m_txtReadme->palette();
  m_chkEULARead =
      placed(new QCheckBox(QStringLiteral("上記「使用許諾契約書」を確認のうえ、"), m_fraReadme),
             "chkEULARead", 8, 216, 457, 17);
  // Hidden until an agreement step asks for it; at y 216 it would overlap the full-height memo (16
  // + 217 = 233), which is why the memo shrinks while it shows.
  m_chkEULARead->hide();

  m_fraSelectType = group(this, "fraSelectType", QString(), 8, 8, 473, 241);
  m_lblSelectTypeMsg = plainLabel(m_fraSelectType, "lblSelectTypeMsg", QString(), 24, 24, 425, 105);
  m_lblSelectTypeMsg->setWordWrap(true);
  m_lblSelectTypeMsg->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  m_lblSelectTypeMsg->setFont(gothic);
  m_optSelectType1 = placed(new QRadioButton(m_fraSelectType), "optSelectType1", 24, 136, 425, 25);
  m_optSelectType1->setChecked(true);
  m_optSelectType2 = placed(new QRadioButton(m_fraSelectType), "optSelectType2", 24, 160, 425, 25);
  auto* imgTitle2 = placed(new QLabel(m_fraSelectType), "imgTitle2", 416, 192, 32, 32);
  imgTitle2->setPixmap(setupIcon(32));
  auto* lblTitleB1 = plainLabel(m_fraSelectType, "lblTitleB1", QStringLiteral("汎用インストーラ"),
                                272, 200, 113, 17);
  lblTitleB1->setFont(setupFont(fonts, kPGothic, 12, true));
  auto* lblTitleB2 = plainLabel(m_fraSelectType, "lblTitleB2", QStringLiteral("Quorra Setup Lynx"),
                                280, 208, 129, 19);
  lblTitleB2->setFont(setupFont(fonts, kTimes, 16, true));
  setTextColor(*lblTitleB2, Qt::blue);

  // The folder page is these three groups stacked at y 8, 104 and 160, shown and hidden together
  // by ShowPanels.
  m_grpMessage = group(this, "grpMessage", QStringLiteral("メッセージ"), 8, 8, 473, 89);
  m_lblMessage = plainLabel(m_grpMessage, "lblMessage", QString(), 8, 16, 457, 65);
  m_lblMessage->setWordWrap(true);
  m_lblMessage->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  m_grpSetupFolder =
      group(this, "grpSetupFolder", QStringLiteral("インストールフォルダ"), 8, 104, 473, 49);
  m_txtFolder = placed(new QLineEdit(m_grpSetupFolder), "txtFolder", 8, 16, 401, 24);
  m_txtFolder->setFont(setupFont(fonts, kPGothic, 16));
  m_txtFolder->setEnabled(false);
  m_btnRefer = placed(new QPushButton(QStringLiteral("参照(&R)"), m_grpSetupFolder), "btnRefer",
                      416, 16, 49, 25);
  m_btnRefer->setEnabled(false);

  m_grpOption = group(this, "grpOption", QStringLiteral("インストールオプション"), 8, 160, 473, 89);
  m_chkOverWrite = checkBox(m_grpOption, "chkOverWrite",
                            QStringLiteral("自動的に上書き(同名ファイルは最新ファイルをコピー)"), 8,
                            16, 297, 17);
  m_chkOverWrite->setChecked(true);
  m_chkHiSpeed = checkBox(m_grpOption, "chkHiSpeed", QStringLiteral("ハイスピードインストール"),
                          312, 16, 153, 17);
  m_fraShortCut =
      group(m_grpOption, "fraShortCut", QStringLiteral("ショートカットの作成"), 8, 40, 457, 41);
  m_chkSCutDesktop =
      checkBox(m_fraShortCut, "chkSCutDesktop", QStringLiteral("デスクトップ"), 8, 16, 105, 17);
  m_chkSCutStartMenu = checkBox(m_fraShortCut, "chkSCutStartMenu",
                                QStringLiteral("スタートメニュー"), 120, 16, 105, 17);
  m_chkSCutStartUp =
      checkBox(m_fraShortCut, "chkSCutStartUp", QStringLiteral("スタートアップ"), 232, 16, 105, 17);
  m_chkSCutSendTo =
      checkBox(m_fraShortCut, "chkSCutSendTo", QStringLiteral("送る"), 344, 16, 105, 17);
  // Shares the shortcut frame's area with the boxes and is shown only on the removal page, when
  // the start-up asks for it.
  m_lblUnSetupInfo = plainLabel(m_fraShortCut, "lblUnSetupInfo", QString(), 8, 8, 441, 25);
  m_lblUnSetupInfo->setWordWrap(true);
  m_lblUnSetupInfo->hide();

  // Created with no caption; FormActivate treats an empty caption as "start-up not yet run".
  m_btnEvent = placed(new QPushButton(this), "btnEvent", 64, 264, 161, 25);
  m_btnEvent->setEnabled(false);
  m_btnEnd = placed(new QPushButton(QStringLiteral("セットアップ終了(&E)"), this), "btnEnd", 272,
                    264, 153, 25);
  m_btnEnd->setEnabled(false);
  // Hidden, zero-size label that the question window writes its answer into.
  m_lblFormShare = plainLabel(this, "lblFormShare", QString(), 8, 280, 0, 0);
  m_lblFormShare->hide();

  // Every page stays hidden until the start-up or a step chooses one.
  for (QWidget* page :
       {static_cast<QWidget*>(m_fraTitle), static_cast<QWidget*>(m_fraReadme),
        static_cast<QWidget*>(m_fraSelectType), static_cast<QWidget*>(m_grpMessage),
        static_cast<QWidget*>(m_grpSetupFolder), static_cast<QWidget*>(m_grpOption)})
    page->hide();

  useGroupFrames(*this);
  connect(m_btnEvent, &QPushButton::clicked, this, &frmMain::btnEventClick);
  connect(m_btnEnd, &QPushButton::clicked, this, &frmMain::btnEndClick);
  connect(m_btnRefer, &QPushButton::clicked, this, &frmMain::btnReferClick);
  // Each text change retitles the folder group with the free space for the typed folder.
  connect(m_txtFolder, &QLineEdit::textChanged, this, &frmMain::txtFolderChange);
  connect(m_chkEULARead, &QCheckBox::toggled, this, &frmMain::chkEULAReadClick);
}

int frmMain::ShowModal() {
  // Reset on each call so that a result or close flag left by an earlier run can't end this one at
  // once.
  m_modalResult = 0;
  m_closing = false;
  setWindowModality(Qt::ApplicationModal);
  show();
  QEventLoop loop;
  m_loop = &loop;
  while (true) {
    // Exec is skipped when a result is already set, because a quit sent while the loop was not
    // running would not end a later exec.
    if (m_modalResult == 0) loop.exec();
    // Only setModalResult quits the loop; a return without a result is the application
    // ending, which closes the wizard as cancelled.
    if (m_modalResult == 0) {
      m_modalResult = 2;
      break;
    }
    // A refused close clears the result and loops back into exec, so the wizard stays up.
    if (FormCloseQuery()) break;
    m_modalResult = 0;
  }
  // The loop is a local, so the pointer is cleared before it goes out of scope; later
  // setModalResult calls take the closeModal path instead.
  m_loop = nullptr;
  FormClose();
  // m_closing is raised only around the hide, the one moment closeEvent lets a close through.
  m_closing = true;
  hide();
  m_closing = false;
  return m_modalResult;
}

// There are three cases. Inside ShowModal it quits the loop. With no loop and no click under way,
// a nonzero result closes at once. During a click, btnEventClick closes once the outermost click
// returns. Result 0 with no loop does nothing.
void frmMain::setModalResult(int result) {
  m_modalResult = result;
  if (m_loop) {
    m_loop->quit();
  } else if (m_clickDepth == 0 && result != 0) {
    closeModal();
  }
}

// Without the modal loop (the wizard shown by a test): the close that the loop would do.
void frmMain::closeModal() {
  if (!FormCloseQuery()) {
    // A refused close resets the result, so the wizard stays open and a later result can try
    // again.
    m_modalResult = 0;
    return;
  }
  FormClose();
  m_closing = true;
  hide();
  m_closing = false;
}

void frmMain::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Queued through a zero timer so the start-up runs after the show has finished; m_activated
  // keeps later shows, such as the one after hideForASecond, from queuing it again.
  if (!m_activated) QTimer::singleShot(0, this, &frmMain::FormActivate);
}

void frmMain::closeEvent(QCloseEvent* event) {
  // The window's close item does nothing: the wizard ends through its buttons and runs.
  if (m_closing) {
    event->accept();
  } else {
    event->ignore();
  }
}

void frmMain::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) return;  // no cancel button on the wizard
  QDialog::keyPressEvent(event);
}

void frmMain::ShowPanels(bool title, bool readme, bool groups) {
  m_fraTitle->setVisible(title);
  m_fraReadme->setVisible(readme);
  m_grpMessage->setVisible(groups);
  m_grpSetupFolder->setVisible(groups);
  m_grpOption->setVisible(groups);
  // Handles pending events so the new page is drawn before the caller goes on.
  QApplication::processEvents();
}

void frmMain::FormActivate() {
  // Two guards: the flag, and a caption on the action button, which only the start-up or a step
  // gives it.
  if (m_activated || !m_btnEvent->text().isEmpty()) return;
  m_activated = true;
  // With no start-up engine, the activation still counts as done and the pages stay hidden.
  if (!m_engine.startUp) return;
  applyStartup(m_engine.startUp(m_machine, m_input));
}

void frmMain::applyStartup(const StartupResult& result) {
  m_outcome = result.outcome;
  const StartupScreen& s = result.screen;
  const StartupValues& v = m_machine.values();
  m_lblTitleA2->setText(qcp(s.lblTitleA2));
  m_lblMessage->setText(qcp(s.lblMessage));
  // A fatal start-up shows only its message, buttons and panels; no presentation is read and no
  // folder or option controls are set.
  if (m_outcome == StartupOutcome::FatalError) {
    applyState(*m_btnEvent, s.btnEvent);
    applyState(*m_btnEnd, s.btnEnd);
    ShowPanels(s.showTitle, s.showReadme, s.showGroups);
    m_btnEnd->setFocus();
    return;
  }
  m_presentation = readPresentation(m_machine.scriptReader());
  if (m_background) {
    // The second argument is true when PosText finds "Vista" in the Windows name at a position
    // above 0.
    m_background->setCredits(s.credits, PosText("Vista", v.WindowsName) > 0);
    m_background->setTitles(s.wizardCaption);
  }
  setWindowTitle(qcp(s.wizardCaption));

  const bool install = installMode();
  applyState(*m_btnEvent, s.btnEvent);
  applyState(*m_btnEnd, s.btnEnd);
  {
    // Blocked so that setting the text doesn't compute a free-space title here; the install calls
    // txtFolderChange itself after the group title is set, and removal never does.
    const QSignalBlocker quiet(m_txtFolder);
    m_txtFolder->setText(qcp(s.txtFolder.caption));
  }
  m_txtFolder->setEnabled(s.txtFolder.enabled);
  m_txtFolder->setReadOnly(s.txtFolder.readOnly);
  m_btnRefer->setEnabled(s.btnRefer.enabled);
  applyState(*m_chkOverWrite, s.chkOverWrite, false);
  applyState(*m_chkHiSpeed, s.chkHiSpeed, false);
  // The removal page names its own boxes; the install keeps the shortcut captions.
  applyState(*m_chkSCutDesktop, s.chkSCutDesktop, !install);
  applyState(*m_chkSCutStartMenu, s.chkSCutStartMenu, !install);
  applyState(*m_chkSCutStartUp, s.chkSCutStartUp, !install);
  applyState(*m_chkSCutSendTo, s.chkSCutSendTo, !install);
  m_grpOption->setTitle(qcp(s.grpOption));
  if (!s.fraShortCut.empty()) m_fraShortCut->setTitle(qcp(s.fraShortCut));
  m_grpSetupFolder->setTitle(qcp(s.grpSetupFolder));
  if (install) txtFolderChange();

  if (!install) {
    // On removal, the shortcut frame spans from the overwrite box's top (16) down to 24 px short
    // of the option group's height: 89 - 24 = 65, giving 8, 16, 457x65.
    m_fraShortCut->setGeometry(8, m_chkOverWrite->y(), 457, m_grpOption->height() - 24);
    if (!s.chkSCutStartMenu.visible) {
      // With the start-menu box hidden, the desktop box widens to 457 - 16 = 441 px, room for the
      // caption the removal page gives it.
      m_chkSCutDesktop->resize(m_fraShortCut->width() - 16, m_chkSCutDesktop->height());
    }
    m_lblUnSetupInfo->setText(qcp(s.lblUnSetupInfo.caption));
    // Placed 2 px below the desktop box, for example at 16 + 17 + 2 = 35.
    m_lblUnSetupInfo->move(m_lblUnSetupInfo->x(),
                           m_chkSCutDesktop->y() + m_chkSCutDesktop->height() + 2);
    m_lblUnSetupInfo->setVisible(s.lblUnSetupInfo.visible);
  }

  m_flags = v.Pages;
  ShowPanels(s.showTitle, s.showReadme, s.showGroups);
  // The start-up can ask for the first action click to happen at once.
  if (s.clickAction) btnEventClick();
  // The pre-install check only runs for the install pages, and only when that engine is set; a
  // refusal leaves just the end button usable.
  if (m_outcome == StartupOutcome::InstallPages && m_engine.checkBeforeInstall &&
      !m_engine.checkBeforeInstall(m_machine, cpq(m_txtFolder->text()))) {
    m_outcome = StartupOutcome::Refused;
    m_btnEvent->setEnabled(false);
    m_btnEnd->setFocus();
  }
  if (s.focusEnd) m_btnEnd->setFocus();
}

// Returns an empty text when the setting is absent or when the named file, taken relative to the
// source folder, does not exist.
Text frmMain::checkerFile() {
  const Text value = m_machine.ReadIniString("Extend", "InstallChecker", "");
  if (value.empty()) return "";
  const Text file = setupRelativeFile(m_machine.values().SourceFolder, value);
  return m_machine.files().FileExists(file) ? file : "";
}

WizardClick frmMain::clickInput() {
  const StartupValues& v = m_machine.values();
  WizardClick c;
  c.caption = cpq(m_btnEvent->text());
  c.flags = m_flags;
  c.CheckerDone = v.CheckerDone;
  c.installMode = installMode();
  c.S = v.SetupString;
  c.U = v.UnSetupString;
  c.Program = m_presentation.Program;
  c.nt = v.PlatformKind == "NT";
  // Looked up only while the checker has not yet run.
  c.checkerExists = !v.CheckerDone && !checkerFile().empty();
  c.titleVisible = !m_fraTitle->isHidden();
  const Text agreement = agreementFile(m_presentation, v.SourceFolder);
  c.agreementExists = !agreement.empty() && m_machine.files().FileExists(agreement);
  c.agreementBoxHidden = m_presentation.EulaCheckBoxHidden;
  const Text readme = readmeFile(m_presentation, c.installMode, v.SourceFolder);
  c.readmeExists = !readme.empty() && m_machine.files().FileExists(readme);
  c.readmeTitle = m_presentation.ReadmeTitle;
  // Asked only in install mode, only when the button shows the start caption, and only when the
  // folder check engine is set; an empty reply from that check means the folder is accepted.
  if (c.installMode && c.caption == startCaption(c.S) && m_engine.checkInstallFolder) {
    c.folderAccepted = m_engine.checkInstallFolder(v.Folders, cpq(m_txtFolder->text())).empty();
  }
  return c;
}

// Both buttons stay disabled while the checker runs; afterwards only the end button comes back,
// and the step decides the action button.
CheckerResult frmMain::runChecker(const Text& checker) {
  m_btnEvent->setEnabled(false);
  m_btnEnd->setEnabled(false);
  // A result file left by an earlier checker, or put there by anyone, must not decide
  // this install: only what this checker writes counts.
  const Text resultFile = m_machine.values().Folders.Win + "QRRESULT.INI";
  m_machine.files().DeleteFiles(resultFile);
  m_machine.programs().ExecuteAndWait(checker, "");
  CheckerResult r;
  r.Result = m_machine.ini().ReadIniString("CheckResult", "Result", "", resultFile);
  // The line-break marker in the message becomes a CR LF pair.
  r.Message = ReplaceText(m_machine.ini().ReadIniString("CheckResult", "Message", "", resultFile),
                          sj("<改行>"), "\r\n");
  m_machine.files().DeleteFiles(resultFile);
  m_btnEnd->setEnabled(true);
  // Brings the wizard back to the front after the external program.
  activateWindow();
  raise();
  return r;
}

void frmMain::btnEventClick() {
  // Counts nested clicks (applyStartup can click, and runs start inside applyStep), so a result
  // set during a click closes the wizard only once the outermost click returns.
  ++m_clickDepth;
  WizardClick click = clickInput();
  WizardStep step = setup::btnEventClick(click);
  if (step.action == WizardAction::RunChecker) {
    // The second pass carries the checker's result, so the state machine can decide with it.
    click.checker = runChecker(checkerFile());
    step = setup::btnEventClick(click);
  }
  // Written back before applyStep, so a run started by this step sees the updated flag.
  m_machine.values().CheckerDone = step.CheckerDone;
  applyStep(step);
  // The close waits for the outermost click and applies only without a modal loop, which does its
  // own close.
  if (--m_clickDepth == 0 && m_modalResult != 0 && !m_loop) closeModal();
}

void frmMain::applyStep(const WizardStep& step) {
  m_flags = step.flags;
  for (const WizardMessage& m : step.messages) {
    MessageBoxText(m_messages, m.text, m.caption, m.flags);
  }
  if (step.enableEvent) m_btnEvent->setEnabled(true);
  // The wizard disappears with its title page off, events are flushed so the hide takes effect,
  // and it shows again after 1000 ms.
  if (step.hideForASecond) {
    m_fraTitle->hide();
    m_closing = true;
    hide();
    m_closing = false;
    QApplication::processEvents();
    m_sleep(1000);
    show();
  }
  if (step.restoreMemo) {
    m_txtReadme->setPalette(m_memoPalette);
    // The height is given back only while the box shows: 193 + 24 = 217.
    if (!m_chkEULARead->isHidden()) {
      m_txtReadme->resize(m_txtReadme->width(), m_txtReadme->height() + kAgreementBoxHeight);
      m_chkEULARead->hide();
    }
  }
  const StartupValues& v = m_machine.values();
  switch (step.page) {
    case WizardPage::Unchanged:
      break;
    case WizardPage::Title:
      m_lblTitleMessage->setText(qcp(step.titleMessage));
      ShowPanels(true, false, false);
      break;
    case WizardPage::Agreement: {
      m_fraReadme->setTitle(qcp(step.readmeCaption));
      QPalette white = m_memoPalette;
      white.setColor(QPalette::Base, Qt::white);
      m_txtReadme->setPalette(white);
      loadMemo(agreementFile(m_presentation, v.SourceFolder), m_presentation.EulaScrollBars);
      if (step.showAgreementBox) {
        {
          // The reset is silent so that chkEULAReadClick does not change the action button here;
          // the step's own enable fields decide it.
          const QSignalBlocker quiet(m_chkEULARead);
          m_chkEULARead->setChecked(false);
        }
        m_chkEULARead->show();
        m_txtReadme->resize(m_txtReadme->width(), kMemoHeight - kAgreementBoxHeight);
      }
      ShowPanels(false, true, false);
      break;
    }
    case WizardPage::Readme:
      m_fraReadme->setTitle(qcp(step.readmeCaption));
      loadMemo(readmeFile(m_presentation, installMode(), v.SourceFolder),
               m_presentation.ReadmeScrollBars);
      ShowPanels(false, true, false);
      break;
    case WizardPage::Folder:
      ShowPanels(false, false, true);
      break;
  }
  // Each optional field is applied only when the step sets it, and otherwise the control keeps its
  // state.
  if (step.eventCaption) m_btnEvent->setText(qcp(*step.eventCaption));
  if (step.endCaption) m_btnEnd->setText(qcp(*step.endCaption));
  if (step.eventEnabled) m_btnEvent->setEnabled(*step.eventEnabled);
  if (step.endEnabled) m_btnEnd->setEnabled(*step.endEnabled);
  switch (step.focus) {
    case WizardFocus::Unchanged:
      break;
    case WizardFocus::Event:
      m_btnEvent->setFocus();
      break;
    case WizardFocus::End:
      m_btnEnd->setFocus();
      break;
    case WizardFocus::Folder:
      m_txtFolder->setFocus();
      break;
  }
  switch (step.action) {
    case WizardAction::None:
    // The checker already ran inside btnEventClick, so these actions need nothing here.
    case WizardAction::RunChecker:
    case WizardAction::ReleaseRun:
      break;
    case WizardAction::RunSetup:
      // A run starts only when its engine exists and a run interface was given, and it reads the
      // current choices from the widgets.
      if (m_engine.runSetup && m_runUi) m_engine.runSetup(m_machine, *m_runUi, runChoices());
      break;
    case WizardAction::RunUnSetup:
      if (m_engine.runUnSetup && m_runUi) m_engine.runUnSetup(m_machine, *m_runUi, runChoices());
      break;
  }
}

void frmMain::loadMemo(const Text& file, ScrollBarsValue bars) {
  Text bytes;
  const MappedPath m = m_machine.mapper().map(file);
  // Reads only an existing plain file at the mapped host path, with no size limit and without
  // following links; any failure leaves the memo empty.
  if (m.error == 0 && m.exists && !m.isFolder && !m.isLink) {
    fs::FileBytes read =
        fs::readFile(m.host, std::numeric_limits<std::uint64_t>::max(), fs::Links::NoFollow);
    if (read.error == 0) bytes = std::move(read.bytes);
  }
  m_txtReadme->setPlainText(qcp(bytes));
  setScrollBars(bars);
  // Each new text starts scrolled to the top.
  m_txtReadme->verticalScrollBar()->setValue(0);
}

void frmMain::setScrollBars(ScrollBarsValue bars) {
  switch (bars) {
    // Only the vertical setting wraps at the widget's width; the other two keep long lines and
    // scroll sideways, and Unchanged keeps the previous policies.
    case ScrollBarsValue::Vertical:
      m_txtReadme->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
      m_txtReadme->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      m_txtReadme->setLineWrapMode(QPlainTextEdit::WidgetWidth);
      break;
    case ScrollBarsValue::Horizontal:
      m_txtReadme->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      m_txtReadme->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
      m_txtReadme->setLineWrapMode(QPlainTextEdit::NoWrap);
      break;
    case ScrollBarsValue::Both:
      m_txtReadme->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
      m_txtReadme->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
      m_txtReadme->setLineWrapMode(QPlainTextEdit::NoWrap);
      break;
    case ScrollBarsValue::Unchanged:
      break;
  }
}

void frmMain::btnReferClick() {
  if (!m_dlgFolder.Execute()) return;
  // Setting the text fires txtFolderChange, so the free-space title follows the chosen folder.
  m_txtFolder->setText(qcp(AddBackslash(m_dlgFolder.SelectedFolder, "B")));
}

void frmMain::txtFolderChange() {
  m_grpSetupFolder->setTitle(qcp(freeSpaceCaption(m_machine.files(), cpq(m_txtFolder->text()))));
}

void frmMain::chkEULAReadClick() {
  // The action button is enabled only while the agreement box is checked.
  m_btnEvent->setEnabled(m_chkEULARead->isChecked());
}

RunChoices frmMain::runChoices() const {
  RunChoices c;
  c.Folder = cpq(m_txtFolder->text());
  c.OverWrite = m_chkOverWrite->isChecked();
  c.HiSpeed = m_chkHiSpeed->isChecked();
  c.SCutDesktop = m_chkSCutDesktop->isChecked();
  c.SCutStartMenu = m_chkSCutStartMenu->isChecked();
  c.SCutStartUp = m_chkSCutStartUp->isChecked();
  c.SCutSendTo = m_chkSCutSendTo->isChecked();
  return c;
}

bool frmMain::FormCloseQuery() {
  const Text end = cpq(m_btnEnd->text());
  // A missing background counts as disabled, so only an existing, enabled background closes
  // without asking.
  const bool backgroundDisabled = m_background ? !m_background->isEnabled() : true;
  // No question is asked when the wizard was ended for good, when the action button is disabled,
  // or when the end button shows either closing caption.
  if (!backgroundDisabled || !m_btnEvent->isEnabled() || end == declineCaption() ||
      end == sj("終了(&E)")) {
    return true;
  }
  const StartupValues& v = m_machine.values();
  const int answer = MessageBoxText(m_messages, closeQuestionText(v.SetupString, v.UnSetupString),
                                    sj("終了確認"), kMbYesNo | kMbIconQuestion);
  // Any answer other than 6 refuses the close; agreeing re-enables the background and forces the
  // result to 1.
  if (answer != 6) return false;
  if (m_background) m_background->setEnabled(true);
  m_modalResult = 1;
  return true;
}

void frmMain::FormClose() {
  // Handles pending events before the folders go.
  QApplication::processEvents();
  // The work folders of this and of earlier starts. Only real folders go, and a link in
  // one is removed as itself, never followed.
  const Text tmp = m_machine.values().Folders.Tmp;
  // An empty work path means no folders are looked for.
  if (tmp.empty()) return;
  // Tries each of QRTMP1 to QRTMP99, skipping any name that can't be mapped, doesn't exist, or
  // isn't a plain folder.
  for (int n = 1; n <= 99; ++n) {
    const Text folder = tmp + "QRTMP" + std::to_string(n) + "\\";
    const MappedPath m = m_machine.mapper().map(folder);
    if (m.error != 0 || !m.exists || !m.isFolder || m.isLink) continue;
    m_machine.files().RemoveFolder(folder, "*.*");
  }
}

}  // namespace lobirex::setup
