// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/machine/root_snapshot.h"

#include <gtest/gtest.h>

#include "setup/machine/machine_registry.h"
#include "setup/machine/root_fixture.h"

namespace lobirex::setup {
namespace {

namespace stdfs = std::filesystem;

// Takes the whole temporary folder, so the sentinel and the media folder beside the root are
// included, along with the root's registry folder.
class RootSnapshotTest : public testing::RootFixture {
 protected:
  testing::RootSnapshot shot() const {
    return testing::takeSnapshot(m_temp.path(), m_root->registryFolder());
  }
};

// Makes one of each change: new content, a deleted file, a retargeted link, a new file beside the
// root, a mode change alone, and a changed registry value.
TEST_F(RootSnapshotTest, EveryKindOfChangeShows) {
  writeHost(c() / "A" / "same.txt", "same");
  writeHost(c() / "A" / "edit.txt", "12345");
  writeHost(c() / "A" / "gone.txt", "x");
  // The link to / is recorded with its target but not followed, so the walk stays inside the
  // temporary folder.
  stdfs::create_symlink("/", c() / "A" / "link");
  {
    registry::RegistryStore store = openMachineRegistry(*m_root);
    registry::Registry reg(store, registry::RootKey::LocalMachine);
    ASSERT_TRUE(reg.OpenKey("SOFTWARE\\Quorra", true));
    reg.WriteString("Old", "1");
  }
  const testing::RootSnapshot before = shot();
  EXPECT_TRUE(before.entries.contains("sentinel.txt")) << "beside the root";
  EXPECT_EQ(before.entries.at("root/drives/C/A/link").linkTarget, "/");
  // Two snapshots of an untouched tree must give an empty difference.
  EXPECT_EQ(testing::diffSnapshots(before, shot()), "");

  writeHost(c() / "A" / "edit.txt", "12346");
  stdfs::remove(c() / "A" / "gone.txt");
  stdfs::remove(c() / "A" / "link");
  stdfs::create_symlink("/tmp", c() / "A" / "link");
  writeHost(m_temp.path() / "new.txt", "n");
  // Same bytes and same size, so only the mode differs and the entry shows as changed.
  stdfs::permissions(c() / "A" / "same.txt", stdfs::perms::owner_read);
  {
    registry::RegistryStore store = openMachineRegistry(*m_root);
    registry::Registry reg(store, registry::RootKey::LocalMachine);
    ASSERT_TRUE(reg.OpenKey("SOFTWARE\\Quorra", false));
    reg.WriteString("Old", "2");
  }
  // The rewritten value Old appears twice: once as a removed line and once as an added line under
  // the same key.
  const std::string diff = testing::diffSnapshots(before, shot());
  for (const char* part :
       {"~ root/drives/C/A/edit.txt", "- root/drives/C/A/gone.txt", "~ root/drives/C/A/link",
        "-> /tmp", "+ new.txt", "~ root/drives/C/A/same.txt",
        "- registry HKLM.reg [SOFTWARE\\Quorra] ", "+ registry HKLM.reg [SOFTWARE\\Quorra] "}) {
    EXPECT_NE(diff.find(part), std::string::npos) << part << "\n" << diff;
  }
}

}  // namespace
}  // namespace lobirex::setup
