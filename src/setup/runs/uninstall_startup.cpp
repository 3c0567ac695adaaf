// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/runs/uninstall_startup.h"

#include "platform/text/cp932.h"
#include "setup/runs/uninstall_guards.h"

namespace lobirex::setup {

Text badUninstallFolderLine() {
  return text::cp932FromUtf8("【致命的エラー → アンインストールフォルダ不正】");
}

void checkUninstallStartup(SetupMachine& machine, const StartupInput& input,
                           StartupResult& result) {
  // Any other outcome passes through untouched.
  if (result.outcome != StartupOutcome::UninstallPages) return;
  StartupScreen& screen = result.screen;
  // A start-up with no argument binds against an empty log path and the folder the screen shows.
  const std::optional<Text> bound = boundInstallFolder(
      machine.mapper(), machine.folders(), input.argument.value_or(""), screen.txtFolder.caption);
  if (!bound) {
    // The fatal screen, as for a log that cannot be read.
    const Text crlf = "\r\n";
    // A fresh screen keeps only the title, and the message shows the start-up errors with the
    // fatal line added.
    StartupScreen fatal;
    fatal.lblTitleA2 = screen.lblTitleA2;
    result.startupErrors += badUninstallFolderLine() + crlf;
    fatal.lblMessage = result.startupErrors + crlf + text::cp932FromUtf8("処理は続行できません。");
    fatal.btnEvent = {text::cp932FromUtf8("処理開始(&S)"), false, true, false, false};
    fatal.btnEnd = {text::cp932FromUtf8("終了(&E)"), true, true, false, false};
    fatal.showGroups = true;
    screen = fatal;
    result.outcome = StartupOutcome::FatalError;
    return;
  }
  // Only visible boxes are checked; a caption that is not a one-name pattern leaves its box
  // disabled and unticked, and extraPatternsOf ignores such a caption too.
  for (StartupControl* box : {&screen.chkSCutStartUp, &screen.chkSCutSendTo}) {
    if (box->visible && !isOneNamePattern(box->caption)) {
      box->enabled = false;
      box->checked = false;
    }
  }
}

}  // namespace lobirex::setup
