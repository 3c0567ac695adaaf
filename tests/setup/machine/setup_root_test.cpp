// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/machine/setup_root.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "setup/machine/failing_folder_read.h"
#include "setup/machine/root_fixture.h"

namespace lobirex::setup {
namespace {

namespace stdfs = std::filesystem;
using testing::RootFixture;

using SetupRootTest = RootFixture;

// A new root has its drive, registry, unc and state folders, and the state folder is closed to
// others with mode 0700. specialFolder returns Windows paths ending in a backslash, or an empty
// string for an id the root does not define, such as 1.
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
  // The counts 11 and 10 are the lengths of "Platform=NT" and "C=drives/C", so each replace swaps
  // exactly the text found. The second replace adds an E drive line, which reopening turns into
  // drives/E.
  ini.replace(ini.find("Platform=NT"), 11, "Platform=notNT");
  ini.replace(ini.find("C=drives/C"), 10, "C=drives/C\nE=drives/E");
  writeHost(root / "setup-root.ini", ini);
  const auto again = SetupRoot::open(root);
  ASSERT_TRUE(again.root) << again.error;
  EXPECT_EQ(again.root->config().version.platform, "notNT");
  EXPECT_EQ(again.root->config().userName, "user");
  EXPECT_TRUE(stdfs::is_directory(root / "drives/E"));
}

// Each description is refused with a non-empty error. The bad cases are: a drive path going up out
// of the root, an absolute path, a two-letter drive name, a path ending on the state or unc folder
// or on the root itself, an unknown Platform, and a non-numeric Major.
TEST_F(SetupRootTest, DescriptionsThatEscapeOrDoNotParseAreRefused) {
  for (const char* bad : {"[Drives]\nC=../outside\n", "[Drives]\nC=/etc\n", "[Drives]\nCD=x\n",
                          "[Drives]\nC=state\n", "[Drives]\nC=./\n", "[Drives]\nC=a/../unc\n",
                          "[Windows]\nPlatform=Win95\n", "[Windows]\nMajor=five\n"}) {
    writeHost(m_temp.path() / "bad" / "setup-root.ini", bad);
    const auto opened = SetupRoot::open(m_temp.path() / "bad");
    EXPECT_FALSE(opened.root) << bad;
    EXPECT_FALSE(opened.error.empty()) << bad;
  }
  // None of the refused descriptions created the folder that ../outside would name.
  EXPECT_FALSE(stdfs::exists(m_temp.path() / "outside"));
}

// A first start cut short after writing the description: every later start makes the special
// folders that are missing, and leaves what is there as it is.
TEST_F(SetupRootTest, EveryStartMakesTheMissingSpecialFolders) {
  // Copies only the description and one file under WINDOWS, with WINDOWS set to 0750. This stands
  // in for a root whose first opening stopped after writing its description.
  const stdfs::path root = m_temp.path() / "cut";
  writeHost(root / "setup-root.ini", readHost(m_root->folder() / "setup-root.ini"));
  writeHost(root / "drives/C/WINDOWS/WIN.INI", "[windows]\r\n");
  ::chmod((root / "drives/C/WINDOWS").c_str(), 0750);

  const SetupRoot::Opened opened = SetupRoot::open(root);
  ASSERT_TRUE(opened.root) << opened.error;
  // Every configured special folder, mapped through a PathMapper, must now exist as a folder.
  for (const auto& [name, win] : opened.root->config().folders) {
    const MappedPath m = PathMapper(*opened.root, m_temp.path() / "media").map(win);
    EXPECT_TRUE(m.exists && m.isFolder) << name;
  }
  // The existing file keeps its bytes and WINDOWS keeps 0750.
  EXPECT_EQ(readHost(root / "drives/C/WINDOWS/WIN.INI"), "[windows]\r\n");
  EXPECT_EQ(stdfs::status(root / "drives/C/WINDOWS").permissions(), stdfs::perms(0750));
}

// Opening a root makes its folders and closes its state folder to others, all inside the
// root: a link planted in place of one of its folders changes nothing where it leads, neither
// a folder's mode nor new folders.
TEST_F(SetupRootTest, LinksInTheRootLeadNothingThatOpeningDoesOutsideIt) {
  // For each case, a link to outside replaces one folder of the root and the root is opened again.
  // The opening must neither change outside's mode nor put anything in it, and the link must stay
  // a link.
  const stdfs::path outside = m_temp.path() / "outside";
  const struct {
    const char* name;
    const char* link;  // what stands as a link to `outside`
    bool fresh;        // a folder without a description yet
    bool opens;
  } cases[] = {
      {"state", "state", false, false},
      {"drives", "drives", false, true},
      {"drive", "drives/C", false, true},
      {"new machine's drives", "drives", true, true},
      {"new machine's folder", "drives/C/WINDOWS", true, true},
      {"machine's profile", "drives/C/Documents and Settings/user", false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const stdfs::path root = m_temp.path() / "case";
    stdfs::remove_all(root);
    stdfs::remove_all(outside);
    stdfs::create_directories(outside);
    stdfs::permissions(outside, stdfs::perms::owner_all | stdfs::perms::group_read |
                                    stdfs::perms::group_exec | stdfs::perms::others_read |
                                    stdfs::perms::others_exec);
    // Fresh cases plant the link before any description exists, so the first opening meets it.
    if (!c.fresh) {
      ASSERT_TRUE(SetupRoot::open(root).root);
    }
    stdfs::remove_all(root / c.link);
    stdfs::create_directories((root / c.link).parent_path());
    stdfs::create_symlink(outside, root / c.link);

    const SetupRoot::Opened opened = SetupRoot::open(root);
    EXPECT_EQ(opened.root.has_value(), c.opens) << opened.error;
    // 0755 is exactly the set of bits given at creation, so any chmod made through the link would
    // show here.
    EXPECT_EQ(stdfs::status(outside).permissions(), stdfs::perms(0755));
    EXPECT_TRUE(stdfs::is_empty(outside));
    EXPECT_TRUE(stdfs::is_symlink(root / c.link));
  }
}

// The root comes from the given path first. Next comes the root that holds the executable, such as
// the uninstaller in its WINDOWS folder. Otherwise it is lobirex/setup-root under the XDG folder
// when that folder is absolute, else under the home's .local/share. An empty or relative XDG value
// counts as absent.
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

TEST_F(SetupRootTest, SetupFolderIsGivenOrBesideTheProgramOrCurrent) {
  const stdfs::path root = m_root->folder();
  const stdfs::path media = m_temp.path() / "media";  // holds SETUP.INI
  const stdfs::path windows = root / "drives/C/WINDOWS";
  writeHost(m_temp.path() / "lower" / "setup.ini", "[Title]\r\n");
  stdfs::create_directories(m_temp.path() / "linked");
  stdfs::create_symlink(media / "SETUP.INI", m_temp.path() / "linked" / "SETUP.INI");
  const std::string log = "C:\\Program Files\\Tool\\UNSETUP.INI";
  const struct {
    std::optional<stdfs::path> source;
    stdfs::path executable;
    std::optional<std::string> argument;
    stdfs::path expected;
  } cases[] = {
      {media, windows / "UNQRLYNX.EXE", log, media},         // --source first
      {std::nullopt, media / "setup", std::nullopt, media},  // a package started from anywhere
      {std::nullopt, m_temp.path() / "lower" / "setup", std::nullopt, m_temp.path() / "lower"},
      {std::nullopt, windows / "UNQRLYNX.EXE", log, windows},  // the installed uninstaller
      {std::nullopt, windows / "UNQRLYNX.EXE", "/m/drives/C/Tool/UNSETUP.INI", windows},
      {std::nullopt, windows / "UNQRLYNX.EXE", "C:\\Tool\\unsetup.ini", "/cwd"},
      {std::nullopt, windows / "UNQRLYNX.EXE", std::nullopt, "/cwd"},
      {std::nullopt, "/usr/bin/setup", std::nullopt, "/cwd"},  // a built setup, no script
      {std::nullopt, m_temp.path() / "linked" / "setup", std::nullopt, "/cwd"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.executable.string() + " " + c.argument.value_or("-"));
    EXPECT_EQ(findSourceFolder(c.source, c.executable, c.argument, "/cwd"), c.expected);
  }
}

// The program's folder whose reading fails after its first names: it falls back to the current
// folder as a folder that cannot be read at all does, instead of ending the program.
TEST_F(SetupRootTest, ASetupFolderWhoseReadingFailsPartwayFallsBackToTheCurrentOne) {
  // The package folder holds files but no setup.ini, and the helper makes listing it fail after
  // its first names. The call must still return /cwd without throwing.
  const stdfs::path package = m_temp.path() / "package";
  writeHost(package / "README.TXT", "read me");
  writeHost(package / "DATA.BIN", "data");
  stdfs::path found;
  bool failed = false;
  EXPECT_NO_THROW(failed = testing::runWithFolderReadFailingPartway(package, [&] {
                    found = findSourceFolder(std::nullopt, package / "setup", std::nullopt, "/cwd");
                  }));
  // Where the helper reports that no failure could be injected, the test is skipped instead of
  // passing on an ordinary read.
  if (!failed) GTEST_SKIP() << "this system does not let a folder read fail on demand";
  EXPECT_EQ(found, "/cwd");
}

}  // namespace
}  // namespace lobirex::setup
