// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/machine/win_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "setup/machine/boot_operations.h"
#include "setup/machine/root_fixture.h"
#include "setup/machine/setup_lock.h"
#include "setup/script/szdd_encoder.h"
#include "setup/script/win_error.h"
#include "setup/test_support.h"
#include "support/scripted_services.h"

namespace lobirex::setup {
namespace {

namespace stdfs = std::filesystem;
using test::sjis;

// Exercises WinFiles and WinIniFiles against the fixture's mapped drives, where D: is the
// write-protected setup media, and compares Win32 codes and the host files left behind. Copies
// keep time and mode bits, replace links and hard links rather than write through them, and sweep
// what killed copies left. Deletes and folder removal match Windows wildcards in bounded steps.
// Locked files and reboot deletes go to WININIT.INI on the older family and to a pending list
// otherwise, carried out at the next start. Hooks on m_files inject faults, swaps and delete
// notices, and the sentinel and outside files show nothing beside the root is touched.
constexpr const char* kTmp = "C:\\Documents and Settings\\user\\Local Settings\\Temp\\";

class WinFilesTest : public testing::RootFixture {
 protected:
  // m_folders and m_messages precede m_files, so they are built before it takes them; Tmp is the
  // folder ExpandLzFile writes its scratch file into.
  WinFilesTest() : m_files(*m_root, *m_mapper, m_folders, m_messages) {
    m_folders.Tmp = kTmp;
    m_folders.Win = "C:\\WINDOWS\\";
    // outside sits beside the root; several tests check that keep.txt never changes.
    stdfs::create_directories(m_temp.path() / "outside");
    writeHost(m_temp.path() / "outside" / "keep.txt", "outside");
  }

  stdfs::path win() const { return c() / "WINDOWS"; }
  static stdfs::file_time_type mtime(const stdfs::path& p) { return stdfs::last_write_time(p); }
  // lstat reports the entry itself, not a link's target; if it fails, the zeroed stat gives 0.
  static unsigned mode(const stdfs::path& p) {
    struct stat st {};
    ::lstat(p.c_str(), &st);
    return st.st_mode & 0777;
  }
  // "notNT" sends reboot work to WININIT.INI; without it the pending list is used.
  void setPlatform(const char* kind) { m_root->config().version.platform = kind; }

