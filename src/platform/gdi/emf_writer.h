// SPDX-License-Identifier: GPL-3.0-or-later
// A device that records an enhanced metafile (32-bit records) in memory. Its reference
// device is the screen; its frame, the picture's true size, is set by the caller. Text is
// measured as on the printer and stored as UTF-16 with the advance of every character.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/gdi/device.h"
#include "platform/gdi/metafile_common.h"
#include "platform/gdi/text_measurer.h"

namespace lobirex::gdi {

class EmfWriter final : public metafile::MetafileDevice {
 public:
  // `reference`: the screen's size in pixels and its logical resolution; the millimetre
  // sizes of the header are derived from them.
  EmfWriter(const TextMeasurer& measurer, const DeviceCaps& reference);

  DeviceCaps caps() const override;

  // The picture's frame in 0.01 mm, from (0, 0).
  void setFrame(std::int32_t right, std::int32_t bottom) {
    m_frameRight = right;
    m_frameBottom = bottom;
  }

  // The whole metafile: header, records, end record. The records are kept once, in the
  // bytes handed over here; the writer holds nothing afterwards and records nothing more.
  std::vector<std::uint8_t> toBytes() &&;

 protected:
  void onCall(const Call& call) override;

 private:
  void record(std::uint32_t type, const metafile::Bytes& params);
  void recordInts(std::uint32_t type, std::initializer_list<std::int32_t> values);
  int writeCreate(const LogPen& pen) override;
  int writeCreate(const LogBrush& brush) override;
  int writeCreate(const LogFont& font) override;
  void writeSelect(int index) override;
  void writeDelete(int index) override;
  void writeSelectInitial(Handle initial) override;
  void textRecord(const Call& call);
  void include(Point logical);  // grows the picture's bounds, in reference pixels
  void includeDevice(double x, double y);
  // The box a text of `extent` (logical units) takes at `at`, placed by the text alignment and
  // turned by the font's escapement as players draw it.
  void includeText(Point at, Size extent);

  DeviceCaps m_reference;
  std::int32_t m_frameRight = 0;
  std::int32_t m_frameBottom = 0;
  metafile::Bytes m_records;
  std::uint32_t m_recordCount = 0;
  bool m_hasBounds = false;
  std::int32_t m_left = 0, m_top = 0, m_right = -1, m_bottom = -1;
};

}  // namespace lobirex::gdi
