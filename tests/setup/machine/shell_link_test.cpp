// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/machine/shell_link.h"

#include <gtest/gtest.h>

#include "setup/machine/root_fixture.h"
#include "setup/machine/shell_link_reader.h"
#include "setup/machine/win_files.h"
#include "setup/test_support.h"
#include "support/scripted_services.h"

namespace lobirex::setup {
namespace {

using test::LinkParser;
using test::sjis;

// Tests CreateShortCut and the link checks against the fixture's mapped drives. Each link it makes
// is read from its host file, checked with isShellLink and parsed back with LinkParser, so the
// target, working folder, arguments, show command and flags can be compared. Other cases cover how
// isShellLinkFile treats case, fakes, symlinks and a folder swapped during the check. They also
// cover copying a link that is itself the target, and save failures on both platform kinds.
class ShellLinkTest : public testing::RootFixture {
 protected:
  // m_folders and m_messages are declared before m_files, so they are already built when it takes
  // them here.
  ShellLinkTest() : m_files(*m_root, *m_mapper, m_folders, m_messages) {
    m_folders.Tmp = "C:\\TEMP\\";
    m_folders.Win = "C:\\WINDOWS\\";
    writeHost(c() / "Quorra" / "quorra.exe", "program");
  }
  // EXPECT rather than ASSERT lets the parse still run and report its own result when the header
  // check fails.
  std::optional<test::ParsedLink> linkAt(const std::filesystem::path& host) {
    const std::string bytes = readHost(host);
    EXPECT_TRUE(isShellLink(bytes));
    return LinkParser(bytes).parse();
  }
  Text shortcut(std::string_view link, std::string_view work, std::string_view args,
                std::string_view kind = "NT") {
    return CreateShortCut(m_files, *m_mapper, kind, "C:\\Quorra\\quorra.exe", link, work, args);
  }