  FolderValues m_folders;
  ui::ScriptedMessageService m_messages;
  WinFiles m_files;
};

TEST_F(WinFilesTest, CopyKeepsTimeAndExecuteBitsAndClearsReadOnly) {
  const stdfs::path src = m_temp.path() / "media" / "TOOL.EXE";
  writeHost(src, "new tool");
  ::chmod(src.c_str(), 0755);
  // 400 days back keeps the source's time clearly apart from the moment of the copy.
  const auto old = stdfs::file_time_type::clock::now() - std::chrono::hours(24 * 400);
  stdfs::last_write_time(src, old);
  writeHost(win() / "TOOL.EXE", "old");
  ::chmod((win() / "TOOL.EXE").c_str(), 0444);

  // A bare source name is found on the setup media, and the lower-case destination finds the
  // existing TOOL.EXE. The result has the source's content, its time and mode 0755, so the
  // read-only 0444 is gone.
  EXPECT_EQ(m_files.CopyFileOver("TOOL.EXE", "c:\\windows\\tool.exe"), 0);
  EXPECT_EQ(readHost(win() / "TOOL.EXE"), "new tool");
  EXPECT_EQ(mtime(win() / "TOOL.EXE"), old);
  EXPECT_EQ(mode(win() / "TOOL.EXE"), 0755u);
  EXPECT_FALSE(stdfs::exists(win() / "tool.exe"));  // the existing spelling was kept

  // Onto itself: nothing is written, so nothing can be truncated.
  EXPECT_EQ(m_files.CopyFileOver("C:\\WINDOWS\\TOOL.EXE", "C:\\windows\\Tool.exe"), 0);
  EXPECT_EQ(readHost(win() / "TOOL.EXE"), "new tool");
}

TEST_F(WinFilesTest, CopyFailuresComeBackAsWin32Codes) {
  writeHost(win() / "a.txt", "a");
  // link.txt points at the sentinel beside the root and is used below both as a source and as a
  // destination.
  stdfs::create_symlink(m_temp.path() / "sentinel.txt", win() / "link.txt");
  // The hook gives a Win32 code for a host path, or 0 for no fault.
  m_files.setFaultHook([&](const stdfs::path& host) {
    return host == win() / "busy.dll" ? kErrorSharingViolation : 0;
  });
  writeHost(win() / "busy.dll", "in use");
  const struct {
    const char* from;
    const char* to;
    int code;
  } cases[] = {
      {"C:\\WINDOWS\\missing.txt", "C:\\x.txt", kErrorFileNotFound},
      {"C:\\NoFolder\\a.txt", "C:\\x.txt", kErrorPathNotFound},
      {"C:\\WINDOWS\\a.txt", "C:\\NoFolder\\a.txt", kErrorPathNotFound},
      {"C:\\WINDOWS\\a.txt", "D:\\a.txt", kErrorWriteProtect},
      {"C:\\WINDOWS", "C:\\x.txt", kErrorAccessDenied},
      {"C:\\WINDOWS\\a.txt", "C:\\WINDOWS\\system32", kErrorAccessDenied},
      {"C:\\WINDOWS\\link.txt", "C:\\x.txt", kErrorAccessDenied},  // a link is not read through
      {"C:\\WINDOWS\\a.txt", "C:\\a?.txt", kErrorInvalidName},
      {"C:\\WINDOWS\\a.txt", "C:\\WINDOWS\\busy.dll", kErrorSharingViolation},
  };
  // A missing file is FileNotFound, but a missing folder on either side is PathNotFound. D:
  // refuses writes, a folder on either side and a symlink source are AccessDenied, and '?' makes
  // an invalid name.
  for (const auto& c : cases) EXPECT_EQ(m_files.CopyFileOver(c.from, c.to), c.code) << c.to;
  // The injected fault stops the copy before busy.dll changes.
  EXPECT_EQ(readHost(win() / "busy.dll"), "in use");

  // A link at the destination is replaced, never written through.
  EXPECT_EQ(m_files.CopyFileOver("C:\\WINDOWS\\a.txt", "C:\\WINDOWS\\link.txt"), 0);
  EXPECT_FALSE(stdfs::is_symlink(win() / "link.txt"));
  EXPECT_TRUE(sentinelKept());
}

// A destination with other names (a hard link to a file elsewhere): the copy replaces the
// entry and leaves the other names' file, its mode included, as it was.
TEST_F(WinFilesTest, ACopyOverAHardLinkLeavesTheOtherNamesAlone) {
  const stdfs::path mine = m_temp.path() / "outside" / "mine.exe";
  writeHost(mine, "mine");
  ::chmod(mine.c_str(), 0444);
  // TOOL.EXE and mine.exe now share one read-only inode.
  stdfs::create_hard_link(mine, win() / "TOOL.EXE");
  writeHost(m_temp.path() / "media" / "TOOL.EXE", "new tool");

  EXPECT_EQ(m_files.CopyFileOver("TOOL.EXE", "C:\\WINDOWS\\TOOL.EXE"), 0);
  EXPECT_EQ(readHost(win() / "TOOL.EXE"), "new tool");
  // The new entry gets 0644 rather than the shared 0444. The link count of 1 below shows the old
  // inode lost a name instead of being written.
  EXPECT_EQ(mode(win() / "TOOL.EXE"), 0644u);
  EXPECT_EQ(readHost(mine), "mine");
  EXPECT_EQ(mode(mine), 0444u);
  EXPECT_EQ(stdfs::hard_link_count(mine), 1u);
}

// The read-only destination the copy looked at is swapped for a hard link to a read-only file
// outside the machine before the copy goes on: that file keeps its mode, content and time, and
// the copy still lands.
TEST_F(WinFilesTest, ADestinationSwappedAfterTheLookLeavesTheOtherFileAlone) {
  const stdfs::path theirs = m_temp.path() / "outside" / "theirs.exe";
  writeHost(theirs, "theirs");
  ::chmod(theirs.c_str(), 0444);
  const auto old = stdfs::file_time_type::clock::now() - std::chrono::hours(24 * 400);
  stdfs::last_write_time(theirs, old);
  writeHost(win() / "TOOL.EXE", "old");
  ::chmod((win() / "TOOL.EXE").c_str(), 0444);
  writeHost(m_temp.path() / "media" / "TOOL.EXE", "new tool");
  int swaps = 0;
  // Runs after the copy has looked at the destination: the read-only file it saw becomes a hard
  // link to theirs, so any chmod or write by path from then on would reach theirs.
  m_files.setAfterLook([&](const stdfs::path& host) {
    if (host != win() / "TOOL.EXE") return;
    ++swaps;
    stdfs::remove(host);
    stdfs::create_hard_link(theirs, host);
  });

  EXPECT_EQ(m_files.CopyFileOver("TOOL.EXE", "C:\\WINDOWS\\TOOL.EXE"), 0);
  EXPECT_EQ(swaps, 1);
  EXPECT_EQ(readHost(win() / "TOOL.EXE"), "new tool");
  EXPECT_EQ(mode(win() / "TOOL.EXE"), 0644u);
  EXPECT_EQ(readHost(theirs), "theirs");
  EXPECT_EQ(mode(theirs), 0444u);
  EXPECT_EQ(mtime(theirs), old);
  EXPECT_EQ(stdfs::hard_link_count(theirs), 1u);
}

// What killed copies left (their temporary files beside the destination) goes the first time
// a run writes into that folder, and when a run removes the folder; nothing else there does.
TEST_F(WinFilesTest, KilledCopiesLeftoversGoOnARunsFirstWriteThereAndWithTheFolder) {
  const stdfs::path app = c() / "App";
  // Only names shaped as a dot, the destination name, ".lobirex-", eight lowercase letters or
  // digits and ".tmp" count as leftovers. The kept list breaks one part at a time: no mark, no
  // leading dot, upper case, seven characters, a trailing '~', an empty or missing name.
  const std::vector<std::string> stale = {".F1.DAT.lobirex-0123abcd.tmp",
                                          ".UNQRLYNX.EXE.lobirex-zzzzzzzz.tmp",
                                          ".a.b.lobirex-00000000.tmp"};
  const std::vector<std::string> kept = {
      ".notes.20240101.tmp",  // a user's own, shaped like a temporary file but for the mark
      ".F1.DAT.0123abcd.tmp",          "F1.DAT.lobirex-0123abcd.tmp",
      ".F1.DAT.lobirex-0123ABCD.tmp",  ".F1.DAT.lobirex-0123abc.tmp",
      ".F1.DAT.lobirex-0123abcd.tmp~", "..lobirex-00000000.tmp",
      ".lobirex-00000000.tmp",         "user.tmp",
  };
  const auto plant = [&](const stdfs::path& folder) {
    for (const auto& n : stale) writeHost(folder / n, "partial");
    for (const auto& n : kept) writeHost(folder / n, "keep");
  };
  plant(app);
  // A folder with a leftover's name is not a file and stays.
  stdfs::create_directories(app / ".Sub.lobirex-00000000.tmp");
  writeHost(m_temp.path() / "media" / "F1.DAT", "data");

  EXPECT_EQ(m_files.CopyFileOver("F1.DAT", "C:\\App\\F1.DAT"), 0);
  for (const auto& n : stale) EXPECT_FALSE(stdfs::exists(app / n)) << n;
  for (const auto& n : kept) EXPECT_EQ(readHost(app / n), "keep") << n;
  EXPECT_TRUE(stdfs::is_directory(app / ".Sub.lobirex-00000000.tmp"));
  EXPECT_EQ(readHost(app / "F1.DAT"), "data");

  // Once per folder and run: a later copy there reads the folder no more.
  writeHost(app / ".F2.DAT.lobirex-11111111.tmp", "partial");
  EXPECT_EQ(m_files.CopyFileOver("F1.DAT", "C:\\App\\F2.DAT"), 0);
  EXPECT_TRUE(stdfs::exists(app / ".F2.DAT.lobirex-11111111.tmp"));
  // A fresh WinFiles is a new run, so it sweeps App once more and removes the planted leftover.
  WinFiles nextRun(*m_root, *m_mapper, m_folders, m_messages);
  EXPECT_EQ(nextRun.CopyFileOver("F1.DAT", "C:\\App\\F2.DAT"), 0);
  EXPECT_FALSE(stdfs::exists(app / ".F2.DAT.lobirex-11111111.tmp"));

  // A folder about to be removed loses them too, so they no longer keep it.
  const stdfs::path gone = c() / "Gone";
  for (const auto& n : stale) writeHost(gone / n, "partial");
  // With no patterns, a folder holding only leftovers still counts as empty and is removed.
  EXPECT_EQ(m_files.RemoveFolder("C:\\Gone", ""), 0);
  EXPECT_FALSE(stdfs::exists(gone));
  const stdfs::path stays = c() / "Stays";
  plant(stays);
  // Leftovers go even when other files keep the folder.
  EXPECT_EQ(m_files.RemoveFolder("C:\\Stays", ""), kErrorDirNotEmpty);
  for (const auto& n : stale) EXPECT_FALSE(stdfs::exists(stays / n)) << n;
  for (const auto& n : kept) EXPECT_EQ(readHost(stays / n), "keep") << n;
}

// Every match, many stars and all, takes no more steps than the name's length times the
// pattern's (twice for the "name.*" rule), so no pattern from a script or a log can stall a run.
TEST(WinFilesWildcard, MatchesAsWindowsDoesInBoundedSteps) {
  std::string stars12;
  // For the 36-letter name against this 24-character pattern plus "*b", the bound below is 2 × 37
  // × 27 = 1998 steps; 'A' meets 'a' because matching ignores case.
  for (int i = 0; i < 12; ++i) stars12 += "*A";
  std::string stars31;
  // Thirty stars plus the final one: the 40-letter name against this pattern plus "*b" has the
  // bound 2 × 41 × 63 = 5166.
  for (int i = 0; i < 30; ++i) stars31 += "*a";
  const struct {
    std::string name;
    std::string pattern;
    bool match;
  } cases[] = {
      {"README", "*.*", true},
      {"a.txt", "*.TXT", true},
      {"a.txt.bak", "*.txt", false},
      {"abc", "a?c", true},
      {"ac", "a?c", false},
      {"setup", "setup.*", true},
      {"setup", "set*.*", true},
      {"setup", "setup.?", false},
      // A final dot: only the names without a dot.
      {"README", "*.", true},
      {"results.csv", "*.", false},
      {"Data.2024", "*.", false},
      {"Apps", "A*.", true},
      {"a.txt", "A*.", false},
      {"Bin", "A*.", false},
      {"", "*", true},
      {"", "?", false},
      {"abcabd", "*ab?", true},
      {"abcabe", "*abd*", false},
      {"mississippi", "m*iss*ppi", true},
      {"mississippi", "m*iss*ppix", false},
      {sjis("表.txt"), "?.txt", true},
      {sjis("ソ.gid"), "*.GID", true},
      {"x.ini", "*.GID", false},
      // "?" takes a whole two-byte character, and a trail byte never matches a letter.
      {sjis("ア"), "?", true},
      {sjis("アa"), "??", true},
      {sjis("アa"), "???", false},
      {sjis("ア"), "*A", false},
      {sjis("表ア表"), sjis("*?ア*"), true},
      {std::string(36, 'a'), stars12 + "*b", false},
      {std::string(36, 'a') + "b", stars12 + "*b", true},
      {std::string(40, 'a'), stars31 + "*b", false},
      {std::string(40, 'a'), stars31 + "*.*", true},
      {std::string(40, 'a') + ".b", stars31 + "*.?", true},
  };
  // The "name.*" rule lets the dot and what follows be absent, so "setup" matches "setup.*" and
  // "set*.*" but not "setup.?".
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name + " " + c.pattern);
    std::size_t steps = 0;
    // The third argument receives the number of steps the match took.
    EXPECT_EQ(matchesWildcard(c.name, c.pattern, &steps), c.match);
    EXPECT_LE(steps, 2 * (c.name.size() + 1) * (c.pattern.size() + 1));
  }
}

