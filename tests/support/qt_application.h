// SPDX-License-Identifier: GPL-3.0-or-later
// The one QApplication of a GUI test binary, made on first use and kept to the end.
#pragma once

#include <QApplication>

namespace lobirex::testing {

inline QApplication& application() {
  if (auto* app = qobject_cast<QApplication*>(QApplication::instance())) return *app;
  static int argc = 1;
  static char name[] = "lobirex_tests";
  static char* argv[] = {name, nullptr};
  // Never destroyed: widgets of a test may outlive the last suite's teardown.
  static auto* app = new QApplication(argc, argv);
  return *app;
}

}  // namespace lobirex::testing
