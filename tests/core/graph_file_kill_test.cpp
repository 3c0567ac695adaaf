// SPDX-License-Identifier: GPL-3.0-or-later
// A save killed at any moment leaves the old file or the new one, whole, and the next save
// clears what the killed one left behind.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "core/graph_file.h"
#include "core/startup_defaults.h"
#include "platform/fs/files.h"
#include "support/run_program.h"
#include "support/scripted_services.h"
#include "support/stress_document.h"
#include "support/temp_folder.h"

namespace lobirex::core {
namespace {

namespace stdfs = std::filesystem;

int entriesIn(const stdfs::path& folder) {
  int n = 0;
  for ([[maybe_unused]] const auto& e : stdfs::directory_iterator(folder)) ++n;
  return n;
}

TEST(GraphFileKillTest, KilledSavesLeaveTheOldOrTheNewFileWhole) {
  fs::testing::TempFolder folder;
  const stdfs::path target = folder / "graph.lxc";
  auto oldDoc = std::make_unique<Document>();
  applyStartupDefaults(*oldDoc);
  const std::string oldBytes = graphFileImage(*oldDoc).bytes;
  const auto stress = testing::makeStressDocument();

  // How long one save takes here (image and file) decides the spread of the kill moments:
  // over two saves, so some kills fall in the writing and some in the renaming.
  const auto t0 = std::chrono::steady_clock::now();
  const std::string newBytes = graphFileImage(*stress).bytes;
  ASSERT_EQ(fs::replaceFileAtomically(target, newBytes), 0);
  const auto saveTime = std::chrono::steady_clock::now() - t0;
  const auto spread = std::chrono::duration_cast<std::chrono::microseconds>(saveTime * 2);
  ASSERT_GT(newBytes.size(), 8'000'000u);

  std::mt19937 random(20261212);
  int leftovers = 0;
  int sawNew = 0;
  for (int trial = 0; trial < 30; ++trial) {
    SCOPED_TRACE("kill " + std::to_string(trial + 1));
    ASSERT_EQ(fs::replaceFileAtomically(target, oldBytes), 0);
    // The save loop as a child process; its one line says the document is built and the
    // saves begin.
    lobirex::testing::RunningProgram saveLoop(LOBIREX_SAVE_LOOP, {target.string()},
                                              lobirex::testing::StdErr::Drop);
    ASSERT_TRUE(saveLoop.started());
    ASSERT_FALSE(saveLoop.readSome().empty());
    std::uniform_int_distribution<long> at(0, spread.count());
    std::this_thread::sleep_for(std::chrono::microseconds(at(random)));
    saveLoop.kill(SIGKILL);
    ASSERT_NE(saveLoop.finish().signal, 0) << "the save loop ended on its own";

    const std::string now = fs::readFile(target).bytes;
    EXPECT_TRUE(now == oldBytes || now == newBytes) << "a file of " << now.size() << " bytes";
    sawNew += now == newBytes ? 1 : 0;
    leftovers += entriesIn(folder.path()) - 1;

    ui::ScriptedMessageService messages;
    ASSERT_TRUE(SaveGraphFile(*oldDoc, target, messages).ok());
    EXPECT_EQ(entriesIn(folder.path()), 1) << "a temporary file outlived the next save";
  }
  std::cout << "30 kills: " << leftovers << " left a temporary file, " << sawNew
            << " after the new file was in place\n";
}

}  // namespace
}  // namespace lobirex::core
