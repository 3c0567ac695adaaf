// SPDX-License-Identifier: GPL-3.0-or-later
// A device that draws nothing and records every call in logical units, for the tests of the
// drawing code. It also checks the pairing rules of the drawing tools: a created font or
// brush is put back (its predecessor selected again) before the next one is selected, and a
// pen replaced by a selection is deleted before the next pen is selected.
#pragma once

#include <array>
#include <set>
#include <string>
#include <vector>

#include "platform/gdi/device.h"
#include "platform/gdi/text_measurer.h"

namespace lobirex::gdi {

class RecordingDevice final : public Device {
 public:
  // The default surface is 250 x 160 mm at 1440 dots per inch, so device units and
  // logical units of the usual page mapping coincide.
  explicit RecordingDevice(DeviceCaps caps = defaultCaps(), const TextMeasurer* measurer = nullptr);

  static DeviceCaps defaultCaps();
  DeviceCaps caps() const override { return m_caps; }

  const std::vector<Call>& calls() const { return m_calls; }
  // The calls as text, one line each (see Call::describe).
  std::vector<std::string> log() const;
  // The calls of one kind as text.
  std::vector<std::string> log(Op op) const;
  void clearCalls() {
    m_calls.clear();
    m_counts.fill(0);
  }
  // Without keeping, the calls are checked but not stored: a long drawing then costs no
  // memory (the fuzz target of the page pass draws whatever a file holds).
  void setKeepCalls(bool keep) { m_keepCalls = keep; }
  // How many calls of a kind were made since the device was made or its calls cleared,
  // kept or not.
  std::size_t countOf(Op op) const { return m_counts[static_cast<std::size_t>(op)]; }

  // Broken rules, in the order met; empty when the drawing code behaved.
  const std::vector<std::string>& violations() const { return m_violations; }

 protected:
  void doLineTo(Point, Point) override {}
  void doPolyline(std::span<const Point>) override {}
  void doRectangle(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {}
  void doEllipse(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {}
  void doTextOut(Point, std::string_view) override {}
  Size doTextExtent(std::string_view utf8) override;
  SizeF doWindowTextExtent(const MeasureFont& font, std::string_view utf8) override;
  void doClear() override {}
  void onCall(const Call& call) override;
  void onMisuse(std::string_view what) override { m_violations.emplace_back(what); }

 private:
  DeviceCaps m_caps;
  FixedPitchMeasurer m_fixed;
  const TextMeasurer* m_measurer;
  std::vector<Call> m_calls;
  std::array<std::size_t, kOpCount> m_counts{};  // by the kind's number
  bool m_keepCalls = true;
  std::vector<std::string> m_violations;
  std::set<Handle> m_createdPens, m_createdBrushes, m_createdFonts, m_deleted;
  Handle m_openFont = 0;
  Handle m_openBrush = 0;
  Handle m_replacedPen = 0;  // a created pen that a selection replaced and that awaits deletion
};

}  // namespace lobirex::gdi