TEST_F(WinFilesTest, DeleteFilesByNameAndWildcard) {
  std::vector<Text> unregistered;
  // The hook gets each path before it is deleted, spelled as the caller gave it, and is not called
  // when nothing is deleted.
  m_files.setBeforeDelete([&](const Text& path) { unregistered.push_back(path); });
  const stdfs::path app = c() / "App";
  for (const char* name : {"a.txt", "B.TXT", "c.ini", "sub/deep.txt"}) writeHost(app / name, "x");
  stdfs::create_symlink(m_temp.path() / "outside", app / "outlink");
  // Both links go as entries: neither the outside folder nor the root is entered, as keep.txt
  // shows afterwards.
  stdfs::create_symlink("/", app / "rootlink");

  EXPECT_EQ(m_files.DeleteFiles("C:\\App\\missing.ocx"), kErrorFileNotFound);
  EXPECT_EQ(m_files.DeleteFiles("C:\\App\\sub"), kErrorFileNotFound);  // a folder is no file
  EXPECT_TRUE(unregistered.empty());

  // Matching ignores case, so B.TXT goes too.
  EXPECT_EQ(m_files.DeleteFiles("C:\\App\\*.txt"), 0);
  EXPECT_FALSE(stdfs::exists(app / "a.txt"));
  EXPECT_FALSE(stdfs::exists(app / "B.TXT"));
  EXPECT_TRUE(stdfs::exists(app / "c.ini"));

  EXPECT_EQ(m_files.DeleteFiles("c:\\app\\C.INI"), 0);
  EXPECT_EQ(unregistered.back(), "c:\\app\\C.INI");
  EXPECT_EQ(m_files.DeleteFiles("C:\\App\\*.*"), 0);
  EXPECT_TRUE(stdfs::is_empty(app));  // the folder and both links went, as entries
  EXPECT_EQ(readHost(m_temp.path() / "outside" / "keep.txt"), "outside");
  // An empty match is not an error, unlike a missing folder or the write-protected setup drive
  // below.
  EXPECT_EQ(m_files.DeleteFiles("C:\\App\\*.*"), 0);  // nothing left to match
  EXPECT_EQ(m_files.DeleteFiles("C:\\Gone\\*.*"), kErrorPathNotFound);
  EXPECT_EQ(m_files.DeleteFiles("D:\\SETUP.INI"), kErrorWriteProtect);
}

