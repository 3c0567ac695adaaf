// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/fs/settings_dir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "support/temp_folder.h"

namespace lobirex::fs {
namespace {

// Masking with 07777 keeps the permission bits and drops the file type. A failed stat gives 0, so
// a missing folder never compares equal to 0700.
unsigned modeOf(const std::filesystem::path& p) {
  struct stat st {};
  return ::stat(p.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

TEST(SettingsDir, CreatedPrivateWithItsParents) {
  testing::TempFolder tmp;
  // The trailing slash is dropped from the returned path. The missing parent "config" is created
  // along with the leaf, and both get mode 0700.
  const SettingsDir dir = openSettingsDir(tmp / "config/lobirex/");
  ASSERT_EQ(dir.error, 0);
  EXPECT_EQ(dir.path, tmp / "config/lobirex");
  EXPECT_EQ(modeOf(tmp / "config"), 0700u);
  EXPECT_EQ(modeOf(tmp / "config/lobirex"), 0700u);
}

TEST(SettingsDir, ExistingFolderIsMadePrivateAndAFileIsRefused) {
  testing::TempFolder tmp;
  ASSERT_EQ(::mkdir((tmp / "open").c_str(), 0755), 0);
  // mkdir's mode is cut down by the umask, so chmod sets 0755 outright. The folder then starts
  // readable by others whatever the umask is.
  ASSERT_EQ(::chmod((tmp / "open").c_str(), 0755), 0);
  EXPECT_EQ(openSettingsDir(tmp / "open").error, 0);
  EXPECT_EQ(modeOf(tmp / "open"), 0700u);

  std::ofstream(tmp / "file") << "x";
  // A regular file is refused with ENOTDIR both at the path itself and as a parent of it. An empty
  // path gives ENOENT.
  EXPECT_EQ(openSettingsDir(tmp / "file").error, ENOTDIR);
  EXPECT_EQ(openSettingsDir(tmp / "file/sub").error, ENOTDIR);
  EXPECT_EQ(openSettingsDir("").error, ENOENT);
}

// Sets an environment variable for one scope and puts the old value back.
class ScopedEnv {
 public:
  // The old value is copied into a string before setenv or unsetenv runs, because those calls may
  // invalidate the pointer getenv returned. A null value unsets the variable for the scope.
  ScopedEnv(const char* name, const char* value) : m_name(name) {
    if (const char* old = std::getenv(name)) m_old = old;
    if (value) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }
  // The variable is restored if it was set before and unset otherwise, so the tests leave the
  // environment as they found it.
  ~ScopedEnv() {
    if (m_old) {
      ::setenv(m_name, m_old->c_str(), 1);
    } else {
      ::unsetenv(m_name);
    }
  }

 private:
  // Only the pointer is kept, so the name's storage must outlive this object. String literals do.
  const char* m_name;
  std::optional<std::string> m_old;
};

// An absolute XDG_CONFIG_HOME wins. A relative one is ignored in favour of HOME/.config. With
// neither variable set, the path is empty, and opening it fails with ENOENT.
TEST(SettingsDir, DefaultFollowsXdgThenHome) {
  {
    ScopedEnv xdg("XDG_CONFIG_HOME", "/x/cfg");
    ScopedEnv home("HOME", "/home/u");
    EXPECT_EQ(defaultSettingsDirPath(), "/x/cfg/lobirex");
  }
  {
    ScopedEnv xdg("XDG_CONFIG_HOME", "relative");
    ScopedEnv home("HOME", "/home/u");
    EXPECT_EQ(defaultSettingsDirPath(), "/home/u/.config/lobirex");
  }
  {
    ScopedEnv xdg("XDG_CONFIG_HOME", nullptr);
    ScopedEnv home("HOME", nullptr);
    EXPECT_EQ(defaultSettingsDirPath(), "");
    EXPECT_EQ(openDefaultSettingsDir().error, ENOENT);
  }
}

}  // namespace
}  // namespace lobirex::fs
