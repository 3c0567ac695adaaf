// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/fs/rewritten_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "platform/fs/files.h"
#include "support/temp_folder.h"

namespace lobirex::fs {
namespace {

namespace stdfs = std::filesystem;

std::string contentOf(const stdfs::path& p) {
  return readFile(p, std::numeric_limits<std::uint64_t>::max(), Links::NoFollow).bytes;
}

void putFile(const stdfs::path& p, const std::string& bytes) {
  std::ofstream(p, std::ios::binary) << bytes;
}

// What another program does: writes the file in place, keeping it the same file.
void overwriteInPlace(const stdfs::path& p, const std::string& bytes) {
  const int fd = ::open(p.c_str(), O_WRONLY | O_TRUNC | O_NOFOLLOW);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  ::close(fd);
}

std::vector<std::string> namesIn(const stdfs::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : stdfs::directory_iterator(folder)) names.push_back(e.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

// The spare beside `name`: the one temporary file in the folder.
stdfs::path spareOf(const stdfs::path& folder, const std::string& name) {
  for (const std::string& entry : namesIn(folder)) {
    if (entry.starts_with("." + name + ".")) return folder / entry;
  }
  return {};
}

std::size_t firstDifference(const std::string& a, const std::string& b) {
  const std::size_t n = std::min(a.size(), b.size());
  return static_cast<std::size_t>(std::mismatch(a.begin(), a.begin() + n, b.begin()).first -
                                  a.begin());
}

ino_t inodeOf(const stdfs::path& p) {
  struct stat st {};
  ::lstat(p.c_str(), &st);
  return st.st_ino;
}

TEST(RewrittenFile, ReplacementsReadBackWholeAndReuseTwoFiles) {
  testing::TempFolder tmp;
  stdfs::create_directories(tmp / "machine" / "sub");
  const stdfs::path file = tmp / "machine" / "sub" / "F.INI";
  putFile(file, "old");
  ::chmod(file.c_str(), 0640);

  const std::string big(100000, 'x');
  const std::vector<std::string> contents = {
      "[S]\r\nA=1\r\n",
      "[S]\r\nA=1\r\nB=2\r\n",           // added at the end
      "[S]\r\nA=10\r\nB=2\r\n",          // changed in the middle
      "[S]\r\nB=2\r\n",                  // shorter
      "[S]\r\nB=2\r\n",                  // the same again
      "",                                // empty
      "[S]\r\nA=" + big + "\r\n",        // far longer
      "[S]\r\nA=" + big + "\r\nC=3\r\n"  // and longer still
  };
  RewrittenFile writer(tmp / "machine", "sub/F.INI", true);
  ASSERT_EQ(writer.error(), 0);
  std::string previous = "old";
  std::set<ino_t> inodes;
  for (std::size_t i = 0; i < contents.size(); ++i) {
    SCOPED_TRACE(i);
    // Told the first change, and once only that something changed.
    const std::size_t changedFrom = i == 3 ? 0 : firstDifference(previous, contents[i]);
    ASSERT_EQ(writer.replace(contents[i], changedFrom), 0);
    EXPECT_EQ(contentOf(file), contents[i]);
    EXPECT_EQ(stdfs::status(file).permissions(), static_cast<stdfs::perms>(0640));
    // The file and, from the second replacement on, its spare.
    EXPECT_EQ(namesIn(file.parent_path()).size(), i == 0 ? 1u : 2u);
    if (i > 0) inodes.insert(inodeOf(file));
    previous = contents[i];
  }
  EXPECT_EQ(inodes.size(), 2u) << "the two files are used in turn";

  ASSERT_EQ(writer.flush(), 0);
  EXPECT_EQ(namesIn(file.parent_path()), std::vector<std::string>{"F.INI"});
  EXPECT_EQ(contentOf(file), contents.back());
}

TEST(RewrittenFile, NeverWritesThroughALinkAndRewritesWhatOthersChanged) {
  testing::TempFolder tmp;
  const stdfs::path base = tmp / "machine";
  stdfs::create_directories(base);
  const stdfs::path outside = tmp / "outside.txt";
  putFile(outside, "keep");
  const stdfs::path file = base / "F.INI";
  stdfs::create_symlink(outside, file);

  RewrittenFile writer(base, "F.INI", false);
  // A link at the target is replaced itself.
  ASSERT_EQ(writer.replace("one\r\n", 0), 0);
  ASSERT_EQ(writer.replace("one\r\ntwo\r\n", 5), 0);
  EXPECT_FALSE(stdfs::is_symlink(file));

  // A link put at the spare's name is not written through; the spare is made again.
  const stdfs::path spare = spareOf(base, "F.INI");
  ASSERT_FALSE(spare.empty());
  stdfs::remove(spare);
  stdfs::create_symlink(outside, spare);
  ASSERT_EQ(writer.replace("one\r\ntwo\r\nthree\r\n", 10), 0);
  EXPECT_EQ(contentOf(file), "one\r\ntwo\r\nthree\r\n");
  EXPECT_EQ(contentOf(outside), "keep");
  EXPECT_TRUE(stdfs::is_symlink(spare)) << "what is not the writer's is left alone";
  stdfs::remove(spare);

  // Changes by another program, in place or by a new file, at the target or at the spare:
  // told that only the end changed, the writer still writes what it was given, whole.
  const struct {
    const char* name;
    bool atSpare;
    bool inPlace;
  } others[] = {{"target in place", false, true},
                {"target replaced", false, false},
                {"spare in place", true, true},
                {"spare replaced", true, false}};
  std::string content = "one\r\ntwo\r\nthree\r\n";
  for (const auto& other : others) {
    SCOPED_TRACE(other.name);
    ASSERT_EQ(writer.replace(content + "x\r\n", content.size()), 0);
    content += "x\r\n";
    const stdfs::path changed = other.atSpare ? spareOf(base, "F.INI") : file;
    ASSERT_FALSE(changed.empty());
    const std::string theirs(content.size(), 'Z');
    if (other.inPlace) {
      overwriteInPlace(changed, theirs);
    } else {
      ASSERT_EQ(replaceFileBelow(base, changed.filename(), theirs), 0);
    }
    if (!other.atSpare) content = theirs;
    ASSERT_EQ(writer.replace(content + "y\r\n", content.size()), 0);
    content += "y\r\n";
    EXPECT_EQ(contentOf(file), content);
  }
  EXPECT_EQ(contentOf(outside), "keep");

  for (const auto& [relative, error] : std::vector<std::pair<stdfs::path, int>>{
           {"../outside.txt", EINVAL}, {"missing/F.INI", ENOENT}, {"", EINVAL}}) {
    SCOPED_TRACE(relative);
    RewrittenFile refused(base, relative, false);
    EXPECT_EQ(refused.error(), error);
    EXPECT_EQ(refused.replace("bad", 0), error);
  }
  EXPECT_EQ(contentOf(outside), "keep");
}

}  // namespace
}  // namespace lobirex::fs
