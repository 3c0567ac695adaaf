// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/machine/relate_restore.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/temp_folder.h"

namespace lobirex::setup {
namespace {

using registry::Registry;
using registry::RootKey;

// Each helper opens a fresh Registry over m_store on ClassesRoot. Every write and read therefore
// goes through the store kept in the temporary folder, not through one long-lived key.
class RelateRestoreTest : public ::testing::Test {
 protected:
  RelateRestoreTest() : m_store(m_temp.path()) {}

  // Opens the key with the second argument true, as the install does, then writes the value. An
  // empty name is the key's default value.
  void set(const std::string& key, const std::string& name, const std::string& value) {
    Registry reg(m_store, RootKey::ClassesRoot);
    ASSERT_TRUE(reg.OpenKey(key, true));
    reg.WriteString(name, value);
  }
  bool exists(const std::string& key) {
    Registry reg(m_store, RootKey::ClassesRoot);
    return reg.KeyExists(key);
  }
  // The default value, nullopt when the key or the value is missing.
  std::optional<std::string> defaultOf(const std::string& key) {
    Registry reg(m_store, RootKey::ClassesRoot);
    // Opens with false, unlike set, so probing a missing key is meant to leave the store as it
    // was.
    if (!reg.OpenKey(key, false) || !reg.ValueExists("")) return std::nullopt;
    return reg.ReadString("");
  }
  // What the install leaves: .lxc pointing at its file type, which exists.
  void installed() {
    set(".lxc", "", "lxc_auto_file");
    set("lxc_auto_file\\shell\\open\\command", "", "C:\\App\\APP.EXE %1");
  }

  fs::testing::TempFolder m_temp;
  registry::RegistryStore m_store;
};

// The previous value becomes .lxc's default again, and the installed file type lxc_auto_file is
// removed. The ShellNew subkey under .lxc survives.
TEST_F(RelateRestoreTest, APreviousOwnerGetsTheExtensionBack) {
  installed();
  set(".lxc\\ShellNew", "NullFile", "");
  RestoreRelate(m_store, "lxc", "lxcfile");
  EXPECT_EQ(defaultOf(".lxc"), "lxcfile");
  EXPECT_TRUE(exists(".lxc\\ShellNew")) << "what was there before the install stays";
  EXPECT_FALSE(exists("lxc_auto_file"));
}

// With no previous value, an extension key whose only content is the installed default is deleted
// whole. A key that also holds another value and a subkey loses only its default. The extension is
// matched regardless of case, as "LXC" shows.
TEST_F(RelateRestoreTest, WithoutAPreviousValue) {
  installed();
  RestoreRelate(m_store, "lxc", "");
  EXPECT_FALSE(exists(".lxc")) << "nothing else was in it";
  EXPECT_FALSE(exists("lxc_auto_file"));

  installed();
  set(".lxc\\ShellNew", "NullFile", "");
  set(".lxc", "Content Type", "text/plain");
  RestoreRelate(m_store, "LXC", "");
  EXPECT_TRUE(exists(".lxc\\ShellNew")) << "subkeys are never deleted with the key";
  EXPECT_EQ(defaultOf(".lxc"), std::nullopt) << "only the default goes";
  EXPECT_FALSE(exists("lxc_auto_file"));
}

// When the extension's default no longer names the installed file type, the default is left alone,
// even if a previous value is given. The file type key itself is still removed.
TEST_F(RelateRestoreTest, ALaterOwnerKeepsTheExtension) {
  // (17) "txt," with .txt taken over by another program after the install.
  set(".txt", "", "txtfile");
  set("txt_auto_file\\shell", "", "");
  RestoreRelate(m_store, "txt", "");
  EXPECT_EQ(defaultOf(".txt"), "txtfile");
  EXPECT_FALSE(exists("txt_auto_file")) << "the installed file type goes as before";
  installed();
  set(".lxc", "", "OtherApp.Document");
  RestoreRelate(m_store, "lxc", "lxcfile");
  EXPECT_EQ(defaultOf(".lxc"), "OtherApp.Document");
}

// A previous value equal to the file type name, in any case, keeps both the default and the file
// type key. An extension that was never registered gains no key.
TEST_F(RelateRestoreTest, APreviousValueNamingTheFileTypeKeepsIt) {
  installed();
  RestoreRelate(m_store, "lxc", "LXC_AUTO_FILE");
  EXPECT_EQ(defaultOf(".lxc"), "LXC_AUTO_FILE");
  EXPECT_TRUE(exists("lxc_auto_file"));
  RestoreRelate(m_store, "none", "");
  EXPECT_FALSE(exists(".none"));
}

}  // namespace
}  // namespace lobirex::setup
