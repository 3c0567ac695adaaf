// SPDX-License-Identifier: GPL-3.0-or-later
// export_page writes the picture of a graph file in the format its output's extension names,
// and fails with a message for what it cannot read or write.
#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <QTemporaryDir>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/graph_file.h"
#include "core/startup_defaults.h"
#include "support/metafile_reader.h"
#include "support/run_program.h"
#include "support/sample_axis.h"
#include "support/scripted_services.h"

namespace lobirex {
namespace {

// Runs export_page; returns its exit status and what it wrote to the standard error.
int runExportPage(const std::vector<std::string>& args, std::string& err) {
  const testing::ProgramRun run = testing::runProgram(LOBIREX_EXPORT_PAGE, args);
  err = run.out;
  return run.exit;
}

// A file that cannot be opened yields an empty vector rather than an error.
std::vector<std::uint8_t> readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class ExportPageTest : public ::testing::Test {
 protected:
  // Each test gets a fresh one-axis rectangular document saved as page.lxc, the input every case
  // passes to export_page.
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    auto doc = std::make_unique<core::Document>();
    core::applyStartupDefaults(*doc);
    testing::initAxis(*doc, 1, core::AxisKind::Rect);
    doc->AxisCount = 1;
    doc->CurrentAxis = 1;
    ui::ScriptedMessageService messages;
    ASSERT_TRUE(core::SaveGraphFile(*doc, in, messages).ok());
  }
  std::string path(const char* name) const { return dir.filePath(name).toStdString(); }

  QTemporaryDir dir;
  // Declared after dir because members initialize in declaration order and path() needs the folder
  // already made.
  std::string in = path("page.lxc");
};

TEST_F(ExportPageTest, WritesEachFormatByTheExtension) {
  std::string err;
  // The upper-case extension shows the format is matched in any letter case.
  ASSERT_EQ(runExportPage({in, path("page.WMF")}, err), 0) << err;
  const testsupport::DecodedMetafile wmf = testsupport::decodeWmf(readAll(path("page.WMF")));
  EXPECT_TRUE(wmf.problems.empty());
  EXPECT_TRUE(wmf.placeable);
  EXPECT_GT(wmf.records, 1);

  ASSERT_EQ(runExportPage({in, path("page.emf")}, err), 0) << err;
  const testsupport::DecodedMetafile emf = testsupport::decodeEmf(readAll(path("page.emf")));
  EXPECT_TRUE(emf.problems.empty());
  EXPECT_GT(emf.frameRight, 0);
  EXPECT_GT(emf.records, 1);

  // The PNG is checked only by loading and by a size above 16 pixels each way.
  ASSERT_EQ(runExportPage({in, path("page.png")}, err), 0) << err;
  const QImage png(QString::fromStdString(path("page.png")));
  ASSERT_FALSE(png.isNull());
  EXPECT_GT(png.width(), 16);
  EXPECT_GT(png.height(), 16);
}

TEST_F(ExportPageTest, FailuresExitOneWithAMessage) {
  struct Case {
    std::vector<std::string> args;
    const char* says;
  };
  // An unknown extension and a missing output both get the usage text; an unreadable input is
  // named in the message; an output in a folder that does not exist fails on writing.
  const std::vector<Case> cases = {
      {{in, path("page.bmp")}, "usage"},
      {{in}, "usage"},
      {{path("missing.lxc"), path("out.emf")}, "missing.lxc"},
      {{in, path("no/such/folder/out.emf")}, "cannot be written"},
  };
  for (const Case& c : cases) {
    // Labels any failure with the case's arguments, since every loop pass runs the same
    // expectations.
    SCOPED_TRACE(::testing::PrintToString(c.args));
    std::string err;
    // Usage errors also exit 1 here, as export_page reports every failure through one path.
    EXPECT_EQ(runExportPage(c.args, err), 1);
    EXPECT_NE(err.find(c.says), std::string::npos) << err;
  }
}

}  // namespace
}  // namespace lobirex
