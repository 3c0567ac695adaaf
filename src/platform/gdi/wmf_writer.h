// SPDX-License-Identifier: GPL-3.0-or-later
// A device that records a Windows metafile (16-bit records) in memory: every call becomes
// the record a player replays. Text is measured as on the printer, so the same page gives
// the same file on every machine.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/gdi/device.h"
#include "platform/gdi/metafile_common.h"
#include "platform/gdi/text_measurer.h"

namespace lobirex::gdi {

class WmfWriter final : public metafile::MetafileDevice {
 public:
  // `measurer` measures text in points and 1/1440 inch; logical units are 1/1440 inch.
  explicit WmfWriter(const TextMeasurer& measurer);

  DeviceCaps caps() const override;

  // The metafile: its 18-byte header, the records and the end record.
  std::vector<std::uint8_t> toBytes() const;

  // The 22-byte placeable header that goes before the metafile in a file: the picture's box
  // from (0, 0) to (right, bottom) in `unitsPerInch`, and its checksum.
  static std::vector<std::uint8_t> placeableHeader(std::int16_t right, std::int16_t bottom,
                                                   std::uint16_t unitsPerInch);

 protected:
  void onCall(const Call& call) override;

 private:
  void record(std::uint16_t function, const metafile::Bytes& params);
  void recordWords(std::uint16_t function, std::initializer_list<std::int64_t> words);
  int writeCreate(const LogPen& pen) override;
  int writeCreate(const LogBrush& brush) override;
  int writeCreate(const LogFont& font) override;
  void writeSelect(int index) override;
  void writeDelete(int index) override;
  void writeSelectInitial(Handle initial) override;

  metafile::Bytes m_records;
  std::uint32_t m_maxRecordWords = 3;          // the end record
  std::unordered_map<Handle, int> m_standIns;  // initial objects, created once
};

}  // namespace lobirex::gdi
