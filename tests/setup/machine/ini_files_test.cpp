// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/machine/ini_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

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