TEST_F(WinFilesTest, DeleteFilesReportsTheFileInUse) {
  writeHost(win() / "busy.dll", "x");
  writeHost(win() / "free.dll", "x");
  m_files.setFaultHook([&](const stdfs::path& host) {
    return host.filename() == "busy.dll" ? kErrorSharingViolation : 0;
  });
  // The wildcard delete goes on past the busy file and returns its code at the end.
  EXPECT_EQ(m_files.DeleteFiles("C:\\WINDOWS\\*.dll"), kErrorSharingViolation);
  EXPECT_TRUE(stdfs::exists(win() / "busy.dll"));
  EXPECT_FALSE(stdfs::exists(win() / "free.dll"));
  writeHost(c() / "App" / "sub" / "busy.dll", "x");
  writeHost(c() / "App" / "sub" / "free.txt", "x");
  writeHost(c() / "App" / "other.txt", "x");
  // "*.*|" also empties sub, where busy.dll stays, so the folder cannot go.
  EXPECT_EQ(m_files.RemoveFolder("C:\\App", "*.*|"), kErrorDirNotEmpty);
  EXPECT_TRUE(stdfs::exists(c() / "App" / "sub" / "busy.dll"));
  EXPECT_FALSE(stdfs::exists(c() / "App" / "sub" / "free.txt"));
  EXPECT_FALSE(stdfs::exists(c() / "App" / "other.txt"));
}

