// SPDX-License-Identifier: GPL-3.0-or-later
// A page pass over the recording device with a view of 10 device units to the millimetre
// (page (x, y) at device (10 x, 1000 - 10 y)), a document on the heap and the work buffers.
// Text is measured a third of an em per byte, so a 3 mm font writes 1 mm per character.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "canvas_fixture.h"
#include "core/document.h"
#include "core/gdi_selection.h"
#include "core/name_tables.h"
#include "core/page_pass.h"
#include "core/page_view.h"
#include "core/work_buffers.h"
#include "platform/gdi/recording_device.h"
#include "platform/text/cp932.h"

namespace lobirex::core::testing {

class ThirdEmMeasurer final : public gdi::TextMeasurer {
 public:
  gdi::SizeF measure(const gdi::MeasureFont& font, std::string_view utf8) const override {
    const double em = font.points * 20.0;
    return {em / 3.0 * text::cp932ByteLength(utf8), em};
  }
};

class PageTest : public ::testing::Test {
 protected:
  std::unique_ptr<Document> docPtr = std::make_unique<Document>();
  Document& doc = *docPtr;
  std::unique_ptr<WorkBuffers> work = std::make_unique<WorkBuffers>();
  OfferedFonts fonts = oneFont();
  DrawingState state{fonts};
  ThirdEmMeasurer measurer;
  gdi::RecordingDevice form{gdi::RecordingDevice::defaultCaps(), &measurer};
  PageView view = tenUnitsPerMm();
  AxisGraphPasses graphs;
  // Where a screen pass writes what a click can pick.
  std::unique_ptr<PageHits> hitsPtr = std::make_unique<PageHits>();
  PageHits& hits = *hitsPtr;
  PageContext ctx{doc, *work, state, form, view, &graphs, nullptr, &hits};

  static OfferedFonts oneFont() {
    OfferedFonts f;
    f.FontCount = 1;
    f.FontList = {"", "Arial"};
    f.FontCharSet = {0, 0};
    f.FontPitchFamily = {0, 34};
    return f;
  }

  Axis& axis(int a) { return doc.axes[static_cast<std::size_t>(a)]; }

  void startMeasuring() {
    state.Extents.Reset();
    state.MeasureOnly = kTrue;
  }

  std::vector<const gdi::Call*> calls(gdi::Op op) const {
    std::vector<const gdi::Call*> out;
    for (const gdi::Call& c : form.calls())
      if (c.op == op) out.push_back(&c);
    return out;
  }
  int count(gdi::Op op) const { return static_cast<int>(calls(op).size()); }
  // Every drawn segment as "x1,y1-x2,y2" in device units (a MoveTo followed by a LineTo).
  std::vector<std::string> segments() const {
    std::vector<std::string> out;
    gdi::Point at{};
    for (const gdi::Call& c : form.calls()) {
      if (c.op == gdi::Op::MoveTo) at = {c.a[0], c.a[1]};
      if (c.op == gdi::Op::LineTo) {
        out.push_back(std::to_string(at.x) + "," + std::to_string(at.y) + "-" +
                      std::to_string(c.a[0]) + "," + std::to_string(c.a[1]));
        at = {c.a[0], c.a[1]};
      }
    }
    return out;
  }
  std::vector<std::string> drawn() const {
    std::vector<std::string> out;
    for (const gdi::Call& c : form.calls())
      if (c.op == gdi::Op::LineTo || c.op == gdi::Op::Rectangle || c.op == gdi::Op::Ellipse ||
          c.op == gdi::Op::TextOut || c.op == gdi::Op::Polyline)
        out.push_back(c.describe());
    return out;
  }
};

}  // namespace lobirex::core::testing
