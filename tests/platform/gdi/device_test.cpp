// SPDX-License-Identifier: GPL-3.0-or-later
// The device's own rules, seen through the recording device: mapping arithmetic, the
// save/restore stack, object lifetimes and the pairing checks.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/gdi/recording_device.h"

namespace lobirex::gdi {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

TEST(DeviceMapping, AnisotropicRoundsHalfAwayFromZeroInIntegers) {
  RecordingDevice dev;
  dev.setMapMode(MapMode::Anisotropic);
  // 1/1440 inch on a 96 dpi screen: 15 logical units per pixel.
  ASSERT_TRUE(dev.setWindowExt({15000, 15000}));
  ASSERT_TRUE(dev.setViewportExt({1000, 1000}));
  struct Case {
    Point logical;
    Point device;
  } cases[] = {
      {{0, 0}, {0, 0}},   {{7, 7}, {0, 0}},          {{8, 22}, {1, 1}},    {{-7, -8}, {0, -1}},
      {{15, 30}, {1, 2}}, {{1440, 2880}, {96, 192}}, {{-22, 22}, {-1, 1}}, {{23, -23}, {2, -2}},
  };
  for (const Case& c : cases) EXPECT_EQ(dev.toDevice(c.logical), c.device) << c.logical.x;
  dev.setWindowOrg({100, 200});
  dev.setViewportOrg({10, 20});
  EXPECT_EQ(dev.toDevice({100, 200}), (Point{10, 20}));
  EXPECT_EQ(dev.toDevice({1600, 1700}), (Point{110, 120}));
}

TEST(DeviceMapping, HugeCoordinatesSaturateAndZeroExtentsAreRefused) {
  RecordingDevice dev;
  dev.setMapMode(MapMode::Anisotropic);
  EXPECT_FALSE(dev.setWindowExt({0, 100}));
  EXPECT_FALSE(dev.setViewportExt({100, 0}));
  EXPECT_EQ(dev.state().windowExt, (Size{1, 1}));
  ASSERT_TRUE(dev.setViewportExt({2000000000, 2000000000}));
  EXPECT_EQ(dev.toDevice({2000000000, -2000000000}), (Point{2147483647, -2147483647 - 1}));
  // In the text mapping the extents are fixed.
  RecordingDevice text;
  EXPECT_FALSE(text.setWindowExt({10, 10}));
  EXPECT_EQ(text.toDevice({123, -45}), (Point{123, -45}));
}

TEST(DeviceSaveRestore, RestoresMappingToolsAndTextState) {
  RecordingDevice dev;
  const Handle pen = dev.createPen({PenStyle::Solid, 57, rgb(0, 0, 255)});
  int level = dev.saveDC();
  EXPECT_EQ(level, 1);
  dev.setMapMode(MapMode::Anisotropic);
  dev.setWindowExt({1440, 1440});
  dev.setViewportExt({96, 96});
  dev.selectObject(pen);
  dev.setTextAlign(ta::kCenter);
  dev.setBkMode(BkMode::Transparent);
  dev.setTextColor(rgb(1, 2, 3));
  EXPECT_EQ(dev.saveDC(), 2);
  dev.setWindowExt({720, 720});
  ASSERT_TRUE(dev.restoreDC(-1));
  EXPECT_EQ(dev.state().windowExt, (Size{1440, 1440}));
  ASSERT_TRUE(dev.restoreDC(1));
  EXPECT_EQ(dev.saveLevel(), 0);
  EXPECT_EQ(dev.state().mapMode, MapMode::Text);
  EXPECT_EQ(dev.state().pen, Device::stockObject(StockObject::BlackPen));
  EXPECT_EQ(dev.state().textAlign, ta::kLeft | ta::kTop);
  EXPECT_EQ(dev.state().bkMode, BkMode::Opaque);
  EXPECT_EQ(dev.state().textColor, rgb(0, 0, 0));
  EXPECT_THAT(dev.violations(), IsEmpty());
  // Nothing left to restore: refused and reported, state untouched.
  EXPECT_FALSE(dev.restoreDC(-1));
  EXPECT_FALSE(dev.restoreDC(3));
  EXPECT_EQ(dev.violations().size(), 2u);
}

TEST(DeviceObjects, SelectedObjectsCannotBeDeletedAndSavedOnesLiveUntilRestored) {
  RecordingDevice dev;
  const Handle a = dev.createPen({PenStyle::Solid, 10, 0});
  const Handle b = dev.createPen({PenStyle::Solid, 20, 0});
  dev.selectObject(a);
  EXPECT_FALSE(dev.deleteObject(a));  // still selected
  dev.saveDC();
  EXPECT_EQ(dev.selectObject(b), a);
  EXPECT_TRUE(dev.deleteObject(a));    // the saved state still holds it
  EXPECT_EQ(dev.selectObject(a), 0u);  // but it cannot be selected anew
  EXPECT_EQ(dev.liveObjectCount(), 1);
  ASSERT_TRUE(dev.restoreDC(-1));  // a is back in place ...
  EXPECT_EQ(dev.currentPen().width, 10);
  dev.selectObject(b);  // ... and goes once it is replaced
  EXPECT_EQ(dev.liveObjectCount(), 1);
  EXPECT_FALSE(dev.deleteObject(a));  // gone: a second delete is an error
  EXPECT_TRUE(dev.deleteObject(Device::stockObject(StockObject::BlackPen)));  // left alone
  EXPECT_EQ(dev.violations().size(), 3u);
}

TEST(DeviceObjects, SurfaceFillIsABrushThatSavesAndRestores) {
  RecordingDevice dev;
  dev.setSurfaceFill(rgb(255, 255, 255));
  EXPECT_EQ(dev.currentBrush(), (LogBrush{BrushStyle::Solid, rgb(255, 255, 255)}));
  dev.saveDC();
  dev.setSurfaceFill(std::nullopt);
  EXPECT_EQ(dev.currentBrush().style, BrushStyle::Hollow);
  dev.restoreDC(-1);
  EXPECT_EQ(dev.currentBrush().style, BrushStyle::Solid);
  EXPECT_EQ(dev.liveObjectCount(), 0);  // the device owns it
}

TEST(RecordingDevice, LogsCallsInLogicalUnits) {
  RecordingDevice dev;
  dev.setMapMode(MapMode::Anisotropic);
  dev.setWindowExt({14173, 9071});
  dev.setViewportExt({945, 605});
  const Handle pen = dev.createPen({PenStyle::Solid, 57, rgb(0, 0, 255)});
  dev.deleteObject(dev.selectObject(pen));
  dev.moveTo({10, 20});
  dev.lineTo({300, -40});
  dev.rectangle(50, 60, 10, 20);
  const Point pts[] = {{1, 2}, {3, 4}};
  dev.polyline(pts);
  dev.textOut({5, 6}, "ＭＳ");
  EXPECT_THAT(
      dev.log(),
      ElementsAre("SetMapMode ANISOTROPIC", "SetWindowExt 14173 9071", "SetViewportExt 945 605",
                  "CreatePen SOLID 57 0x00ff0000 -> 16", "SelectObject 16 -> 1", "DeleteObject 1",
                  "MoveTo 10 20", "LineTo 300 -40", "Rectangle 50 60 10 20", "Polyline 1,2 3,4",
                  "TextOut 5 6 \"ＭＳ\""));
  EXPECT_EQ(dev.countOf(Op::LineTo), 1u);
  EXPECT_EQ(dev.countOf(Op::Ellipse), 0u);
}

// Without keeping its calls the device still counts them, so a test can weigh a long
// drawing without the memory of its log.
TEST(RecordingDevice, CountsCallsKeptOrNot) {
  RecordingDevice dev;
  dev.setKeepCalls(false);
  for (int i = 0; i < 3; ++i) {
    dev.moveTo({i, 0});
    dev.lineTo({i, 10});
  }
  EXPECT_TRUE(dev.calls().empty());
  EXPECT_EQ(dev.countOf(Op::MoveTo), 3u);
  EXPECT_EQ(dev.countOf(Op::LineTo), 3u);
  dev.clearCalls();
  EXPECT_EQ(dev.countOf(Op::LineTo), 0u);
}

TEST(RecordingDevice, MeasuresHalfAnEmPerCp932Byte) {
  RecordingDevice dev;
  LogFont f;
  f.height = -200;  // 10 points in twips
  dev.selectObject(dev.createFont(f));
  EXPECT_EQ(dev.textExtent("AB日本"), (Size{600, 200}));
  EXPECT_EQ(dev.textExtent(""), (Size{0, 200}));
  dev.setWindowFont({"Arial", 12.0});
  SizeF w = dev.windowTextExtent("abc");
  EXPECT_DOUBLE_EQ(w.cx, 360.0);
  EXPECT_DOUBLE_EQ(w.cy, 240.0);
}

// The tool discipline of the drawing code: what passes and what is reported.
TEST(RecordingDevice, ChecksThePairingOfFontsBrushesAndPens) {
  auto selectFont = [](Device& d) {
    Handle f = d.createFont(LogFont{});
    return std::pair{f, d.selectObject(f)};
  };
  {
    RecordingDevice dev;  // select, restore, select again: fine
    auto [f1, old1] = selectFont(dev);
    dev.selectObject(old1);
    dev.deleteObject(f1);
    auto [f2, old2] = selectFont(dev);
    dev.selectObject(old2);
    dev.deleteObject(f2);
    for (int i = 0; i < 3; ++i) {  // pens: each replaces and releases the previous
      Handle p = dev.createPen({PenStyle::Solid, i, 0});
      dev.deleteObject(dev.selectObject(p));
    }
    EXPECT_THAT(dev.violations(), IsEmpty());
  }
  {
    RecordingDevice dev;  // a second font before the first was restored
    selectFont(dev);
    selectFont(dev);
    ASSERT_EQ(dev.violations().size(), 1u);
    EXPECT_THAT(dev.violations()[0], HasSubstr("before font"));
  }
  {
    RecordingDevice dev;  // a brush selected twice
    dev.selectObject(dev.createBrush({BrushStyle::Hollow, 0}));
    dev.selectObject(dev.createBrush({BrushStyle::Solid, 0}));
    ASSERT_EQ(dev.violations().size(), 1u);
    EXPECT_THAT(dev.violations()[0], HasSubstr("brush"));
  }
  {
    RecordingDevice dev;  // a replaced pen left undeleted
    dev.selectObject(dev.createPen({PenStyle::Solid, 1, 0}));
    dev.selectObject(dev.createPen({PenStyle::Solid, 2, 0}));
    dev.selectObject(dev.createPen({PenStyle::Solid, 3, 0}));
    ASSERT_FALSE(dev.violations().empty());
    EXPECT_THAT(dev.violations()[0], HasSubstr("not deleted"));
  }
}

}  // namespace
}  // namespace lobirex::gdi
