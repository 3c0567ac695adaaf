// SPDX-License-Identifier: GPL-3.0-or-later
// An install killed at any moment leaves every hive and INI file whole: the hives load
// without a problem and hold a step's registry values all or none, the INI file holds its
// values up to some entry and nothing torn, and a log that is there is the whole log.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/fs/files.h"
#include "platform/registry/registry.h"
#include "setup/machine/root_fixture.h"
#include "support/run_program.h"

namespace lobirex::setup {
namespace {

namespace stdfs = std::filesystem;

constexpr int kFiles = 50;
constexpr int kValues = 300;

// The INI file's whole text after its first `n` values.
std::string iniAfter(int n) {
  std::string text = n > 0 ? "[S]\r\n" : "";
  for (int i = 1; i <= n; ++i) {
    text += "Key" + std::to_string(i) + "=C:\\App\\V" + std::to_string(i) + "\r\n";
  }
  return text;
}

class InstallKillTest : public testing::RootFixture {
 protected:
  InstallKillTest() {
    std::string script =
        "[Title]\r\nUnSetup=Kill\r\n[ProgramID]\r\nID=KILL\r\n[DefaultFolder]\r\nFolder=C:"
        "\\App\\\r\n"
        "[Extend]\r\nSetupSpeed=1\r\n[CopyFile]\r\n";
    for (int i = 1; i <= kFiles; ++i) {
      script += "File" + std::to_string(i) + "=(App)F" + std::to_string(i) + ".DAT\r\n";
      writeHost(m_temp.path() / "media" / ("F" + std::to_string(i) + ".DAT"), "data");
    }
    script += "[Registry]\r\n";
    for (int i = 1; i <= kValues; ++i) {
      const std::string n = std::to_string(i);
      script += "Key" + n + "=Software\\Kill\\K" + std::to_string(i / 50) + "\r\nName" + n + "=V" +
                n + "\r\nValue" + n + "=(Str)(App)V" + n + "\r\n";
    }
    script += "[IniFile]\r\n";
    for (int i = 1; i <= kValues; ++i) {
      const std::string n = std::to_string(i);
      script += "Data" + n + "=S,Key" + n + ",(App)V" + n + ",(App)KILL.INI\r\n";
    }
    writeHost(m_temp.path() / "media" / "SETUP.INI", script);
    writeHost(m_temp.path() / "answers.txt", "Yes\n");
  }

  // setup_scripted installing the package into `root`, left running.
  std::unique_ptr<lobirex::testing::RunningProgram> startInstall(const stdfs::path& root) {
    return std::make_unique<lobirex::testing::RunningProgram>(
        LOBIREX_SETUP_SCRIPTED,
        std::vector<std::string>{"--root", root.string(), "--source",
                                 (m_temp.path() / "media").string(), "--answers",
                                 (m_temp.path() / "answers.txt").string()},
        lobirex::testing::StdErr::Drop);
  }

  // The install folder C:\App of the machine in `rootFolder`.
  static stdfs::path appIn(const stdfs::path& rootFolder) {
    auto opened = SetupRoot::open(rootFolder);
    EXPECT_TRUE(opened.root.has_value());
    return opened.root ? opened.root->driveFolder('C') / "App" : stdfs::path();
  }

  // How many of its `count` values the INI file in `app` holds, whole: 0 when it is missing.
  static int iniValuesIn(const stdfs::path& app, int count) {
    if (!stdfs::exists(app / "KILL.INI")) return 0;
    const std::string ini = fs::readFile(app / "KILL.INI").bytes;
    int n = 0;
    while (n < count && ini.size() > iniAfter(n).size()) ++n;
    EXPECT_EQ(ini, iniAfter(n)) << "a torn INI file of " << ini.size() << " bytes";
    return n;
  }

