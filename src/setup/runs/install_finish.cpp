// SPDX-License-Identifier: GPL-3.0-or-later
// The last step: the failures in detail, the closing page and the restart or the program
// it may start.
#include "setup/runs/install_steps.h"
#include "setup/script/script_values.h"

namespace lobirex::setup::install {

// Earlier steps add each failure to FailureCount and FailureLog, so the details are offered only
// when at least one folder or file step failed, and only answer 6 from the Yes/No box opens them.
void InstallRun::finish() {
  if (m_state.FailureCount > 0) {
    if (box(sj("フォルダの作成・ファイルのコピーで、一部の処理が失敗しました。") + kCrLf +
                sj("詳細を表示しますか？"),
            sj("警告"), kMbYesNo | kMbIconWarning) == 6) {
      // The page shows the whole accumulated FailureLog and blocks until the user leaves it; the
      // progress window then comes back and the wizard is hidden again.
      m_ui.waitOnDetailsPage({sj("作成・コピー処理失敗　詳細表示"), m_state.FailureLog});
      m_ui.setProgressVisible(true);
      m_ui.setWizardVisible(false);
      m_ui.pause(500);
    }
  }

  m_state.StatusLog += kCrLf + sj("【処理完了】") + kCrLf;
  // The line pointing to the uninstall entry is left out for a setup-only run, which writes no
  // uninstall log.
  if (!m_setupOnly) {
    m_state.StatusLog += sj("　プログラムの") + U +
                         sj("は、「プログラム(アプリケーション)の追加と削除」から行うことができ"
                            "ます。") +
                         kCrLf;
  }
  m_state.StatusLog += sj("　「次へ(N)」をクリックして、") + S + sj("を完了してください。") + kCrLf;
  // The finished StatusLog is shown with a beep, and the run waits there until the user clicks
  // Next.
  show();
  m_machine.messages().beep();
  m_ui.waitForNext();

  const ExecuteFileEntry exec = parseExecuteFile(script()("ExecuteFile", "File", ""), m_folders);
  FinalPage page;
  // A restart is needed when the script asks for one or when the run's state has recorded a locked
  // file.
  m_state.RebootFlag = exec.Reboot || m_state.LockedFileSeen;
  if (m_state.RebootFlag) {
    page.message = sj("　") + S + sj("を完了するには、Windowsを再起動する必要があります。") +
                   kCrLf + kCrLf +
                   sj("　Windowsの再起動を選択した場合、現在稼動している他のプログラムは強制的に"
                      "終了され、かつ、終了後プログラムは実行されませんので、十分にご注意くださ"
                      "い。");
  } else {
    page.message = S + sj("を完了しました。");
  }
  // A script that asks for a restart runs no program. After a locked file alone the program is
  // kept, and the second option offers to run it instead of restarting.
  const Text program = exec.Reboot ? Text() : exec.Program;
  if (!program.empty()) {
    page.message += kCrLf + kCrLf + sj("【インストーラ終了後、以下のプログラムが実行されます。】") +
                    kCrLf + kCrLf +
                    (exec.CreateProcess ? sj("(CreateProcess APIを利用します。)")
                                        : sj("(ShellExecute APIを利用します。)")) +
                    kCrLf + program + " " + exec.Parameters;
  }
  if (m_state.RebootFlag) {
    page.option1 = sj("はい、Windowsを再起動します。(&Y)");
    page.option2 = program.empty()
                       ? sj("いいえ、Windowsは再起動せずに、インストーラーを終了します。(&N)")
                       : sj("いいえ、Windowsは再起動せずに、プログラムを実行します。(&N)");
  } else {
    page.option1 = program.empty() ? sj("インストーラを終了します。(&Y)")
                                   : sj("インストーラを終了して、プログラムを実行します。(&Y)");
  }
  page.buttonCaption = S + sj("完了(&E)");
  // The page returns the chosen option. With a restart, option 2 is the refusal.
  const int option = m_ui.waitOnFinalPage(page);
  m_ui.setWizardVisible(false);
  m_ui.setProgressVisible(false);

  // Declining the restart clears the flag, so the program (if any) runs instead, and the caller of
  // run() sees the cleared flag in the returned state.
  if (m_state.RebootFlag && option == 2) m_state.RebootFlag = false;
  // The restart or the program comes after everything the run wrote is on the disk.
  if (m_state.RebootFlag || !program.empty()) commit();
  if (m_state.RebootFlag) {
    m_machine.reboot().RebootWindows(2);
  } else if (!program.empty()) {
    // The program's own folder is its working folder.
    const Text folder = extractFilePath(program);
    const int result =
        exec.CreateProcess
            ? m_machine.programs().RunByCreateProcess(program, exec.Parameters, folder)
            : m_machine.programs().RunByShellExecute(program, exec.Parameters, folder);
    // Only a positive result counts as a failed start. The warning does not change how the run
    // ends.
    if (result > 0) {
      box(sj("終了後プログラムの起動に失敗しました。") + kCrLf +
              sj("iniファイルの記述ミスの可能性があります。") + kCrLf +
              sj("プログラム提供者へご報告ください。"),
          sj("警告"), kMbOk | kMbIconWarning);
    }
  }
  m_ui.endWizard(true);
}

}  // namespace lobirex::setup::install
