// SPDX-License-Identifier: GPL-3.0-or-later
// The page editor on a scripted window: a view of 50 window units to the millimetre (page
// (x, y) at window (50 x, 10000 - 50 y), so PickTolerance is 1 mm), preset hit rectangles,
// a recording device for the marks and a port that records what the editor asks of it.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/main_controller.h"
#include "core/document.h"
#include "core/kinds.h"
#include "core/page_view.h"
#include "editing/page_editor.h"
#include "platform/gdi/recording_device.h"

namespace lobirex::editing::testing {

// Keeps each request the editor makes in a public field for the test to read. Menu visibility and
// axis checks go to the shared menu model in state.menus, so a later popup lists the items as the
// editor left them.
class ScriptedPagePort final : public PagePort {
 public:
  explicit ScriptedPagePort(app::MenuModel& menus) : m_menus(menus) {}

  // Each full redraw also clears the recorded mark calls, so marks holds only what was drawn since
  // the last full redraw.
  void fullRedraw() override {
    ++redraws;
    marks.clearCalls();
  }
  // Keyed by feedback kind: showing the same kind again replaces its shape, and hiding erases it,
  // so an empty map means no feedback is on screen.
  void showFeedback(Feedback which, const FeedbackShape& shape) override { shown[which] = shape; }
  void hideFeedback(Feedback which) override { shown.erase(which); }
  gdi::Device& markDevice() override { return marks; }
  void marksDrawn() override { ++markBatches; }
  void setStatusText(const std::string& text) override { status = text; }
  void setMenuVisible(std::string_view item, bool visible) override {
    m_menus.setVisible(item, visible);
  }
  void checkCurrentAxis(int axis) override { app::checkCurrentAxis(m_menus, axis); }
  void menusChanged() override {}
  // Always answers Ok and records the request as "title|text".
  ui::MsgResult showMessage(const ui::MessageRequest& request) override {
    messages.push_back(request.title + "|" + request.text);
    return ui::MsgResult::Ok;
  }
  // Each call records "caption|text|direction" and takes the front of the queued answers. With the
  // queue empty it returns nullopt, as a cancelled prompt would.
  std::optional<TextInpValues> askText(std::string_view caption, std::string_view text,
                                       std::string_view direction, AcceptanceCheck) override {
    asked.push_back(std::string(caption) + "|" + std::string(text) + "|" + std::string(direction));
    if (answers.empty()) return std::nullopt;
    std::optional<TextInpValues> a = answers.front();
    answers.pop_front();
    return a;
  }
  // Records the menu name and its visible command children, each followed by a space (for example
  // "M: a b "). It then calls onPopup, if set, so a test can act while the popup is open.
  void popup(std::string_view menu) override {
    std::string shownItems;
    for (const app::MenuItem& item : m_menus.items()) {
      if (item.parent == menu && item.visible && item.kind == app::MenuKind::Command) {
        shownItems += item.name + " ";
      }
    }
    popups.push_back(std::string(menu) + ": " + shownItems);
    if (onPopup) onPopup(std::string(menu));
  }
  // Both of these are recorded as named calls with their index, for example "mnuAxisNo(2)".
  void axisSettings(int index) override {
    calls.push_back("mnuAxisNo(" + std::to_string(index) + ")");
  }
  void legendWindow(int index) override {
    calls.push_back("mnuExplNo(" + std::to_string(index) + ")");
  }
  const gdi::TextMeasurer& textMeasurer() const override { return measurer; }

  int redraws = 0;
  int markBatches = 0;
  std::map<Feedback, FeedbackShape> shown;
  gdi::RecordingDevice marks;
  std::string status;
  std::vector<std::string> messages;
  std::vector<std::string> asked;
  std::deque<std::optional<TextInpValues>> answers;
  std::vector<std::string> popups;
  std::vector<std::string> calls;
  std::function<void(const std::string&)> onPopup;
  gdi::FixedPitchMeasurer measurer;

