// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/machine/folder_tree.h"

#include <gtest/gtest.h>

#include <deque>

#include "setup/machine/failing_folder_read.h"
#include "setup/machine/root_fixture.h"
#include "setup/test_support.h"

namespace lobirex::setup {
namespace {

using test::sjis;

// RootFixture provides m_root, m_mapper, m_temp and c(), the host folder whose contents appear
// under drive "C:".
class FolderTreeTest : public testing::RootFixture {};

// Only real folders are listed. The file and the folder link are left out, names sort ignoring
// case, the path's case need not match, and an unknown drive gives nothing.
TEST_F(FolderTreeTest, DrivesAndTheRealFoldersBelowThem) {
  const FolderTree tree(*m_root, *m_mapper);
  EXPECT_EQ(tree.drives(), (std::vector<Text>{"C:"}));

  std::filesystem::create_directories(c() / "zeta");
  std::filesystem::create_directories(c() / "Alpha");
  std::filesystem::create_directories(c() / "ソフト");
  writeHost(c() / "file.txt", "x");
  // The link leads to the fixture's temp folder, and listing through it gives nothing either.
  std::filesystem::create_directory_symlink(m_temp.path(), c() / "outside");

  const std::vector<Text> top = tree.subfolders("C:\\");
  EXPECT_NE(std::find(top.begin(), top.end(), "Alpha"), top.end());
  EXPECT_NE(std::find(top.begin(), top.end(), sjis("ソフト")), top.end());
  EXPECT_EQ(std::find(top.begin(), top.end(), "outside"), top.end());
  EXPECT_EQ(std::find(top.begin(), top.end(), "file.txt"), top.end());
  const auto alpha = std::find(top.begin(), top.end(), "Alpha");
  const auto zeta = std::find(top.begin(), top.end(), "zeta");
  EXPECT_LT(alpha, zeta);  // ignoring case

  std::filesystem::create_directories(c() / "Alpha" / "Inner");
  EXPECT_EQ(tree.subfolders("C:\\ALPHA"), (std::vector<Text>{"Inner"}));
  EXPECT_TRUE(tree.subfolders("C:\\outside").empty());
  EXPECT_TRUE(tree.subfolders("Q:\\").empty());
}

// A folder whose reading fails after its first names (a share that goes away, a failing
// disk): the tree shows the folders read until then instead of ending the program.
TEST_F(FolderTreeTest, AFolderWhoseReadingFailsPartwayShowsWhatWasRead) {
  // Beta is created before Alpha, so the expected order comes from sorting, not from creation.
  for (const char* name : {"Beta", "Alpha"}) {
    std::filesystem::create_directories(c() / "Tools" / name);
  }
  writeHost(c() / "Tools" / "file.txt", "x");
  const FolderTree tree(*m_root, *m_mapper);
  std::vector<Text> names;
  bool failed = false;
  EXPECT_NO_THROW(failed = testing::runWithFolderReadFailingPartway(
                      c() / "Tools", [&] { names = tree.subfolders("C:\\Tools"); }));
  // runWithFolderReadFailingPartway returns false without running the body where seccomp user
  // notification is not available.
  if (!failed) GTEST_SKIP() << "this system does not let a folder read fail on demand";
  // The small folder yields all its names in its first read, so both folders appear and the error
  // comes after them.
  EXPECT_EQ(names, (std::vector<Text>{"Alpha", "Beta"}));
}

// Each browse records its title and flags, then returns the next queued answer, so the test queues
// one answer per Execute.
class ScriptedBrowser final : public FolderBrowserService {
 public:
  std::deque<std::optional<Text>> answers;
  std::vector<std::pair<Text, int>> requests;
  std::optional<Text> browse(const Text& title, int flags) override {
    requests.emplace_back(title, flags);
    auto a = answers.front();
    answers.pop_front();
    return a;
  }
};

// A chosen folder makes Execute return true and is stored. A cancel (nullopt) returns false and
// keeps the earlier choice.
TEST(TFolderDialog, ChosenFolderIsKeptCancelLeavesItAsItWas) {
  ScriptedBrowser browser;
  TFolderDialog dialog(browser);
  dialog.Title = sjis("セットアップフォルダを選択してください．");
  browser.answers = {Text("C:\\Tools"), std::nullopt};
  EXPECT_TRUE(dialog.Execute());
  EXPECT_EQ(dialog.SelectedFolder, "C:\\Tools");
  EXPECT_FALSE(dialog.Execute());
  EXPECT_EQ(dialog.SelectedFolder, "C:\\Tools");
  ASSERT_EQ(browser.requests.size(), 2u);
  EXPECT_EQ(browser.requests[0].first, dialog.Title);
  // The dialog asks the browser for file system folders only.
  EXPECT_EQ(browser.requests[0].second, bifReturnOnlyFSDirs);
}

}  // namespace
}  // namespace lobirex::setup
