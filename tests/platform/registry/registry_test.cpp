// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/registry/registry.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <functional>
#include <iterator>

#include "platform/text/cp932.h"
#include "support/temp_folder.h"

namespace lobirex::registry {
namespace {

using Hive = RegistryStore::Hive;

// Converts a UTF-8 literal to CP932 bytes, the encoding the registry calls take for names and
// data; the hive file then shows such text as UTF-8 again, as the sorted-file test expects.
std::string sjis(std::string_view utf8) {
  return text::cp932FromUtf8(utf8);
}

// Each test gets its own temporary folder, so no hive file is shared between tests.
class RegistryTest : public ::testing::Test {
 protected:
  // The fixture never creates this subfolder; tests that plant files create it first, and the
  // others leave the store to make it.
  std::filesystem::path folder() const { return m_temp.path() / "registry"; }
  fs::testing::TempFolder m_temp;
};

// Every kind of value and name the files must carry, written, saved, and loaded again.
TEST_F(RegistryTest, SaveAndReloadGiveTheSameRegistry) {
  // Holds the dump of every hive before the store is dropped, to be compared with what a fresh
  // store loads from the same files.
  std::string before;
  {
    RegistryStore store(folder());
    EXPECT_TRUE(store.isNew(Hive::LocalMachine));
    Registry reg(store, RootKey::LocalMachine);
    // A leading and a trailing separator are accepted here; the CP932 name component must survive
    // the save as well.
    ASSERT_TRUE(reg.OpenKey("\\SOFTWARE\\Quorra\\" + sjis("表ソフト") + "\\", true));
    // The empty name is the key's default value.
    reg.WriteString("", sjis("既定値"));
    // Quotes, a backslash, CR LF, a tab and a percent sign all have to be escaped and read back
    // unchanged.
    reg.WriteString("Quote", "a \"b\" c:\\d\r\nline 2\t%");
    reg.WriteExpandString("Path", "%SystemRoot%\\x");
    reg.WriteInteger("Count", -2);
    reg.WriteBinaryData("Blob", std::string("\x00\xff\x10", 3));
    reg.WriteBinaryData("Empty", "");
    // The name is CP932 and the data is two bytes that form no CP932 character, so the file must
    // carry bytes that cannot be shown as UTF-8.
    reg.WriteString(sjis("名前"), std::string("\x81\x7f", 2));  // not a CP932 character
    reg.CloseKey();
    // Issued after CloseKey, so the path runs from the root key; percent and the closing bracket
    // must be escaped in a "[...]" key line.
    ASSERT_TRUE(reg.CreateKey("Empty\\Key%\\]"));
    // Switching the root moves the same Registry to another hive, so the dump below covers more
    // than one file.
    reg.setRootKey(RootKey::Users);
    ASSERT_TRUE(reg.OpenKey(".DEFAULT", true));
    reg.WriteInteger("n", 7);
    reg.CloseKey();
    before = store.dump();
  }
  RegistryStore again(folder());
  // An empty problem list means every line the save wrote was parsed again.
  EXPECT_TRUE(again.loadProblems().empty());
  EXPECT_FALSE(again.isNew(Hive::LocalMachine));
  EXPECT_EQ(again.dump(), before);
  Registry reg(again, RootKey::LocalMachine);
  // Matching ignores case and needs no leading separator, so this finds the key written with other
  // spelling.
  ASSERT_TRUE(reg.OpenKey("software\\quorra\\" + sjis("表ソフト"), false));
  EXPECT_EQ(reg.ReadString(""), sjis("既定値"));
  EXPECT_EQ(reg.ReadString("quote"), "a \"b\" c:\\d\r\nline 2\t%");
  // The expand-string type survives the round trip, not only its text.
  EXPECT_EQ(reg.GetDataType("Path"), DataType::ExpandString);
  EXPECT_EQ(reg.ReadInteger("COUNT"), -2);
  EXPECT_EQ(reg.ReadBinaryData("Blob"), std::string("\x00\xff\x10", 3));
  EXPECT_EQ(reg.ReadString(sjis("名前")), std::string("\x81\x7f", 2));
  // The key was made from the root key, not under the open one, and this lookup still finds it.
  EXPECT_TRUE(reg.KeyExists("Empty\\Key%\\]"));
}

// The expected text shows the header line, each ancestor key written as its own line, keys and
// values in sorted order, and CP932 data written as UTF-8.
TEST_F(RegistryTest, TheHiveFileIsSortedUtf8Text) {
  RegistryStore store(folder());
  Registry reg(store, RootKey::CurrentUser);
  ASSERT_TRUE(reg.OpenKey("Software\\b", true));
  reg.WriteString("z", sjis("日本"));
  reg.WriteInteger("A", 42);
  ASSERT_TRUE(reg.OpenKey("Software\\A", true));
  reg.CloseKey();
  // Read right after CloseKey, so the file already holds the values of Software\b as well as the
  // new key.
  std::ifstream in(folder() / "HKCU.reg", std::ios::binary);
  const std::string file(std::istreambuf_iterator<char>(in), {});
  // A dword is written as eight hex digits: 42 gives 0000002a.
  EXPECT_EQ(file,
            "; Lobirex registry hive HKCU.reg\n"
            "[Software]\n"
            "[Software\\A]\n"
            "[Software\\b]\n"
            "\"A\"=dword:0000002a\n"
            "\"z\"=sz:\"日本\"\n");
}

// Making a key is saved at once, while written values reach the file only when the key is closed.
TEST_F(RegistryTest, TheHiveFileChangesWhenTheKeyIsClosed) {
  RegistryStore store(folder());
  const auto onDisk = [this] {
    std::ifstream in(folder() / "HKCU.reg", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  Registry reg(store, RootKey::CurrentUser);
  ASSERT_TRUE(reg.OpenKey("Software", true));
  const std::string created = onDisk();
  EXPECT_NE(created.find("[Software]"), std::string::npos);
  reg.WriteString("v", "1");
  // WriteString alone leaves the file byte for byte as it was.
  EXPECT_EQ(onDisk(), created);
  reg.CloseKey();
  EXPECT_NE(onDisk().find("\"v\"=sz:\"1\""), std::string::npos);
  {
    // This view is destroyed at the end of the block without a CloseKey call, and its write still
    // reaches the file.
    Registry view(store, RootKey::CurrentUser);
    ASSERT_TRUE(view.OpenKey("Software", false));
    view.WriteString("w", "2");
  }
  EXPECT_NE(onDisk().find("\"w\""), std::string::npos) << "a dropped view closes its key";
}

// A run holds the saves: keys made, closed and deleted stay in memory until save().
TEST_F(RegistryTest, HeldSavesReachTheFileOnlyOnSave) {
  RegistryStore store(folder());
  // A fresh store reads the files as they stand, so this shows what is on disk rather than what
  // the held store keeps in memory.
  const auto onDisk = [this] { return RegistryStore(folder()).dump(); };
  // Taken before any write, this is what a store loads when no hive file has been saved.
  const std::string empty = onDisk();
  {
    const HeldSaves held(store);
    Registry reg(store, RootKey::CurrentUser);
    ASSERT_TRUE(reg.OpenKey("Software\\A", true));
    reg.WriteString("v", "1");
    reg.CloseKey();
    ASSERT_TRUE(reg.CreateKey("Software\\B"));
    ASSERT_TRUE(reg.DeleteKey("Software\\A"));
    ASSERT_TRUE(reg.OpenKey("Software\\C", true));
    reg.WriteInteger("n", 7);
    reg.CloseKey();
    // Neither the key made, the closed key nor the deleted one has reached the file while the hold
    // lasts.
    EXPECT_EQ(onDisk(), empty);
    // An explicit save writes everything even while saves are held.
    store.save();
    EXPECT_EQ(onDisk(), store.dump());
    // Saving does not end the hold; only destroying the HeldSaves object does, as the next check
    // shows.
    EXPECT_TRUE(store.savesHeld());
  }
  EXPECT_FALSE(store.savesHeld());
  Registry reg(store, RootKey::CurrentUser);
  ASSERT_TRUE(reg.OpenKey("Software\\B", false));
  reg.WriteString("w", "2");
  reg.CloseKey();
  EXPECT_EQ(onDisk(), store.dump()) << "let go, a closed key saves at once again";
}

// ClassesRoot reaches the same data as LocalMachine\Software\Classes, in both directions and for
// deletes.
TEST_F(RegistryTest, ClassesRootIsLocalMachineSoftwareClasses) {
  RegistryStore store(folder());
  Registry reg(store, RootKey::ClassesRoot);
  ASSERT_TRUE(reg.OpenKey(".qrx", true));
  reg.WriteString("", "Quorra.Graph");
  reg.setRootKey(RootKey::LocalMachine);
  ASSERT_TRUE(reg.OpenKey("Software\\CLASSES\\.QRX", false));
  EXPECT_EQ(reg.ReadString(""), "Quorra.Graph");
  reg.WriteString("Content", "x");
  reg.setRootKey(RootKey::ClassesRoot);
  ASSERT_TRUE(reg.OpenKey(".qrx", false));
  EXPECT_EQ(reg.ReadString("content"), "x");
  reg.CloseKey();
  // Deleting through ClassesRoot removes only that key; the Classes key it lives under stays.
  EXPECT_TRUE(reg.DeleteKey(".Qrx"));
  reg.setRootKey(RootKey::LocalMachine);
  EXPECT_FALSE(reg.KeyExists("SOFTWARE\\Classes\\.qrx"));
  EXPECT_TRUE(reg.KeyExists("SOFTWARE\\Classes"));
}

// A later, differently cased name reaches the same key or value and changes its data, while the
// file keeps the first spelling.
TEST_F(RegistryTest, NamesMatchIgnoringCaseAndKeepTheirFirstSpelling) {
  RegistryStore store(folder());
  Registry reg(store, RootKey::CurrentUser);
  ASSERT_TRUE(reg.OpenKey("Software\\MixedCase", true));
  reg.WriteString("ValueName", "1");
  ASSERT_TRUE(reg.OpenKey("SOFTWARE\\mixedcase\\Sub", true));
  reg.CloseKey();
  ASSERT_TRUE(reg.OpenKey("software\\MIXEDCASE", false));
  reg.WriteString("VALUENAME", "2");
  EXPECT_EQ(reg.ReadString("valuename"), "2");
  reg.CloseKey();
  // hiveText gives the text of a single hive, so the checks look only at HKCU.
  const std::string dump = store.hiveText(Hive::CurrentUser);
  EXPECT_NE(dump.find("[Software\\MixedCase\\Sub]"), std::string::npos) << dump;
  EXPECT_NE(dump.find("\"ValueName\"=sz:\"2\""), std::string::npos) << dump;
  // Full-width and double-byte letters are not folded.
  EXPECT_FALSE(reg.KeyExists(sjis("Ｓoftware")));
}

TEST_F(RegistryTest, KeyPathsAndErrors) {
  RegistryStore store(folder());
  Registry reg(store, RootKey::CurrentUser);
  // An empty path component makes OpenKey return false rather than throw.
  EXPECT_FALSE(reg.OpenKey("A\\\\B", true)) << "an empty component";
  EXPECT_FALSE(reg.CreateKey("A\\\\B"));
  EXPECT_FALSE(reg.KeyExists("Missing"));
  EXPECT_FALSE(reg.OpenKey("Missing", false));
  EXPECT_FALSE(reg.DeleteKey("Missing"));
  // A lone separator names the root key, which cannot be deleted.
  EXPECT_FALSE(reg.DeleteKey("\\"));
  // Writes need an open key and throw when there is none.
  EXPECT_THROW(reg.WriteString("x", "y"), RegistryError) << "no key open";
  // Doubled separators at the ends are allowed, unlike the doubled one inside the path tried
  // above.
  ASSERT_TRUE(reg.OpenKey("\\\\A\\B\\\\", true));
  EXPECT_TRUE(reg.KeyExists("A\\B"));
  // A missing string reads as empty, while a missing integer or type throws.
  EXPECT_EQ(reg.ReadString("missing"), "");
  EXPECT_THROW(reg.ReadInteger("missing"), RegistryError);
  EXPECT_THROW(reg.GetDataType("missing"), RegistryError);
  reg.WriteInteger("n", 1);
  reg.WriteString("s", "text");
  // Reading a value as another type throws instead of converting it.
  EXPECT_THROW(reg.ReadString("n"), RegistryError);
  EXPECT_THROW(reg.ReadInteger("s"), RegistryError);
  EXPECT_THROW(reg.ReadBinaryData("s"), RegistryError);
  EXPECT_TRUE(reg.DeleteValue("N"));
  EXPECT_FALSE(reg.ValueExists("n"));
  EXPECT_FALSE(reg.DeleteValue("n"));
  reg.CloseKey();
  // Deleting A also removes its subkey B.
  EXPECT_TRUE(reg.DeleteKey("A"));
  EXPECT_FALSE(reg.KeyExists("A\\B"));
}

TEST_F(RegistryTest, AReadOnlyHiveRaisesOnWrite) {
  {
    RegistryStore store(folder());
    Registry reg(store, RootKey::LocalMachine);
    ASSERT_TRUE(reg.OpenKey("SOFTWARE\\Kept", true));
    reg.WriteString("v", "1");
  }
  const auto file = folder() / "HKLM.reg";
  // Drops every write permission from the saved HKLM file, so the next store finds it read-only.
  std::filesystem::permissions(file, std::filesystem::perms::owner_read |
                                         std::filesystem::perms::group_read |
                                         std::filesystem::perms::others_read);
  RegistryStore store(folder());
  EXPECT_TRUE(store.isReadOnly(Hive::LocalMachine));
  Registry reg(store, RootKey::LocalMachine);
  // Making a key in a read-only hive returns false, yet the value writes below throw and
  // DeleteValue returns false.
  EXPECT_FALSE(reg.OpenKey("SOFTWARE\\New", true));
  ASSERT_TRUE(reg.OpenKey("SOFTWARE\\Kept", false));
  EXPECT_EQ(reg.ReadString("v"), "1");
  EXPECT_THROW(reg.WriteString("v", "2"), RegistryError);
  EXPECT_THROW(reg.WriteInteger("n", 2), RegistryError);
  EXPECT_FALSE(reg.DeleteValue("v"));
  reg.CloseKey();
  EXPECT_FALSE(reg.DeleteKey("SOFTWARE\\Kept"));
  // Another hive still takes writes.
  reg.setRootKey(RootKey::CurrentUser);
  ASSERT_TRUE(reg.OpenKey("Software", true));
  EXPECT_NO_THROW(reg.WriteString("v", "2"));
}

// A hive whose file is there but cannot be read is told with its cause and kept read-only, so
// that no save replaces it with what little was read; a link at a hive's name is no hive of
// the machine and reads as a missing one, which a save replaces.
TEST_F(RegistryTest, AHiveThatIsThereButCannotBeReadIsToldAndNeverReplaced) {
  const std::filesystem::path hive = folder() / "HKCU.reg";
  // Each case plants something at the hive's path and gives the errno the store must report, with
  // 0 meaning the hive counts as missing.
  const struct {
    const char* name;
    std::function<void()> plant;
    int error;
  } cases[] = {
      {"a folder at its name", [&] { std::filesystem::create_directories(hive / "inner"); },
       EISDIR},
      {"a file over the bound",
       [&] {
         std::ofstream(hive, std::ios::binary) << "[Software\\Kept]\n";
         // One byte over the store's size bound.
         std::filesystem::resize_file(hive, RegistryStore::kMaxHiveBytes + 1);
       },
       EFBIG},
      {"a link at its name",
       [&] {
         std::ofstream(m_temp.path() / "outside.reg") << "[Software\\Outside]\n";
         std::filesystem::create_symlink(m_temp.path() / "outside.reg", hive);
       },
       0},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    std::filesystem::remove_all(folder());
    std::filesystem::create_directories(folder());
    k.plant();
    // Recorded so the check can show that a failed save leaves the planted entry as it was.
    const auto before = std::filesystem::symlink_status(hive).type();
    RegistryStore store(folder());
    EXPECT_EQ(store.readError(Hive::CurrentUser), k.error);
    // A hive is read-only exactly when its file was there but could not be read.
    EXPECT_EQ(store.isReadOnly(Hive::CurrentUser), k.error != 0);
    EXPECT_EQ(store.hivePath(Hive::CurrentUser), hive);
    EXPECT_EQ(store.loadProblems().size(), k.error != 0 ? 1u : 0u);
    // Only the affected hive reports an error; the others load as usual.
    EXPECT_EQ(store.readError(Hive::LocalMachine), 0);
    Registry reg(store, RootKey::CurrentUser);
    // Whatever the link points to is never loaded as the hive.
    EXPECT_FALSE(reg.KeyExists("Software\\Outside"));
    EXPECT_EQ(reg.OpenKey("Software\\New", true), k.error == 0);
    if (k.error != 0) {
      EXPECT_FALSE(reg.CreateKey("Software\\New"));
      // Forces a save attempt, which must throw instead of replacing the unreadable entry.
      store.markChanged(Hive::CurrentUser);
      EXPECT_THROW(store.save(), RegistryError);
      EXPECT_EQ(std::filesystem::symlink_status(hive).type(), before);
    } else {
      reg.CloseKey();
      // The save put a regular file where the link was, without following it.
      EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(hive)));
    }
  }
  // The link's target keeps its one line, so nothing was written through the link.
  EXPECT_EQ(std::filesystem::file_size(m_temp.path() / "outside.reg"),
            std::string("[Software\\Outside]\n").size());
}

// The hives below a base folder are reached without following a link: a folder on the way
// that is a link holds no hive, and nothing is written where it leads.
TEST_F(RegistryTest, HivesBelowABaseAreNeverReachedThroughALinkedFolder) {
  const std::filesystem::path outside = m_temp.path() / "outside";
  std::filesystem::create_directories(outside);
  std::ofstream(outside / "HKCU.reg") << "[Software\\Outside]\n";
  {
    // The store is given a base folder and a subfolder name, and its hives live in that subfolder.
    RegistryStore store(m_temp.path(), "hives");
    EXPECT_EQ(store.hivePath(Hive::CurrentUser), m_temp.path() / "hives" / "HKCU.reg");
    Registry reg(store, RootKey::CurrentUser);
    ASSERT_TRUE(reg.OpenKey("Software\\Inside", true));
    reg.CloseKey();
    EXPECT_TRUE(std::filesystem::is_regular_file(m_temp.path() / "hives" / "HKCU.reg"));
  }
  std::filesystem::rename(m_temp.path() / "hives", m_temp.path() / "hives.moved");
  // The hives subfolder becomes a link to a folder that holds its own HKCU.reg.
  std::filesystem::create_directory_symlink(outside, m_temp.path() / "hives");
  RegistryStore store(m_temp.path(), "hives");
  // The hive reached through the linked folder counts as missing, not unreadable.
  EXPECT_TRUE(store.isNew(Hive::CurrentUser));
  EXPECT_TRUE(store.loadProblems().empty());
  Registry reg(store, RootKey::CurrentUser);
  // Here creating a key throws instead of returning false, since the hive can be saved nowhere
  // below the base.
  EXPECT_THROW(reg.CreateKey("Software\\New"), RegistryError);
  EXPECT_EQ(std::filesystem::file_size(outside / "HKCU.reg"),
            std::string("[Software\\Outside]\n").size());
  // The outside folder still holds only its one file, so no file was written there.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(outside), {}), 1);
}

TEST_F(RegistryTest, ABrokenLineIsReportedAndTheRestIsKept) {
  std::filesystem::create_directories(folder());
  std::ofstream(folder() / "HKCU.reg", std::ios::binary)
      << "[Software\\Good]\n\"a\"=sz:\"1\"\n\"b\"=dword:12\n\"c\"=hex:0g\n\"d\"=hex:01,02\n"
         "stray\n[Bad%zz]\n\"e\"=sz:\"lost\"\n";
  RegistryStore store(folder());
  // Five problems: the dword line, the bad hex, the stray line, the key line with a bad escape,
  // and the value that follows that skipped key.
  EXPECT_EQ(store.loadProblems().size(), 5u);
  Registry reg(store, RootKey::CurrentUser);
  ASSERT_TRUE(reg.OpenKey("Software\\Good", false));
  EXPECT_EQ(reg.ReadString("a"), "1");
  EXPECT_EQ(reg.ReadBinaryData("d"), "\x01\x02");
  // A rejected value line is left out entirely rather than half-loaded.
  EXPECT_FALSE(reg.ValueExists("b"));
}

// A key line with an unreadable name anywhere in its path (an empty "%%" name, an empty name
// between two separators, a bad escape) is skipped whole: none of its path is made, and what
// was loaded saves and loads back the same.
TEST_F(RegistryTest, AKeyLineWithAnUnreadableNameLeavesNoPartOfItsPath) {
  // Each line is the only content of the hive and holds one unreadable name as its last component.
  for (const char* line : {"[A\\B\\%%]", "[A\\B\\\\C]", "[A\\B\\%zz]"}) {
    SCOPED_TRACE(line);
    std::filesystem::remove_all(folder());
    std::filesystem::create_directories(folder());
    std::ofstream(folder() / "HKCU.reg", std::ios::binary) << line << "\n";
    std::string first;
    {
      RegistryStore store(folder());
      EXPECT_EQ(store.loadProblems().size(), 1u);
      Registry reg(store, RootKey::CurrentUser);
      // Even the readable components before the bad name are not created.
      EXPECT_FALSE(reg.KeyExists("A"));
      first = store.dump();
      // Forces the loaded hive to be rewritten, so the reload below reads the store's own output.
      store.markChanged(Hive::CurrentUser);
      store.save();
    }
    RegistryStore again(folder());
    EXPECT_TRUE(again.loadProblems().empty());
    // The rewritten file loads with no problems and gives the same registry.
    EXPECT_EQ(again.dump(), first);
  }
}

}  // namespace
}  // namespace lobirex::registry
