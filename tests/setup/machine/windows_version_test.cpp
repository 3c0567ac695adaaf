// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/machine/windows_version.h"

#include <gtest/gtest.h>

namespace lobirex::setup {
namespace {

// Per these rows, platform 2 names the NT family, platform 1 the 9x family, and any other
// platform, or a failed query (-1), gives "Unknown Windows".
TEST(WindowsVersion, NamesOfEveryPlatformAndVersion) {
  const struct {
    int platform, major, minor;
    // A 32-bit build so rows can carry packed builds; the rows' own notes read 0x040A07CE as
    // 4.10.1998: top byte major, next byte minor, low word build.
    std::int32_t build;
    const char* name;
  } cases[] = {
      {2, 4, 0, 1381, "Windows NT4.0"},
      {2, 5, 0, 2195, "Windows 2000"},
      {2, 5, 1, 2600, "Windows XP"},
      {2, 5, 2, 3790, "Windows 2003"},
      {2, 5, 3, 0, "Windows NT Technology"},
      {2, 5, -1, 0, "Windows NT Technology"},
      {2, 6, 0, 6000, "Windows Vista"},
      {2, 6, 1, 7600, "Windows Vista"},
      {2, 3, 51, 1057, "Unknown Windows"},
      {2, 10, 0, 19045, "Unknown Windows"},
      {1, 4, 0, 950, "Windows 95"},
      {1, 4, 0, 0x04000457, "Windows 95"},
      {1, 4, 10, 1998, "Windows 98"},
      {1, 4, 10, 1999, "Windows 98<SE>"},
      {1, 4, 10, 2222, "Windows 98<SE>"},
      {1, 4, 10, 2223, "Unknown Windows"},
      {1, 4, 10, 0x040A07CD, "Unknown Windows"},
      {1, 4, 10, 0x040A07CE, "Windows 98"},  // 4.10.1998
      {1, 4, 10, 0x040A08AD, "Windows 98"},
      {1, 4, 10, 0x040A08AE, "Windows 98<SE>"},  // 4.10.2222
      {1, 4, 90, 3000, "Windows Me"},
      {1, 4, 10, 3000, "Windows Me"},
      {1, 4, 10, 0x045A0BB8, "Windows Me"},  // 4.90.3000
      {1, 4, 0, 0x045A0BB8, "Windows Me"},
      {-1, -1, -1, -1, "Unknown Windows"},  // a failed query
      {1, -1, -1, -1, "Unknown Windows"},
      {0, 3, 10, 0, "Unknown Windows"},  // Win32s
  };
  for (const auto& k : cases) {
    // Streaming the inputs after the check tags any failure with the row that caused it.
    EXPECT_EQ(windowsNameOf(k.platform, k.major, k.minor, k.build), k.name)
        << k.platform << " " << k.major << "." << k.minor << "." << k.build;
  }
}

TEST(WindowsVersion, FromTheMachineDescription) {
  WindowsVersion version;
  // A default WindowsVersion describes an NT machine that names itself Windows XP.
  EXPECT_EQ(GetPlatformKind(version), "NT");
  EXPECT_EQ(GetWindowsName(version), "Windows XP");
  // Fields in order: platform kind, major, minor, packed build and a last empty field; the name
  // follows the packed build 4.10.2222.
  version = {"notNT", 4, 10, 0x040A08AE, ""};
  EXPECT_EQ(GetPlatformKind(version), "notNT");
  EXPECT_EQ(GetWindowsName(version), "Windows 98<SE>");
}

}  // namespace
}  // namespace lobirex::setup