TEST_F(WinFilesTest, RemoveFolderByPatterns) {
  const stdfs::path app = c() / "App";
  const struct {
    const char* patterns;
    std::vector<const char*> files;
    int code;
    bool folderGone;
  } cases[] = {
      {"*.INI|*.GID|", {"a.ini", "b.gid"}, 0, true},
      {"*.INI|*.GID|", {"a.ini", "keep.dat"}, kErrorDirNotEmpty, false},
      {"*.*|", {"a.ini", "sub/x.dat"}, 0, true},
      {"", {"a.ini"}, kErrorDirNotEmpty, false},
      {"|", {}, 0, true},
  };
  // Patterns are '|'-ended wildcards deleted before the removal; an empty list deletes nothing, so
  // any file keeps the folder, while "|" on an empty folder removes it.
  for (const auto& c : cases) {
    stdfs::remove_all(app);
    stdfs::create_directories(app);
    for (const char* f : c.files) writeHost(app / f, "x");
    EXPECT_EQ(m_files.RemoveFolder("C:\\App", c.patterns), c.code) << c.patterns;
    EXPECT_EQ(!stdfs::exists(app), c.folderGone) << c.patterns;
  }
  // A missing folder is FileNotFound here, and a drive root is never removed.
  EXPECT_EQ(m_files.RemoveFolder("C:\\Gone\\", ""), kErrorFileNotFound);
  EXPECT_EQ(m_files.RemoveFolder("C:\\", "*.*|"), kErrorAccessDenied);  // a drive stays
  EXPECT_TRUE(stdfs::is_directory(c()));
}

TEST_F(WinFilesTest, ForceFoldersAndFolderExists) {
  stdfs::create_directories(c() / "A");
  EXPECT_TRUE(m_files.ForceFolders("C:\\A\\B\\C"));
  EXPECT_TRUE(stdfs::is_directory(c() / "A" / "B" / "C"));
  // The existing A\B is found regardless of case, and no lower-case twin is made.
  EXPECT_TRUE(m_files.ForceFolders("c:\\a\\b\\"));  // nothing to create
  EXPECT_FALSE(stdfs::exists(c() / "a"));
  // Each level is made, even one a ".." leaves again for a folder that is there.
  EXPECT_TRUE(m_files.ForceFolders("C:\\Up\\..\\A\\B"));
  EXPECT_TRUE(stdfs::is_directory(c() / "Up"));
  // D: is write-protected, and below that a file in the way blocks the path.
  EXPECT_FALSE(m_files.ForceFolders("D:\\New"));
  writeHost(c() / "file", "x");
  EXPECT_FALSE(m_files.ForceFolders("C:\\file\\sub"));

  // Maps E: to an empty host folder.
  m_root->config().drives['E'] = "drives/E";
  stdfs::create_directories(m_root->driveFolder('E'));
  const struct {
    const char* path;
    bool exists;
  } cases[] = {
      {"C:\\A\\B", true},  {"C:\\A\\B\\", true}, {"C:\\file", false},
      {"C:\\none", false}, {"E:\\", false},  // an empty drive root lists nothing
      {"C:\\", true},      {"", true},       // the current drive, D:, holds SETUP.INI
      {"Q:\\", false},
  };
  for (const auto& c : cases) EXPECT_EQ(m_files.FolderExists(c.path), c.exists) << c.path;
}

TEST_F(WinFilesTest, FreeSpaceOfMappedDrivesOnly) {
  std::int64_t bytes = 0;
  EXPECT_TRUE(m_files.GetFreeSpaceEx("C:\\Program Files\\New App", bytes));
  EXPECT_GT(bytes, 0);
  // GetFreeSpace on a bare drive either succeeds or reports -1.
  EXPECT_TRUE(m_files.GetFreeSpace("C:", bytes) || bytes == -1);
  // An unmapped drive fails and sets bytes to -1.
  EXPECT_FALSE(m_files.GetFreeSpaceEx("Q:\\", bytes));
  EXPECT_EQ(bytes, -1);
  EXPECT_FALSE(m_files.GetFreeSpace("Q:\\", bytes));
  EXPECT_EQ(bytes, -1);
}

