// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/machine/windows_version.h"

namespace lobirex::setup {

int platformIdOf(const WindowsVersion& version) {
  // Any platform text other than "NT" counts as the older family.
  return version.platform == "NT" ? 2 : 1;
}

Text GetPlatformKind(const WindowsVersion& version) {
  return platformIdOf(version) == 2 ? "NT" : "notNT";
}

// A failed query, with -1 everywhere, lands on "Unknown Windows", since platform -1 is neither 2
// nor 1.
Text windowsNameOf(int platformId, int major, int minor, std::int32_t build) {
  if (platformId == 2) {
    switch (major) {
      case 4:
        return "Windows NT4.0";
      case 5:
        if (minor == 0) return "Windows 2000";
        if (minor == 1) return "Windows XP";
        if (minor == 2) return "Windows 2003";
        return "Windows NT Technology";
      case 6:
        return "Windows Vista";
      default:
        return "Unknown Windows";
    }
  }
  if (platformId != 1) return "Unknown Windows";
  // The Me tests run first and win over the minor tests; past them, minor 10 with build 2000 gives
  // "Windows 98<SE>", and with build 1998 "Windows 98".
  if (minor >= 90 || build >= 0x045A0BB8 || build == 3000) return "Windows Me";
  if (minor < 10) return minor < 0 ? "Unknown Windows" : "Windows 95";
  if (build <= 2222) return build > 1998 ? "Windows 98<SE>" : "Windows 98";
  // Builds above 2222 are compared as whole 32-bit fields with two thresholds; a build below the
  // lower one is unknown.
  if (build < 0x040A07CE) return "Unknown Windows";
  if (build < 0x040A08AE) return "Windows 98";
  return "Windows 98<SE>";
}

Text GetWindowsName(const WindowsVersion& version) {
  return windowsNameOf(platformIdOf(version), version.major, version.minor, version.build);
}

}  // namespace lobirex::setup
