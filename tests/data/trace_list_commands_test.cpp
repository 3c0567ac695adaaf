// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/trace_list_commands.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

#include "core/trace_table.h"
#include "data/store_fixture.h"
#include "support/scripted_services.h"

namespace lobirex::data {
namespace {

using testing::appendTrace;
using testing::expectedPoints;
using testing::pointsOf;

// The grid as rows of texts, the menu items as a map and a scripted move dialog.
class FakeGrid final : public TraceListPort {
 public:
  // Rows are indexed from 1 up to 101, and at() turns any row outside the array into an exception
  // rather than a silent write.
  RowTexts rowTexts(int row) const override { return rows.at(static_cast<std::size_t>(row)); }
  void setRowTexts(int row, const RowTexts& texts) override {
    rows.at(static_cast<std::size_t>(row)) = texts;
  }
  void selectRow(int row) override { selected = row; }
  void setItemEnabled(std::string_view item, bool on) override { items[std::string(item)] = on; }
  // Records the trace and count the dialog was asked with; asked stays {0, 0} when the dialog
  // never opened. Returns whatever answer the test set.
  std::optional<int> askMoveDestination(int k, int count) override {
    asked = {k, count};
    return moveAnswer;
  }

  std::array<RowTexts, 102> rows{};
  int selected = 0;
  std::map<std::string, bool> items;
  std::optional<int> moveAnswer;
  std::pair<int, int> asked{0, 0};
};

// The first text is the path given to appendTrace and the last is the tag, so every row shows
// which trace it belongs to.
RowTexts textsOf(int tag) {
  const std::string t = std::to_string(tag);
  return {"/data/" + t, "1", "2", "0.00", t};
}

class TraceListTest : public ::testing::Test {
 protected:
  // Traces of the given sizes tagged 1, 2, ...; their rows show textsOf(tag).
  void traces(std::initializer_list<int> counts) {
    // Tags continue from the current count, so repeated calls keep numbering. The changed flag is
    // cleared afterwards, so tests see only what the commands set.
    for (int n : counts) {
      const int tag = table.TraceCount + 1;
      appendTrace(table, work, flags, n, tag, "/data/" + std::to_string(tag));
      grid.rows[static_cast<std::size_t>(tag)] = textsOf(tag);
    }
    flags.DataDialogChanged = 0;
  }
  // The tags of the traces in order, read from their points, and checked against the rows.
  std::vector<int> order() const {
    std::vector<int> tags;
    EXPECT_TRUE(core::validTraceTable(table));
    for (int k = 1; k <= table.TraceCount; ++k) {
      const auto& t = table.traces[static_cast<std::size_t>(k)];
      // The path is "/data/" plus the tag, so the text after its six characters is the tag. Both
      // the points and the grid row must agree with it, which proves rows move together with their
      // traces.
      const int tag = std::stoi(t.TraceFile.substr(6));
      EXPECT_EQ(pointsOf(table, k), expectedPoints(tag, t.TracePoints)) << k;
      EXPECT_EQ(grid.rows[static_cast<std::size_t>(k)], textsOf(tag)) << k;
      tags.push_back(tag);
    }
    return tags;
  }
  // This is the range form of a selection; the single-row deletes use {k, false, k, k}.
  GridSelection range(int first, int last) const { return {first, true, first, last}; }
  std::string lastText() const { return msgs.shown().empty() ? "" : msgs.shown().back().text; }

