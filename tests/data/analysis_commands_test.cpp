// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/analysis_commands.h"

#include <gtest/gtest.h>

#include "support/scripted_services.h"
#include "trace_fixture.h"

namespace lobirex::data {
namespace {

using testing::appendTrace;
using testing::Trace;

// Dialogs answered from the test; every call is recorded.
struct FakeDialogs : AnalysisDialogs {
  // Value editAnalysisSettings returns; the settings object it is given is never modified here.
  bool settingsOk = true;
  std::optional<std::pair<int, int>> pair;  // nullopt: Cancel; else the pair chosen
  // While true, choosePair hands back the n1 and n2 it was offered and ignores pair; set it false
  // to answer with pair instead.
  bool pairEchoesProposal = true;
  // Returned by askSmoothingCount whatever count it is offered; resetting it to nullopt stands for
  // a cancelled smoothing dialog.
  std::optional<int> smoothing = 5;
  bool reimOk = true;
  // One entry per choosePair call, as (dialog, count, n1, n2). It is recorded before the answer is
  // chosen, so cancelled calls are counted too.
  std::vector<std::tuple<PairDialog, int, int, int>> pairCalls;

  bool editAnalysisSettings(core::AnalysisSettings&) override { return settingsOk; }
  std::optional<std::pair<int, int>> choosePair(PairDialog which, int count, int n1,
                                                int n2) override {
    pairCalls.emplace_back(which, count, n1, n2);
    if (pairEchoesProposal) return std::pair{n1, n2};
    return pair;
  }
  std::optional<int> askSmoothingCount(int) override { return smoothing; }
  bool confirmReimLogmag(int) override { return reimOk; }
};

// Beam peaking at 0 dB at 0 degrees. kCross peaks at -20 dB at 10 and lies below kCo at every
// angle.
const Trace kCo{{-20, -10, 0, 10, 20}, {-12, -3, 0, -3, -12}};
const Trace kCross{{-20, -10, 0, 10, 20}, {-30, -25, -28, -20, -35}};

// Members are constructed in declaration order, so c is built only after every object it is given;
// keep c declared last.
struct Commands : ::testing::Test {
  core::TraceTable traces;
  core::AnalysisSettings settings;
  core::WorkBuffers work;
  core::AnalysisResults results;
  core::DialogFlags flags;
  ui::ScriptedMessageService msgs;
  FakeDialogs dialogs;
  DataCommandContext c{traces, settings, work, results, flags, msgs, dialogs};

