// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/machine/path_mapper.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>

#include "setup/machine/boot_operations.h"
#include "setup/machine/programs.h"
#include "setup/machine/root_fixture.h"
#include "setup/machine/shell_link.h"
#include "setup/machine/win_files.h"
#include "setup/machine/win_ini.h"
#include "setup/script/win_error.h"
#include "setup/test_support.h"
#include "support/scripted_services.h"

namespace lobirex::setup {
namespace {

namespace stdfs = std::filesystem;
using test::sjis;

class PathMapperTest : public testing::RootFixture {
 protected:
  // The share folder is created so \\srv\Share maps. The two readme files differ only in case, so
  // both exist on the host. hostlink points at the host's root so that a path through it would
  // leave the machine.
  PathMapperTest() {
    stdfs::create_directories(m_root->uncFolder() / "srv" / "Share" / "pub");
    writeHost(c() / "WINDOWS" / "Readme.txt", "a");
    writeHost(c() / "WINDOWS" / "README.TXT", "b");
    stdfs::create_symlink("/", c() / "hostlink");
    stdfs::create_directories(c() / "ソフト");
  }
};

TEST_F(PathMapperTest, PathsMapInsideTheRootOrAreRefused) {
  const std::string soft = sjis("ソフト");  // 83 5C inside
  const std::string table = sjis("表");     // 95 5C
  const std::string po = sjis("ポ");        // 83 7C
  // A null windows or host field means that spelling goes unchecked; error cases are never
  // compared past the code.
  const struct {
    std::string path;
    int error;
    const char* windows;  // as found on the disk
    const char* host;     // below the temporary folder
  } cases[] = {
      {"C:\\..\\..\\x", 0, "C:\\x", "root/drives/C/x"},
      {"C:/WINDOWS/./", 0, "C:\\WINDOWS", "root/drives/C/WINDOWS"},
      {"c:\\windows\\SYSTEM32\\", 0, "C:\\WINDOWS\\system32", "root/drives/C/WINDOWS/system32"},
      {"C:\\WINDOWS\\notepad.exe. . ", 0, "C:\\WINDOWS\\notepad.exe",
       "root/drives/C/WINDOWS/notepad.exe"},
      {"C:\\WINDOWS\\Readme.txt", 0, "C:\\WINDOWS\\Readme.txt", "root/drives/C/WINDOWS/Readme.txt"},
      {"C:\\WINDOWS\\readme.TXT", 0, "C:\\WINDOWS\\README.TXT", "root/drives/C/WINDOWS/README.TXT"},
      {"C:\\New\\Given.Txt", 0, "C:\\New\\Given.Txt", "root/drives/C/New/Given.Txt"},
      {"\\\\srv\\share\\..\\..", 0, "\\\\srv\\Share\\", "root/unc/srv/Share"},
      {"\\\\SRV\\SHARE\\PUB\\x", 0, "\\\\srv\\Share\\pub\\x", "root/unc/srv/Share/pub/x"},
      {"C:\\" + soft + "\\" + table + po, 0, nullptr, nullptr},
      {"SETUP.INI", 0, "D:\\SETUP.INI", "media/SETUP.INI"},
      {"\\sub\\..\\..\\x", 0, "D:\\x", "media/x"},
      {"C:\\hostlink", 0, "C:\\hostlink", "root/drives/C/hostlink"},
      {"C:\\hostlink\\etc\\passwd", kErrorPathNotFound, nullptr, nullptr},
      {"C:\\WINDOWS\\Readme.txt\\x", kErrorPathNotFound, nullptr, nullptr},
      {"E:\\x", kErrorPathNotFound, nullptr, nullptr},
      {"\\\\other\\share\\x", kErrorPathNotFound, nullptr, nullptr},
      {"\\\\srv", kErrorInvalidName, nullptr, nullptr},
      {"NUL", kErrorInvalidName, nullptr, nullptr},
      {"C:\\WINDOWS\\com1.txt", kErrorInvalidName, nullptr, nullptr},
      {"C:\\a|b", kErrorInvalidName, nullptr, nullptr},
      {"C:rel", kErrorInvalidName, nullptr, nullptr},
      {"C:", kErrorInvalidName, nullptr, nullptr},
      {"C:\\a:b", kErrorInvalidName, nullptr, nullptr},
      {"C:\\a<b>", kErrorInvalidName, nullptr, nullptr},
      {"C:\\\"a\"", kErrorInvalidName, nullptr, nullptr},
      {"C:\\*.*", kErrorInvalidName, nullptr, nullptr},
      {std::string("C:\\a\x01"), kErrorInvalidName, nullptr, nullptr},
      {std::string("C:\\a\x83"), kErrorInvalidName, nullptr, nullptr},
      {"C:\\" + std::string(256, 'a'), kErrorFilenameTooLong, nullptr, nullptr},
      {"C:\\" + std::string(200, 'a') + "\\" + std::string(60, 'b'), kErrorFilenameTooLong, nullptr,
       nullptr},
  };
  // The cases show: ".." never climbs above a drive root or a share; trailing dots and spaces
  // drop; lookups use the spelling on disk; a bare name lands in the setup folder as D:. A link
  // maps, but a path through it does not; a file used as a folder, an unknown drive or an unknown
  // server is not found. A 256-character name, or a 264-character path of shorter names, is too
  // long.
  for (const auto& c : cases) {
    const MappedPath m = m_mapper->map(c.path);
    EXPECT_EQ(m.error, c.error) << c.path;
    if (m.error != 0) continue;
    // Every successful mapping, whatever its spelling, must land below the temporary folder's
    // root.
    EXPECT_TRUE(insideRoot(m.host)) << c.path << " -> " << m.host;
    if (c.windows != nullptr) {
      EXPECT_EQ(m.windows, c.windows) << c.path;
    }
    if (c.host != nullptr) {
      EXPECT_EQ(m.host, m_temp.path() / c.host) << c.path;
    }
  }
  // A trail byte 5C or 7C never splits a name, nor stands for a separator at its end.
  const MappedPath m = m_mapper->map("C:\\" + soft + "\\" + table + po);
  // The folder name with a 5C trail byte stays one name, and the two characters after it form one
  // file name; the parent exists but the file does not.
  EXPECT_EQ(m.host, c() / "ソフト" / "表ポ");
  EXPECT_TRUE(m.parentExists);
  EXPECT_FALSE(m.exists);
  const MappedPath so = m_mapper->map(sjis("C:\\ソ\\x"));
  EXPECT_EQ(so.host, c() / "ソ" / "x");
  EXPECT_EQ(so.windows, sjis("C:\\ソ\\x"));
  // Reverse mapping returns the same bytes, so the trail byte is not lost at either end.
  EXPECT_EQ(m_mapper->windowsPath(c() / "ソ" / "x"), sjis("C:\\ソ\\x"));
  stdfs::create_directories(m_root->uncFolder() / "ソ" / "表");
  // The server and share names both carry such bytes, and the trailing separator must not be taken
  // from inside them; a root-relative "\x" then resolves to that share's root.
  ASSERT_TRUE(m_mapper->setCurrentFolder(sjis("\\\\ソ\\表\\")));
  EXPECT_EQ(m_mapper->map("\\x").host, m_root->uncFolder() / "ソ" / "表" / "x");
}

TEST_F(PathMapperTest, PatternsStandOnlyInTheLastName) {
  // Patterns are accepted only when the second argument is true. The host is then the folder, the
  // pattern is kept in its own field, and a wildcard in any earlier name is refused.
  const MappedPath m = m_mapper->map("c:\\windows\\*.TX?", true);
  EXPECT_EQ(m.error, 0);
  EXPECT_EQ(m.host, c() / "WINDOWS");
  EXPECT_EQ(m.pattern, "*.TX?");
  EXPECT_EQ(m_mapper->map("C:\\*\\x", true).error, kErrorInvalidName);

  // A wildcard keeps a final dot (it means "no extension"); a plain name loses it.
  const struct {
    const char* path;
    const char* pattern;
    const char* host;  // below the C drive
  } cases[] = {
      {"C:\\WINDOWS\\*.", "*.", "WINDOWS"},
      {"C:\\WINDOWS\\A*.", "A*.", "WINDOWS"},
      {"C:\\WINDOWS\\*.. ", "*.", "WINDOWS"},
      {"C:\\WINDOWS\\Readme.txt.", "", "WINDOWS/Readme.txt"},
      {"C:\\WINDOWS\\NAME.", "", "WINDOWS/NAME"},
  };
  for (const auto& c : cases) {
    const MappedPath p = m_mapper->map(c.path, true);
    EXPECT_EQ(p.error, 0) << c.path;
    EXPECT_EQ(p.pattern, c.pattern) << c.path;
    EXPECT_EQ(p.host, this->c() / c.host) << c.path;
  }
}

TEST_F(PathMapperTest, FlagsTellWhatIsThere) {
  const MappedPath link = m_mapper->map("C:\\hostlink");
  EXPECT_TRUE(link.exists);
  EXPECT_FALSE(link.isFolder);  // a link to a folder is no folder
  EXPECT_TRUE(m_mapper->map("C:\\").isDriveRoot);
  // Files under the setup folder, mapped as D:, are reported read-only, while the emulated C drive
  // is writable.
  EXPECT_TRUE(m_mapper->map("D:\\SETUP.INI").readOnly);
  EXPECT_FALSE(m_mapper->map("C:\\WINDOWS").readOnly);
  const MappedPath deep = m_mapper->map("C:\\A\\B\\C");
  EXPECT_FALSE(deep.exists);
  // With neither the path nor its parent on disk, a caller can tell that intermediate folders
  // would have to be made.
  EXPECT_FALSE(deep.parentExists);
}

TEST_F(PathMapperTest, CurrentFolderAndReverseMapping) {
  // The current folder takes the spelling found on disk and gains a trailing separator. ".." from
  // pub reaches Share, and "\y" goes to the share's root.
  ASSERT_TRUE(m_mapper->setCurrentFolder("\\\\srv\\share\\pub"));
  EXPECT_EQ(m_mapper->currentFolder(), "\\\\srv\\Share\\pub\\");
  EXPECT_EQ(m_mapper->map("..\\x").host, m_root->uncFolder() / "srv/Share/x");
  EXPECT_EQ(m_mapper->map("\\y").host, m_root->uncFolder() / "srv/Share/y");
  EXPECT_FALSE(m_mapper->setCurrentFolder("C:rel"));

  const struct {
    stdfs::path host;
    std::optional<Text> windows;
  } cases[] = {
      {c() / "WINDOWS" / "system32", Text("C:\\WINDOWS\\system32")},
      {c(), Text("C:\\")},
      {c() / "ソフト" / "x", sjis("C:\\ソフト\\x")},
      {m_root->uncFolder() / "srv" / "Share" / "pub", Text("\\\\srv\\Share\\pub")},
      {m_temp.path() / "media" / "SETUP.INI", Text("D:\\SETUP.INI")},
      {m_root->stateFolder(), std::nullopt},
      {m_temp.path() / "sentinel.txt", std::nullopt},
      {c() / "\xff", std::nullopt},
  };
  // Only hosts below the drives, the UNC folder or the setup folder map back. The state folder,
  // files outside the root and a host name with no Windows spelling give nullopt.
  for (const auto& c : cases) EXPECT_EQ(m_mapper->windowsPath(c.host), c.windows) << c.host;
  // The folder is uppercased and given a trailing separator. The multibyte characters in the
  // second check pass through unchanged.
  EXPECT_EQ(PathMapper::canonicalFolder("c:\\Program Files"), "C:\\PROGRAM FILES\\");
  EXPECT_EQ(PathMapper::canonicalFolder(sjis("c:\\ｿﾌﾄ\\")), sjis("C:\\ｿﾌﾄ\\"));
}

TEST_F(PathMapperTest, SetupFolderReachedThroughALinkIsTheFolderItPointsTo) {
  stdfs::create_symlink(m_temp.path() / "media", m_temp.path() / "cdrom");
  const PathMapper linked(*m_root, m_temp.path() / "cdrom");
  EXPECT_EQ(linked.sourceFolder(), "D:\\");
  EXPECT_TRUE(linked.map("SETUP.INI").exists);
}

TEST_F(PathMapperTest, SetupFolderInsideTheRootKeepsItsDrive) {
  const PathMapper inside(*m_root, c() / "WINDOWS");
  // A setup folder inside the root keeps its C: spelling and is writable, and D: then does not
  // exist at all.
  EXPECT_EQ(inside.sourceFolder(), "C:\\WINDOWS\\");
  EXPECT_FALSE(inside.map("Readme.txt").readOnly);
  EXPECT_EQ(inside.map("D:\\x").error, kErrorPathNotFound);
}

// What the mapper keeps of a folder it read follows the installer's own changes at once,
// and goes after a program or a boot. Each change here leaves the folder's time as it was,
// so only what the mapper was told can show it.
TEST_F(PathMapperTest, KeptFolderNamesFollowOwnChangesAndGoAfterAProgramOrABoot) {
  FolderValues folders;
  folders.Win = "C:\\WINDOWS\\";
  folders.Tmp = "C:\\WINDOWS\\";
  ui::ScriptedMessageService messages;
  WinFiles files(*m_root, *m_mapper, folders, messages);
  const stdfs::path dir = c() / "Kept";
  writeHost(dir / "src.txt", "s");
  writeHost(dir / "run.sh", "#!/bin/sh\n");
  stdfs::permissions(dir / "run.sh", stdfs::perms::owner_all);
  // Runs a change, then restores the folder's access and modification times taken before it, so a
  // changed listing can come only from what the mapper was told.
  const auto unseen = [&](const std::function<void()>& change) {
    struct stat before {};
    ASSERT_EQ(::stat(dir.c_str(), &before), 0);
    change();
    const struct timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, dir.c_str(), times, 0), 0);
  };
  // Returns the spelling found on disk, or "(none)" when the path does not exist.
  const auto spelled = [&](const char* path) {
    const MappedPath m = m_mapper->map(path);
    return m.exists ? m.windows : Text("(none)");
  };

