// SPDX-License-Identifier: GPL-3.0-or-later
// The fixture package installed twice by setup_scripted, then removed by the uninstaller
// copy started as the uninstall entry says: what is left is exactly what is meant to stay.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <sstream>
#include <string>

#include "setup/machine/boot_operations.h"
#include "setup/machine/machine_registry.h"
#include "setup/machine/programs.h"
#include "setup/machine/root_fixture.h"
#include "setup/machine/root_snapshot.h"
#include "setup/machine/win_reboot.h"
#include "setup/runs/fixture_package.h"
#include "setup/test_support.h"

namespace lobirex::setup {
namespace {

namespace stdfs = std::filesystem;
using test::sjis;

class UninstallRoundTrip : public testing::RootFixture {
 protected:
  int install(const std::string& answers) {
    writeHost(m_temp.path() / "answers.txt", answers);
    return runProgram(LOBIREX_SETUP_SCRIPTED,
                      {"--root", (m_temp.path() / "root").string(), "--source",
                       (m_temp.path() / "media").string(), "--answers",
                       (m_temp.path() / "answers.txt").string()});
  }
  std::string uninstallString() {
    registry::RegistryStore store = openMachineRegistry(*m_root);
    registry::Registry reg(store, registry::RootKey::LocalMachine);
    const std::string key = std::string(kCurrentVersionKey) + sjis("\\Uninstall\\テスト アプリ");
    if (!reg.OpenKey(key, false)) return {};
    return reg.ReadString("UninstallString");
  }
  // The lines of the difference, without the hive files' own entries (their content is
  // compared value by value) and the machine's lock.
  static std::string residue(const std::string& diff) {
    std::istringstream lines(diff);
    std::string line;
    std::string out;
    while (std::getline(lines, line)) {
      if (line.find("root/registry/") == std::string::npos &&
          line.find("root/state") == std::string::npos &&
          line.find("out.txt") == std::string::npos && line.find("answers") == std::string::npos &&
          line.find("journal") == std::string::npos) {
        out += line.substr(0, line.find(" (")) + "\n";
      }
    }
    return out;
  }
};

TEST_F(UninstallRoundTrip, InstallTwiceThenUninstallLeavesTheDesignedResidue) {
  testing::writePackageMedia(m_temp.path() / "media");
  // A newer shared library with one user, and an association with a subkey, both older
  // than the package.
  writeHost(c() / "WINDOWS" / "system32" / "SHARED.DLL", "installed newer");
  stdfs::last_write_time(c() / "WINDOWS" / "system32" / "SHARED.DLL",
                         stdfs::file_time_type::clock::now() + std::chrono::hours(24));
  {
    registry::RegistryStore store = openMachineRegistry(*m_root);
    registry::Registry reg(store, registry::RootKey::LocalMachine);
    ASSERT_TRUE(reg.OpenKey(kSharedDllsKey, true));
    reg.WriteInteger("C:\\WINDOWS\\system32\\SHARED.DLL", 1);
    reg.setRootKey(registry::RootKey::ClassesRoot);
    ASSERT_TRUE(reg.OpenKey(".lxc", true));
    reg.WriteString("", "OldType");
    ASSERT_TRUE(reg.OpenKey(".lxc\\ShellNew", true));
    reg.WriteString("NullFile", "");
  }
  // A user's own files shaped like temporary files, in folders both runs write to: no run
  // takes them for what a killed copy left.
  const stdfs::path notes = c() / "WINDOWS" / ".notes.20240101.tmp";
  const stdfs::path draft =
      c() / "Documents and Settings" / "user" / "Desktop" / ".draft.backup01.tmp";
  writeHost(notes, "mine");
  writeHost(draft, "mine too");
  const testing::RootSnapshot before =
      testing::takeSnapshot(m_temp.path(), m_root->registryFolder());

  // The first install creates the folder and takes the association; the second only asks
  // about the association again.
  ASSERT_EQ(install("Yes\nYes\n"), 0) << output();
  ASSERT_EQ(install("Yes\n"), 0) << output();

  // The uninstall entry's command line, split as Windows programs split theirs.
  const std::vector<Text> command = splitCommandLine(uninstallString());
  ASSERT_EQ(command.size(), 2u) << uninstallString();
  EXPECT_EQ(command[0], "C:\\WINDOWS\\UNQRLYNX.EXE");
  writeHost(m_temp.path() / "answers.txt",
            "# the control: delete all; CONFIG.INI: Yes\nDelete\nYes\n");
  ASSERT_EQ(runProgram((c() / "WINDOWS" / "UNQRLYNX.EXE").string(),
                       {"--answers", (m_temp.path() / "answers.txt").string(), "--journal",
                        (m_temp.path() / "journal.txt").string(), text::utf8FromCp932(command[1])}),
            0)
      << output();

  EXPECT_EQ(output(),
            "アンインストールを行っています。\r\n\r\n【処理状況】\r\n"
            "アンインストール処理前のプログラム実行．．．なし\r\n"
            "ファイルのアンインストール処理．．．完了\r\n"
            "ショートカットのアンインストール処理．．．完了\r\n"
            "フォルダのアンインストール処理．．．完了\r\n"
            "レジストリのアンインストール処理．．．完了\r\n"
            "関連付けのアンインストール処理．．．完了\r\n"
            "「プログラム(アプリケーション)の追加と削除」の処理．．．完了\r\n"
            "インストールフォルダのアンインストール処理．．．完了\r\n"
            "\r\n【処理完了】\r\n"
            "　「次へ(N)」をクリックして、アンインストールを完了してください。\r\n");
  const std::string journal = readHost(m_temp.path() / "journal.txt");
  EXPECT_EQ(journal.find("detailsPage"), std::string::npos) << "no failures";
  EXPECT_NE(journal.find("finalPage"), std::string::npos);

  const testing::RootSnapshot after =
      testing::takeSnapshot(m_temp.path(), m_root->registryFolder());
  EXPECT_EQ(residue(testing::diffSnapshots(before, after)),
            "+ root/drives/C/Program Files/ソフト\n"
            "+ root/drives/C/WINDOWS/QORRA98.INI\n"
            "+ root/drives/C/WINDOWS/UNQRLYNX.EXE\n"
            // The package writes these values under the current user but does not list the
            // key for removal; the uninstall key of the machine is made by the first install
            // and stays, as created parents do.
            "+ registry HKCU.reg [Software\\TestApp]\n"
            "+ registry HKCU.reg [Software\\TestApp] \"Bin\"=hex:2b,1a,00,00\n"
            "+ registry HKCU.reg [Software\\TestApp] \"Count\"=dword:00000010\n"
            "+ registry HKCU.reg [Software]\n"
            "+ registry HKLM.reg [SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall]\n")
      << testing::diffSnapshots(before, after);
  EXPECT_EQ(readHost(c() / "WINDOWS" / "QORRA98.INI").find("TESTAPP"), std::string::npos);
  EXPECT_EQ(readHost(notes), "mine");
  EXPECT_EQ(readHost(draft), "mine too");
  EXPECT_TRUE(readPendingOperations(*m_root).empty());
  EXPECT_TRUE(restartRequests(*m_root).empty());
}

}  // namespace
}  // namespace lobirex::setup
