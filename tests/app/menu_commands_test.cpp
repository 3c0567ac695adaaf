// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <stdexcept>

#include "controller_harness.h"
#include "support/temp_folder.h"

namespace lobirex::app {
namespace {

TEST(MenuCommands, AnUnknownCommandNameIsAFault) {
  fs::testing::TempFolder dir;
  Harness h;
  ASSERT_EQ(h.start(dir.path()), MainController::StartResult::Ready);
  EXPECT_THROW(h.controller->runCommand("mnuFileNwe"), std::invalid_argument);
  // An item that exists but has no command yet does nothing.
  EXPECT_NO_THROW(h.controller->runCommand("mnuAxisNo(0)"));
}

}  // namespace
}  // namespace lobirex::app
