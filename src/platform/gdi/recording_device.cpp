// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/gdi/recording_device.h"

#include <cmath>
#include <cstdlib>

#include "platform/text/cp932.h"
#include "platform/text/numbers.h"

namespace lobirex::gdi {

// Gives every CP932 byte half an em, so a double-byte character takes a full em; with 10 points
// the em is 200 units and "ab" measures 200 by 200.
SizeF FixedPitchMeasurer::measure(const MeasureFont& font, std::string_view utf8) const {
  double em = font.points * 20.0;
  return {em / 2.0 * text::cp932ByteLength(utf8), em};
}

Size measureInLogicalFont(const TextMeasurer& measurer, const LogFont& f, std::string_view utf8) {
  MeasureFont mf;
  mf.face = f.faceName;
  // The height is taken as twentieths of a point with its sign dropped, so heights of -240 and 240
  // both measure as 12 points.
  mf.points = std::abs(static_cast<double>(f.height)) / 20.0;
  mf.bold = f.weight >= 600;
  mf.italic = f.italic != 0;
  SizeF s = measurer.measure(mf, utf8);
  return {text::roundToDevice(s.cx), text::roundToDevice(s.cy)};
}

DeviceCaps RecordingDevice::defaultCaps() {
  DeviceCaps c;
  c.kind = DeviceKind::Recording;
  c.widthPx = 14173;
  c.heightPx = 9071;
  c.dpiX = 1440;
  c.dpiY = 1440;
  return c;
}

RecordingDevice::RecordingDevice(DeviceCaps caps, const TextMeasurer* measurer)
    : m_caps(caps), m_measurer(measurer ? measurer : &m_fixed) {
  setObservingCalls(true);
}

std::vector<std::string> RecordingDevice::log() const {
  std::vector<std::string> out;
  out.reserve(m_calls.size());
  for (const Call& c : m_calls) out.push_back(c.describe());
  return out;
}

std::vector<std::string> RecordingDevice::log(Op op) const {
  std::vector<std::string> out;
  for (const Call& c : m_calls)
    if (c.op == op) out.push_back(c.describe());
  return out;
}

Size RecordingDevice::doTextExtent(std::string_view utf8) {
  return measureInLogicalFont(*m_measurer, currentFont(), utf8);
}

SizeF RecordingDevice::doWindowTextExtent(const MeasureFont& font, std::string_view utf8) {
  return m_measurer->measure(font, utf8);
}

void RecordingDevice::onCall(const Call& call) {
  // Counting and checking happen whether or not the call is kept.
  if (m_keepCalls) m_calls.push_back(call);
  ++m_counts[static_cast<std::size_t>(call.op)];
  switch (call.op) {
    case Op::CreatePen:
      // Creating a pen while an earlier replaced pen still awaits deletion breaks the pen rule;
      // the check then starts over.
      if (m_replacedPen != 0)
        m_violations.push_back("pen " + std::to_string(m_replacedPen) +
                               " was replaced and not deleted before the next pen");
      m_replacedPen = 0;
      m_createdPens.insert(call.result);
      break;
    case Op::CreateBrush:
      m_createdBrushes.insert(call.result);
      break;
    case Op::CreateFont:
      m_createdFonts.insert(call.result);
      break;
    case Op::DeleteObject:
      // Deleting the pen that awaits deletion settles it.
      if (call.handle == m_replacedPen) m_replacedPen = 0;
      m_deleted.insert(call.handle);
      break;
    case Op::SelectObject: {
      const Handle h = call.handle;
      const Handle old = call.result;
      if (old == 0) break;  // refused: reported as misuse already
      // Fonts and pens are told apart by what the handle holds, brushes only by whether this
      // device saw them created.
      if (fontOf(h) != nullptr) {
        if (m_createdFonts.count(h)) {
          if (m_openFont != 0)
            m_violations.push_back("font " + std::to_string(h) + " selected before font " +
                                   std::to_string(m_openFont) + " was restored");
          m_openFont = h;
        } else {
          // Selecting a font that was not created here is taken as putting back the one the
          // created font replaced.
          m_openFont = 0;  // the font it replaced is put back
        }
      } else if (penOf(h) != nullptr) {
        if (m_replacedPen != 0)
          m_violations.push_back("pen " + std::to_string(m_replacedPen) +
                                 " was replaced and not deleted before the next pen");
        // Only a pen created here and not yet deleted must be deleted: selecting pen 5 over
        // created pen 3 leaves 3 awaited until DeleteObject(3).
        m_replacedPen = m_createdPens.count(old) && !m_deleted.count(old) ? old : 0;
      } else if (m_createdBrushes.count(h)) {
        if (m_openBrush != 0)
          m_violations.push_back("brush " + std::to_string(h) + " selected before brush " +
                                 std::to_string(m_openBrush) + " was restored");
        m_openBrush = h;
      } else {
        // Selecting any other handle is taken as putting the replaced brush back.
        m_openBrush = 0;
      }
      break;
    }
    case Op::RestoreDC:
      // The saved state puts back the tools it held; what was open is closed by it.
      m_openFont = 0;
      m_openBrush = 0;
      break;
    default:
      break;
  }
}

}  // namespace lobirex::gdi
