// SPDX-License-Identifier: GPL-3.0-or-later
#include <QComboBox>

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

}  // namespace
}  // namespace lobirex::data
