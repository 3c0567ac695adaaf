// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/runs/uninstall_startup.h"

#include <gtest/gtest.h>

#include "setup/runs/setup_fixture.h"

namespace lobirex::setup {
namespace {

using test::sjis;

class UninstallStartup : public testing::SetupFixture {
 protected:
  // Starts the uninstaller on the log at `logUtf8` whose [SetupFolder] Folder is `folderUtf8`.
  StartupResult startOn(const std::string& logUtf8, const std::string& folderUtf8,
                        const std::string& extra = "") {
    write(logUtf8, crlf("[SetupFolder]\nFolder=" + folderUtf8 + "\n" + extra));
    StartupResult r = start(logUtf8);
    checkUninstallStartup(machine(), {sjis(logUtf8), m_temp.path() / "setup.bin"}, r);
    restart();
    return r;
  }
};

TEST_F(UninstallStartup, TheLogMustNameTheFolderItLiesIn) {
  std::filesystem::create_directories(m_root->uncFolder() / "SRV" / "SHARE");
  const std::string app = "C:\\Program Files\\ソフト\\TestApp\\";
  std::filesystem::create_directories(host(app));
  std::filesystem::create_directories(c() / "Other");
  const StartupResult good = startOn(app + "UNSETUP.INI", app);
  EXPECT_EQ(good.outcome, StartupOutcome::UninstallPages);
  EXPECT_EQ(good.screen.txtFolder.caption, sjis(app));

  struct Case {
    const char* name;
    std::string log;
    std::string folder;
  };
  const Case cases[] = {
      {"(1) empty", app + "UNSETUP.INI", ""},
      {"(2) the Windows folder", "C:\\WINDOWS\\UNSETUP.INI", "c:/windows/"},
      {"(3) a drive root", "C:\\UNSETUP.INI", "C:\\WINDOWS\\..\\"},
      {"(4) a share root", "\\\\SRV\\SHARE\\UNSETUP.INI", "\\\\SRV\\SHARE\\"},
      {"(5) the program files folder", "C:\\Program Files\\UNSETUP.INI", "(Prg)"},
      {"(6) the profiles", "C:\\Documents and Settings\\UNSETUP.INI",
       "C:\\Documents and Settings\\"},
      {"(7) another folder", app + "UNSETUP.INI", "C:\\Other\\"},
  };
  for (const Case& k : cases) {
    const StartupResult r = startOn(k.log, k.folder);
    EXPECT_EQ(r.outcome, StartupOutcome::FatalError) << k.name;
    EXPECT_EQ(r.screen.lblMessage,
              sjis("【致命的エラー → アンインストールフォルダ不正】\r\n\r\n処理は続行できません。"))
        << k.name;
    EXPECT_FALSE(r.screen.btnEvent.enabled);
    EXPECT_TRUE(r.screen.btnEnd.enabled);
    EXPECT_FALSE(r.screen.clickAction);
  }
}

TEST_F(UninstallStartup, BoxCaptionsMustBeOneNamePattern) {
  const std::string app = "C:\\App\\";
  std::filesystem::create_directories(host(app));
  const StartupResult r =
      startOn(app + "UNSETUP.INI", app,
              "[UnSetupOption]\nCheckBox=1,1,1,1\nCheckBox3=..\\..\\*.*\nCheckBox4=*.LOG\n");
  ASSERT_EQ(r.outcome, StartupOutcome::UninstallPages);
  EXPECT_FALSE(r.screen.chkSCutStartUp.enabled) << "(14)";
  EXPECT_FALSE(r.screen.chkSCutStartUp.checked);
  EXPECT_TRUE(r.screen.chkSCutSendTo.enabled);
  EXPECT_TRUE(r.screen.chkSCutSendTo.checked);
}

}  // namespace
}  // namespace lobirex::setup
