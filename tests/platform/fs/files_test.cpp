// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/fs/files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <cerrno>
#include <csignal>
#include <fstream>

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

TEST(Files, ReplacesALinkNotWhatItPointsTo) {
  testing::TempFolder tmp;
  putFile(tmp / "elsewhere.txt", "precious");
  stdfs::create_symlink(tmp / "elsewhere.txt", tmp / "recentfiles.lst");
  ASSERT_EQ(replaceFileAtomically(tmp / "recentfiles.lst", "new"), 0);
  EXPECT_FALSE(stdfs::is_symlink(tmp / "recentfiles.lst"));
  EXPECT_EQ(contentOf(tmp / "recentfiles.lst"), "new");
  EXPECT_EQ(contentOf(tmp / "elsewhere.txt"), "precious");

  // A dangling link is replaced as well, and nothing is created where it pointed.
  stdfs::create_symlink(tmp / "nowhere", tmp / "dangling");
  ASSERT_EQ(replaceFileAtomically(tmp / "dangling", "x"), 0);
  EXPECT_FALSE(stdfs::exists(tmp / "nowhere"));
}

TEST(Files, RefusedTargetsReportTheirError) {
  testing::TempFolder tmp;
  stdfs::create_directory(tmp / "folder");
  EXPECT_EQ(replaceFileAtomically(tmp / "folder", "x"), EISDIR);
  EXPECT_EQ(replaceFileAtomically(tmp / "no/such/file", "x"), ENOENT);
  EXPECT_EQ(entriesIn(tmp.path()), 1);
}

}  // namespace
}  // namespace lobirex::fs
