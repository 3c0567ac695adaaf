// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/machine/setup_lock.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "setup/machine/root_fixture.h"

namespace lobirex::setup {
namespace {

namespace stdfs = std::filesystem;

using SetupLockTest = testing::RootFixture;

// The system's text for an errno, in the language the messages are in.
std::string cause(int err) {
  return std::generic_category().message(err);
}

// Only a lock that another program holds ends a start without a word; whatever else keeps
// the lock from being taken is an error that names the lock's folder and the cause.
TEST_F(SetupLockTest, OnlyALockHeldByAnotherProgramIsNoError) {
  const stdfs::path lockFile = m_root->stateFolder() / "QORSETUP.lock";
  {
    const SetupLock::Acquired first = SetupLock::tryAcquire(*m_root);
    ASSERT_TRUE(first) << first.error;
    const SetupLock::Acquired second = SetupLock::tryAcquire(*m_root);
    EXPECT_FALSE(second);
    EXPECT_EQ(second.error, "");
  }
  const std::string in = " in " + m_root->stateFolder().string() + ": ";
  stdfs::remove(lockFile);
  stdfs::create_symlink(m_temp.path() / "planted", lockFile);
  const SetupLock::Acquired throughLink = SetupLock::tryAcquire(*m_root);
  EXPECT_FALSE(throughLink);
  EXPECT_EQ(throughLink.error, "cannot open QORSETUP.lock" + in + cause(ELOOP));
  EXPECT_FALSE(stdfs::exists(m_temp.path() / "planted"));

  stdfs::remove(lockFile);
  stdfs::create_directory(lockFile);
  EXPECT_EQ(SetupLock::tryAcquire(*m_root).error, "cannot open QORSETUP.lock" + in + cause(EISDIR));

  // A user who may not write the machine (the owner of every file may).
  if (::geteuid() != 0) {
    stdfs::remove(lockFile);
    stdfs::permissions(m_root->stateFolder(), stdfs::perms::owner_read | stdfs::perms::owner_exec);
    EXPECT_EQ(SetupLock::tryAcquire(*m_root).error,
              "cannot open QORSETUP.lock" + in + cause(EACCES));
    stdfs::permissions(m_root->stateFolder(), stdfs::perms::owner_all);
  }
}

// A root folder that cannot be made is told by the cause of that, not by the write after it.
TEST_F(SetupLockTest, ARootFolderThatCannotBeMadeIsToldByItsOwnCause) {
  stdfs::create_symlink(m_temp.path() / "nowhere", m_temp.path() / "dangling");
  const stdfs::path folder = m_temp.path() / "dangling" / "root";
  const SetupRoot::Opened opened = SetupRoot::open(folder);
  EXPECT_FALSE(opened.root);
  EXPECT_EQ(opened.error, "cannot create " + folder.string() + ": " + cause(EEXIST));

  // The machine's own folders say what keeps them from being made.
  const stdfs::path other = m_temp.path() / "other";
  ASSERT_TRUE(SetupRoot::open(other).root);
  stdfs::remove_all(other / "state");
  stdfs::create_symlink(m_temp.path(), other / "state");
  EXPECT_EQ(SetupRoot::open(other).error,
            "cannot create " + (other / "state").string() + ": a file or a link is in its place");
}

}  // namespace
}  // namespace lobirex::setup
