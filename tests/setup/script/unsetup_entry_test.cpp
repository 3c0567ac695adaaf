// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/script/unsetup_entry.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace lobirex::setup {
namespace {

// The [DeleteFile] section holds File1 and File2. [Gap] has a File1 whose first field is empty,
// and [Open] is an empty section at the very end of the text.
constexpr const char* kLog =
    "[SetupFolder]\r\n"
    "Folder=C:\\Prog\\\r\n"
    "\r\n"
    "[DeleteFile]\r\n"
    "File1=C:\\Prog\\A.EXE\r\n"
    "File2=C:\\WINDOWS\\SYSTEM\\X.DLL,/S\r\n"
    "\r\n"
    "[Gap]\r\n"
    "File1=,/S\r\n"
    "File2=C:\\b.txt\r\n"
    "\r\n"
    "[Open]\r\n";

// name only labels the generated test; mark asks for a duplicate to be reported rather than
// silently skipped.
struct EntryCase {
  const char* name;
  const char* item;
  const char* section;
  bool mark;
  const char* expected;
};

class UnsetupEntryTable : public ::testing::TestWithParam<EntryCase> {};

// The free function scans the log text passed on each call, while UnsetupLogText keeps the text
// itself. A new item gives "FileN=item\r\n", with N one past the last number, or 1 in an absent or
// empty section. A duplicate gives "" unless mark is set; then it gives "[!!]" and the existing
// line without its CRLF. Items compare against first fields, and sections compare without regard
// to case.
TEST_P(UnsetupEntryTable, PlainAndIndexedAgree) {
  const EntryCase& c = GetParam();
  EXPECT_EQ(BuildUnsetupEntry(c.item, c.section, "File", kLog, c.mark), c.expected);
  UnsetupLogText log(kLog);
  EXPECT_EQ(log.BuildUnsetupEntry(c.item, c.section, "File", c.mark), c.expected);
}

// The lambda turns each row's name field into the test's name.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnsetupEntryTable,
    ::testing::Values(
        EntryCase{"NewSection", "C:\\x", "DeleteShortCut", false, "File1=C:\\x\r\n"},
        EntryCase{"Next", "C:\\Prog\\B.EXE", "DeleteFile", false, "File3=C:\\Prog\\B.EXE\r\n"},
        EntryCase{"DuplicateIgnoringCase", "c:\\windows\\system\\x.dll,/S", "deletefile", false,
                  ""},
        EntryCase{"DuplicateMarked", "c:\\windows\\system\\x.dll", "DeleteFile", true,
                  "[!!]File2=C:\\WINDOWS\\SYSTEM\\X.DLL,/S"},
        EntryCase{"EmptySectionBody", "C:\\x", "Open", false, "File1=C:\\x\r\n"},
        // A line with an empty first field keeps its number: the new entry takes the next.
        EntryCase{"EmptyFirstFieldCounted", "C:\\new", "Gap", false, "File3=C:\\new\r\n"},
        EntryCase{"EmptyItemMatchesEmptyField", ",/S", "Gap", true, "[!!]File1=,/S"}),
    [](const auto& info) { return std::string(info.param.name); });

// The log builder's merge: new entries first, then the previous ones that are not
// duplicates, a shared file counted once more per duplicate.
Text mergeWithIndex(const std::vector<Text>& items) {
  // [DeleteFile] is the last section, so entries appended to the end of the text land inside it.
  UnsetupLogText log("[Information]\r\nMessage1=x\r\n\r\n[DeleteFile]\r\n");
  for (const Text& item : items) {
    const Text entry = log.BuildUnsetupEntry(item, "DeleteFile", "File", true);
    // A "[!!]" answer carries the existing line. A line without a comma gains ",/S", and one that
    // already has a field gains "/S", so each repeat of a shared file adds one more "/S".
    if (entry.rfind("[!!]", 0) == 0) {
      const Text line = entry.substr(4);
      log.replaceLastDuplicate(line + (line.find(',') == Text::npos ? ",/S" : "/S"));
    } else {
      log.append(entry);
    }
  }
  return log.text();
}

Text mergePlain(const std::vector<Text>& items) {
  Text log = "[Information]\r\nMessage1=x\r\n\r\n[DeleteFile]\r\n";
  for (const Text& item : items) {
    const Text entry = BuildUnsetupEntry(item, "DeleteFile", "File", log, true);
    if (entry.rfind("[!!]", 0) == 0) {
      const Text line = entry.substr(4);
      // The plain form edits the text directly: it finds the old line with its CRLF and inserts
      // the flag just before the CRLF.
      const auto at = log.find(line + "\r\n");
      log.insert(at + line.size(), line.find(',') == Text::npos ? ",/S" : "/S");
    } else {
      log += entry;
    }
  }
  return log;
}

// A fixed seed draws 500 items from 300 names; about a third are lower-cased and a quarter carry
// ",/S". This makes duplicates of differing case and flags, and the "/S/S" check proves that some
// line was extended at least twice.
TEST(UnsetupLogText, AgreesWithPlainFormOnLargeMergedLog) {
  std::mt19937 random(7);
  std::vector<Text> items;
  for (int i = 0; i < 500; ++i) {
    const int file = static_cast<int>(random() % 300);
    Text item = "C:\\Prog\\F" + std::to_string(file) + ".DLL";
    if (random() % 3 == 0) item = "c:\\prog\\f" + std::to_string(file) + ".dll";
    if (random() % 4 == 0) item += ",/S";
    items.push_back(item);
  }
  const Text plain = mergePlain(items);
  EXPECT_EQ(mergeWithIndex(items), plain);
  EXPECT_NE(plain.find("/S/S"), Text::npos);
}

// The section "[A]" is matched by "a", and the item "A" matches "File1=a". After the replacement,
// "a" is new again and takes File3, because File2 was appended. "Z" then finds the replaced line,
// and text() shows the edit in place.
TEST(UnsetupLogText, ReplacedLineSeenByLaterQuestions) {
  UnsetupLogText log("[A]\r\nFile1=a\r\n");
  log.append("File2=b\r\n");
  EXPECT_EQ(log.BuildUnsetupEntry("A", "a", "File", true), "[!!]File1=a");
  ASSERT_EQ(log.lastDuplicate(), "File1=a");
  log.replaceLastDuplicate("File1=z");
  EXPECT_EQ(log.BuildUnsetupEntry("a", "A", "File", false), "File3=a\r\n");
  EXPECT_EQ(log.BuildUnsetupEntry("Z", "A", "File", true), "[!!]File1=z");
  EXPECT_EQ(log.text(), "[A]\r\nFile1=z\r\nFile2=b\r\n");
}

}  // namespace
}  // namespace lobirex::setup