  core::TraceTable table;
  core::WorkBuffers work;
  core::DialogFlags flags;
  // With no answer pushed, the delete questions in these tests go ahead.
  ui::ScriptedMessageService msgs;
  FakeGrid grid;
  // list keeps references to the members above, which are constructed before it. A test can
  // therefore reset table or grid by assignment without rebuilding list.
  TraceListCommands list{table, flags, msgs, grid};
};

// Deleting the only trace returns PoolNext to 1, blanks the row and selects row 1. The items that
// need a trace are disabled, while mnuXPDA is left untouched.
TEST_F(TraceListTest, DeletingTheOnlyTraceEmptiesTheStoreAndDisablesTheTraceItems) {
  traces({5});
  list.remove({1, false, 1, 1});
  ASSERT_EQ(msgs.shown().size(), 1u);
  EXPECT_EQ(msgs.shown()[0].text, "ﾃﾞｰﾀ No.1 を、削除してよろしいですか。");
  EXPECT_EQ(msgs.shown()[0].title, "ﾃﾞｰﾀ削除");
  EXPECT_EQ(msgs.shown()[0].buttons, ui::MsgButtons::OkCancel);
  EXPECT_EQ(msgs.shown()[0].icon, ui::MsgIcon::Question);
  EXPECT_EQ(table.TraceCount, 0);
  EXPECT_EQ(table.PoolNext, 1);
  EXPECT_EQ(grid.rows[1], RowTexts{});
  EXPECT_EQ(grid.selected, 1);
  EXPECT_EQ(flags.DataDialogChanged, core::kTrue);
  for (const char* item : {"mnuDataDel", "mnuDoffset", "mnuDmove", "mnuDedit", "mnuTextSave",
                           "mnuAnalysisd", "mnuDataTrans", "mnuReinput"}) {
    EXPECT_FALSE(grid.items.at(item)) << item;
  }
  EXPECT_EQ(grid.items.count("mnuXPDA"), 0u);
}

// Sizes 10, 20, 30, 40 fill pool slots 1..100. Deleting 2..3 leaves 10 + 40 points, so PoolNext is
// 51. A last row of 7 is clipped to 4 in the question, leaving only trace 1 and PoolNext 11.
// Selection stays on the first deleted row unless fewer traces remain.
TEST_F(TraceListTest, RangeDeletesAreClippedToTheTracesAndKeepThePoolsPacked) {
  struct Case {
    std::vector<int> sizes;
    int first, last;
    std::string question;
    std::vector<int> left;
    int poolNext;
  };
  const Case cases[] = {
      {{10, 20, 30, 40}, 2, 3, "ﾃﾞｰﾀ No.2～3 を、削除してよろしいですか。", {1, 4}, 51},
      {{10, 20, 30, 40}, 2, 7, "ﾃﾞｰﾀ No.2～4 を、削除してよろしいですか。", {1}, 11},
      {{10, 20, 30}, 1, 2, "ﾃﾞｰﾀ No.1～2 を、削除してよろしいですか。", {3}, 31},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.question);
    // Every case restarts from an empty table, grid and message log, so tags begin again at 1.
    table = core::TraceTable{};
    grid = FakeGrid{};
    msgs.clear();
    for (int n : c.sizes) traces({n});
    list.remove(range(c.first, c.last));
    EXPECT_EQ(msgs.shown().at(0).text, c.question);
    EXPECT_EQ(order(), c.left);
    EXPECT_EQ(table.PoolNext, c.poolNext);
    for (std::size_t r = c.left.size() + 1; r <= c.sizes.size(); ++r) {
      EXPECT_EQ(grid.rows[r], RowTexts{}) << r;
    }
    EXPECT_EQ(grid.selected, std::min<int>(c.first, table.TraceCount));
  }
}

// Trace 4 moves down to slot 2, and its points start right after trace 1's ten points, at 11,
// leaving no gap in the pool.
TEST_F(TraceListTest, TenTwentyThirtyFortyWithRowsTwoToThreeDeleted) {
  traces({10, 20, 30, 40});
  list.remove(range(2, 3));
  EXPECT_EQ(table.traces[1].TraceStart, 1);
  EXPECT_EQ(table.traces[2].TraceStart, 11);
  EXPECT_EQ(table.traces[2].TracePoints, 40);
  EXPECT_EQ(table.PoolNext, 51);
  EXPECT_EQ(grid.rows[2], textsOf(4));
}

// Answering Cancel keeps both traces and leaves the changed flag clear.
TEST_F(TraceListTest, CancelledDeleteChangesNothing) {
  traces({3, 4});
  msgs.pushAnswer(ui::MsgResult::Cancel);
  list.remove({1, false, 1, 1});
  EXPECT_EQ(order(), (std::vector<int>{1, 2}));
  EXPECT_EQ(flags.DataDialogChanged, 0);
}

// Cut removes trace 2 and fills the buffer, which enables insert. Inserting at row 2 brings tag 2
// back with its row texts and selects it.
TEST_F(TraceListTest, CutThenInsertRestoresListAndTexts) {
  traces({3, 4, 5});
  list.cut(2);
  EXPECT_TRUE(msgs.shown().empty());  // Cut asks nothing
  EXPECT_EQ(order(), (std::vector<int>{1, 3}));
  EXPECT_TRUE(grid.items.at("mnuDataIns"));
  list.insert(2);
  EXPECT_EQ(order(), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(grid.selected, 2);
}

// Row 3 lies just after the two traces and row 60 far past them. Both append the copy as trace 3,
// make it current and mark the dialog changed.
TEST_F(TraceListTest, InsertOnOrPastTheRowAfterTheLastTraceAppends) {
  for (int row : {3, 60}) {
    table = core::TraceTable{};
    grid = FakeGrid{};
    traces({3, 4});
    list.copy(1);
    EXPECT_EQ(flags.DataDialogChanged, 0);  // Copy changes nothing
    list.insert(row);
    EXPECT_EQ(order(), (std::vector<int>{1, 2, 1})) << row;
    EXPECT_EQ(flags.CurrentTrace, 3);
    EXPECT_EQ(flags.DataDialogChanged, core::kTrue);
  }
}

// The buffer holds its own copy of trace 1. Appending through the work buffers and then moving
// trace 2 to slot 1 gives 2, 1, 3, 9 without disturbing the copy, and inserting at 1 then gives 1,
// 2, 1, 3, 9.
TEST_F(TraceListTest, BufferKeepsTheCopiedTraceThroughInputsAnalysesAndMoves) {
  traces({3, 4, 5});
  list.copy(1);
  // An input reuses the work buffers; a move holds another trace aside.
  appendTrace(table, work, flags, 7, 9, "/data/9");
  grid.rows[4] = textsOf(9);
  grid.moveAnswer = 1;
  list.move(2);
  list.insert(1);
  EXPECT_EQ(order(), (std::vector<int>{1, 2, 1, 3, 9}));
}

// A move takes trace k out and puts it at d: 1→3 turns 1,2,3,4 into 2,3,1,4, and 4→2 gives
// 1,4,2,3. Moving a trace to its own place changes nothing and leaves the flag clear. The 3+5+2+4
// points keep PoolNext at 15.
TEST_F(TraceListTest, MovesRotateTracesPointsAndRows) {
  struct Case {
    int k, d;
    std::vector<int> expected;
  };
  const Case cases[] = {{1, 3, {2, 3, 1, 4}}, {4, 2, {1, 4, 2, 3}}, {2, 2, {1, 2, 3, 4}}};
  for (const Case& c : cases) {
    table = core::TraceTable{};
    grid = FakeGrid{};
    traces({3, 5, 2, 4});
    grid.moveAnswer = c.d;
    list.move(c.k);
    EXPECT_EQ(grid.asked, std::make_pair(c.k, 4));
    EXPECT_EQ(order(), c.expected) << c.k << "->" << c.d;
    EXPECT_EQ(table.PoolNext, 15);
    EXPECT_EQ(flags.DataDialogChanged, c.k == c.d ? 0 : core::kTrue);
  }
}

// With one trace the move is refused by a warning before the dialog opens, as asked.first still at
// 0 shows.
TEST_F(TraceListTest, MoveWithOneTraceIsRefused) {
  traces({3});
  grid.moveAnswer = 1;
  list.move(1);
  ASSERT_EQ(msgs.shown().size(), 1u);
  EXPECT_EQ(msgs.shown()[0].text, "ﾃﾞｰﾀ数が1個なので移動できません");
  EXPECT_EQ(msgs.shown()[0].title, "ｺﾏﾝﾄﾞ選択ｴﾗｰ");
  EXPECT_EQ(msgs.shown()[0].icon, ui::MsgIcon::Warning);
  EXPECT_EQ(grid.asked.first, 0);
}

// 26 copies give 27 traces and 972027 points, so each holds 36001. A 28th copy would pass the
// 1000000 that the refusal text names. The second half fills the table to kMaxTraces one-point
// traces, and the extra insert is refused while the table stays valid.
TEST_F(TraceListTest, InsertIsRefusedAtTheLimitsWithTheInputMessages) {
  traces({core::kMaxTracePoints});
  list.copy(1);
  for (int i = 0; i < 26; ++i) list.insert(1);  // 27 traces, 972027 points
  EXPECT_EQ(table.TraceCount, 27);
  list.insert(1);
  EXPECT_EQ(table.TraceCount, 27);
  EXPECT_NE(lastText().find("1000000"), std::string::npos);

  table = core::TraceTable{};
  grid = FakeGrid{};
  msgs.clear();
  for (int i = 0; i < core::kMaxTraces; ++i) traces({1});
  list.copy(1);
  list.insert(1);
  EXPECT_EQ(table.TraceCount, core::kMaxTraces);
  EXPECT_NE(lastText().find("100本"), std::string::npos);
  EXPECT_TRUE(core::validTraceTable(table));
}

// Clearing the buffer disables insert, so a following insert adds nothing.
TEST_F(TraceListTest, ClosingEmptiesTheBuffer) {
  traces({3});
  list.copy(1);
  list.clearBuffer();
  EXPECT_FALSE(grid.items.at("mnuDataIns"));
  list.insert(1);
  EXPECT_EQ(table.TraceCount, 1);
}

// Random appends, deletes, inserts, moves and re-inputs against a plain list of traces.
TEST(TraceStoreModelTest, RandomEditsMatchAVectorOfTraces) {
  struct Model {
    std::string file;
    std::vector<float> angle, amp;
  };
  // The fixed seed makes every run replay the same 3000 steps.
  std::mt19937 rng(20261212);
  auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  core::TraceTable table;
  std::vector<Model> model;
  int serial = 0;
  auto make = [&](int n) {
    Model m{"/t" + std::to_string(++serial), {}, {}};
    for (int i = 0; i < n; ++i) {
      // The angles carry the serial, so points from different traces do not coincide by accident.
      m.angle.push_back(static_cast<float>(serial * 100000 + i));
      m.amp.push_back(static_cast<float>(-i));
    }
    return m;
  };
  auto held = [](const Model& m) {
    HeldTrace h;
    h.TraceFile = m.file;
    h.angle = m.angle;
    h.amp = m.amp;
    return h;
  };
  for (int step = 0; step < 3000; ++step) {
    const int count = table.TraceCount;
    const int op = pick(0, 4);
    // An empty table forces an append whatever op was drawn. Zero-point traces can occur because
    // pick can return 0.
    if ((op == 0 || count == 0) && count < core::kMaxTraces) {
      const Model m = make(pick(0, 40));
      insertTrace(table, count + 1, held(m));
      model.push_back(m);
    } else if (op == 1 && count > 0) {
      const int first = pick(1, count);
      const int last = pick(first, count);
      removeTraces(table, first, last);
      // The model erase mirrors removeTraces' 1-based inclusive range first..last.
      model.erase(model.begin() + first - 1, model.begin() + last);
    } else if (op == 2 && count > 0 && count < core::kMaxTraces) {
      // k may be count + 1, so inserts also exercise the append position.
      const int k = pick(1, count + 1);
      const Model m = make(pick(0, 40));
      insertTrace(table, k, held(m));
      model.insert(model.begin() + k - 1, m);
    } else if (op == 3 && count > 0) {
      const int k = pick(1, count);
      const int d = pick(1, count);
      // The model removes k and then inserts at d in the shortened list, the same rotation
      // MoveTrace must make.
      MoveTrace(table, k, d);
      const Model m = model[static_cast<std::size_t>(k - 1)];
      model.erase(model.begin() + k - 1);
      model.insert(model.begin() + d - 1, m);
    } else if (op == 4 && count > 0) {
      const int k = pick(1, count);
      Model m = make(pick(0, 40));
      // A re-input keeps the file name and replaces only the points, often with a different count.
      m.file = model[static_cast<std::size_t>(k - 1)].file;
      replaceTracePoints(table, k, m.angle, m.amp);
      model[static_cast<std::size_t>(k - 1)] = m;
    }
    // After every step the table must be valid, and each trace read back through holdTrace must
    // match the model's name and points exactly.
    ASSERT_TRUE(core::validTraceTable(table)) << step;
    ASSERT_EQ(table.TraceCount, static_cast<int>(model.size())) << step;
    for (int k = 1; k <= table.TraceCount; ++k) {
      const HeldTrace h = holdTrace(table, k);
      const Model& m = model[static_cast<std::size_t>(k - 1)];
      ASSERT_EQ(h.TraceFile, m.file) << step;
      ASSERT_EQ(h.angle, m.angle) << step;
      ASSERT_EQ(h.amp, m.amp) << step;
    }
  }
}

}  // namespace
}  // namespace lobirex::data