 private:
  app::MenuModel& m_menus;
};

// Members initialise in declaration order, so doc, view and state (whose menus the port takes)
// must come before editor and port.
class PageEditorTest : public ::testing::Test {
 protected:
  std::unique_ptr<core::Document> docPtr = std::make_unique<core::Document>();
  core::Document& doc = *docPtr;
  core::PageView view = fiftyUnitsPerMm();
  app::MainWindowState state;
  ScriptedPagePort port{state.menus};
  PageEditor editor{doc, view, state, port};
  editing::PageState& page = state.page;

  // 300 mm over 15000 units gives 50 units per mm. The negative height, with the top at 10000,
  // flips y. For example, page (30, 11) maps to window (1500, 9450).
  static core::PageView fiftyUnitsPerMm() {
    core::PageView v;
    v.ViewOriginX = 0.0f;
    v.ViewOriginY = 0.0f;
    v.ViewWidthMm = 300.0f;
    v.ViewHeightMm = 200.0f;
    v.ViewScreenLeft = 0.0f;
    v.ViewScreenTop = 10000.0f;
    v.ViewScreenWidth = 15000.0f;
    v.ViewScreenHeight = -10000.0f;
    return v;
  }

  // Indexes doc.axes directly. Since the helpers below pre-increment AxisCount, the first axis is
  // index 1.
  core::Axis& axis(int a) { return doc.axes[static_cast<std::size_t>(a)]; }

  // A rectangular axis with its frame at (l, b), w by h mm.
  int addRectAxis(float l, float b, float w, float h) {
    // The hit rectangle is set in state.hits, so the editor's hit tests find the body without a
    // drawing pass. For example, addRectAxis(150, 20, 100, 80) covers x 150..250 and y 20..100,
    // which leaves a click at (30, 10) outside any axis.
    const int a = ++doc.AxisCount;
    core::Axis& ax = axis(a);
    ax.AxisKind = core::stored(core::AxisKind::Rect);
    ax.AxisShown = core::kTrue;
    ax.RectFrameLeft = l;
    ax.RectFrameBottom = b;
    ax.RectFrameWidth = w;
    ax.RectFrameHeight = h;
    core::setHitRect(state.hits[a].AxisBodyHitRect, l, b, l + w, b + h);
    return a;
  }
  // A polar circle, half circle or Smith chart about (cx, cy).
  int addRoundAxis(core::AxisKind kind, float cx, float cy, float r) {
    const int a = ++doc.AxisCount;
    core::Axis& ax = axis(a);
    ax.AxisKind = core::stored(kind);
    ax.AxisShown = core::kTrue;
    ax.PolarCenterX = cx;
    ax.PolarCenterY = cy;
    ax.PolarRadius = r;
    // A half circle covers only the band from cy up to cy + r.
    if (kind == core::AxisKind::HalfPolar) {
      core::setHitRect(state.hits[a].AxisBodyHitRect, cx - r, cy, cx + r, cy + r);
    } else {
      core::setHitRect(state.hits[a].AxisBodyHitRect, cx - r, cy - r, cx + r, cy + r);
    }
    return a;
  }

  // Uses the same mapping as fiftyUnitsPerMm. For example, at(30, 10.9) gives (1500, 9455), which
  // is 0.9 mm from a line at y = 10.
  static PageMouseEvent at(float x, float y, MouseButton b = MouseButton::Left, bool ctrl = false) {
    PageMouseEvent e;
    e.button = b;
    e.ctrl = ctrl;
    e.x = x * 50.0f;
    e.y = 10000.0f - y * 50.0f;
    return e;
  }

  // Press, moves, release and click, as the window delivers them.
  void drag(float x1, float y1, float x2, float y2, MouseButton b = MouseButton::Left,
            bool ctrl = false) {
    editor.press(at(x1, y1, b, ctrl));
    // The midpoint move means the editor sees at least one move before the release. The moves and
    // release carry the button but not ctrl.
    editor.move(at((x1 + x2) / 2, (y1 + y2) / 2, b));
    editor.move(at(x2, y2, b));
    editor.release(at(x2, y2, b));
    editor.click();
  }
  // A click with no move in between, as the window delivers it.
  void clickAt(float x, float y, MouseButton b = MouseButton::Left) {
    editor.press(at(x, y, b));
    editor.release(at(x, y, b));
    editor.click();
  }
};

}  // namespace lobirex::editing::testing
