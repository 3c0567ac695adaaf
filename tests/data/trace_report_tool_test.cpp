// SPDX-License-Identifier: GPL-3.0-or-later
// The trace_report test-support program: the analyses and conversions on files.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "support/run_program.h"
#include "support/temp_folder.h"

namespace {

using lobirex::testing::ProgramRun;
using lobirex::testing::StdErr;

// The macro names the program to run. Standard error is dropped, so only standard output and the
// exit code are compared.
ProgramRun run(const std::vector<std::string>& args) {
  return lobirex::testing::runProgram(LOBIREX_TRACE_REPORT, args, StdErr::Drop);
}

class TraceReportTool : public ::testing::Test {
 protected:
  // Binary mode keeps the CRLF endings exactly as written, and the returned path is passed
  // straight to the program.
  std::string file(const char* name, const std::string& body) {
    const auto path = dir / name;
    std::ofstream(path, std::ios::binary) << body;
    return path.string();
  }
  lobirex::fs::testing::TempFolder dir;
};

// The plain pattern report opens with the peak level and direction. The per-range maximum lines
// appear only with --all, and range 4 prints no line.
TEST_F(TraceReportTool, AnalysesPrintTheirReports) {
  const std::string beam = file("beam.pdt",
                                "deg dB\r\n-40 -15\r\n-30 -12\r\n-20 -25\r\n-10 -6\r\n0 0\r\n"
                                "10 -5\r\n20 -30\r\n30 -18\r\n40 -22\r\n");
  const std::string co = file("co.pdt", "-20 -12\r\n-10 -3\r\n0 0\r\n10 -3\r\n20 -12\r\n");
  const std::string cross = file("x.pdt", "-20 -30\r\n-10 -25\r\n0 -28\r\n10 -20\r\n20 -35\r\n");

  const ProgramRun pattern = run({"pattern", beam});
  EXPECT_EQ(pattern.exit, 0);
  EXPECT_TRUE(pattern.out.starts_with("ﾋﾟｰｸﾚﾍﾞﾙ：0.00\r\nﾋﾟｰｸ方向：0.00\r\n \r\n"));
  EXPECT_EQ(pattern.out.find("最大レベル"), std::string::npos);
  const ProgramRun all = run({"pattern", "--all", beam});
  EXPECT_NE(all.out.find("最大レベル：-0.60 at 1.20\r\n （範囲1）：1.20 ～ 40.00\r\n"),
            std::string::npos);
  EXPECT_NE(all.out.find(" （範囲2）："), std::string::npos);
  EXPECT_EQ(all.out.find(" （範囲4）："), std::string::npos);  // 48..180 misses the trace

  // xpd takes the cross trace first, then the co trace.
  const ProgramRun xpd = run({"xpd", cross, co});
  EXPECT_EQ(xpd.exit, 0);
  EXPECT_NE(xpd.out.find("3dBビーム幅内XPD＝17.00\r\n　\r\n"), std::string::npos);
  const ProgramRun tilt = run({"tilt", co, co});
  EXPECT_NE(tilt.out.find("のチルト角(deg) ： 0.00\r\n"), std::string::npos);
}

// The exit code is 0 when the points are printed as "angle, level" pairs. It is 1 with nothing
// printed for the lr conversion or a missing file. It is 2 with nothing printed for a zero or
// missing smoothing width and for rot. pm180 folds 360 onto 0, keeping its level 5, and copies the
// level at 180 to -180. vswr2rl maps a VSWR of 1 to the -200 floor and 2 to -9.54.
TEST_F(TraceReportTool, ConversionsPrintThePoints) {
  const std::string turn = file("turn.pdt", "0 1\r\n90 2\r\n180 3\r\n270 4\r\n360 5\r\n");
  const struct {
    std::vector<std::string> args;
    int exit;
    std::string out;
  } cases[] = {
      {{"convert", "pm180", turn}, 0, "-180 ,  3\n-90 ,  4\n 0 ,  5\n 90 ,  2\n 180 ,  3\n"},
      {{"convert", "lr", turn}, 1, ""},
      {{"convert", "vswr2rl", turn},
       0,
       " 0 , -200\n 90 , -9.542425\n 180 , -6.0206\n 270 , -4.436975\n 360 , -3.521825\n"},
      {{"convert", "smooth", "0", turn}, 2, ""},
      {{"convert", "smooth", turn}, 2, ""},
      {{"convert", "rot", turn}, 2, ""},
      {{"pattern", (dir / "missing.pdt").string()}, 1, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    const ProgramRun r = run(c.args);
    EXPECT_EQ(r.exit, c.exit);
    EXPECT_EQ(r.out, c.out);
  }
}

}  // namespace
