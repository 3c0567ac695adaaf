// SPDX-License-Identifier: GPL-3.0-or-later
// The test program setup_scripted driven as a user of the tests would: a package installed
// into a fresh root from an answers file, and the uninstaller copy it leaves started again.
#include <gtest/gtest.h>
#include <locale.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "setup/machine/root_fixture.h"
#include "setup/runs/fixture_package.h"

namespace lobirex::setup {
namespace {

using SetupScripted = testing::RootFixture;

// The system's text for an errno as a program that sets no locale has it.
std::string plainCause(int err) {
  const locale_t c = ::newlocale(LC_ALL_MASK, "C", nullptr);
  std::string text = ::strerror_l(err, c);
  ::freelocale(c);
  return text;
}

// As root, the program a test starts runs as "nobody", through setpriv, with the temporary
// folder opened to it; returns the program to start with `args`. Another user returns the
// scripted tool itself and closes a folder to its owner in the test instead.
std::string asAnotherUser(const std::filesystem::path& temp, std::vector<std::string>& args) {
  const std::string program = LOBIREX_SETUP_SCRIPTED;
  if (::geteuid() != 0) return program;
  std::filesystem::permissions(
      temp, std::filesystem::perms::others_read | std::filesystem::perms::others_exec,
      std::filesystem::perm_options::add);
  args.insert(args.begin(), {"--reuid=65534", "--regid=65534", "--clear-groups", program});
  return "setpriv";
}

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

// A machine made by one user and started by another who may not write it (as root, the
// program runs as "nobody"; else the machine's state folder is closed to its owner): not the
// silent end that only a running installer may cause, but the folder and the cause, and an
// error exit. A link planted at the lock's name is told the same way.
TEST_F(SetupScripted, AMachineThatCannotBeLockedIsToldNotPassedOverInSilence) {
  testing::writePackageMedia(m_temp.path() / "media");
  const std::string root = m_root->folder().string();
  const std::string state = m_root->stateFolder().string();
  std::vector<std::string> args{"--root", root, "--source", (m_temp.path() / "media").string()};
  const std::string program = asAnotherUser(m_temp.path(), args);
  if (::geteuid() != 0) {
    std::filesystem::permissions(
        state, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  }
  EXPECT_EQ(runProgram(program, args), 9) << output();
  EXPECT_EQ(output(), "setup_scripted: cannot open QORSETUP.lock in " + state + ": " +
                          plainCause(EACCES) + "\n");
  std::filesystem::permissions(state, std::filesystem::perms::owner_all);

  std::filesystem::create_symlink(m_temp.path() / "planted",
                                  m_root->stateFolder() / "QORSETUP.lock");
  EXPECT_EQ(runProgram(LOBIREX_SETUP_SCRIPTED,
                       {"--root", root, "--source", (m_temp.path() / "media").string()}),
            9);
  EXPECT_EQ(output(), "setup_scripted: cannot open QORSETUP.lock in " + state + ": " +
                          plainCause(ELOOP) + "\n");
  EXPECT_FALSE(std::filesystem::exists(m_temp.path() / "planted"));
  EXPECT_FALSE(std::filesystem::exists(c() / "Program Files" / "ソフト"));
}

// A machine whose lock the user may take but whose registry folder they may not write (as
// root, the program runs as "nobody" with the state folder open to it; else the registry
// folder is closed to its owner): the new machine's registry cannot be written at the start,
// which is told with the file and the cause, not a crash.
TEST_F(SetupScripted, AMachineWhoseRegistryCannotBeWrittenIsToldAtTheStart) {
  testing::writePackageMedia(m_temp.path() / "media");
  const std::string root = m_root->folder().string();
  const std::string hive = (m_root->registryFolder() / "HKLM.reg").string();
  std::vector<std::string> args{"--root", root, "--source", (m_temp.path() / "media").string()};
  const std::string program = asAnotherUser(m_temp.path(), args);
  if (::geteuid() == 0) {
    std::filesystem::permissions(m_root->stateFolder(), std::filesystem::perms::all);
  } else {
    std::filesystem::permissions(m_root->registryFolder(), std::filesystem::perms::owner_read |
                                                               std::filesystem::perms::owner_exec);
  }
  EXPECT_EQ(runProgram(program, args), 9) << output();
  EXPECT_EQ(output(), "setup_scripted: cannot write " + hive + ": " + plainCause(EACCES) + "\n");
  std::filesystem::permissions(m_root->registryFolder(), std::filesystem::perms::owner_all);
  EXPECT_FALSE(std::filesystem::exists(hive));
  EXPECT_FALSE(std::filesystem::exists(c() / "Program Files" / "ソフト"));
}

// A hive that is there but cannot be read (a folder stands at its name): the start tells the
// file and the cause and ends with an error before anything is installed, instead of failing
// at the run's first registry write after the files were copied.
TEST_F(SetupScripted, AHiveThatCannotBeReadIsToldAtTheStart) {
  testing::writePackageMedia(m_temp.path() / "media");
  writeHost(m_temp.path() / "answers.txt", "Yes\nYes\n");
  const std::filesystem::path hive = m_root->registryFolder() / "HKCU.reg";
  std::filesystem::create_directories(hive);
  EXPECT_EQ(runProgram(LOBIREX_SETUP_SCRIPTED, {"--root", m_root->folder().string(), "--source",
                                                (m_temp.path() / "media").string(), "--answers",
                                                (m_temp.path() / "answers.txt").string()}),
            9)
      << output();
  EXPECT_EQ(output(),
            "setup_scripted: cannot read " + hive.string() + ": " + plainCause(EISDIR) + "\n");
  EXPECT_TRUE(std::filesystem::is_directory(hive));
  EXPECT_FALSE(std::filesystem::exists(m_root->registryFolder() / "HKLM.reg"));
  EXPECT_FALSE(std::filesystem::exists(c() / "Program Files" / "ソフト"));
}

}  // namespace
}  // namespace lobirex::setup
