// SPDX-License-Identifier: GPL-3.0-or-later
// Shared test entry: a fixed locale (so number formatting cannot pass by luck)
// and the offscreen Qt platform for every test that touches widgets or fonts.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>

int main(int argc, char** argv) {
  // A locale with a decimal comma catches any place that formats through the C locale.
  if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) std::setlocale(LC_ALL, "C.UTF-8");
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
