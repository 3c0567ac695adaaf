// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/fs/entry_below.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <fstream>
#include <string>

#include "support/temp_folder.h"

namespace lobirex::fs {
namespace {

namespace stdfs = std::filesystem;

void putFile(const stdfs::path& p, const std::string& bytes) {
  std::ofstream(p, std::ios::binary) << bytes;
}

// What the entry's folder holds under the name, read through the folder.
std::string readThrough(const EntryBelow& entry) {
  return readFileAt(entry).bytes;
}

bool refusedAsLink(int error) {
  return error == ELOOP || error == ENOTDIR;
}

TEST(EntryBelow, ReadsBelowAFolderNeverFollowALink) {
  testing::TempFolder tmp;
  const stdfs::path base = tmp / "machine";
  stdfs::create_directories(base / "sub");
  stdfs::create_directories(tmp / "outside");
  putFile(base / "sub" / "file", "inside");
  putFile(tmp / "outside" / "file", "outside");
  stdfs::create_symlink(tmp / "outside" / "file", base / "sub" / "link");
  stdfs::create_symlink(tmp / "outside", base / "linked");

  EXPECT_EQ(readFileBelow(base, "sub/file").bytes, "inside");
  EXPECT_EQ(readFileBelow(base, "sub/link").error, ELOOP);
  EXPECT_TRUE(refusedAsLink(readFileBelow(base, "linked/file").error));
  EXPECT_EQ(readFileBelow(base, "../outside/file").error, EINVAL);
  EXPECT_EQ(readFileBelow(base, "sub/missing").error, ENOENT);
}

TEST(EntryBelow, AKeptFolderIsUsedOnlyWhileItsPathLeadsToIt) {
  testing::TempFolder tmp;
  const stdfs::path base = tmp / "machine";
  stdfs::create_directories(base / "a" / "b");
  stdfs::create_directories(tmp / "outside" / "b");
  putFile(base / "a" / "b" / "file", "inside");
  putFile(tmp / "outside" / "file", "outside");
  putFile(tmp / "outside" / "b" / "file", "outside");
  FoldersBelow folders(base);

  const EntryBelow first = folders.open("a/b/file");
  ASSERT_EQ(first.error, 0);
  EXPECT_EQ(readThrough(first), "inside");
  EXPECT_EQ(readThrough(folders.open("a/b/file")), "inside");

  // The kept folder swapped for a link: the link is not taken for it, and the folder is not
  // reached through it.
  stdfs::rename(base / "a" / "b", base / "a" / "b.moved");
  stdfs::create_symlink(tmp / "outside", base / "a" / "b");
  EXPECT_TRUE(refusedAsLink(folders.open("a/b/file").error));
  // An entry opened before keeps its folder, wherever that went.
  EXPECT_EQ(readThrough(first), "inside");

  // A folder on the way swapped: the path leads to another folder, opened afresh, refused.
  stdfs::remove(base / "a" / "b");
  stdfs::rename(base / "a" / "b.moved", base / "a" / "b");
  EXPECT_EQ(readThrough(folders.open("a/b/file")), "inside");
  stdfs::rename(base / "a", base / "a.moved");
  stdfs::create_symlink(tmp / "outside", base / "a");
  EXPECT_TRUE(refusedAsLink(folders.open("a/b/file").error));

  // A folder on the way moved out of the base, with a link in its place that leads to it
  // there: the kept folder is still the same one, but it is no longer reached without a link.
  stdfs::remove(base / "a");
  stdfs::rename(base / "a.moved", base / "a");
  EXPECT_EQ(readThrough(folders.open("a/b/file")), "inside");
  stdfs::rename(base / "a", tmp / "a.out");
  stdfs::create_symlink(tmp / "a.out", base / "a");
  EXPECT_TRUE(refusedAsLink(folders.open("a/b/file").error));

  // A folder made anew under the same name is the new one.
  stdfs::remove(base / "a");
  stdfs::create_directories(base / "a" / "b");
  putFile(base / "a" / "b" / "file", "new");
  EXPECT_EQ(readThrough(folders.open("a/b/file")), "new");
}

}  // namespace
}  // namespace lobirex::fs
