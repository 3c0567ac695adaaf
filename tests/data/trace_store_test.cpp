// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/trace_store.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>

#include "core/document.h"
#include "core/graph_file.h"
#include "data/store_fixture.h"
#include "support/scripted_services.h"

namespace lobirex::data {
namespace {

using testing::appendTrace;
using testing::expectedPoints;
using testing::pointsOf;

class TraceStoreTest : public ::testing::Test {
 protected:
  // Each count becomes one trace, tagged 1, 2, ... in order, so every trace holds its own point
  // values that expectedPoints(tag, n) can rebuild for comparison.
  void traces(std::initializer_list<int> counts) {
    int tag = 1;
    for (int n : counts) appendTrace(table, work, flags, n, tag++);
  }
  // Fills the pool to `points` in all with one trace per 36001 points.
  void fillPool(int points) {
    int tag = 1;
    while (points > 0) {
      // Chunks are capped at kMaxTracePoints. For example, 999990 points give 27 full traces of
      // 36001 plus one of 27963, which is 28 traces and stays well under the 100-trace limit.
      const int n = std::min(points, core::kMaxTracePoints);
      appendTrace(table, work, flags, n, tag++);
      points -= n;
    }
  }
  // The table starts empty: TraceCount is 0 and PoolNext is 1, so pool indices are 1-based and
  // slot 0 is never a point.
  core::TraceTable table;
  core::WorkBuffers work;
  core::DialogFlags flags;
  // Records every message box shown and answers with scripted replies, so the tests can check the
  // exact text, title, icon and buttons.
  ui::ScriptedMessageService msgs;
};

TEST_F(TraceStoreTest, AppendedTracesLiePackedInOrder) {
  EXPECT_EQ(table.TraceCount, 0);
  EXPECT_EQ(table.PoolNext, 1);
  EXPECT_TRUE(validate(table));
  // Two traces of 10 and 20 points lie back to back. Trace 1 covers 1..10 and trace 2 covers
  // 11..30, which leaves PoolNext at 1 + 10 + 20 = 31.
  traces({10, 20});
  EXPECT_EQ(table.traces[1].TraceStart, 1);
  EXPECT_EQ(table.traces[2].TraceStart, 11);
  EXPECT_EQ(table.PoolNext, 31);
  EXPECT_EQ(pointsOf(table, 2), expectedPoints(2, 20));
  EXPECT_EQ(flags.DataDialogChanged, core::kTrue);
  EXPECT_EQ(table.traces[2].TraceAngleOffset, 0.0f);
  EXPECT_TRUE(validate(table));

  // The copy fills the work arrays from index 1. The fixture stores each amplitude as the negated
  // angle, which is what the two checks below rely on.
  CopyTraceToWork(table, work, 1);
  EXPECT_EQ(work.WorkCount, 10);
  EXPECT_EQ(work.WorkAngle[10], testing::pointAngle(1, 10));
  EXPECT_EQ(work.WorkAmp[1], -testing::pointAngle(1, 1));
}

TEST_F(TraceStoreTest, TraceLimitAt100) {
  // 99 one-point traces still leave room, so the check passes silently. The 100th trace makes the
  // next check refuse and show one OK-only message.
  for (int k = 1; k <= 99; ++k) appendTrace(table, work, flags, 1, k);
  EXPECT_TRUE(CheckTraceLimit(table, msgs));
  EXPECT_TRUE(msgs.shown().empty());
  appendTrace(table, work, flags, 1, 100);
  EXPECT_FALSE(CheckTraceLimit(table, msgs));
  ASSERT_EQ(msgs.shown().size(), 1u);
  EXPECT_EQ(msgs.shown()[0].text,
            "ﾄﾚｰｽ数は、100本までです。\r\nこれ以上、ﾃﾞｰﾀは、入力できません。");
  EXPECT_EQ(msgs.shown()[0].title, "ﾃﾞｰﾀ入力ｴﾗｰ");
  EXPECT_EQ(msgs.shown()[0].icon, ui::MsgIcon::None);
  EXPECT_EQ(msgs.shown()[0].buttons, ui::MsgButtons::Ok);
}

TEST_F(TraceStoreTest, PointTotalAcceptsExactlyOneMillion) {
  // 999990 points held plus 10 new ones make exactly 1000000, which is accepted. Plus 11 makes
  // 1000001, which is refused with one message.
  fillPool(999990);
  EXPECT_TRUE(CheckPointTotal(table, 10, msgs));
  EXPECT_TRUE(msgs.shown().empty());
  EXPECT_FALSE(CheckPointTotal(table, 11, msgs));
  ASSERT_EQ(msgs.shown().size(), 1u);
  EXPECT_EQ(msgs.shown()[0].text,
            "ﾃﾞｰﾀﾎﾟｲﾝﾄ総数が、1000000を越えました。\r\nこれ以上、ﾃﾞｰﾀは、入力できません。");
  EXPECT_EQ(msgs.shown()[0].title, "ﾃﾞｰﾀ入力ｴﾗｰ");
}

TEST_F(TraceStoreTest, ZeroPointTraceOnlyBehindHeldPoints) {
  // A zero-point trace is refused while the table holds nothing, but a nonzero count is accepted.
  EXPECT_FALSE(checkEmptyTrace(table, 0, msgs));
  ASSERT_EQ(msgs.shown().size(), 1u);
  EXPECT_EQ(msgs.shown()[0].text, "ﾃﾞｰﾀﾌｧｲﾙが不正です。");
  EXPECT_EQ(msgs.shown()[0].title, "ﾃﾞｰﾀ入力ｴﾗｰ");
  EXPECT_TRUE(checkEmptyTrace(table, 1, msgs));

  traces({5});
  EXPECT_TRUE(checkEmptyTrace(table, 0, msgs));
  // Appended behind a 5-point trace, the empty trace starts at PoolNext (6) and leaves PoolNext at
  // 6. Its start therefore equals the next trace's start, and validate still accepts it.
  appendTrace(table, work, flags, 0, 2);
  EXPECT_EQ(table.TraceCount, 2);
  EXPECT_EQ(table.traces[2].TraceStart, 6);
  EXPECT_EQ(table.traces[2].TracePoints, 0);
  EXPECT_EQ(table.PoolNext, 6);
  EXPECT_TRUE(validate(table));
}

TEST_F(TraceStoreTest, ValidateRefusesDamagedTables) {
  const std::pair<const char*, std::function<void(core::TraceTable&)>> damages[] = {
      {"gap", [](core::TraceTable& t) { t.traces[2].TraceStart += 1; }},
      {"overlap", [](core::TraceTable& t) { t.traces[3].TraceStart -= 1; }},
      {"first not at 1", [](core::TraceTable& t) { t.traces[1].TraceStart = 2; }},
      {"PoolNext past the last trace", [](core::TraceTable& t) { t.PoolNext += 1; }},
      {"PoolNext short", [](core::TraceTable& t) { t.PoolNext -= 1; }},
      {"PoolNext 0", [](core::TraceTable& t) { t.PoolNext = 0; }},
      {"negative count", [](core::TraceTable& t) { t.TraceCount = -1; }},
      {"101 traces", [](core::TraceTable& t) { t.TraceCount = 101; }},
      {"negative points", [](core::TraceTable& t) { t.traces[3].TracePoints = -1; }},
      {"36002 points",
       [](core::TraceTable& t) {
         // PoolNext and both pool arrays grow along with the count, so the only rule broken is the
         // per-trace point limit.
         t.traces[3].TracePoints = 36002;
         t.PoolNext = 31 + 36002;
         t.PoolAngle.resize(40000);
         t.PoolAmp.resize(40000);
       }},
      {"pool shorter than PoolNext", [](core::TraceTable& t) { t.PoolAmp.resize(50); }},
      {"NaN point",
       [](core::TraceTable& t) { t.PoolAngle[12] = std::numeric_limits<float>::quiet_NaN(); }},
      {"infinite point",
       [](core::TraceTable& t) { t.PoolAmp[60] = -std::numeric_limits<float>::infinity(); }},
      {"infinite offset",
       [](core::TraceTable& t) {
         t.traces[1].TraceAmpOffset = std::numeric_limits<float>::infinity();
       }},
  };
  traces({10, 20, 30});
  ASSERT_TRUE(validate(table));
  for (const auto& [name, damage] : damages) {
    SCOPED_TRACE(name);
    // Each damage is applied to a fresh copy so that exactly one rule is broken per case.
    core::TraceTable t = table;
    damage(t);
    EXPECT_FALSE(validate(t));
  }
  // Storage past the counts has no meaning, whatever it holds.
  core::TraceTable stale = table;
  // Past PoolNext and past TraceCount (trace 4 of 3), validate ignores the pool contents and the
  // trace records.
  stale.PoolAngle.push_back(std::numeric_limits<float>::quiet_NaN());
  stale.traces[4].TraceStart = -7;
  EXPECT_TRUE(validate(stale));
}

// Gives the trace to replace, its new point count, the expected starts of traces 1..3 afterwards
// and the expected PoolNext.
struct ReplaceCase {
  int trace;
  int points;
  std::array<int, 3> starts;
  int poolNext;
};

TEST_F(TraceStoreTest, ReplaceMovesOnlyLaterTraces) {
  // For example, growing trace 2 from 20 to 25 points shifts trace 3 from 31 to 36 and PoolNext
  // from 61 to 66, while trace 1 stays at 1.
  const ReplaceCase cases[] = {
      {2, 25, {1, 11, 36}, 66},  // grows in the middle
      {3, 5, {1, 11, 31}, 36},   // the last one shrinks
      {1, 0, {1, 1, 21}, 51},    // emptied
      {1, 36001, {1, 36002, 36022}, 36052},
      {2, 20, {1, 11, 31}, 61},  // same size
  };
  for (const ReplaceCase& c : cases) {
    SCOPED_TRACE(c.trace);
    core::TraceTable t;
    core::DialogFlags f;
    int tag = 1;
    for (int n : {10, 20, 30}) appendTrace(t, work, f, n, tag++);
    // The offset is set beforehand to show that replacing the points leaves the trace's other
    // fields alone.
    t.traces[c.trace].TraceAngleOffset = 2.5f;
    std::vector<float> angle(static_cast<std::size_t>(c.points));
    std::vector<float> amp(angle.size());
    for (int i = 0; i < c.points; ++i) {
      // Tag 9 gives the new points values that differ from every original trace.
      angle[static_cast<std::size_t>(i)] = testing::pointAngle(9, i + 1);
      amp[static_cast<std::size_t>(i)] = -testing::pointAngle(9, i + 1);
    }
    replaceTracePoints(t, c.trace, angle, amp);
    for (int k = 1; k <= 3; ++k) {
      EXPECT_EQ(t.traces[static_cast<std::size_t>(k)].TraceStart, c.starts[k - 1]) << k;
      if (k != c.trace) {
        EXPECT_EQ(pointsOf(t, k), expectedPoints(k, 10 * k)) << k;
      }
    }
    EXPECT_EQ(pointsOf(t, c.trace), expectedPoints(9, c.points));
    EXPECT_EQ(t.PoolNext, c.poolNext);
    EXPECT_EQ(t.traces[c.trace].TraceAngleOffset, 2.5f);  // the caller decides the fields
    EXPECT_TRUE(validate(t));
  }
}

TEST_F(TraceStoreTest, GraphFileWithUnpackedTracesIsRefused) {
  auto doc = std::make_unique<core::Document>();
  int tag = 1;
  for (int n : {3, 4}) appendTrace(doc->traceTable(), work, flags, n, tag++);
  const core::GraphImage good = core::graphFileImage(*doc);
  ASSERT_TRUE(good.ok());
  auto back = std::make_unique<core::Document>();
  EXPECT_TRUE(core::readGraphImage(good.bytes, *back));

  // Trace 1 holds pool points 1..3, so trace 2 at 3..6 shares point 3 while PoolNext stays 8.
  doc->traces[2].TraceStart = 3;  // overlaps trace 1; still inside the pool
  doc->traces[2].TracePoints = 4;
  doc->PoolNext = 8;
  // The writer still produces an image of the overlapping table; only the reader refuses it.
  const core::GraphImage bad = core::graphFileImage(*doc);
  ASSERT_TRUE(bad.ok());
  back = std::make_unique<core::Document>();
  EXPECT_FALSE(core::readGraphImage(bad.bytes, *back));
}

}  // namespace
}  // namespace lobirex::data