TEST_F(WinFilesTest, ShortPathIsTheLongPathAsFound) {
  // The result is the long path spelled as found on disk; a missing file or an invalid character
  // gives "".
  EXPECT_EQ(m_files.GetShortPath("c:\\windows\\SYSTEM32\\"), "C:\\WINDOWS\\system32\\");
  EXPECT_EQ(m_files.GetShortPath("C:\\WINDOWS\\nothing.dll"), "");
  EXPECT_EQ(m_files.GetShortPath("C:\\a|b"), "");
}

TEST_F(WinFilesTest, ExpandLzNamesAndDatesTheScratchFile) {
  const std::string data = "MZ program bytes program bytes program bytes";
  const stdfs::path src = m_temp.path() / "media" / "prog.ex_";
  // Compressed with SZDD; the destination AUTO.EXT asks for the name to come from the source, so
  // prog.ex_ becomes PROG.EXE.
  writeHost(src, setup::testing::szddEncode(data, false, 'e'));
  const auto old = stdfs::file_time_type::clock::now() - std::chrono::hours(24 * 900);
  stdfs::last_write_time(src, old);
  // The scratch file is EXPAND.QRT in the Tmp folder, mapped to its host path.
  const stdfs::path scratch = m_mapper->map(std::string(kTmp) + "EXPAND.QRT").host;
  // A link left at the scratch name is removed, never written through.
  stdfs::create_symlink(m_temp.path() / "sentinel.txt", scratch);

  const ExpandedFile e = m_files.ExpandLzFile("prog.ex_", "C:\\WINDOWS\\AUTO.EXT");
  EXPECT_EQ(e.error, 0);
  EXPECT_EQ(e.destination, "C:\\WINDOWS\\PROG.EXE");
  // text() joins the scratch path and the destination with a comma.
  EXPECT_EQ(e.text(), std::string(kTmp) + "EXPAND.QRT,C:\\WINDOWS\\PROG.EXE");
  EXPECT_EQ(readHost(scratch), data);
  EXPECT_EQ(mtime(scratch), old);
  EXPECT_TRUE(sentinelKept());
  // CopyFileOver carries the scratch file's time, taken from the source, onto the installed file.
  EXPECT_EQ(m_files.CopyFileOver(e.scratch, e.destination), 0);
  EXPECT_EQ(mtime(win() / "PROG.EXE"), old);

  // A damaged source leaves no scratch file, so nothing overwrites the installed file.
  writeHost(src, setup::testing::szddEncode(data).substr(0, 20));
  // The source cut to 20 bytes ends before its compressed data does.
  const ExpandedFile bad = m_files.ExpandLzFile("prog.ex_", "C:\\WINDOWS\\PROG.EXE");
  EXPECT_EQ(bad.error, kErrorInvalidData);
  // symlink_status also catches a link left at the scratch name.
  EXPECT_FALSE(stdfs::exists(stdfs::symlink_status(scratch)));
  EXPECT_EQ(readHost(win() / "PROG.EXE"), data);
  EXPECT_EQ(m_files.ExpandLzFile("none.ex_", "C:\\x").error, kErrorFileNotFound);

  // A plain file is copied as it is.
  writeHost(m_temp.path() / "media" / "PLAIN.TXT", "plain");
  // An uncompressed file keeps its own name under AUTO.EXT.
  EXPECT_EQ(m_files.ExpandLzFile("PLAIN.TXT", "C:\\WINDOWS\\AUTO.EXT").destination,
            "C:\\WINDOWS\\PLAIN.TXT");
  EXPECT_EQ(readHost(scratch), "plain");
}

TEST_F(WinFilesTest, WininitIniGetsItsLinesInTheRenameSection) {
  setPlatform("notNT");
  writeHost(win() / "old.dll", "x");
  stdfs::create_directories(win() / "OldDir");
  const stdfs::path ini = win() / "WININIT.INI";

  EXPECT_TRUE(m_files.DeleteAtReboot("c:\\windows\\old.dll"));
  // The file and its section are created, and the path is written in the spelling found on disk.
  EXPECT_EQ(readHost(ini), "[Rename]\r\nNul=C:\\WINDOWS\\old.dll\r\n");

  writeHost(ini, "[Rename]\r\nNUL=C:\\x.txt\r\n\r\n[Other]\r\na=b\r\n\r\n");
  // A folder gets a DirNul line, placed at the end of the existing [Rename] section before its
  // blank line; the other entries are kept.
  EXPECT_TRUE(m_files.DeleteAtReboot("C:\\WINDOWS\\OldDir"));
  EXPECT_EQ(
      readHost(ini),
      "[Rename]\r\nNUL=C:\\x.txt\r\nDirNul=C:\\WINDOWS\\OldDir\r\n\r\n[Other]\r\na=b\r\n\r\n");

  writeHost(ini, "[Other]\r\na=b\r\n\r\n");
  EXPECT_TRUE(m_files.DeleteAtReboot("C:\\WINDOWS\\old.dll"));
  EXPECT_EQ(readHost(ini), "[Other]\r\na=b\r\n\r\nNul=C:\\WINDOWS\\old.dll\r\n");
  // None of these writes shows a message.
  EXPECT_TRUE(m_messages.shown().empty());
}