  // This first lookup reads the folder and keeps its listing; each later lookup shows whether that
  // listing was updated.
  EXPECT_EQ(spelled("C:\\Kept\\NEW.TXT"), "(none)");  // the folder is read and kept
  unseen([&] { EXPECT_EQ(files.CopyFileOver("C:\\Kept\\src.txt", "C:\\Kept\\new.txt"), 0); });
  EXPECT_EQ(spelled("C:\\Kept\\NEW.TXT"), "C:\\Kept\\new.txt");
  unseen([&] { EXPECT_TRUE(files.ForceFolders("C:\\Kept\\Sub\\")); });
  EXPECT_EQ(spelled("C:\\Kept\\SUB"), "C:\\Kept\\Sub");
  unseen([&] { EXPECT_EQ(files.DeleteFiles("C:\\Kept\\new.txt"), 0); });
  EXPECT_EQ(spelled("C:\\Kept\\NEW.TXT"), "(none)");
  unseen([&] { EXPECT_EQ(files.RemoveFolder("C:\\Kept\\Sub", ""), 0); });
  EXPECT_EQ(spelled("C:\\Kept\\SUB"), "(none)");
  // Files written whole or value by value are told too.
  WinIniFiles ini(*m_mapper, folders);
  unseen([&] { EXPECT_TRUE(ini.WriteIniString("S", "k", "v", "C:\\Kept\\app.ini")); });
  EXPECT_EQ(spelled("C:\\Kept\\APP.INI"), "C:\\Kept\\app.ini");
  unseen([&] {
    EXPECT_EQ(CreateShortCut(files, *m_mapper, "NT", "C:\\Kept\\src.txt", "C:\\Kept\\Link", "", ""),
              "C:\\Kept\\Link.lnk");
  });
  EXPECT_EQ(spelled("C:\\Kept\\LINK.LNK"), "C:\\Kept\\Link.lnk");

