// SPDX-License-Identifier: GPL-3.0-or-later
// The data cursor joined to the page editor and the window's port: the click that picks
// nothing hands over to the cursor, and the keys carry out their steps through the port.
#include "editing/page_keys.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/main_controller.h"
#include "editing/data_cursor_keys.h"
#include "editing/page_editor.h"
#include "platform/gdi/recording_device.h"

namespace lobirex::editing {
namespace {

using core::kTrue;

// A window that records what it is asked to do.
class ScriptedPort final : public PagePort {
 public:
  void fullRedraw() override { ++redraws; }
  void showFeedback(Feedback, const FeedbackShape&) override {}
  void hideFeedback(Feedback) override { ++hidden; }
  gdi::Device& markDevice() override { return device; }
  void marksDrawn() override { ++marks; }
  void setStatusText(const std::string& text) override { status = text; }
  void setMenuVisible(std::string_view item, bool visible) override {
    menuModel.setVisible(item, visible);
  }
  void checkCurrentAxis(int axis) override { app::checkCurrentAxis(menuModel, axis); }
  void menusChanged() override {}
  ui::MsgResult showMessage(const ui::MessageRequest&) override { return ui::MsgResult::Ok; }
  std::optional<TextInpValues> askText(std::string_view, std::string_view, std::string_view,
                                       AcceptanceCheck) override {
    return std::nullopt;
  }
  void popup(std::string_view) override {}
  void axisSettings(int) override {}
  void legendWindow(int) override {}
  const gdi::TextMeasurer& textMeasurer() const override { return measurer; }

  int redraws = 0;
  int hidden = 0;
  int marks = 0;
  std::string status;
  gdi::RecordingDevice device;
  app::MenuModel menuModel;
  gdi::FixedPitchMeasurer measurer;
};

// One rectangular axis whose frame shows data 0..100 over page 0..100 mm, at 100 window units
// to the millimetre; trace 1 runs along y = 50 with a point at every whole x.
class PageKeysTest : public ::testing::Test {
 protected:
  void SetUp() override {
    core::Axis& ax = doc->axes[1];
    ax.AxisKind = core::stored(core::AxisKind::Rect);
    ax.RectFrameWidth = 100;
    ax.RectFrameHeight = 100;
    ax.RectXRight = 100;
    ax.RectYTop = 100;
    doc->AxisCount = 1;
    doc->TraceCount = 1;
    doc->traces[1].TraceStart = 1;
    doc->traces[1].TracePoints = 101;
    for (int k = 0; k <= 100; ++k) {
      doc->PoolAngle.push_back(static_cast<float>(k));
      doc->PoolAmp.push_back(50.0f);
    }
    doc->PoolNext = 102;
    view.ViewWidthMm = 100;
    view.ViewHeightMm = 100;
    view.ViewScreenWidth = 10000;
    view.ViewScreenHeight = -10000;
    view.ViewScreenTop = 10000;
    state.verticalBar = {1, 100, 50, 10, 90};
    editor.setNothingPicked([this] { keys.nothingPicked(); });
  }

  // A left click at page point (x, y) mm, as the window delivers it to the editor.
  void clickAt(float x, float y) {
    const PageMouseEvent e{MouseButton::Left, false, false, x * 100.0f, 10000.0f - y * 100.0f};
    editor.press(e);
    editor.release(e);
    editor.click();
  }

  std::unique_ptr<core::Document> doc = std::make_unique<core::Document>();
  core::PageView view;
  app::MainWindowState state;
  ScriptedPort port;
  std::vector<int> scrolls;
  PageKeys keys{*doc,
                view,
                state,
                port,
                [this] { return app::keyStepBar(state.verticalBar); },
                [this](int v) { scrolls.push_back(v); }};
  PageEditor editor{*doc, view, state, port};
};

TEST_F(PageKeysTest, ClickThatPicksNothingReadsOutTheDataAndMarksIt) {
  clickAt(30.2f, 50.3f);
  EXPECT_EQ(port.status, "Data# = 1  Point# = 31   (Ang. = 30.00, Amp. = 50.00)");
  EXPECT_EQ(state.page.cursor.CursorPoint, 31);
  EXPECT_EQ(state.page.cursor.CursorOnTrace, kTrue);
  EXPECT_EQ(state.page.PickAxis, 2);
  EXPECT_EQ(port.device.log(gdi::Op::LineTo).size(), 2u);  // the cross-hair
  EXPECT_EQ(port.marks, 1);
  EXPECT_TRUE(port.device.violations().empty());

  const int redraws = port.redraws;
  keys.keyDown(kKeyRight);
  EXPECT_EQ(port.status, "Data# = 1  Point# = 32   (Ang. = 31.00, Amp. = 50.00)");
  EXPECT_EQ(port.redraws, redraws + 1);
  EXPECT_EQ(port.device.log(gdi::Op::LineTo).size(), 4u);
}

TEST_F(PageKeysTest, EscEndsModesDragsAndFeedbackAndKeepsTheCursor) {
  clickAt(30, 50);
  const editing::DataCursor cursor = state.page.cursor;
  editing::PageState& page = state.page;
  page.RectDrawMode = page.PasteMode = page.EllipseSelected = page.DragActive = kTrue;
  page.AxisPlacePending = kTrue;  // Esc leaves a pending placement
  const int redraws = port.redraws;
  port.hidden = 0;
  keys.keyDown(kKeyEscape);
  EXPECT_EQ(std::vector<int>({page.RectDrawMode, page.PasteMode, page.EllipseSelected,
                              page.DragActive, page.AxisPlacePending}),
            std::vector<int>({0, 0, 0, 0, kTrue}));
  EXPECT_EQ(port.hidden, kFeedbackCount);
  EXPECT_EQ(port.redraws, redraws + 1);
  EXPECT_EQ(page.cursor, cursor);
}

TEST_F(PageKeysTest, UpScrollsThroughTheBarThenShowsTheCursorAgain) {
  clickAt(30, 50);
  port.status.clear();
  keys.keyDown(kKeyUp);
  keys.keyDown(kKeyPageDown);
  EXPECT_EQ(scrolls, (std::vector<int>{60, 1}));
  EXPECT_EQ(port.status, "Data# = 1  Point# = 31   (Ang. = 30.00, Amp. = 50.00)");
}

}  // namespace
}  // namespace lobirex::editing