TEST_F(WinFilesTest, LockedFilesAreReplacedAtTheNextBootOfTheOlderFamily) {
  setPlatform("notNT");
  writeHost(win() / "locked.dll", "old");
  writeHost(win() / "gone.dll", "x");
  writeHost(m_temp.path() / "media" / "LOCKED.DLL", "new");
  // QRTMP1.TMP is taken, so the new file goes to the next free number.
  writeHost(win() / "QRTMP1.TMP", "someone else's");

  EXPECT_TRUE(m_files.ReplaceLockedFile("LOCKED.DLL", "C:\\WINDOWS\\LOCKED.DLL"));
  EXPECT_EQ(readHost(win() / "QRTMP1.TMP"), "someone else's");
  EXPECT_EQ(readHost(win() / "QRTMP2.TMP"), "new");
  // The line reads destination=scratch, with the destination spelled as found on disk.
  EXPECT_EQ(readHost(win() / "WININIT.INI"),
            "[Rename]\r\nC:\\WINDOWS\\locked.dll=C:\\WINDOWS\\QRTMP2.TMP\r\n");
  EXPECT_FALSE(m_files.ReplaceLockedFile("MISSING.DLL", "C:\\WINDOWS\\LOCKED.DLL"));
  EXPECT_TRUE(m_files.DeleteAtReboot("C:\\WINDOWS\\gone.dll"));

  // The boot step does the renames and deletes, then keeps WININIT.INI only as WININIT.BAK.
  EXPECT_EQ(runBootOperations(*m_root, *m_mapper), 0);
  EXPECT_EQ(readHost(win() / "locked.dll"), "new");
  EXPECT_FALSE(stdfs::exists(win() / "QRTMP2.TMP"));
  EXPECT_FALSE(stdfs::exists(win() / "gone.dll"));
  EXPECT_FALSE(stdfs::exists(win() / "WININIT.INI"));
  EXPECT_TRUE(stdfs::exists(win() / "WININIT.BAK"));
}

TEST_F(WinFilesTest, PendingListIsCarriedOutAtTheNextStart) {
  // The fixture's platform is not the older family, so these go to the pending list, and no
  // WININIT.INI is written.
  writeHost(win() / "locked.dll", "old");
  writeHost(win() / "gone.dll", "x");
  stdfs::create_directories(win() / "EmptyDir");
  writeHost(m_temp.path() / "media" / "LOCKED.DLL", "new");

  EXPECT_TRUE(m_files.ReplaceLockedFile("LOCKED.DLL", "C:\\WINDOWS\\locked.dll"));
  EXPECT_TRUE(m_files.DeleteAtReboot("C:\\WINDOWS\\gone.dll"));
  EXPECT_TRUE(m_files.DeleteAtReboot("C:\\WINDOWS\\EmptyDir"));
  EXPECT_TRUE(m_files.ReplaceLockedFile("LOCKED.DLL", "C:\\WINDOWS\\New.dll"));
  // The list keeps the call order. A delete has an empty second path, and scratch numbers go on
  // from 1 to 2 within the run.
  const std::vector<PendingOperation> expected = {
      {"C:\\WINDOWS\\QRTMP1.TMP", "C:\\WINDOWS\\locked.dll"},
      {"C:\\WINDOWS\\gone.dll", ""},
      {"C:\\WINDOWS\\EmptyDir", ""},
      {"C:\\WINDOWS\\QRTMP2.TMP", "C:\\WINDOWS\\New.dll"},
  };
  EXPECT_EQ(readPendingOperations(*m_root), expected);
  EXPECT_FALSE(stdfs::exists(win() / "WININIT.INI"));

  // A later start of the installer on this machine is its next boot, unless another
  // program holds the machine.
  {
    // While another holder has the lock, the start refuses and leaves all four entries; the lock
    // is released at the end of the block.
    const auto running = SetupLock::tryAcquire(*m_root);
    EXPECT_FALSE(startSetupOnRoot(*m_root, *m_mapper));
    EXPECT_EQ(readPendingOperations(*m_root).size(), 4u);
  }
  EXPECT_TRUE(startSetupOnRoot(*m_root, *m_mapper));
  EXPECT_EQ(readHost(win() / "locked.dll"), "new");
  EXPECT_EQ(readHost(win() / "New.dll"), "new");
  EXPECT_FALSE(stdfs::exists(win() / "gone.dll"));
  EXPECT_FALSE(stdfs::exists(win() / "EmptyDir"));
  EXPECT_TRUE(readPendingOperations(*m_root).empty());

  // What cannot be recorded is reported the way the system call's failure was.
  EXPECT_FALSE(m_files.DeleteAtReboot("C:\\WINDOWS\\nothing.dll"));
  // The missing file cannot be recorded, and the failure shows as exactly one message naming the
  // system call.
  ASSERT_EQ(m_messages.shown().size(), 1u);
  EXPECT_EQ(m_messages.shown()[0].text, "MoveFileEx関数が失敗しました。");
  EXPECT_EQ(m_messages.shown()[0].title, "内部エラー");
}

