// SPDX-License-Identifier: GPL-3.0-or-later
// The test program setup_scripted driven as a user of the tests would: a package installed
// into a fresh root from an answers file, and the uninstaller copy it leaves started again.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "setup/machine/root_fixture.h"
#include "setup/runs/fixture_package.h"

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

// The last moment before the abort button goes off in the records step: an abort there
// ends the program as aborted (exit 6) with no uninstall log.
TEST_F(SetupScripted, ALateAbortEndsAsAbortedWithoutALog) {
  testing::writePackageMedia(m_temp.path() / "media");
  const std::string root = (m_temp.path() / "root").string();
  const auto run = [&](const std::string& answers, const std::string& rootFolder) {
    writeHost(m_temp.path() / "answers.txt", answers);
    return runProgram(LOBIREX_SETUP_SCRIPTED,
                      {"--root", rootFolder, "--source", (m_temp.path() / "media").string(),
                       "--answers", (m_temp.path() / "answers.txt").string(), "--journal",
                       (m_temp.path() / "journal.txt").string()});
  };
  ASSERT_EQ(run("Yes\nYes\n", root), 0) << output();
  // Count the moments (message processing and pauses) up to the button going off.
  std::istringstream journal(readHost(m_temp.path() / "journal.txt"));
  std::string line;
  int moments = 0;
  int late = 0;
  while (std::getline(journal, line)) {
    if (line.starts_with("messages\t") || line.starts_with("pause\t")) ++moments;
    if (line.starts_with("abortButton\t") && line.find("\t0\t0") != std::string::npos) {
      late = moments;
    }
  }
  ASSERT_GT(late, 0);

  const std::string second = (m_temp.path() / "root2").string();
  EXPECT_EQ(run("Yes\nYes\nabort=" + std::to_string(late) + "\n", second), 6) << output();
  const auto opened = SetupRoot::open(second);
  ASSERT_TRUE(opened.root.has_value());
  EXPECT_TRUE(std::filesystem::exists(opened.root->driveFolder('C') / "Program Files" / "ソフト" /
                                      "TestApp" / "PROG.EXE"));
  EXPECT_FALSE(std::filesystem::exists(opened.root->driveFolder('C') / "Program Files" / "ソフト" /
                                       "TestApp" / "UNSETUP.INI"));
  const std::string log = readHost(m_temp.path() / "journal.txt");
  EXPECT_NE(log.find("abort\t"), std::string::npos);
  EXPECT_EQ(log.find("waitForNext"), std::string::npos);
}

}  // namespace
}  // namespace lobirex::setup
