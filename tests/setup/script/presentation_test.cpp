// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/script/presentation.h"

#include <gtest/gtest.h>

#include "setup/script/ini_document.h"
#include "setup/test_support.h"

namespace lobirex::setup {
namespace {

using test::sjis;

TEST(Presentation, DefaultsOfAnEmptyScript) {
  const IniDocument script;
  // An empty script gives the built-in defaults for every value read here.
  const PresentationValues v = readPresentation(script.reader());
  EXPECT_EQ(v.SetupString, sjis("インストール"));
  EXPECT_EQ(v.UnSetupString, sjis("アンインストール"));
  EXPECT_EQ(v.StepDelay, 350);
  EXPECT_FALSE(v.ChoicesLocked);
  EXPECT_EQ(v.TitleSetup, "Quorra Setup");
  EXPECT_EQ(v.TitleUnSetup, "Quorra Setup");
  EXPECT_EQ(v.DefaultFolder, "(Prg)\\");
  EXPECT_EQ(v.UnInstallCheckEx, "NoData");
  EXPECT_EQ(v.UnInstallCheck, "NoData");
  EXPECT_EQ(v.EulaScrollBars, ScrollBarsValue::Vertical);
  EXPECT_FALSE(v.EulaCheckBoxHidden);
  // By default, no uninstall option box is ticked.
  EXPECT_EQ(v.UnSetupOption.Ticked, (std::array<bool, 4>{}));
}

TEST(Presentation, KeywordsExactAndPresentEmptyValuesKept) {
  // Keywords are matched exactly, so "Enabled=FALSE" does not lock the choices and "CheckBox=hide"
  // does not hide the box. A key that is present but empty, like SetupString, keeps its empty
  // value instead of taking the default.
  const IniDocument script(
      sjis("[Extend]\r\nSetupString=\r\nUnSetupString=削除\r\nSetupSpeed=0\r\nEnabled=FALSE\r\n"
           "[Title]\r\nSetup=My Setup\r\n"
           "[EULA]\r\nCheckBox=hide\r\nScrollBars=ssNone\r\n"
           "[Readme]\r\nScrollBars=ssBoth\r\n"
           "[TopMessage]\r\nMessage1=one\r\nMessage3=three\r\n"
           "[ShortCut]\r\nName1=(Dsk)Tool\r\nName2=(sta)T\r\nName4=(Sen)T\r\n"
           "[UnSetupOption]\r\nCheckBox=DeleteAll\r\n"));
  const PresentationValues v = readPresentation(script.reader());
  EXPECT_EQ(v.SetupString, "");
  EXPECT_EQ(v.UnSetupString, sjis("削除"));
  // A SetupSpeed of 0 is raised to the lowest delay, 1.
  EXPECT_EQ(v.StepDelay, 1);
  EXPECT_FALSE(v.ChoicesLocked);
  EXPECT_EQ(v.TitleUnSetup, "My Setup");
  EXPECT_FALSE(v.EulaCheckBoxHidden);
  EXPECT_EQ(v.EulaScrollBars, ScrollBarsValue::Unchanged);
  EXPECT_EQ(v.ReadmeScrollBars, ScrollBarsValue::Both);
  // The top messages are read by number with no stop at a gap: Message2 is missing but Message3 is
  // still read.
  EXPECT_EQ(v.TopMessage, (std::array<Text, 5>{"one", "", "three", "", ""}));
  EXPECT_TRUE(v.UnSetupOption.DeleteAll);
  // The offer follows the numbered names until the first missing one. "(sta)" counts for the start
  // menu without regard to case.
  const ShortCutOffer offer = shortCutOffer(v.ShortCutNames);
  EXPECT_TRUE(offer.Desktop);
  EXPECT_TRUE(offer.StartMenu);
  EXPECT_FALSE(offer.SendTo);  // Name4 lies behind the gap
  // A name ending in "(setup only.)" is recognised as setup-only.
  EXPECT_TRUE(isSetupOnly("Tool (setup only.)"));
  EXPECT_FALSE(isSetupOnly("Tool"));
}

}  // namespace
}  // namespace lobirex::setup
