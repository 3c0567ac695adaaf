// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/machine/ini_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <utility>

#include "platform/fs/files.h"
#include "support/temp_folder.h"

namespace lobirex::setup {
namespace {

using fs::testing::TempFolder;

// The INI files of one machine, whose root is the temporary folder.
SetupRoot rootIn(const TempFolder& dir) {
  auto opened = SetupRoot::open(dir.path());
  EXPECT_TRUE(opened.root) << opened.error;
  return std::move(*opened.root);
}

TEST(IniFiles, WritesAtomicallyCreatesAndSeesOutsideChanges) {
  TempFolder dir;
  const auto file = dir / "QORRA98.INI";
  const SetupRoot root = rootIn(dir);
  IniFiles ini(root);
  EXPECT_EQ(ini.ReadIniString("MYAPP", "Folder", "none", file), "none");
  EXPECT_TRUE(ini.WriteIniString("MYAPP", "Folder", "C:\\Prog\\", file));
  EXPECT_TRUE(ini.WriteIniString("OTHER", "Folder", "D:\\", file));
  EXPECT_EQ(fs::readFile(file).bytes, "[MYAPP]\r\nFolder=C:\\Prog\\\r\n[OTHER]\r\nFolder=D:\\\r\n");
  EXPECT_EQ(ini.ReadIniString("myapp", "folder", "", file), "C:\\Prog\\");

  // The uninstall erases its record by deleting the section.
  EXPECT_TRUE(ini.WriteIniString("MYAPP", std::nullopt, std::nullopt, file));
  EXPECT_EQ(ini.ReadIniString("MYAPP", "Folder", "gone", file), "gone");

  // A change made behind the cache's back is read.
  ASSERT_EQ(fs::replaceFileAtomically(file, "[OTHER]\r\nFolder=E:\\longer\\\r\n"), 0);
  EXPECT_EQ(ini.ReadIniString("OTHER", "Folder", "", file), "E:\\longer\\");

  // Deleting from a missing file creates nothing.
  EXPECT_TRUE(ini.WriteIniString("S", "K", std::nullopt, dir / "none.ini"));
  EXPECT_FALSE(std::filesystem::exists(dir / "none.ini"));
  EXPECT_FALSE(ini.WriteIniString("S", "K", "v", dir / "no" / "such.ini"));
}

// A file inside the machine is never read through a link: one at its own name reads as no
// file and is refused as a file that cannot be read (no write replaces it), one on the way
// (a folder swapped for a link after the file was read) gives no file there either. A file
// outside the machine, the package's own, is read as it is, links and all.
TEST(IniFiles, MachineFilesAreNeverReadThroughALink) {
  TempFolder dir;
  TempFolder outside;
  const std::string outsideText = "[S]\r\nK=outside\r\n";
  ASSERT_EQ(fs::replaceFileAtomically(outside / "A.INI", outsideText), 0);
  const SetupRoot root = rootIn(dir);
  IniFiles ini(root);

  const auto atName = dir / "LINKED.INI";
  std::filesystem::create_symlink(outside / "A.INI", atName);
  EXPECT_EQ(ini.ReadIniString("S", "K", "none", atName), "none");
  EXPECT_EQ(ini.readError(atName), ELOOP);
  EXPECT_FALSE(ini.WriteIniString("S", "K", "new", atName));
  EXPECT_TRUE(std::filesystem::is_symlink(atName));

  const auto onTheWay = dir / "sub" / "A.INI";
  std::filesystem::create_directories(dir / "sub");
  ASSERT_EQ(fs::replaceFileAtomically(onTheWay, "[S]\r\nK=inside\r\n"), 0);
  EXPECT_EQ(ini.ReadIniString("S", "K", "none", onTheWay), "inside");
  std::filesystem::rename(dir / "sub", dir / "moved");
  std::filesystem::create_symlink(outside.path(), dir / "sub");
  EXPECT_EQ(ini.ReadIniString("S", "K", "none", onTheWay), "none");
  EXPECT_NE(ini.readError(onTheWay), 0);
  EXPECT_EQ(fs::readFile(outside / "A.INI").bytes, outsideText);

  const auto package = outside / "LINK.INI";
  std::filesystem::create_symlink(outside / "A.INI", package);
  EXPECT_EQ(ini.ReadIniString("S", "K", "none", package), "outside");
}

TEST(IniFiles, UnreadableFileIsNotOverwritten) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
  TempFolder dir;
  const auto file = dir / "locked.ini";
  ASSERT_EQ(fs::replaceFileAtomically(file, "[S]\r\nA=1\r\n"), 0);
  ::chmod(file.c_str(), 0200);
  const SetupRoot root = rootIn(dir);
  IniFiles ini(root);
  EXPECT_FALSE(ini.WriteIniString("S", "B", "2", file));
  ::chmod(file.c_str(), 0600);
  EXPECT_EQ(fs::readFile(file).bytes, "[S]\r\nA=1\r\n");
}

}  // namespace
}  // namespace lobirex::setup
