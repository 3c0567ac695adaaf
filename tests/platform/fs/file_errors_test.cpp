// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/fs/file_errors.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "support/temp_folder.h"

namespace lobirex::fs {
namespace {

// Each errno value is checked against the fixed number it must map to, with zero staying zero.
// Several errno values share one number, so the mapping is many-to-one.
TEST(FileErrors, ErrnoMapsToTheClassicNumbers) {
  struct Row {
    int err;
    int classic;
  };
  const Row table[] = {
      {0, 0},       {ENOENT, 53}, {ENOTDIR, 76}, {ENAMETOOLONG, 52}, {EACCES, 70}, {EPERM, 70},
      {EROFS, 70},  {EISDIR, 75}, {EEXIST, 58},  {ENOSPC, 61},       {EDQUOT, 61}, {EFBIG, 61},
      {EMFILE, 67}, {ENFILE, 67}, {ENXIO, 68},   {EIO, 57},          {EPROTO, 57},
  };
  // Streaming r.err names the failing errno in the failure message, since the table rows have no
  // names of their own.
  for (const auto& r : table) EXPECT_EQ(classicFileError(r.err), r.classic) << r.err;
}

TEST(FileErrors, MissingFolderIsPathNotFound) {
  testing::TempFolder tmp;
  EXPECT_EQ(classicFileError(ENOENT, tmp / "a.lxc"), kErrFileNotFound);
  EXPECT_EQ(classicFileError(ENOENT, tmp / "nofolder/a.lxc"), kErrPathNotFound);
  // The path only refines ENOENT: ENOSPC stays disk full even when the folder is missing.
  EXPECT_EQ(classicFileError(ENOSPC, tmp / "nofolder/a.lxc"), kErrDiskFull);
}

}  // namespace
}  // namespace lobirex::fs