  // Copies trace k back out of the shared pools: TracePoints values from TraceStart in PoolAngle
  // and PoolAmp, added through Trace::add. k indexes traces.traces directly, and appended traces
  // begin at index 1.
  Trace stored(int k) const {
    Trace t;
    const auto& rec = traces.traces[static_cast<std::size_t>(k)];
    for (int i = 0; i < rec.TracePoints; ++i) {
      t.add(traces.PoolAngle[rec.TraceStart + i], traces.PoolAmp[rec.TraceStart + i]);
    }
    return t;
  }
};

// Cancel leaves DataDialogChanged at 0; only an accepted dialog sets it to kTrue.
TEST_F(Commands, AnalysisSettingsMarkTheWindowChangedOnOkOnly) {
  dialogs.settingsOk = false;
  EditAnalysisSettings(c);
  EXPECT_EQ(flags.DataDialogChanged, 0);
  dialogs.settingsOk = true;
  EditAnalysisSettings(c);
  EXPECT_EQ(flags.DataDialogChanged, core::kTrue);
}

// Row 1 gives one box titled with the trace number and no icon. Row 2 holds an empty trace, so
// nothing is shown, yet CurrentTrace still follows the row and the changed flag stays clear.
TEST_F(Commands, PatternReportInABoxOrNothing) {
  appendTrace(traces, kCo);
  appendTrace(traces, Trace{});
  ShowPatternAnalysis(c, {.row = 1});
  ASSERT_EQ(msgs.shown().size(), 1u);
  EXPECT_EQ(msgs.shown()[0].title, "ﾃﾞｰﾀNO.1 の解析結果");
  EXPECT_EQ(msgs.shown()[0].icon, ui::MsgIcon::None);
  ShowPatternAnalysis(c, {.row = 2});
  EXPECT_EQ(msgs.shown().size(), 1u);
  EXPECT_EQ(flags.CurrentTrace, 2);
  EXPECT_EQ(flags.DataDialogChanged, 0);
}

// Four traces alternating kCo and kCross. A single row is paired with the next trace, and the last
// row (4) with the one before it. The multiple selection 2 to 5 yields 2 and 4 without asking.
TEST_F(Commands, PairsProposedFromTheRowOrTakenFromTheSelection) {
  for (int i = 0; i < 4; ++i) appendTrace(traces, i % 2 ? kCross : kCo);
  const struct {
    GridSelection grid;
    bool dialog;
    int n1, n2;
  } cases[] = {
      {{.row = 1}, true, 1, 2},
      {{.row = 4}, true, 4, 3},
      {{.row = 2, .multiple = true, .first = 2, .last = 5}, false, 2, 4},
  };
  for (const auto& k : cases) {
    dialogs.pairCalls.clear();
    msgs.clear();
    showBeamTilt(c, k.grid);
    ASSERT_EQ(msgs.shown().size(), 1u);
    const std::string title = "データNo." + std::to_string(k.n1) + "とデータNo." +
                              std::to_string(k.n2) + " のビームチルト解析結果";
    EXPECT_EQ(msgs.shown()[0].title, title);
    // The dialog is opened only for single rows, and it is told the trace count, here 4.
    ASSERT_EQ(dialogs.pairCalls.size(), k.dialog ? 1u : 0u);
    if (k.dialog) {
      EXPECT_EQ(dialogs.pairCalls[0], std::tuple(PairDialog::Tilt, 4, k.n1, k.n2));
    }
  }
  // choosePair now returns pair, still nullopt, which the command takes as Cancel, so no report is
  // shown.
  dialogs.pairEchoesProposal = false;  // Cancel
  msgs.clear();
  showXpdAnalysis(c, {.row = 1});
  EXPECT_TRUE(msgs.shown().empty());
  dialogs.pair = std::pair{3, 3};  // one trace against itself is allowed
  showXpdAnalysis(c, {.row = 1});
  ASSERT_EQ(msgs.shown().size(), 1u);
  // XPD titles write the trace label differently from beam tilt titles, so each title is compared
  // literally.
  EXPECT_EQ(msgs.shown()[0].title, "ﾃﾞｰﾀNo.3とﾃﾞｰﾀNo.3 のXPD解析結果");
}

// With a single trace, each pair command warns under the same title with the Warning icon and
// never opens the pair dialog.
TEST_F(Commands, PairCommandsNeedTwoTraces) {
  appendTrace(traces, kCo);
  showBeamTilt(c, {.row = 1});
  showXpdAnalysis(c, {.row = 1});
  ASSERT_EQ(msgs.shown().size(), 2u);
  EXPECT_EQ(msgs.shown()[0].text, "ﾋﾞｰﾑﾁﾙﾄ解析には、ﾃﾞｰﾀ数が2個以上必要です。");
  EXPECT_EQ(msgs.shown()[1].text, "XPD解析には、ﾃﾞｰﾀ数が2個以上必要です。");
  for (const auto& m : msgs.shown()) {
    EXPECT_EQ(m.title, "ｺﾏﾝﾄﾞ選択ｴﾗｰ");
    EXPECT_EQ(m.icon, ui::MsgIcon::Warning);
  }
  EXPECT_TRUE(dialogs.pairCalls.empty());
}

// Each of the two runs on a kCross trace asks one Question and returns true. The file name gains
// the " _*" marker only once.
TEST_F(Commands, ConversionMarksThePathOnce) {
  appendTrace(traces, kCross);
  for (int run = 0; run < 2; ++run) {
    EXPECT_TRUE(convertTrace(c, Conversion::XpdToAxialRatio, {.row = 1}));
  }
  EXPECT_EQ(traces.traces[1].TraceFile, "trace1.pdt _*");
  EXPECT_EQ(msgs.shown().size(), 2u);
  EXPECT_EQ(msgs.shown()[0].text, "データNo.1をXPD(dB)→軸比(dB)に変換していいですか？");
  EXPECT_EQ(msgs.shown()[0].icon, ui::MsgIcon::Question);
  EXPECT_EQ(flags.DataDialogChanged, core::kTrue);
  EXPECT_EQ(stored(1).a, kCross.a);  // the angles are not touched
}

// Row 1 holds 0-360 data and row 2 holds kCo. The scripted Cancel answers the first confirmation
// (message 0). LeftRight refuses 0-360 data and PlusMinus180 refuses data already in ±180 form
// (messages 1 and 2). A cancelled smoothing count and a declined Re/Im confirmation return false
// without any message.
TEST_F(Commands, CancelAndRefusalsChangeNothing) {
  const Trace turn{{0, 90, 180, 270}, {1, 2, 3, 4}};
  appendTrace(traces, turn);
  appendTrace(traces, kCo);
  msgs.pushAnswer(ui::MsgResult::Cancel);
  EXPECT_FALSE(convertTrace(c, Conversion::RlToVswr, {.row = 1}));
  EXPECT_FALSE(convertTrace(c, Conversion::LeftRight, {.row = 1}));
  EXPECT_FALSE(convertTrace(c, Conversion::PlusMinus180, {.row = 2}));
  dialogs.smoothing.reset();
  EXPECT_FALSE(convertTrace(c, Conversion::Smoothing, {.row = 1}));
  dialogs.reimOk = false;
  EXPECT_FALSE(convertTrace(c, Conversion::ReImToLogMag, {.row = 1}));
  ASSERT_EQ(msgs.shown().size(), 3u);
  EXPECT_EQ(msgs.shown()[1].text,
            "0-360度データです。\r\nあらかじめ、±180度データに変換してください。");
  EXPECT_EQ(msgs.shown()[1].title, "左右変換");
  EXPECT_EQ(msgs.shown()[2].text, "既に、±180度データです。");
  EXPECT_EQ(msgs.shown()[2].title, "0-360度データ確認");
  // No refusal or cancel sets the changed flag, alters an amplitude or adds the file marker.
  EXPECT_EQ(flags.DataDialogChanged, 0);
  EXPECT_EQ(stored(1).y, turn.y);
  EXPECT_EQ(traces.traces[1].TraceFile, "trace1.pdt");
}

TEST_F(Commands, FailedConversionLeavesTheTraceAndTheFlag) {
  // Two points, the second at 800. AxialRatioToXpd and Smoothing are both expected to fail on it
  // with the same data error.
  const Trace hot{{0, 1}, {1, 800}};
  appendTrace(traces, hot);
  flags.DataDialogChanged = core::kTrue;  // an earlier change while the window stayed open
  for (Conversion kind : {Conversion::AxialRatioToXpd, Conversion::Smoothing}) {
    msgs.clear();
    EXPECT_FALSE(convertTrace(c, kind, {.row = 1}));
    ASSERT_FALSE(msgs.shown().empty());
    EXPECT_EQ(msgs.shown().back().text, "データNo.1を変換できませんでした。");
    EXPECT_EQ(msgs.shown().back().title, "データエラー");
    // A failure leaves an earlier kTrue in place rather than clearing it.
    EXPECT_EQ(flags.DataDialogChanged, core::kTrue);
  }
  flags.DataDialogChanged = 0;
  // Trace 1 starts at pool index 1, so these two lines rewrite its first point. Values this near
  // float max make the Re/Im conversion fail with its own message.
  traces.PoolAngle[1] = 3e38f;
  traces.PoolAmp[1] = 3e38f;
  EXPECT_FALSE(convertTrace(c, Conversion::ReImToLogMag, {.row = 1}));
  EXPECT_EQ(msgs.shown().back().text, "Logmag,Phaseデータに変換できませんでした。");
  EXPECT_EQ(flags.DataDialogChanged, 0);
  // y keeps its unused slot 0, then the two stored amplitudes, unchanged by the failed call.
  EXPECT_EQ(stored(1).y, (std::vector<float>{0, 3e38f, 800}));
  EXPECT_EQ(traces.traces[1].TraceFile, "trace1.pdt");
}

TEST_F(Commands, PlusMinus180ResizesTheTraceInPlace) {
  Trace turn;
  // 360 points at 0..359 degrees with levels a % 7.
  for (int a = 0; a <= 359; ++a) turn.add(static_cast<float>(a), static_cast<float>(a % 7));
  appendTrace(traces, turn);
  appendTrace(traces, kCo);
  // The expected return is false, yet the trace grows from 360 to 361 points in place. Trace 2
  // then moves from start 361 to 362, and PoolNext from 366 to 367. The angles run from -180 at
  // index 1 to 180 at index 361.
  EXPECT_FALSE(convertTrace(c, Conversion::PlusMinus180, {.row = 1}));
  EXPECT_EQ(traces.traces[1].TracePoints, 361);
  EXPECT_EQ(traces.traces[2].TraceStart, 362);
  EXPECT_EQ(traces.PoolNext, 367);
  EXPECT_EQ(stored(1).a[1], -180.0f);
  EXPECT_EQ(stored(1).a[361], 180.0f);
  EXPECT_EQ(stored(2).y, kCo.y);
  EXPECT_EQ(traces.traces[1].TraceFile, "trace1.pdt");  // no marker for this one

  // A full trace whose turn would pass 36001 points stays as it was.
  Trace full;
  // Angles 0 to 360 in 0.01 steps fill indices 1..36001. Index 36001 is then set to 180, and
  // indices 18002..36000 to 180.2 upward in 0.00998 steps, about 359.82 at 36000. Index 18001
  // keeps 180.
  for (int i = 0; i < 36001; ++i) full.add(static_cast<float>(i * 0.01), 0.0f);
  full.a[36001] = 180.0f;
  for (int i = 18002; i <= 36000; ++i)
    full.a[i] = static_cast<float>(180.2 + (i - 18002) * 0.00998);
  appendTrace(traces, full);
  msgs.clear();
  // Turning this trace would need more than 36001 points, so the call fails with a message and
  // leaves both the points and the count as they were.
  EXPECT_FALSE(convertTrace(c, Conversion::PlusMinus180, {.row = 3}));
  EXPECT_EQ(msgs.shown().back().text, "±180度データに変換できませんでした。");
  EXPECT_EQ(traces.traces[3].TracePoints, 36001);
  EXPECT_EQ(stored(3).a, full.a);
}

}  // namespace
}  // namespace lobirex::data
