// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/fs/files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fstream>
#include <functional>
#include <new>
#include <string>
#include <vector>

#include "platform/fs/file_descriptor.h"
#include "support/temp_folder.h"

namespace lobirex::fs {
namespace {

namespace stdfs = std::filesystem;

std::string contentOf(const stdfs::path& p) {
  return readFile(p).bytes;
}

void putFile(const stdfs::path& p, const std::string& bytes) {
  std::ofstream(p, std::ios::binary) << bytes;
}

int entriesIn(const stdfs::path& folder) {
  int n = 0;
  for ([[maybe_unused]] const auto& e : stdfs::directory_iterator(folder)) ++n;
  return n;
}

TEST(Files, ReadsWholeFilesAndRefusesWhatIsNoFile) {
  testing::TempFolder tmp;
  const std::string bytes("a\0b\r\n\xFF", 6);
  putFile(tmp / "f.bin", bytes);
  EXPECT_EQ(readFile(tmp / "f.bin").bytes, bytes);
  EXPECT_EQ(readFile(tmp / "missing").error, ENOENT);
  EXPECT_EQ(readFile(tmp.path()).error, EISDIR);
  // A pipe with no writer would block a plain read for ever.
  ASSERT_EQ(::mkfifo((tmp / "pipe").c_str(), 0600), 0);
  EXPECT_EQ(readFile(tmp / "pipe").error, ENXIO);
}

// A head read stops at its count; a read that may not follow a link refuses one at the path
// itself, whole or head.
TEST(Files, HeadReadsAndReadsThatFollowNoLink) {
  testing::TempFolder tmp;
  putFile(tmp / "f.bin", "MZ and the rest");
  EXPECT_EQ(readFileHead(tmp / "f.bin", 2).bytes, "MZ");
  EXPECT_EQ(readFileHead(tmp / "f.bin", 100).bytes, "MZ and the rest");
  EXPECT_EQ(readFileHead(tmp.path(), 2).error, EISDIR);
  stdfs::create_symlink(tmp / "f.bin", tmp / "link");
  EXPECT_EQ(readFile(tmp / "link").bytes, "MZ and the rest");
  EXPECT_EQ(readFile(tmp / "link", 1000, Links::NoFollow).error, ELOOP);
  EXPECT_EQ(readFileHead(tmp / "link", 2, Links::NoFollow).error, ELOOP);
  EXPECT_EQ(readFileHead(tmp / "link", 2).bytes, "MZ");
}

TEST(Files, ReplacesOrCreatesAndKeepsTheMode) {
  testing::TempFolder tmp;
  const stdfs::path target = tmp / "Axpara.ini";
  ASSERT_EQ(replaceFileAtomically(target, "first"), 0);
  EXPECT_EQ(contentOf(target), "first");
  ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
  ASSERT_EQ(replaceFileAtomically(target, "second, longer"), 0);
  EXPECT_EQ(contentOf(target), "second, longer");
  struct stat st {};
  ASSERT_EQ(::stat(target.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  ASSERT_EQ(replaceFileAtomically(target, ""), 0);
  EXPECT_EQ(contentOf(target), "");
  EXPECT_EQ(entriesIn(tmp.path()), 1);  // no temporary file left behind
}

TEST(Files, FailedWriteLeavesTheOldFile) {
  testing::TempFolder tmp;
  const stdfs::path target = tmp / "graph.lxc";
  putFile(target, "old content");

  // Let the disk "fill up" after 16 bytes: the write of the temporary file fails.
  rlimit old{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old;
  small.rlim_cur = 16;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const int err = replaceFileAtomically(target, std::string(1000, 'x'));
  ::setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);

  EXPECT_EQ(err, EFBIG);
  EXPECT_EQ(contentOf(target), "old content");
  EXPECT_EQ(entriesIn(tmp.path()), 1);
}

// A file made by a filler as it writes (a picture streamed from its pass): a filler that
// fails or throws (a pass out of memory) leaves the old file and no temporary one, whichever
// way the replacement is asked for.
TEST(Files, AFillerThatFailsOrThrowsLeavesTheOldFile) {
  testing::TempFolder tmp;
  const stdfs::path target = tmp / "picture.wmf";
  putFile(target, "old picture");
  ASSERT_EQ(replaceFileAtomically(target, [](int fd) { return writeAll(fd, "new picture"); }), 0);
  EXPECT_EQ(contentOf(target), "new picture");
  const std::function<int(const FileFiller&)> ways[] = {
      [&](const FileFiller& fill) { return replaceFileAtomically(target, fill); },
      [&](const FileFiller& fill) { return replaceFileBelow(tmp.path(), "picture.wmf", fill); },
  };
  for (const auto& replace : ways) {
    EXPECT_EQ(replace([](int fd) { return writeAll(fd, "half") == 0 ? ENOSPC : EIO; }), ENOSPC);
    EXPECT_THROW(replace([](int fd) -> int {
                   writeAll(fd, "half");
                   throw std::bad_alloc();
                 }),
                 std::bad_alloc);
    EXPECT_EQ(contentOf(target), "new picture");
    EXPECT_EQ(entriesIn(tmp.path()), 1);
  }
}

// What stands at the path before a save, and what the save must do with it.
struct SaveTarget {
  const char* name;
  std::function<void(const stdfs::path& folder)> make;  // builds "target" in `folder`
  int error;                                            // 0: saved
  const char* written;  // the path, relative to the folder, that holds the new bytes
};

TEST(Files, SavesThroughLinksAndRefusesWhatIsNoRegularFile) {
  const SaveTarget cases[] = {
      {"link to a file",
       [](const stdfs::path& f) {
         putFile(f / "real.lxc", "old");
         stdfs::create_symlink(f / "real.lxc", f / "target");
       },
       0, "real.lxc"},
      {"relative link into another folder, through a second link",
       [](const stdfs::path& f) {
         stdfs::create_directory(f / "sub");
         putFile(f / "sub/real.lxc", "old");
         stdfs::create_symlink("real.lxc", f / "sub/hop");
         stdfs::create_symlink("sub/hop", f / "target");
       },
       0, "sub/real.lxc"},
      {"dangling link whose folder exists",
       [](const stdfs::path& f) { stdfs::create_symlink("new.lxc", f / "target"); }, 0, "new.lxc"},
      {"dangling link whose folder is missing",
       [](const stdfs::path& f) { stdfs::create_symlink("gone/new.lxc", f / "target"); }, ENOENT,
       nullptr},
      {"link loop",
       [](const stdfs::path& f) {
         stdfs::create_symlink("other", f / "target");
         stdfs::create_symlink("target", f / "other");
       },
       ELOOP, nullptr},
      {"fifo", [](const stdfs::path& f) { ASSERT_EQ(::mkfifo((f / "target").c_str(), 0600), 0); },
       EEXIST, nullptr},
      {"link to a fifo",
       [](const stdfs::path& f) {
         ASSERT_EQ(::mkfifo((f / "pipe").c_str(), 0600), 0);
         stdfs::create_symlink("pipe", f / "target");
       },
       EEXIST, nullptr},
      {"character device",
       [](const stdfs::path& f) {
         if (::mknod((f / "target").c_str(), S_IFCHR | 0600, makedev(1, 3)) != 0) {
           GTEST_SKIP() << "no right to make a device node here";
         }
       },
       EEXIST, nullptr},
  };
  for (const SaveTarget& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TempFolder tmp;
    c.make(tmp.path());
    if (::testing::Test::IsSkipped()) continue;
    std::vector<std::string> before;
    for (const auto& e : stdfs::recursive_directory_iterator(tmp.path())) {
      before.push_back(e.path().string() + ":" +
                       std::to_string(static_cast<int>(e.symlink_status().type())));
    }
    EXPECT_EQ(replaceFileAtomically(tmp / "target", "new bytes"), c.error);
    if (c.written) {
      EXPECT_EQ(contentOf(tmp / c.written), "new bytes");
      EXPECT_TRUE(stdfs::is_symlink(tmp / "target")) << "the link stays a link";
    } else {
      // Nothing written, nothing replaced, no temporary file left.
      std::vector<std::string> after;
      for (const auto& e : stdfs::recursive_directory_iterator(tmp.path())) {
        after.push_back(e.path().string() + ":" +
                        std::to_string(static_cast<int>(e.symlink_status().type())));
      }
      std::sort(before.begin(), before.end());
      std::sort(after.begin(), after.end());
      EXPECT_EQ(after, before);
    }
  }
}

TEST(Files, ReadOnlyFolderRefusesTheSave) {
  testing::TempFolder tmp;
  putFile(tmp / "graph.lxc", "old");
  ASSERT_EQ(::chmod(tmp.path().c_str(), 0555), 0);
  // Permissions do not bind root: the save then runs as an ordinary user in a child.
  int err = 0;
  if (::geteuid() != 0) {
    err = replaceFileAtomically(tmp / "graph.lxc", "new");
  } else {
    ASSERT_EQ(::chown(tmp.path().c_str(), 0, 0), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(255);
      ::_exit(replaceFileAtomically(tmp / "graph.lxc", "new"));
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    err = WEXITSTATUS(status);
  }
  EXPECT_EQ(err, EACCES);
  EXPECT_EQ(contentOf(tmp / "graph.lxc"), "old");
  EXPECT_EQ(entriesIn(tmp.path()), 1);
}

// A read-only file of one's own is replaced only when the caller asks for it, and then by the
// rename alone: another name of the old file (a hard link) keeps its content and its mode.
// Another user's read-only file is refused even then, in a folder the caller may write.
TEST(Files, AReadOnlyFileOfOurOwnIsReplacedOnlyWhenAsked) {
  testing::TempFolder tmp;
  putFile(tmp / "a.dat", "old");
  ASSERT_EQ(::chmod((tmp / "a.dat").c_str(), 0444), 0);
  ASSERT_EQ(::link((tmp / "a.dat").c_str(), (tmp / "other.dat").c_str()), 0);
  const auto replace = [&](const char* name, bool readOnly) {
    const Fd dir(::open(tmp.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return replaceFileAt(dir.get(), name, [](int fd) { return writeAll(fd, "new"); },
                         {.replaceReadOnly = readOnly});
  };
  // Permissions do not bind root: the replacements then run as the file's owner in a child.
  const auto asOwner = [&](const char* name, bool readOnly) {
    if (::geteuid() != 0) return replace(name, readOnly);
    const pid_t child = ::fork();
    if (child == 0) {
      if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(255);
      ::_exit(replace(name, readOnly));
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status)
               ? WEXITSTATUS(status)
               : -1;
  };
  if (::geteuid() == 0) {
    ASSERT_EQ(::chown(tmp.path().c_str(), 65534, 65534), 0);
    ASSERT_EQ(::chown((tmp / "a.dat").c_str(), 65534, 65534), 0);
    // Root's own file, read-only, is another user's to the child.
    putFile(tmp / "theirs.dat", "theirs");
    ASSERT_EQ(::chmod((tmp / "theirs.dat").c_str(), 0444), 0);
    EXPECT_EQ(asOwner("theirs.dat", true), EACCES);
    EXPECT_EQ(contentOf(tmp / "theirs.dat"), "theirs");
    stdfs::remove(tmp / "theirs.dat");
  }
  EXPECT_EQ(asOwner("a.dat", false), EACCES);
  EXPECT_EQ(contentOf(tmp / "a.dat"), "old");
  EXPECT_EQ(asOwner("a.dat", true), 0);
  EXPECT_EQ(contentOf(tmp / "a.dat"), "new");
  EXPECT_EQ(contentOf(tmp / "other.dat"), "old");
  EXPECT_EQ(stdfs::status(tmp / "other.dat").permissions(), stdfs::perms(0444));
  EXPECT_EQ(entriesIn(tmp.path()), 2);
}

// A sweep of a whole folder removes what killed replacements of any name left there, and
// nothing else: not the temporary file of a replacement still running, not a link of such a
// name nor what it names, not another user's file.
TEST(Files, AFolderSweepRemovesOnlyWhatKilledReplacementsLeft) {
  testing::TempFolder tmp;
  const std::vector<std::string> stale = {".a.dat.lobirex-0123abcd.tmp",
                                          ".b.txt.lobirex-zzzzzzzz.tmp"};
  for (const auto& n : stale) putFile(tmp / n, "stale");
  // A user's own files that only look like temporary files, without the program's mark.
  const std::vector<std::string> users = {".notes.20240101.tmp", ".draft.backup01.tmp"};
  for (const auto& n : users) putFile(tmp / n, "mine");
  putFile(tmp / "outside.dat", "keep");
  stdfs::create_symlink(tmp / "outside.dat", tmp / ".c.dat.lobirex-00000000.tmp");
  const bool root = ::geteuid() == 0;
  if (root) {
    putFile(tmp / ".d.dat.lobirex-11111111.tmp", "theirs");
    ASSERT_EQ(::chown((tmp / ".d.dat.lobirex-11111111.tmp").c_str(), 65534, 65534), 0);
  }
  const Fd dir(::open(tmp.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  std::vector<std::string> removed;
  // Swept while the replacement of live.dat has its temporary file there.
  ASSERT_EQ(replaceFileAt(dir.get(), "live.dat",
                          [&](int fd) {
                            removed = removeStaleTemps(dir.get());
                            return writeAll(fd, "new");
                          },
                          {.sweepStaleTemps = false}),
            0);
  EXPECT_EQ(contentOf(tmp / "live.dat"), "new");
  std::sort(removed.begin(), removed.end());
  EXPECT_EQ(removed, stale);
  for (const auto& n : stale) EXPECT_FALSE(stdfs::exists(stdfs::symlink_status(tmp / n))) << n;
  for (const auto& n : users) EXPECT_EQ(contentOf(tmp / n), "mine") << n;
  EXPECT_TRUE(stdfs::is_symlink(tmp / ".c.dat.lobirex-00000000.tmp"));
  EXPECT_EQ(contentOf(tmp / "outside.dat"), "keep");
  if (root) {
    EXPECT_EQ(contentOf(tmp / ".d.dat.lobirex-11111111.tmp"), "theirs");
  }
  EXPECT_EQ(removeStaleTemps(dir.get()), std::vector<std::string>{});
}

TEST(Files, StaleTemporariesOfTheNameAreRemovedAndNothingElse) {
  testing::TempFolder tmp;
  const std::vector<std::string> stale = {".graph.lxc.lobirex-0123abcd.tmp",
                                          ".graph.lxc.lobirex-zzzzzzzz.tmp"};
  const std::vector<std::string> kept = {
      ".graph.lxc.0123abcd.tmp",              // a user's own: no mark of ours
      ".graph.lxc.backup01.tmp",              // the same
      ".graph.lxc.lobirex-0123abcd.tmp.bak",  // not our pattern
      ".graph.lxc.LOBIREX-0123abcd.tmp",      // the mark is spelled in lower case
      ".graph.lxc.lobirex-0123ABCD.tmp",      // upper case is not ours
      ".graph.lxc.lobirex-0123abc.tmp",       // seven characters
      ".graph.lxc.lobirex0123abcd.tmp",       // no dash
      ".other.lxc.lobirex-0123abcd.tmp",      // another file's
      "graph.lxc.lobirex-0123abcd.tmp",       // no leading dot
  };
  for (const auto& n : stale) putFile(tmp / n, "stale");
  for (const auto& n : kept) putFile(tmp / n, "keep");
  // One in use by a running save (locked), a folder and a pipe stay too.
  putFile(tmp / ".graph.lxc.lobirex-inuse000.tmp", "busy");
  const int busy = ::open((tmp / ".graph.lxc.lobirex-inuse000.tmp").c_str(), O_RDONLY);
  ASSERT_GE(busy, 0);
  ASSERT_EQ(::flock(busy, LOCK_EX), 0);
  stdfs::create_directory(tmp / ".graph.lxc.lobirex-folder00.tmp");
  ASSERT_EQ(::mkfifo((tmp / ".graph.lxc.lobirex-fifo0000.tmp").c_str(), 0600), 0);

  ASSERT_EQ(replaceFileAtomically(tmp / "graph.lxc", "new"), 0);
  ::close(busy);
  for (const auto& n : stale) EXPECT_FALSE(stdfs::exists(tmp / n)) << n;
  for (const auto& n : kept) EXPECT_EQ(contentOf(tmp / n), "keep") << n;
  EXPECT_TRUE(stdfs::exists(tmp / ".graph.lxc.lobirex-inuse000.tmp"));
  EXPECT_TRUE(stdfs::is_directory(tmp / ".graph.lxc.lobirex-folder00.tmp"));
  EXPECT_TRUE(stdfs::is_fifo(tmp / ".graph.lxc.lobirex-fifo0000.tmp"));
  EXPECT_EQ(contentOf(tmp / "graph.lxc"), "new");
}

// A target name as long as a folder takes still has its temporary file: the temporary file's
// name holds as much of it as fits, cut before a character, and what a killed save of it left
// is found by that shorter name, by its own sweep and by the folder's.
TEST(Files, TheLongestNamesAreReplacedAndTheirLeftoversSwept) {
  testing::TempFolder tmp;
  std::string kana;
  for (int i = 0; i < 85; ++i) kana += "あ";  // three bytes each: 255
  const struct {
    std::string name;
    std::string stale;  // what a killed save of it left
  } cases[] = {
      {std::string(255, 'a'), "." + std::string(233, 'a') + ".lobirex-0123abcd.tmp"},
      {kana, "." + kana.substr(0, 231) + ".lobirex-0123abcd.tmp"},
  };
  for (const auto& c : cases) {
    ASSERT_LE(c.stale.size(), 255u);
    putFile(tmp / c.stale, "stale");
    ASSERT_EQ(replaceFileAtomically(tmp / c.name, "one"), 0);
    EXPECT_EQ(contentOf(tmp / c.name), "one");
    EXPECT_FALSE(stdfs::exists(tmp / c.stale));
  }
  EXPECT_EQ(entriesIn(tmp.path()), 2);
  putFile(tmp / cases[1].stale, "stale");
  const Fd dir(::open(tmp.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  EXPECT_EQ(removeStaleTemps(dir.get()), std::vector<std::string>{cases[1].stale});
}

TEST(Files, RefusedTargetsReportTheirError) {
  testing::TempFolder tmp;
  stdfs::create_directory(tmp / "folder");
  EXPECT_EQ(replaceFileAtomically(tmp / "folder", "x"), EISDIR);
  EXPECT_EQ(replaceFileAtomically(tmp / "no/such/file", "x"), ENOENT);
  EXPECT_EQ(entriesIn(tmp.path()), 1);
}

TEST(Files, ReplacingBelowAFolderNeverFollowsALink) {
  testing::TempFolder tmp;
  const stdfs::path base = tmp / "machine";
  stdfs::create_directories(base / "sub");
  stdfs::create_directories(tmp / "outside");
  putFile(tmp / "outside" / "file", "keep");
  stdfs::create_symlink(tmp / "outside" / "file", base / "sub" / "link");
  stdfs::create_symlink(tmp / "outside" / "new", base / "sub" / "dangling");
  stdfs::create_symlink(tmp / "outside", base / "linked");

  // A link at the target is replaced itself; what it names is neither written nor made.
  for (const char* name : {"link", "dangling"}) {
    SCOPED_TRACE(name);
    ASSERT_EQ(replaceFileBelow(base, stdfs::path("sub") / name, "new"), 0);
    EXPECT_FALSE(stdfs::is_symlink(base / "sub" / name));
    EXPECT_EQ(contentOf(base / "sub" / name), "new");
  }
  EXPECT_EQ(contentOf(tmp / "outside" / "file"), "keep");
  EXPECT_FALSE(stdfs::exists(tmp / "outside" / "new"));

  const struct {
    stdfs::path relative;
    ReplaceOptions options;
    int error;
  } refused[] = {
      {"linked/file", {}, ELOOP},  // a link among the folders
      {"../outside/file", {}, EINVAL},
      {tmp / "outside" / "file", {}, EINVAL},
      {"missing/file", {}, ENOENT},
      {"sub", {}, EISDIR},
      {"sub/link", {.exclusive = true}, EEXIST},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.relative);
    const int err = replaceFileBelow(base, c.relative, "bad", c.options);
    EXPECT_TRUE(err == c.error || (c.error == ELOOP && err == ENOTDIR)) << err;
  }
  EXPECT_EQ(contentOf(tmp / "outside" / "file"), "keep");
  EXPECT_EQ(contentOf(base / "sub" / "link"), "new");
  EXPECT_EQ(entriesIn(tmp / "outside"), 1);

  // Without the flush the content and the atomic rename are the same.
  ASSERT_EQ(replaceFileBelow(base, "sub/quick", "fast",
                             {.durability = Durability::Unflushed, .exclusive = true}),
            0);
  EXPECT_EQ(contentOf(base / "sub" / "quick"), "fast");
  EXPECT_EQ(entriesIn(base / "sub"), 3);
}

}  // namespace
}  // namespace lobirex::fs
