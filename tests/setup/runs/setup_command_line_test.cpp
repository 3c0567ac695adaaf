// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/runs/setup_command_line.h"

#include <gtest/gtest.h>

#include "setup/machine/root_fixture.h"
#include "setup/test_support.h"

namespace lobirex::setup {
namespace {

TEST(SetupCommandLine, OptionsAndTheFirstArgument) {
  // An option takes the argument after it as its value. The first bare argument becomes argument,
  // even between options, and a later bare one ("more") is dropped without an error.
  const SetupCommandLine a =
      parseSetupCommandLine({"--root", "/r", "C:\\A\\UNSETUP.INI", "--source", "/s", "more"});
  EXPECT_EQ(a.error, "");
  EXPECT_EQ(a.root, std::filesystem::path("/r"));
  EXPECT_EQ(a.source, std::filesystem::path("/s"));
  EXPECT_EQ(a.argument, "C:\\A\\UNSETUP.INI");

  // With no arguments, argument is an empty optional.
  EXPECT_FALSE(parseSetupCommandLine({}).argument);
  // An option at the end, with no value after it, is an error that names the option.
  EXPECT_EQ(parseSetupCommandLine({"--root"}).error, "--root needs a folder");
  EXPECT_EQ(parseSetupCommandLine({"--verbose"}).error, "unknown option --verbose");
}

class FirstArgumentTest : public testing::RootFixture {};

TEST_F(FirstArgumentTest, HostPathsInsideTheRootBecomeWindowsPaths) {
  writeHost(c() / "Tool" / "UNSETUP.INI", "[SetupFolder]\r\n");
  EXPECT_EQ(firstArgument((c() / "Tool" / "UNSETUP.INI").string(), *m_mapper, "/"),
            "C:\\Tool\\UNSETUP.INI");
  // A relative host path is resolved against the folder given as the third parameter, here c(),
  // before it is mapped.
  EXPECT_EQ(firstArgument("Tool/UNSETUP.INI", *m_mapper, c()), "C:\\Tool\\UNSETUP.INI");
  // Windows paths and what the root does not hold pass as they are.
  EXPECT_EQ(firstArgument("C:\\Tool\\UNSETUP.INI", *m_mapper, "/"), "C:\\Tool\\UNSETUP.INI");
  EXPECT_EQ(firstArgument((m_temp.path() / "sentinel.txt").string(), *m_mapper, "/"),
            (m_temp.path() / "sentinel.txt").string());
  // Text that names no host file passes through, but it comes back in CP932 as sjis gives it.
  EXPECT_EQ(firstArgument("ソフト\\UNSETUP.INI", *m_mapper, "/"),
            test::sjis("ソフト\\UNSETUP.INI"));
}

}  // namespace
}  // namespace lobirex::setup