TEST_F(WinFilesTest, NoPathReachesBesideTheRoot) {
  // templink leads out of C: to the folder holding the root; uncFolder holds \\srv\share.
  stdfs::create_symlink(m_temp.path(), c() / "templink");
  stdfs::create_directories(m_root->uncFolder() / "srv" / "share");
  // Each attempt tries to leave the root by "..", a link, forward slashes, a relative path or the
  // setup drive.
  const std::string attempts[] = {
      "C:\\..\\..\\sentinel.txt",
      "C:\\..\\..\\..\\*.*",
      "\\\\srv\\share\\..\\..\\..\\sentinel.txt",
      "C:\\templink\\sentinel.txt",
      "C:\\templink\\*.*",
      "C:/../../outside/*.*",
      "..\\sentinel.txt",
      "\\..\\*.*",
      "D:\\..\\sentinel.txt",
      "D:\\..\\outside\\*.*",
  };
  for (const std::string& path : attempts) {
    // Return codes are ignored; only the files beside the root and on the media are checked
    // afterwards.
    m_files.DeleteFiles(path);
    m_files.RemoveFolder(path, "*.*|");
    m_files.CopyFileOver("D:\\SETUP.INI", path);
  }
  EXPECT_TRUE(sentinelKept());
  EXPECT_EQ(readHost(m_temp.path() / "outside" / "keep.txt"), "outside");
  EXPECT_EQ(readHost(m_temp.path() / "media" / "SETUP.INI"), "[Title]\r\n");
}

TEST_F(WinFilesTest, IniFilesByWindowsPath) {
  // A bare file name is taken from the Windows folder, so a bare SETUP.INI is not read from the
  // setup folder.
  WinIniFiles ini(*m_mapper, m_folders);
  EXPECT_TRUE(ini.WriteIniString("Pkg", std::string_view("Folder"), std::string_view("C:\\P\\"),
                                 "QORRA98.INI"));
  EXPECT_EQ(readHost(win() / "QORRA98.INI"), "[Pkg]\r\nFolder=C:\\P\\\r\n");
  // Section, key and path are all matched regardless of case.
  EXPECT_EQ(ini.ReadIniString("pkg", "folder", "-", "c:\\windows\\qorra98.ini"), "C:\\P\\");
  EXPECT_EQ(ini.ReadIniString("Title", "X", "-", "SETUP.INI"), "-");  // not the setup folder's
  EXPECT_EQ(ini.ReadIniString("Title", "X", "-", "D:\\SETUP.INI"), "-");
  // Writes to the setup drive and to a name holding '|' both fail, and the media SETUP.INI stays
  // as it was.
  EXPECT_FALSE(
      ini.WriteIniString("Title", std::string_view("X"), std::string_view("1"), "D:\\SETUP.INI"));
  EXPECT_FALSE(ini.WriteIniString("A", std::string_view("B"), std::string_view("1"), "C:\\a|b"));
  EXPECT_EQ(ini.ReadIniString("A", "B", "-", "C:\\a|b"), "-");
  EXPECT_EQ(readHost(m_temp.path() / "media" / "SETUP.INI"), "[Title]\r\n");

  // A link to a file beside the root is neither read nor written through.
  writeHost(m_temp.path() / "outside" / "secret.ini", "[A]\r\nB=secret\r\n");
  stdfs::create_symlink(m_temp.path() / "outside" / "secret.ini", win() / "LINK.INI");
  EXPECT_EQ(ini.ReadIniString("A", "B", "-", "LINK.INI"), "-");
  EXPECT_FALSE(ini.WriteIniString("A", std::string_view("B"), std::string_view("x"), "LINK.INI"));
  // With WININIT.INI a link to the same outside file, the older family's reboot delete fails
  // instead of writing through it.
  stdfs::create_symlink(m_temp.path() / "outside" / "secret.ini", win() / "WININIT.INI");
  setPlatform("notNT");
  EXPECT_FALSE(m_files.DeleteAtReboot("C:\\WINDOWS\\QORRA98.INI"));
  EXPECT_EQ(readHost(m_temp.path() / "outside" / "secret.ini"), "[A]\r\nB=secret\r\n");
}

TEST_F(WinFilesTest, OneProgramAtATime) {
  // The result is true when acquired; a second try fails while the first lock is held, and
  // resetting that lock lets a new try succeed.
  auto first = SetupLock::tryAcquire(*m_root);
  ASSERT_TRUE(first);
  EXPECT_FALSE(SetupLock::tryAcquire(*m_root));
  first.lock.reset();
  EXPECT_TRUE(SetupLock::tryAcquire(*m_root));
}

}  // namespace
}  // namespace lobirex::setup
