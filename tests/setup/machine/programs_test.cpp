// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/machine/programs.h"

#include <gtest/gtest.h>

#include "setup/machine/root_fixture.h"
#include "setup/machine/win_files.h"
#include "setup/script/win_error.h"
#include "setup/test_support.h"
#include "support/scripted_services.h"

namespace lobirex::setup {
namespace {

using test::sjis;
namespace stdfs = std::filesystem;

// Each case pairs a command line with the arguments splitCommandLine must return. Spaces and tabs
// separate arguments, a quoted span joins the bare text around it, and a doubled quote inside
// quotes gives one quote. Backslashes stay literal unless they run up to a quote: an even run
// halves and the quote toggles quoting, while an odd run halves and keeps a literal quote. For
// example, a, two backslashes, a quote, then b c and a quote gives a\b c.
TEST(SplitCommandLine, WindowsRules) {
  const struct {
    const char* line;
    std::vector<Text> args;
  } cases[] = {
      {"", {}},
      {"  a\tb  c ", {"a", "b", "c"}},
      {"\"a b\" c", {"a b", "c"}},
      {"a\"b c\"d", {"ab cd"}},
      {"\"\"", {""}},
      {"\"a\"\"b\"", {"a\"b"}},
      {"a\\b \\\\c", {"a\\b", "\\\\c"}},
      {"a\\\"b", {"a\"b"}},
      {"a\\\\\"b c\"", {"a\\b c"}},
      {"a\\\\\\\"b", {"a\\\"b"}},
      {"\"C:\\Program Files\\\" x", {"C:\\Program Files\" x"}},
      {"\"C:\\Program Files\\\\\" x", {"C:\\Program Files\\", "x"}},
  };
  // Streaming k.line into the assertion names the failing case in the test output.
  for (const auto& k : cases) EXPECT_EQ(splitCommandLine(k.line), k.args) << k.line;
  // A trail byte 0x5C before a quote is part of its character, not an escape.
  EXPECT_EQ(splitCommandLine(sjis("\"ソ\" 表")), (std::vector<Text>{sjis("ソ"), sjis("表")}));
}

// The fixture gives each test a fresh root whose C: drive holds an executable shell script, an
// executable three-byte file win.exe and a plain readme.txt. Programs is wired to a
// RecordingProgramRunner, and the tests read its journal back.
class ProgramsTest : public testing::RootFixture {
 protected:
  // Fields are initialised in declaration order, so m_folders, m_messages and m_runner are built
  // before m_files and m_programs are constructed from them. Reordering the fields would pass
  // objects that are not yet constructed.
  ProgramsTest()
      : m_files(*m_root, *m_mapper, m_folders, m_messages),
        m_programs(m_files, *m_mapper, m_folders, m_messages, m_runner) {
    // Win and Tmp are Windows paths with a trailing backslash. The tests expect WINDIR and TEMP in
    // a started program's environment to be their host folders under c().
    m_folders.Win = "C:\\WINDOWS\\";
    m_folders.Tmp = "C:\\TEMP\\";
    // TEMP must exist on the host, because RunByShellExecute falls back to Tmp when the given
    // working folder does not exist.
    std::filesystem::create_directories(c() / "TEMP");
    writeHost(c() / "Tools" / "check.sh", "#!/bin/sh\n");
    // owner_all sets the execute bits on check.sh and win.exe. readme.txt gets no such change and
    // is handled as a document.
    stdfs::permissions(c() / "Tools" / "check.sh", stdfs::perms::owner_all);
    writeHost(c() / "Tools" / "win.exe", "MZ\x90");
    stdfs::permissions(c() / "Tools" / "win.exe", stdfs::perms::owner_all);
    writeHost(c() / "Tools" / "readme.txt", "read me");
  }
  // Builds the expected warning body: a fixed Japanese heading, the command, a blank line, then
  // GetErrorText(code) converted from CP932 to UTF-8.
  std::string failureText(const std::string& command, int code) const {
    return "プログラム実行失敗\n" + command + "\n\n" + text::utf8FromCp932(GetErrorText(code));
  }
  // Replaces every CRLF with LF, searching from the start again after each replacement. This lets
  // the comparison ignore which line ending the message or the error text uses.
  static std::string oneLine(std::string text) {
    for (std::size_t at; (at = text.find("\r\n")) != std::string::npos;) text.replace(at, 2, "\n");
    return text;
  }

