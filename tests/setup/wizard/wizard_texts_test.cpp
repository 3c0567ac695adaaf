// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/wizard/wizard_texts.h"

#include <gtest/gtest.h>

#include "platform/ui/message_service.h"
#include "setup/machine/root_fixture.h"
#include "setup/machine/system_folders.h"
#include "setup/machine/win_files.h"
#include "setup/test_support.h"
#include "support/scripted_services.h"

namespace lobirex::setup {
namespace {

using test::sjis;

TEST(BackgroundCaption, FromTheBuildsVersionText) {
  struct Case {
    std::optional<std::string> version;
    std::string caption;
  };
  const Case cases[] = {
      {"1.5.0.1147", "Quorra Setup Lynx Version1.50β1(Build:1147/D3)"},
      {"2.10.3.7", "Quorra Setup Lynx Version2.103β1(Build:0007/D3)"},
      {"3", "Quorra Setup Lynx Version0.00β1(Build:0003/D3)"},
      {"1.x.0.", "Quorra Setup Lynx Version1.00β1(Build:0000/D3)"},
  };
  for (const Case& c : cases) {
    std::array<int, 4> numbers{};
    ASSERT_TRUE(FileVersionNumbers(c.version, numbers));
    EXPECT_EQ(backgroundCaption(numbers), sjis(c.caption)) << *c.version;
  }
  // Without a version text the call fails and the array keeps its values.
  std::array<int, 4> kept{9, 8, 7, 6};
  EXPECT_FALSE(FileVersionNumbers(std::nullopt, kept));
  EXPECT_EQ(kept, (std::array<int, 4>{9, 8, 7, 6}));
}

// Digits are grouped by threes from the right, and a minus sign stays in front of the grouped
// digits.
TEST(FreeSpaceCaption, GroupsWithCommasWhateverTheLocale) {
  EXPECT_EQ(groupThousands(0), "0");
  EXPECT_EQ(groupThousands(999), "999");
  EXPECT_EQ(groupThousands(1000), "1,000");
  EXPECT_EQ(groupThousands(123456789012), "123,456,789,012");
  EXPECT_EQ(groupThousands(-1234), "-1,234");
}

// A drive letter with its colon, or a UNC server with its share. A server without a share, or a
// relative path, yields an empty drive part.
TEST(FreeSpaceCaption, DrivePartOfAFolder) {
  EXPECT_EQ(drivePart("C:\\Program Files\\"), "C:");
  EXPECT_EQ(drivePart("q:"), "q:");
  EXPECT_EQ(drivePart("\\\\SRV\\SHARE\\dir\\"), "\\\\SRV\\SHARE");
  EXPECT_EQ(drivePart("\\\\SRV\\SHARE"), "\\\\SRV\\SHARE");
  EXPECT_EQ(drivePart("\\\\SRV"), "");
  EXPECT_EQ(drivePart("relative\\dir"), "");
}

class FreeSpaceOnRoot : public testing::RootFixture {};

// C: is mapped, so its caption carries a number; its value depends on the host, so only the shape
// is checked: digits and commas between the prefix and "Byte)". An unmapped drive and a path with
// no drive both give the unknown caption.
TEST_F(FreeSpaceOnRoot, KnownDriveUnknownDriveAndNoDrive) {
  registry::RegistryStore store(m_root->registryFolder());
  const FolderTable table = buildFolderTable(*m_root, *m_mapper, store, "D:\\");
  ui::ScriptedMessageService messages;
  WinFiles files(*m_root, *m_mapper, table.folders, messages);

  const Text known = freeSpaceCaption(files, "C:\\Program Files\\New\\");
  const Text prefix = sjis("インストールフォルダ(空き容量：");
  ASSERT_EQ(known.substr(0, prefix.size()), prefix);
  EXPECT_EQ(known.substr(known.size() - 5), "Byte)");
  const std::string digits = known.substr(prefix.size(), known.size() - prefix.size() - 5);
  EXPECT_NE(digits.find_first_of("0123456789"), std::string::npos);
  EXPECT_EQ(digits.find_first_not_of("0123456789,"), std::string::npos);

  const Text unknown = sjis("インストールフォルダ(空き容量：不明)");
  EXPECT_EQ(freeSpaceCaption(files, "Q:\\Tool\\"), unknown);
  EXPECT_EQ(freeSpaceCaption(files, "Tool\\"), unknown);
}

// The noun replaces every mention of the action. The administrator note is only appended after the
// plain text, never woven into it.
TEST(WizardTexts, WelcomeWithAndWithoutTheAdministratorNote) {
  const Text plain = welcomeText("Tool", sjis("導入"), false);
  EXPECT_EQ(plain,
            sjis("　Tool 導入プログラムへようこそ。この導入プログラムは、あなたのコンピュータに "
                 "Tool を導入します。\r\n\r\n"
                 "　導入を開始する前に、必ず、すべてのWindowsプログラムを終了させてください。"
                 "\r\n\r\n"
                 "　「導入終了(E)」を選択すると、導入を行わずに導入プログラムを終了します。"
                 "導入を続行する場合は、「導入続行(C)」を選択してください。\r\n"));
  EXPECT_EQ(welcomeText("Tool", sjis("導入"), true),
            plain + sjis("\r\n【注意】\r\n　Administrator権限での導入を推奨します。"
                         "Administrator権限を持たないユーザーでの導入は、"
                         "正常に処理が行われない場合があります。"));
}

}  // namespace
}  // namespace lobirex::setup
