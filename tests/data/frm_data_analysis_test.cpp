// SPDX-License-Identifier: GPL-3.0-or-later
#include <QComboBox>
#include <cmath>
#include <string>

#include "data/qt/frm_data.h"
#include "platform/ui/busy_service.h"
#include "platform/ui/clipboard_service.h"
#include "platform/ui/file_dialog_service.h"
#include "support/form_test.h"
#include "support/scripted_text_prompt.h"
#include "trace_fixture.h"

namespace lobirex::data {
namespace {

// The data window's analysis items, on two traces.
class AnalysisMenuTest : public lobirex::testing::FormTest {
 protected:
  void SetUp() override {
    testing::appendTrace(doc->traceTable(),
                         testing::Trace{{-20, -10, 0, 10, 20}, {-12, -3, 0, -3, -12}});
    testing::appendTrace(doc->traceTable(),
                         testing::Trace{{-20, -10, 0, 10, 20}, {-30, -25, -28, -20, -35}});
    window = std::make_unique<frmData>(context, state, results, prompts);
    flags.CurrentTrace = 2;
    window->show();
    window->activate();
  }
  void trigger(const char* item) { window->action(item)->trigger(); }

  DataInputState state;
  core::AnalysisResults results;
  ui::ScriptedTextPromptService prompts;
  core::FormEnvironment context = environment();
  std::unique_ptr<frmData> window;
};

TEST_F(AnalysisMenuTest, ItemsRunTheirCommandsOnTheCurrentRow) {
  trigger("mnuAnalysis2");
  ASSERT_EQ(msgs.shown().size(), 1u);
  EXPECT_EQ(msgs.shown()[0].title, "ﾃﾞｰﾀNO.2 の解析結果");

  shows.push([&](QDialog& f) {
    EXPECT_EQ(f.objectName(), "frmXPDnum");
    EXPECT_EQ(find<QComboBox>(f, "cmbDatan1")->currentText(), "2");
    EXPECT_EQ(find<QComboBox>(f, "cmbDatan2")->currentText(), "1");
    click(f, "cmdOK");
  });
  trigger("mnuXPDA");
  ASSERT_EQ(msgs.shown().size(), 2u);
  EXPECT_EQ(msgs.shown()[1].title, "ﾃﾞｰﾀNo.1とﾃﾞｰﾀNo.2 のXPD解析結果");

  trigger("mnuRLVSWR");  // the confirmation answers OK
  EXPECT_EQ(msgs.shown().back().title, "RL→VSWR変換");
  EXPECT_EQ(doc->traceTable().traces[2].TraceFile, "trace2.pdt _*");
  EXPECT_EQ(window->grid().text(2, 1), "trace2.pdt _*");
  EXPECT_EQ(flags.DataDialogChanged, core::kTrue);

  shows.push([&](QDialog& f) {
    EXPECT_EQ(f.objectName(), "frmAnaSet");
    click(f, "cmdCancel");
  });
  flags.DataDialogChanged = 0;
  trigger("mnuAnaSet");
  EXPECT_EQ(flags.DataDialogChanged, 0);
}

// Each of the eight conversion items, run from the window on a trace of its own, asks its own
// question and converts the trace its own way: two items of the window's table swapped, or an
// item on another conversion, fail here. XPD to axial ratio and back share their formula and
// differ in their question.
TEST_F(AnalysisMenuTest, EachConversionItemConvertsTheCurrentTraceItsOwnWay) {
  const float db2 = 20.0f * std::log10(2.0f);
  const float db3 = 20.0f * std::log10(3.0f);
  const float db4 = 20.0f * std::log10(4.0f);
  using testing::Trace;
  struct Case {
    const char* item;
    const char* asks;  // the title of its confirmation, or the dialog it shows
    Trace before;
    Trace after;
    bool marked = true;  // the path gets the marker of a converted trace
  };
  const Case cases[] = {
      {"mnuPM180", "±180度データ変換", Trace{{0, 90, 180, 270}, {1, 2, 3, 4}},
       Trace{{-180, -90, 0, 90, 180}, {3, 4, 1, 2, 3}}, false},
      {"mnuTraLR", "左右変換", Trace{{-90, 0, 30}, {1, 2, 3}}, Trace{{-30, 0, 90}, {3, 2, 1}}},
      {"mnuTraSmth", "frmSmthNo", Trace{{0, 1, 2}, {0, 0, db4}},
       Trace{{0, 1, 2}, {0, db2, 20.0f * std::log10(2.5f)}}},
      {"mnuXPDAXR", "XPD→軸比変換", Trace{{0, 1}, {db3, -db3}}, Trace{{0, 1}, {db2, db2}}},
      {"mnuAXRXPD", "軸比→XPD変換", Trace{{0, 1}, {db2, db3}}, Trace{{0, 1}, {db3, db2}}},
      {"mnuRLVSWR", "RL→VSWR変換", Trace{{0, 1}, {-db3, -db2}}, Trace{{0, 1}, {2, 3}}},
      {"mnuVSWRRL", "VSWR→RL変換", Trace{{0, 1, 2}, {2, 3, 1}},
       Trace{{0, 1, 2}, {-db3, -db2, -200}}},
      {"mnuReimLogMag", "frmReimLogmag", Trace{{0, 3, -10}, {1, 4, 10}},
       Trace{{90, 53.1301f, 135}, {0, 20.0f * std::log10(5.0f), 10.0f * std::log10(200.0f)}}},
  };
  core::TraceTable& table = doc->traceTable();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    testing::appendTrace(table, c.before);
    const int k = table.TraceCount;
    flags.CurrentTrace = static_cast<std::int16_t>(k);
    window->activate();  // the grid on row k
    const std::string asks = c.asks;
    std::string asked;
    if (asks.starts_with("frm")) {
      shows.push([&](QDialog& d) {
        asked = d.objectName().toStdString();
        if (asked == "frmSmthNo") find<QComboBox>(d, "cmbSmNum")->setCurrentText("3");
        click(d, asked == "frmSmthNo" ? "OKButton" : "cmdOK");
      });
    }
    const std::size_t boxes = msgs.shown().size();
    trigger(c.item);
    if (msgs.shown().size() > boxes) asked = msgs.shown()[boxes].title;  // answered OK
    EXPECT_EQ(asked, asks);

    const core::TraceRecord& rec = table.traces[static_cast<std::size_t>(k)];
    EXPECT_EQ(rec.TraceFile, "trace" + std::to_string(k) + (c.marked ? ".pdt _*" : ".pdt"));
    EXPECT_EQ(rec.TracePoints, c.after.n());
    if (rec.TracePoints != c.after.n()) continue;
    for (std::int32_t i = 1; i <= rec.TracePoints; ++i) {
      const auto at = static_cast<std::size_t>(rec.TraceStart + i - 1);
      EXPECT_NEAR(table.PoolAngle[at], c.after.a[static_cast<std::size_t>(i)], 1e-3) << i;
      EXPECT_NEAR(table.PoolAmp[at], c.after.y[static_cast<std::size_t>(i)], 1e-3) << i;
    }
  }
}

}  // namespace
}  // namespace lobirex::data