  FolderValues m_folders;
  ui::ScriptedMessageService m_messages;
  WinFiles m_files;
};

TEST_F(ShellLinkTest, ALinkParsesBackInAMissingFolder) {
  const Text made = shortcut("C:\\Menu\\Programs\\" + sjis("表ツール") + "\\Tool", "C:\\Quorra\\",
                             sjis("/open \"ソ表.qrx\""));
  EXPECT_EQ(made, "C:\\Menu\\Programs\\" + sjis("表ツール") + "\\Tool.lnk");
  // Host file names are UTF-8 while the Windows path is CP932, so the folder name is converted to
  // find the file.
  const auto link =
      linkAt(c() / "Menu" / "Programs" / text::utf8FromCp932(sjis("表ツール")) / "Tool.lnk");
  ASSERT_TRUE(link);
  EXPECT_EQ(link->target, "C:\\Quorra\\quorra.exe");
  EXPECT_EQ(link->workingFolder, "C:\\Quorra\\");
  EXPECT_EQ(link->arguments, sjis("/open \"ソ表.qrx\""));
  EXPECT_EQ(link->showCommand, 1u);
  EXPECT_FALSE(link->flags & 0x01) << "no item-ID list";
}

TEST_F(ShellLinkTest, ALinkFileIsKnownByItsHeader) {
  ASSERT_EQ(shortcut("C:\\Desk\\Tool", "", ""), "C:\\Desk\\Tool.lnk");
  writeHost(c() / "Desk" / "Fake.lnk", "not a link");
  std::filesystem::create_symlink(c() / "Desk" / "Tool.lnk", c() / "Desk" / "Through.lnk");
  const struct {
    const char* path;
    bool expected;
  } cases[] = {{"C:\\Desk\\TOOL.LNK", true},
               {"C:\\Desk\\Fake.lnk", false},
               {"C:\\Desk\\Through.lnk", false},
               {"C:\\Desk\\Missing.lnk", false},
               {"C:\\Desk", false},
               {"C:\\Quorra\\quorra.exe", false}};
  // Only the real link passes, and its name is matched regardless of case; a symlink to it, a
  // folder, a missing file and a non-link are all refused.
  for (const auto& k : cases) EXPECT_EQ(isShellLinkFile(*m_mapper, k.path), k.expected) << k.path;
}

// Whether a file is a link file decides whether the uninstall may delete it: its folder,
// swapped for a link outside after the path was looked at, leads the look nowhere.
TEST_F(ShellLinkTest, ALinkFileIsNotKnownThroughAFolderSwappedForALink) {
  const std::filesystem::path outside = m_temp.path() / "outside";
  ASSERT_EQ(shortcut("C:\\Desk\\Tool", "", ""), "C:\\Desk\\Tool.lnk");
  std::filesystem::create_directories(outside);
  std::filesystem::copy_file(c() / "Desk" / "Tool.lnk", outside / "Other.lnk");
  bool swapped = false;
  // The hook fires when the mapper reaches Other.lnk and turns C:\Desk into a symlink to outside,
  // where a valid copy of the link waits; following it would answer true.
  m_mapper->setMapHook([&](const MappedPath& m) {
    if (swapped || m.host != c() / "Desk" / "Other.lnk") return;
    std::filesystem::rename(c() / "Desk", c() / "Desk.moved");
    std::filesystem::create_symlink(outside, c() / "Desk");
    swapped = true;
  });
  writeHost(c() / "Desk" / "Other.lnk", "not a link");
  EXPECT_FALSE(isShellLinkFile(*m_mapper, "C:\\Desk\\Other.lnk"));
  // The hook is cleared before the check on swapped, which proves it ran; without that the test
  // could pass with no swap at all.
  m_mapper->setMapHook({});
  EXPECT_TRUE(swapped);
}

TEST_F(ShellLinkTest, AnEmptyOrMissingWorkingFolderIsTheTargetsFolder) {
  for (const char* work : {"", "C:\\Nowhere"}) {
    SCOPED_TRACE(work);
    ASSERT_EQ(shortcut("C:\\Desk\\Tool", work, ""), "C:\\Desk\\Tool.lnk");
    const auto link = linkAt(c() / "Desk" / "Tool.lnk");
    ASSERT_TRUE(link);
    EXPECT_EQ(link->workingFolder, "C:\\Quorra\\");
    EXPECT_EQ(link->arguments, "");
    // Empty arguments leave bit 0x20 unset, so the reader finds no arguments string.
    EXPECT_FALSE(link->flags & 0x20) << "no arguments";
  }
}

TEST_F(ShellLinkTest, ALinkTargetIsCopied) {
  ASSERT_EQ(shortcut("C:\\Desk\\Tool", "", "x"), "C:\\Desk\\Tool.lnk");
  const std::string original = readHost(c() / "Desk" / "Tool.lnk");
  // The target named is a link file, spelled in another case; it is copied byte for byte instead
  // of being linked to.
  const Text made =
      CreateShortCut(m_files, *m_mapper, "NT", "c:\\desk\\tool.Lnk", "C:\\Up\\Copy", "", "");
  EXPECT_EQ(made, "C:\\Up\\Copy.lnk");
  EXPECT_EQ(readHost(c() / "Up" / "Copy.lnk"), original);
}

// Saving can fail: the caller is told, on either platform family.
TEST_F(ShellLinkTest, AFailedSaveReturnsNothing) {
  // A folder standing where Tool.lnk would be written makes every save fail.
  std::filesystem::create_directories(c() / "Desk" / "Tool.lnk");
  for (const char* kind : {"NT", "notNT"}) {
    EXPECT_EQ(shortcut("C:\\Desk\\Tool", "", "", kind), "") << kind;
  }
  EXPECT_EQ(shortcut("Q:\\Desk\\Tool", "", ""), "") << "an unmapped drive";
  // The older family names the .pif the system made instead.
  writeHost(c() / "Desk" / "Tool.pif", "pif");
  // With the folder still blocking Tool.lnk, only the older family gets an answer, the existing
  // .pif.
  EXPECT_EQ(shortcut("C:\\Desk\\Tool", "", "", "notNT"), "C:\\Desk\\Tool.pif");
  EXPECT_EQ(shortcut("C:\\Desk\\Tool", "", "", "NT"), "");
}

TEST(ShellLinkHeader, IsRecognised) {
  const std::string link = encodeShellLink({"C:\\a.exe", "C:\\", ""});
  EXPECT_TRUE(isShellLink(link));
  // 40 bytes is shorter than the 0x4C-byte header.
  EXPECT_FALSE(isShellLink(link.substr(0, 40)));
  // Right length, but without the header's contents.
  EXPECT_FALSE(isShellLink(std::string(0x4C, '\0')));
  EXPECT_FALSE(isShellLink("[Rename]\r\n"));
}

}  // namespace
}  // namespace lobirex::setup
