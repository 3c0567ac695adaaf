// SPDX-License-Identifier: GPL-3.0-or-later
// The installer's wizard: its pages stacked at one place (title, text, final page, and the
// three groups of the folder page), one action button whose caption is the wizard's state,
// and the end button. The first activation runs the start-up; the action button's clicks go
// through the widget-free state machine, and the runs execute inside them.
#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QEventLoop>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <optional>

#include "platform/gdi/qt/qt_font_catalog.h"
#include "platform/ui/message_service.h"
#include "setup/machine/folder_tree.h"
#include "setup/qt/frm_back.h"
#include "setup/qt/setup_widgets.h"
#include "setup/runs/setup_machine.h"
#include "setup/runs/setup_run_ui.h"
#include "setup/runs/startup.h"
#include "setup/script/presentation.h"
#include "setup/wizard/wizard_state.h"

namespace lobirex::setup {

// The engines the wizard calls: the start-up, the checks, and the two runs (which reach the
// windows through their run interface).
struct WizardEngine {
  std::function<StartupResult(SetupMachine&, const StartupInput&)> startUp;
  std::function<bool(SetupMachine&, std::string_view)> checkBeforeInstall;
  std::function<Text(const FolderValues&, std::string_view)> checkInstallFolder;
  std::function<void(SetupMachine&, SetupRunUi&, const RunChoices&)> runSetup;
  std::function<void(SetupMachine&, SetupRunUi&, const RunChoices&)> runUnSetup;
};

class frmMain final : public QDialog {
  Q_OBJECT
 public:
  frmMain(SetupMachine& machine, ui::MessageService& messages, FolderBrowserService& browser,
          const gdi::QtFontCatalog& fonts, Sleeper sleep, WizardEngine engine,
          QWidget* parent = nullptr);

  // The background window: its enabled state tells whether the wizard was ended for good,
  // and it shows the titles and credits the start-up sets.
  void setBackground(frmBack* background) { m_background = background; }
  // The start-up's input: the first argument and the running program.
  void setStartupInput(StartupInput input) { m_input = std::move(input); }
  // The interface the runs reach the windows through.
  void setRunUi(SetupRunUi* runUi) { m_runUi = runUi; }

  // Shows the wizard modally until its modal result is set and its close is agreed; the
  // first activation runs the start-up. Returns the modal result.
  int ShowModal();
  // The first activation: the start-up, once (while the action button has no caption).
  void FormActivate();
  // Sets the modal result: the wizard closes once the click under way has returned and
  // the close query agreed.
  void setModalResult(int result);
  int modalResult() const { return m_modalResult; }

  // ShowPanels(title, readme, groups).
  void ShowPanels(bool title, bool readme, bool groups);

  void btnEventClick();
  void btnEndClick() { setModalResult(1); }
  void btnReferClick();
  void txtFolderChange();
  void chkEULAReadClick();

  TFolderDialog& dlgFolder() { return m_dlgFolder; }
  StartupOutcome outcome() const { return m_outcome; }

  // What a run reads from the wizard when it starts.
  RunChoices runChoices() const;

  // The controls the run interface drives.
  QPushButton* btnEvent() const { return m_btnEvent; }
  QPushButton* btnEnd() const { return m_btnEnd; }
  QLabel* lblFormShare() const { return m_lblFormShare; }
  QGroupBox* fraReadme() const { return m_fraReadme; }
  QPlainTextEdit* txtReadme() const { return m_txtReadme; }
  QGroupBox* fraSelectType() const { return m_fraSelectType; }
  QLabel* lblSelectTypeMsg() const { return m_lblSelectTypeMsg; }
  QRadioButton* optSelectType1() const { return m_optSelectType1; }
  QRadioButton* optSelectType2() const { return m_optSelectType2; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 public slots:
  void reject() override {}

 private:
  void build(const gdi::QtFontCatalog& fonts);
  void applyStartup(const StartupResult& result);
  void applyStep(const WizardStep& step);
  WizardClick clickInput();
  CheckerResult runChecker(const Text& checker);
  Text checkerFile();
  void loadMemo(const Text& file, ScrollBarsValue bars);
  void setScrollBars(ScrollBarsValue bars);
  bool FormCloseQuery();
  void FormClose();
  void closeModal();
  bool installMode() const { return m_machine.values().SetupMode != "UNSETUP"; }

  SetupMachine& m_machine;
  ui::MessageService& m_messages;
  Sleeper m_sleep;
  WizardEngine m_engine;
  TFolderDialog m_dlgFolder;
  QPointer<frmBack> m_background;
  SetupRunUi* m_runUi = nullptr;
  StartupInput m_input;
  PresentationValues m_presentation;
  StartupOutcome m_outcome = StartupOutcome::FatalError;
  PageFlags m_flags;
  int m_modalResult = 0;
  int m_clickDepth = 0;
  bool m_closing = false;
  bool m_activated = false;
  QEventLoop* m_loop = nullptr;
  QPalette m_memoPalette;

  QGroupBox* m_fraTitle = nullptr;
  QLabel* m_lblTitleA1 = nullptr;
  QLabel* m_lblTitleA2 = nullptr;
  QLabel* m_imgTitle1 = nullptr;
  QLabel* m_lblTitleMessage = nullptr;
  QGroupBox* m_fraReadme = nullptr;
  QPlainTextEdit* m_txtReadme = nullptr;
  QCheckBox* m_chkEULARead = nullptr;
  QGroupBox* m_fraSelectType = nullptr;
  QLabel* m_lblSelectTypeMsg = nullptr;
  QRadioButton* m_optSelectType1 = nullptr;
  QRadioButton* m_optSelectType2 = nullptr;
  QGroupBox* m_grpMessage = nullptr;
  QLabel* m_lblMessage = nullptr;
  QGroupBox* m_grpSetupFolder = nullptr;
  QLineEdit* m_txtFolder = nullptr;
  QPushButton* m_btnRefer = nullptr;
  QGroupBox* m_grpOption = nullptr;
  QCheckBox* m_chkOverWrite = nullptr;
  QCheckBox* m_chkHiSpeed = nullptr;
  QGroupBox* m_fraShortCut = nullptr;
  QCheckBox* m_chkSCutDesktop = nullptr;
  QCheckBox* m_chkSCutStartMenu = nullptr;
  QCheckBox* m_chkSCutStartUp = nullptr;
  QCheckBox* m_chkSCutSendTo = nullptr;
  QLabel* m_lblUnSetupInfo = nullptr;
  QPushButton* m_btnEvent = nullptr;
  QPushButton* m_btnEnd = nullptr;
  QLabel* m_lblFormShare = nullptr;
};

}  // namespace lobirex::setup