  // Checks what a killed install left in `rootFolder`; true when the run had written the
  // registry values.
  static bool checkWhole(const stdfs::path& rootFolder) {
    auto opened = SetupRoot::open(rootFolder);
    EXPECT_TRUE(opened.root.has_value());
    if (!opened.root) return false;
    registry::RegistryStore store(opened.root->registryFolder());
    EXPECT_TRUE(store.loadProblems().empty()) << store.loadProblems().front();
    int values = 0;
    registry::Registry reg(store, registry::RootKey::CurrentUser);
    for (int i = 1; i <= kValues; ++i) {
      if (reg.OpenKey("Software\\Kill\\K" + std::to_string(i / 50), false) &&
          reg.ValueExists("V" + std::to_string(i))) {
        ++values;
      }
    }
    EXPECT_TRUE(values == 0 || values == kValues) << values << " values of one step";

    const stdfs::path app = opened.root->driveFolder('C') / "App";
    iniValuesIn(app, kValues);
    if (stdfs::exists(app / "UNSETUP.INI")) {
      const std::string log = fs::readFile(app / "UNSETUP.INI").bytes;
      EXPECT_TRUE(log.ends_with("[ProgramID]\r\nID=KILL\r\n")) << "a torn log";
    }
    return values == kValues;
  }
};

TEST_F(InstallKillTest, AKilledInstallLeavesEveryHiveAndIniFileWhole) {
  // One whole install decides the spread of the kill moments: over its length and a bit.
  const auto t0 = std::chrono::steady_clock::now();
  const auto whole = startInstall(m_temp.path() / "whole");
  ASSERT_TRUE(whole->started());
  ASSERT_EQ(whole->finish().exit, 0);
  const auto spread = std::chrono::duration_cast<std::chrono::microseconds>(
      (std::chrono::steady_clock::now() - t0) * 5 / 4);
  EXPECT_TRUE(checkWhole(m_temp.path() / "whole"));

  std::mt19937 random(20261213);
  int withValues = 0;
  for (int trial = 0; trial < 20; ++trial) {
    SCOPED_TRACE("kill " + std::to_string(trial + 1));
    const stdfs::path root = m_temp.path() / ("root" + std::to_string(trial));
    const auto child = startInstall(root);
    ASSERT_TRUE(child->started());
    std::uniform_int_distribution<long> at(0, spread.count());
    std::this_thread::sleep_for(std::chrono::microseconds(at(random)));
    child->kill();
    child->finish();
    withValues += checkWhole(root) ? 1 : 0;
  }
  std::cout << "20 kills: " << withValues << " after the registry step was written\n";
}

// Kills aimed at a long INI step, where the file is written again for each value.
TEST_F(InstallKillTest, AKilledIniStepLeavesItsFileAtSomeValue) {
  constexpr int kIniValues = 3000;
  std::string script =
      "[DefaultFolder]\r\nFolder=C:\\App\\\r\n[Extend]\r\nSetupSpeed=1\r\n[IniFile]\r\n";
  for (int i = 1; i <= kIniValues; ++i) {
    const std::string n = std::to_string(i);
    script += "Data" + n + "=S,Key" + n + ",(App)V" + n + ",(App)KILL.INI\r\n";
  }
  writeHost(m_temp.path() / "media" / "SETUP.INI", script);

  const auto t0 = std::chrono::steady_clock::now();
  const auto whole = startInstall(m_temp.path() / "whole");
  ASSERT_TRUE(whole->started());
  ASSERT_EQ(whole->finish().exit, 0);
  const auto length =
      std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - t0);
  ASSERT_EQ(iniValuesIn(appIn(m_temp.path() / "whole"), kIniValues), kIniValues);

  std::mt19937 random(1213);
  int midway = 0;
  for (int trial = 0; trial < 20; ++trial) {
    SCOPED_TRACE("kill " + std::to_string(trial + 1));
    const stdfs::path root = m_temp.path() / ("root" + std::to_string(trial));
    const auto child = startInstall(root);
    ASSERT_TRUE(child->started());
    // Over the second half of the install, where the INI step runs.
    std::uniform_int_distribution<long> at(length.count() / 2, length.count());
    std::this_thread::sleep_for(std::chrono::microseconds(at(random)));
    child->kill();
    child->finish();
    const int n = iniValuesIn(appIn(root), kIniValues);
    midway += n > 0 && n < kIniValues ? 1 : 0;
  }
  std::cout << "20 kills: " << midway << " inside the INI step\n";
}

}  // namespace
}  // namespace lobirex::setup