  FolderValues m_folders;
  ui::ScriptedMessageService m_messages;
  // Holds one entry for each start that reaches the runner; it stays empty when Programs fails
  // before that point.
  RecordingProgramRunner m_runner;
  WinFiles m_files;
  Programs m_programs;
};

// The Windows path differs from the host file in case, yet it maps to Tools/check.sh. The SJIS
// arguments are split by Windows rules and come back as UTF-8. The working folder is the program's
// own folder, and the environment holds exactly WINDIR and TEMP.
TEST_F(ProgramsTest, AHostProgramStartsInItsFolderWithSplitArguments) {
  EXPECT_EQ(m_programs.ExecuteAndWait("c:\\tools\\CHECK.SH", sjis("/a \"b c\" 表")), -1);
  ASSERT_EQ(m_runner.journal().size(), 1u);
  const auto& entry = m_runner.journal()[0];
  EXPECT_TRUE(entry.wait);
  EXPECT_FALSE(entry.document);
  EXPECT_EQ(entry.start.program, c() / "Tools" / "check.sh");
  EXPECT_EQ(entry.start.arguments, (std::vector<std::string>{"/a", "b c", "表"}));
  EXPECT_EQ(entry.start.workingFolder, c() / "Tools");
  const std::vector<std::pair<std::string, std::string>> env = {
      {"WINDIR", (c() / "WINDOWS").string()}, {"TEMP", (c() / "TEMP").string()}};
  EXPECT_EQ(entry.start.environment, env);
  EXPECT_TRUE(m_messages.shown().empty());
}

// Both calls return 0 and record a start that is not waited for. An existing working folder is
// used as given, and an empty argument text gives no arguments.
TEST_F(ProgramsTest, RunningWithoutWaitingAndTheWorkingFolder) {
  EXPECT_EQ(m_programs.RunByCreateProcess("C:\\Tools\\check.sh", "", "C:\\WINDOWS\\"), 0);
  EXPECT_EQ(m_programs.RunByShellExecute("C:\\Tools\\check.sh", "x", "C:\\Nowhere\\"), 0);
  ASSERT_EQ(m_runner.journal().size(), 2u);
  EXPECT_FALSE(m_runner.journal()[0].wait);
  EXPECT_EQ(m_runner.journal()[0].start.workingFolder, c() / "WINDOWS");
  EXPECT_TRUE(m_runner.journal()[0].start.arguments.empty());
  EXPECT_EQ(m_runner.journal()[1].start.workingFolder, c() / "TEMP") << "the (Tmp) fallback";
}

// For a missing program and for win.exe, RunByShellExecute returns 0 and RunByCreateProcess
// returns the code. ExecuteAndWait returns the same code but adds no box, so each case shows
// exactly two warnings.
TEST_F(ProgramsTest, FailuresShowTheMessageOnce) {
  const struct {
    const char* program;
    int code;
  } cases[] = {
      {"C:\\Tools\\missing.exe", 2},
      {"C:\\Tools\\win.exe", 193},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.program);
    // Cleared for each case, so the count of 2 covers only this program's three calls.
    m_messages.clear();
    EXPECT_EQ(m_programs.RunByShellExecute(k.program, "/s", ""), 0);
    EXPECT_EQ(m_programs.RunByCreateProcess(k.program, "/s", ""), k.code);
    EXPECT_EQ(m_programs.ExecuteAndWait(k.program, "/s"), k.code) << "no message of its own";
    ASSERT_EQ(m_messages.shown().size(), 2u);
    for (const ui::MessageRequest& box : m_messages.shown()) {
      // The command in the message is the program and its argument joined by one space, e.g.
      // C:\Tools\missing.exe /s.
      EXPECT_EQ(oneLine(box.text), oneLine(failureText(std::string(k.program) + " /s", k.code)));
      EXPECT_EQ(box.title, "警告");
      EXPECT_EQ(box.icon, ui::MsgIcon::Warning);
    }
  }
  // Checked after both cases: neither failing program ever reached the runner.
  EXPECT_TRUE(m_runner.journal().empty());
}

// A non-executable file goes to the desktop. ExecuteAndWait returns -1 and RunByShellExecute
// returns 0, and both record entries with document set. RunByCreateProcess refuses the same file
// with 193.
TEST_F(ProgramsTest, ADocumentGoesToTheDesktop) {
  EXPECT_EQ(m_programs.ExecuteAndWait("C:\\Tools\\readme.txt", ""), -1);
  EXPECT_EQ(m_programs.RunByShellExecute("C:\\Tools\\readme.txt", "", ""), 0);
  ASSERT_EQ(m_runner.journal().size(), 2u);
  EXPECT_TRUE(m_runner.journal()[0].document);
  EXPECT_EQ(m_runner.journal()[0].start.program, c() / "Tools" / "readme.txt");
  EXPECT_EQ(m_programs.RunByCreateProcess("C:\\Tools\\readme.txt", "", ""), 193)
      << "a document is no program";
  // From here the recording runner reports every document open as failed. ExecuteAndWait then
  // returns 1155, and the two calls together show one warning.
  m_runner.setOpenResult(false);
  m_messages.clear();
  EXPECT_EQ(m_programs.ExecuteAndWait("C:\\Tools\\readme.txt", ""), 1155);
  EXPECT_EQ(m_programs.RunByShellExecute("C:\\Tools\\readme.txt", "", ""), 0);
  EXPECT_EQ(m_messages.shown().size(), 1u);
}

// A DocumentOpener whose open always fails, so the host runner below has no desktop to pass
// documents to.
class NoDesktop final : public ui::DocumentOpener {
 public:
  bool open(const std::filesystem::path&) override { return false; }
};

// HostProgramRunner really starts check.sh. The rewritten script writes its working folder, each
// argument in brackets and WINDIR into out.txt. The file therefore proves the working folder, the
// split of one "two three" into two arguments, and the environment.
TEST_F(ProgramsTest, AHostScriptRunsAndIsWaitedFor) {
  writeHost(c() / "Tools" / "check.sh",
            "#!/bin/sh\npwd > out.txt\nfor a in \"$@\"; do echo \"[$a]\" >> out.txt; done\n"
            "echo \"$WINDIR\" >> out.txt\n");
  NoDesktop desktop;
  int polls = 0;
  HostProgramRunner host(desktop, [&polls] { ++polls; });
  // A second Programs shares the fixture's files, mapper, folders and messages but uses the host
  // runner.
  Programs programs(m_files, *m_mapper, m_folders, m_messages, host);
  EXPECT_EQ(programs.ExecuteAndWait("C:\\Tools\\check.sh", "one \"two three\""), -1);
  EXPECT_EQ(
      readHost(c() / "Tools" / "out.txt"),
      (c() / "Tools").string() + "\n[one]\n[two three]\n" + (c() / "WINDOWS").string() + "\n");
  // An executable file that does not begin with #! is refused by RunByCreateProcess with 193, as
  // win.exe is.
  writeHost(c() / "Tools" / "noshebang", "not a program");
  stdfs::permissions(c() / "Tools" / "noshebang", stdfs::perms::owner_all);
  EXPECT_EQ(programs.RunByCreateProcess("C:\\Tools\\noshebang", "", ""), 193);
}

}  // namespace
}  // namespace lobirex::setup
