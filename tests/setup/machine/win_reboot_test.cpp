// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/machine/win_reboot.h"

#include <gtest/gtest.h>

#include "setup/machine/boot_operations.h"
#include "setup/machine/root_fixture.h"

namespace lobirex::setup {
namespace {

class WinRebootTest : public testing::RootFixture {};

TEST_F(WinRebootTest, ARestartIsRecordedAndCarriesOutTheBootWork) {
  writeHost(c() / "new.dll", "new");
  writeHost(c() / "old.dll", "old");
  // Queues a boot-time operation from C:\new.dll to C:\old.dll; ASSERT stops the test if it cannot
  // be recorded.
  ASSERT_TRUE(addPendingOperation(*m_root, {"C:\\new.dll", "C:\\old.dll"}));
  TWinReboot reboot(*m_root, *m_mapper);
  EXPECT_TRUE(reboot.SetTokenPrivilege("SeShutdownPrivilege", true));
  // The restart carries out the queued work: old.dll then holds new.dll's content and the queue is
  // empty.
  EXPECT_TRUE(reboot.RebootWindows(2));
  EXPECT_EQ(readHost(c() / "old.dll"), "new");
  EXPECT_TRUE(readPendingOperations(*m_root).empty());
  // A restart with nothing queued still succeeds and is recorded too.
  EXPECT_TRUE(reboot.RebootWindows(2));
  EXPECT_EQ(restartRequests(*m_root), (std::vector<int>{2, 2}));
}

}  // namespace
}  // namespace lobirex::setup