  // A program the installer starts, and the boot work, change folders behind its back.
  class Maker final : public ProgramRunner {
   public:
    explicit Maker(std::function<void()> make) : m_make(std::move(make)) {}
    // Writes a file behind the installer's back while the program is "running", then reports that
    // it started.
    int start(const ProgramStart&, bool) override {
      m_make();
      return 0;
    }
    bool openDocument(const std::filesystem::path&) override { return false; }

   private:
    std::function<void()> m_make;
  } maker([&] { unseen([&] { writeHost(dir / "Made.txt", "m"); }); });
  Programs programs(files, *m_mapper, folders, messages, maker);
  // After the program ends, the kept listing is dropped, so Made.txt is found although the
  // folder's times did not change.
  EXPECT_EQ(programs.ExecuteAndWait("C:\\Kept\\run.sh", ""), -1);
  EXPECT_EQ(spelled("C:\\Kept\\MADE.TXT"), "C:\\Kept\\Made.txt");
  // BOOT.TXT is looked up while absent, so the listing kept here lacks it; the unseen write that
  // follows is shown only because runBootOperations drops the listing.
  EXPECT_EQ(spelled("C:\\Kept\\BOOT.TXT"), "(none)");
  unseen([&] { writeHost(dir / "Boot.txt", "b"); });
  runBootOperations(*m_root, *m_mapper);
  EXPECT_EQ(spelled("C:\\Kept\\BOOT.TXT"), "C:\\Kept\\Boot.txt");
}

}  // namespace
}  // namespace lobirex::setup
