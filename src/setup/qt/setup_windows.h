// SPDX-License-Identifier: GPL-3.0-or-later
// The installer's four windows made in their order (background, wizard, progress window,
// question window), wired to each other, to the machine and to the run interface.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/gdi/qt/qt_font_catalog.h"
#include "platform/ui/qt/modal_show_service.h"
#include "setup/machine/folder_tree.h"
#include "setup/qt/frm_back.h"
#include "setup/qt/frm_custom_dlg.h"
#include "setup/qt/frm_main.h"
#include "setup/qt/frm_status.h"
#include "setup/qt/qt_folder_browser.h"
#include "setup/qt/qt_setup_run_ui.h"

namespace lobirex::setup {

struct SetupWindowsOptions {
  Sleeper sleep = sleepWithMessages;
  WaitTimes waits;
  std::optional<std::string> fileVersion;  // the program's version text, from the build
};

class SetupWindows {
 public:
  SetupWindows(SetupMachine& machine, ui::MessageService& messages, ui::ModalShowService& shows,
               WizardEngine engine, SetupWindowsOptions options = {});
  ~SetupWindows();

  frmBack& back() { return *m_back; }
  frmMain& main() { return *m_main; }
  frmStatus& status() { return *m_status; }
  frmCustomDlg& question() { return *m_question; }
  QtSetupRunUi& runUi() { return *m_runUi; }
  QtFolderBrowser& folderBrowser() { return *m_browser; }

 private:
  gdi::QtFontCatalog m_fonts;
  FolderTree m_tree;
  std::unique_ptr<QtFolderBrowser> m_browser;
  std::unique_ptr<frmBack> m_back;
  std::unique_ptr<frmMain> m_main;
  std::unique_ptr<frmStatus> m_status;
  std::unique_ptr<frmCustomDlg> m_question;
  std::unique_ptr<QtSetupRunUi> m_runUi;
};

}  // namespace lobirex::setup
