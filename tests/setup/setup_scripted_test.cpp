// SPDX-License-Identifier: GPL-3.0-or-later
// The test program setup_scripted driven as a user of the tests would: a package installed
// into a fresh root from an answers file, and the uninstaller copy it leaves started again.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "fixture_package.h"
#include "root_fixture.h"

namespace lobirex::setup {
namespace {

using SetupScripted = testing::RootFixture;

TEST_F(SetupScripted, InstallsFromAnAnswersFileAndLeavesARunnableUninstaller) {
  testing::writePackageMedia(m_temp.path() / "media");
  writeHost(m_temp.path() / "answers.txt",
            "# the folder question, then the association\nYes\nYes\ndesktop=0\n");
  const std::string root = (m_temp.path() / "root").string();
  ASSERT_EQ(runProgram(LOBIREX_SETUP_SCRIPTED,
                       {"--root", root, "--source", (m_temp.path() / "media").string(), "--answers",
                        (m_temp.path() / "answers.txt").string(), "--journal",
                        (m_temp.path() / "journal.txt").string()}),
            0)
      << output();
  EXPECT_NE(output().find("インストール情報を更新しています．．．完了"), std::string::npos);
  EXPECT_NE(output().find("open "), std::string::npos);

  const auto windows = c() / "WINDOWS";
  const auto log = readHost(c() / "Program Files" / "ソフト" / "TestApp" / "UNSETUP.INI");
  // Without the desktop box only the start-menu link is made.
  const auto links = log.find("[DeleteShortCut]");
  EXPECT_EQ(log.substr(links, log.find("[DeleteRegistry]") - links),
            "[DeleteShortCut]\r\nFile1=C:\\Documents and Settings\\user\\Start Menu\\Programs\\"
            "PROG.EXE.lnk\r\n\r\n");
  EXPECT_NE(readHost(m_temp.path() / "journal.txt").find("endWizard"), std::string::npos);

  struct stat st {};
  ASSERT_EQ(::stat((windows / "UNQRLYNX.EXE").c_str(), &st), 0);
  EXPECT_NE(st.st_mode & S_IXUSR, 0u);
  // The copy finds its machine by itself and takes the log's path as its argument: the
  // shared files go on "delete all", the asked file on Yes.
  writeHost(m_temp.path() / "answers2.txt", "Delete\nYes\n");
  const int code = runProgram((windows / "UNQRLYNX.EXE").string(),
                              {"--answers", (m_temp.path() / "answers2.txt").string(),
                               "C:\\Program Files\\ソフト\\TestApp\\UNSETUP.INI"});
  EXPECT_EQ(code, 0) << output();
  EXPECT_NE(output().find("インストールフォルダのアンインストール処理．．．完了"),
            std::string::npos)
      << output();
  EXPECT_FALSE(std::filesystem::exists(c() / "Program Files" / "ソフト" / "TestApp"));
}

}  // namespace
}  // namespace lobirex::setup
