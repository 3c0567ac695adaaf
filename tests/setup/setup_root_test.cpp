// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/setup_root.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "setup/root_fixture.h"

namespace lobirex::setup {
namespace {

namespace stdfs = std::filesystem;
using testing::RootFixture;

using SetupRootTest = RootFixture;

// A fresh root holds the drive tree plus the registry, unc and state folders. Only the state
// folder is limited to its owner (0700). The special folders come back as Windows paths ending in
// "\", and an unknown number gives "".
TEST_F(SetupRootTest, NewMachineHasItsFoldersAndDescription) {
  const stdfs::path root = m_root->folder();
  for (const char* folder :
       {"drives/C/WINDOWS/system32", "drives/C/Program Files",
        "drives/C/Documents and Settings/user/Start Menu/Programs/Startup",
        "drives/C/Documents and Settings/All Users/Desktop", "registry", "unc", "state"}) {
    EXPECT_TRUE(stdfs::is_directory(root / folder)) << folder;
  }
  struct stat st {};
  ASSERT_EQ(::stat(m_root->stateFolder().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  EXPECT_EQ(m_root->specialFolder(36), "C:\\WINDOWS\\");
  EXPECT_EQ(m_root->specialFolder(38), "C:\\Program Files\\");
  EXPECT_EQ(m_root->specialFolder(1), "");
  EXPECT_EQ(m_root->tempFolder(), "C:\\Documents and Settings\\user\\Local Settings\\Temp\\");

  // Opening again reads the description back, changes included.
  std::string ini = readHost(root / "setup-root.ini");
  // The edits change the platform and add a drive E mapped to drives/E. Reopening must read both
  // back and create the E folder on the host.
  ini.replace(ini.find("Platform=NT"), 11, "Platform=notNT");
  ini.replace(ini.find("C=drives/C"), 10, "C=drives/C\nE=drives/E");
  writeHost(root / "setup-root.ini", ini);
  const auto again = SetupRoot::open(root);
  ASSERT_TRUE(again.root) << again.error;
  EXPECT_EQ(again.root->config().version.platform, "notNT");
  EXPECT_EQ(again.root->config().userName, "user");
  EXPECT_TRUE(stdfs::is_directory(root / "drives/E"));
}

// These are refused: drive paths that leave the root, whether through "..", an absolute path or
// "a/../unc"; a drive name longer than one letter; a drive placed on the state folder or the root
// itself; and platform or version values that do not parse. Each gives no root and a non-empty
// error.
TEST_F(SetupRootTest, DescriptionsThatEscapeOrDoNotParseAreRefused) {
  for (const char* bad : {"[Drives]\nC=../outside\n", "[Drives]\nC=/etc\n", "[Drives]\nCD=x\n",
                          "[Drives]\nC=state\n", "[Drives]\nC=./\n", "[Drives]\nC=a/../unc\n",
                          "[Windows]\nPlatform=Win95\n", "[Windows]\nMajor=five\n"}) {
    writeHost(m_temp.path() / "bad" / "setup-root.ini", bad);
    const auto opened = SetupRoot::open(m_temp.path() / "bad");
    EXPECT_FALSE(opened.root) << bad;
    EXPECT_FALSE(opened.error.empty()) << bad;
  }
  // Refusing "../outside" must not have created that folder first.
  EXPECT_FALSE(stdfs::exists(m_temp.path() / "outside"));
}

// A given root wins. Without one, the root that holds the running program is used. Failing that,
// lobirex/setup-root under the XDG data folder is used, and an empty or relative XDG value falls
// back to ~/.local/share.
TEST_F(SetupRootTest, RootIsFoundByArgumentThenBesideTheProgramThenInTheDataFolder) {
  const stdfs::path root = m_root->folder();
  const stdfs::path uninstaller = root / "drives/C/WINDOWS/UNQRLYNX.EXE";
  const struct {
    RootSearch search;
    stdfs::path expected;
  } cases[] = {
      {{m_temp.path() / "given", uninstaller, "/xdg", "/home/u"}, m_temp.path() / "given"},
      {{std::nullopt, uninstaller, "/xdg", "/home/u"}, root},
      {{std::nullopt, m_temp.path() / "media/setup", "/xdg", "/home/u"}, "/xdg/lobirex/setup-root"},
      {{std::nullopt, m_temp.path() / "media/setup", "", "/home/u"},
       "/home/u/.local/share/lobirex/setup-root"},
      {{std::nullopt, m_temp.path() / "media/setup", "relative", "/home/u"},
       "/home/u/.local/share/lobirex/setup-root"},
  };
  for (const auto& c : cases) EXPECT_EQ(findRootFolder(c.search), c.expected);
}

// A given source folder wins. A program inside the root uses its own folder, and one outside the
// root uses the current directory.
TEST_F(SetupRootTest, SetupFolderIsGivenOrBesideAnInstalledProgramOrCurrent) {
  const stdfs::path root = m_root->folder();
  const stdfs::path media = m_temp.path() / "media";
  const struct {
    std::optional<stdfs::path> argument;
    stdfs::path executable;
    stdfs::path expected;
  } cases[] = {
      {media, root / "drives/C/WINDOWS/UNQRLYNX.EXE", media},
      {std::nullopt, root / "drives/C/WINDOWS/UNQRLYNX.EXE", root / "drives/C/WINDOWS"},
      {std::nullopt, "/usr/bin/setup", "/cwd"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(findSourceFolder(c.argument, c.executable, root, "/cwd"), c.expected);
  }
}

}  // namespace
}  // namespace lobirex::setup
