// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/script/win_error.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "setup/test_support.h"

namespace lobirex::setup {
namespace {

// folderMissing turns ENOENT's 2 into 3, and creatingFolder turns EEXIST's 80 into 183. An errno
// without its own row, here EIO, gives kErrorGenFailure, and 0 stays 0.
TEST(WinError, ErrnoMapsToWin32Codes) {
  const struct {
    int err;
    bool folderMissing;
    bool creatingFolder;
    int code;
  } cases[] = {
      {0, false, false, 0},
      {ENOENT, false, false, 2},
      {ENOENT, true, false, 3},
      {ENOTDIR, false, false, 3},
      {EACCES, false, false, 5},
      {EPERM, false, false, 5},
      {EROFS, false, false, 19},
      {EBUSY, false, false, 32},
      {EEXIST, false, false, 80},
      {EEXIST, false, true, 183},
      {ENOSPC, false, false, 112},
      {ENOTEMPTY, false, false, 145},
      {ENAMETOOLONG, false, false, 206},
      {EIO, false, false, kErrorGenFailure},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(win32FromErrno(c.err, c.folderMissing, c.creatingFolder), c.code) << c.err;
  }
}

// Code 0 has no text. A code without its own text falls back to a generic sentence that shows the
// code in full-width digits.
TEST(WinError, TextsAreFullWidthAndEndInCrLf) {
  EXPECT_EQ(GetErrorText(0), "");
  EXPECT_EQ(GetErrorText(5), test::sjis("アクセスできません。\r\n"));
  EXPECT_EQ(GetErrorText(4711), test::sjis("エラーが発生しました（コード　４７１１）。\r\n"));
  const std::string restart = test::sjis("再起動");
  // None of these texts mentions a restart. Each ends in CRLF, and stepping two bytes at a time
  // before the CRLF lands on a CP932 lead byte every time, so the whole message is double-byte
  // characters.
  for (const int code : {2, 3, 5, 13, 19, 32, 80, 112, 123, 145, 183, 193, 206, 999}) {
    const std::string t = GetErrorText(code);
    EXPECT_EQ(t.find(restart), std::string::npos) << code;
    ASSERT_GE(t.size(), 4u);
    EXPECT_EQ(t.substr(t.size() - 2), "\r\n") << code;
    // Full width: no single-byte character before the line end.
    for (std::size_t i = 0; i + 2 < t.size(); i += 2) {
      EXPECT_TRUE(text::isCp932LeadByte(static_cast<std::uint8_t>(t[i]))) << code << " at " << i;
    }
  }
}

}  // namespace
}  // namespace lobirex::setup
