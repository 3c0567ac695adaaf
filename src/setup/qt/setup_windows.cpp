// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/qt/setup_windows.h"

namespace lobirex::setup {

// m_fonts and m_tree are declared before the window pointers, so both exist before the browser and
// windows that refer to them are built.
SetupWindows::SetupWindows(SetupMachine& machine, ui::MessageService& messages,
                           ui::ModalShowService& shows, WizardEngine engine,
                           SetupWindowsOptions options)
    : m_tree(machine.root(), machine.mapper()) {
  m_browser = std::make_unique<QtFolderBrowser>(m_tree, shows);
  m_back = std::make_unique<frmBack>(m_fonts, options.fileVersion);
  m_main = std::make_unique<frmMain>(machine, messages, *m_browser, m_fonts, options.sleep,
                                     std::move(engine));
  // Created after the wizard because it holds a reference to it.
  m_status = std::make_unique<frmStatus>(*m_main, messages, m_fonts);
  // The question window writes its answer into the wizard's shared label, which
  // QtSetupRunUi::askCustomQuestion reads.
  m_question = std::make_unique<frmCustomDlg>(*m_main->lblFormShare(), m_fonts);
  m_runUi = std::make_unique<QtSetupRunUi>(*m_main, *m_status, *m_question, *m_back, messages,
                                           shows, options.sleep, options.waits);
  m_main->setBackground(m_back.get());
  m_main->setRunUi(m_runUi.get());
  m_status->setBackground(m_back.get());
  // The callback captures this, so SetupWindows must outlive the background window's use of it.
  m_back->setShowWizard([this] { m_main->ShowModal(); });
}

// Members are destroyed in reverse order: the run interface first, then the windows, the browser,
// the tree and the fonts.
SetupWindows::~SetupWindows() = default;

}  // namespace lobirex::setup
