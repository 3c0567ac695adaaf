// SPDX-License-Identifier: GPL-3.0-or-later
// The graph_roundtrip support program: status 0 and an equal graph file for a good input,
// status 1 and the message on standard error for anything it cannot read, no output file then.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/graph_file.h"
#include "core/startup_defaults.h"
#include "platform/fs/files.h"
#include "support/graph_file_encoder.h"
#include "support/older_file_encoder.h"
#include "support/run_program.h"
#include "support/temp_folder.h"

namespace lobirex::engines {
namespace {

using core::testing::GraphFileEncoder;
using lobirex::testing::ProgramRun;

// The program's exit status and what it wrote, its messages on standard error included.
ProgramRun roundtrip(const std::filesystem::path& in, const std::filesystem::path& out) {
  // Passes the input and output paths as the program's two arguments. The failure cases search the
  // captured output for the error message, and the round trip compares the written file with the
  // input.
  return lobirex::testing::runProgram(LOBIREX_GRAPH_ROUNDTRIP, {in.string(), out.string()});
}

// Binary mode keeps every encoded byte as written. The temporary stream closes at the end of the
// statement, so the file is complete before the program runs.
void writeBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// A fresh document with the start-up defaults. It is used both to build the fixture and as the
// target when the output is read back.
std::unique_ptr<core::Document> startupDocument() {
  auto doc = std::make_unique<core::Document>();
  core::applyStartupDefaults(*doc);
  return doc;
}

// Two axes and a trace on top of the start-up document.
std::string graphFixture() {
  auto doc = startupDocument();
  doc->AxisCount = 2;
  doc->axes[1].AxisKind = core::stored(core::AxisKind::Rect);
  doc->axes[1].MainTitleText = "放射パターン";
  doc->axes[2].AxisKind = core::stored(core::AxisKind::Polar);
  doc->axes[2].PolarRadius = 50.0f;
  doc->TraceCount = 1;
  // Pool index 0 holds no trace point: the trace's two points sit at indexes 1 and 2, and PoolNext
  // is the next free index, 3.
  doc->PoolNext = 3;
  doc->PoolAngle = {0.0f, -90.0f, 90.0f};
  doc->PoolAmp = {0.0f, -3.0f, -20.0f};
  doc->traces[1] = {1, 2, "/data/a.pdt", 0.0f, 0.0f, 1, 2};
  // The fixture is the encoder's own output. A byte-for-byte equal rewrite therefore means the
  // program's reader and writer together reproduce every field of it.
  return GraphFileEncoder::encode(*doc, 252);
}

TEST(GraphRoundtripTest, RewritesAGraphFileByteForByte) {
  fs::testing::TempFolder folder;
  const std::string bytes = graphFixture();
  writeBytes(folder / "in.LXC", bytes);  // the extension picks the reader in any letter case
  const ProgramRun run = roundtrip(folder / "in.LXC", folder / "out.lxc");
  ASSERT_EQ(run.exit, 0) << run.out;
  EXPECT_TRUE(fs::readFile(folder / "out.lxc").bytes == bytes);
}

// Built in the older rectangular layout: four titles, eight scale values, four float steps, the
// common header, then marker 10002 with two legend offsets. The .lxr extension sends it to the
// older reader, and the output comes out in the current layout.
TEST(GraphRoundtripTest, ConvertsAnOlderFile) {
  fs::testing::TempFolder folder;
  testing::Area a;
  a.s("主題").s("").s("").s("");
  for (float v : {0.0f, 180.0f, 150.0f, 30.0f, 0.0f, -40.0f, 100.0f, 40.0f}) a.f(v);
  for (float v : {30.0f, 10.0f, 15.0f, 5.0f}) a.f(v);
  testing::commonHeader(a, 1, 1);
  a.h(10002).f(1.0f).f(2.0f);
  testing::OlderTail tail;
  testing::OlderTrace t;
  t.points = 2;
  tail.traces = {t};
  tail.points = {{0.0f, 0.0f}, {90.0f, -10.0f}};
  tail.writeLegendEntries = true;  // the marker 10002 announces them
  tail.legendEntries = {{"水平偏波", -1}};
  writeBytes(folder / "old.lxr", testing::olderFile(a, tail));

  const ProgramRun run = roundtrip(folder / "old.lxr", folder / "out.lxc");
  ASSERT_EQ(run.exit, 0) << run.out;
  // The output is read back with the current reader, so the checks below show that the older
  // fields landed in the converted document.
  auto doc = startupDocument();
  ASSERT_TRUE(core::readGraphImage(fs::readFile(folder / "out.lxc").bytes, *doc));
  EXPECT_EQ(doc->AxisCount, 1);
  EXPECT_EQ(doc->axes[1].AxisKind, core::stored(core::AxisKind::Rect));
  EXPECT_EQ(doc->axes[1].MainTitleText, "主題");
  EXPECT_EQ(doc->TraceCount, 1);
}

TEST(GraphRoundtripTest, FailuresEndWithStatusOneAndTheMessage) {
  fs::testing::TempFolder folder;
  std::string damaged = graphFixture();
  // The count is patched in place, so the rest of the image stays well formed and only the count
  // makes it unreadable.
  GraphFileEncoder::put16(damaged, 2, 11);  // AxisCount 11
  writeBytes(folder / "bad.lxc", damaged);
  // A single byte under an extension that has a reader: too short for any header, so it fails as a
  // damaged file.
  writeBytes(folder / "cut.lxh", "\x01");
  // A good image under an extension with no reader: the refusal comes from the name alone and
  // carries its own message.
  writeBytes(folder / "graph.txt", graphFixture());
  struct Case {
    const char* in;
    const char* message;
  };
  const Case cases[] = {
      {"bad.lxc", "ﾃﾞｰﾀﾌｧｲﾙが不正です。"},
      {"cut.lxh", "ﾃﾞｰﾀﾌｧｲﾙが不正です。"},
      {"missing.lxc", "ﾃﾞｰﾀﾌｧｲﾙが不正です。"},
      {"graph.txt", "no reader for"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    const ProgramRun run = roundtrip(folder / c.in, folder / "out.lxc");
    EXPECT_EQ(run.exit, 1);
    EXPECT_NE(run.out.find(c.message), std::string::npos) << run.out;
    // Every case writes to the same output path, so this also shows that no earlier case left a
    // file behind.
    EXPECT_FALSE(std::filesystem::exists(folder / "out.lxc"));
  }
}

}  // namespace
}  // namespace lobirex::engines
