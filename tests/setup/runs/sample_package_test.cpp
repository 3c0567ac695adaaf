// SPDX-License-Identifier: GPL-3.0-or-later
// The sample package of the repository (samples/setup), as the README installs and removes
// it: installed from its own folder into a fresh machine, then removed by the uninstaller
// copy with the log's path, leaving only what an uninstall leaves.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "setup/machine/machine_registry.h"
#include "setup/machine/root_fixture.h"
#include "setup/machine/root_snapshot.h"
#include "setup/machine/shell_link.h"
#include "setup/script/szdd_encoder.h"
#include "setup/test_support.h"

namespace lobirex::setup {
namespace {

namespace stdfs = std::filesystem;
using test::sjis;

class SamplePackage : public testing::RootFixture {
 protected:
  std::string folderValue() {
    registry::RegistryStore store = openMachineRegistry(*m_root);
    registry::Registry reg(store, registry::RootKey::CurrentUser);
    if (!reg.OpenKey("Software\\Lobirex Sample", false)) return {};
    return reg.ReadString("Folder");
  }
};

TEST_F(SamplePackage, InstallsFromItsFolderAndIsRemovedAgain) {
  const stdfs::path sample = LOBIREX_SAMPLE_PACKAGE;
  const stdfs::path app = c() / "Program Files" / "Sample Tool";
  openMachineRegistry(*m_root);  // a machine's first start writes its own values
  const testing::RootSnapshot before =
      testing::takeSnapshot(m_temp.path(), m_root->registryFolder());

  // The install folder is new: the one question asks to create it.
  writeHost(m_temp.path() / "answers.txt", "Yes\n");
  ASSERT_EQ(runProgram(LOBIREX_SETUP_SCRIPTED,
                       {"--root", m_root->folder().string(), "--source", sample.string(),
                        "--answers", (m_temp.path() / "answers.txt").string()}),
            0)
      << output();
  // The compressed readme is the test encoder's packing of what it expands to.
  const std::string readme = readHost(app / "README.TXT");
  EXPECT_NE(readme.find("Sample package"), std::string::npos);
  EXPECT_EQ(testing::szddEncode(readme, false, 'T'), readHost(sample / "README.TX_"));
  EXPECT_EQ(readHost(app / "DATA" / "SAMPLE.DAT"), readHost(sample / "SAMPLE.DAT"));
  const PathMapper mapper(*m_root, sample);
  EXPECT_TRUE(isShellLinkFile(
      mapper, sjis("C:\\Documents and Settings\\user\\Desktop\\サンプル ツール.lnk")));
  EXPECT_EQ(folderValue(), "C:\\Program Files\\Sample Tool");

  // The uninstaller copy, started from elsewhere with the log's path, finds its machine and
  // takes no script of its own.
  writeHost(m_temp.path() / "answers.txt", "");
  ASSERT_EQ(runProgram((c() / "WINDOWS" / "UNQRLYNX.EXE").string(),
                       {"--answers", (m_temp.path() / "answers.txt").string(),
                        "C:\\Program Files\\Sample Tool\\UNSETUP.INI"}),
            0)
      << output();
  std::istringstream diff(testing::diffSnapshots(
      before, testing::takeSnapshot(m_temp.path(), m_root->registryFolder())));
  std::string line;
  std::string residue;
  while (std::getline(diff, line)) {
    if (line.find("root/registry/") == std::string::npos &&
        line.find("root/state") == std::string::npos && line.find("out.txt") == std::string::npos &&
        line.find("answers") == std::string::npos) {
      residue += line.substr(0, line.find(" (")) + "\n";
    }
  }
  EXPECT_EQ(residue,
            "+ root/drives/C/WINDOWS/QORRA98.INI\n"
            "+ root/drives/C/WINDOWS/UNQRLYNX.EXE\n"
            // Created parents stay, as they do on Windows: the key of the values, the keys
            // of the uninstall entries and of the shared-library counts.
            "+ registry HKCU.reg [Software]\n"
            "+ registry HKLM.reg [SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\SharedDLLs]\n"
            "+ registry HKLM.reg [SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall]\n");
}

}  // namespace
}  // namespace lobirex::setup
