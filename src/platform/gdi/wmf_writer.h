// SPDX-License-Identifier: GPL-3.0-or-later
// A device that records a Windows metafile (16-bit records): every call becomes the record a
// player replays, kept in memory or streamed to a sink as it is made. Text is measured as on
// the printer, so the same page gives the same file on every machine.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/gdi/device.h"
#include "platform/gdi/metafile_common.h"
#include "platform/gdi/text_measurer.h"

namespace lobirex::gdi {

class WmfWriter final : public metafile::MetafileDevice {
 public:
  static constexpr std::size_t kHeaderBytes = 18;
  static constexpr std::size_t kPlaceableBytes = 22;

  // `measurer` measures text in points and 1/1440 inch; logical units are 1/1440 inch. The
  // records are kept in memory, for toBytes().
  explicit WmfWriter(const TextMeasurer& measurer);
  // The records go to `sink` as they are made, the end record at finish(); the header, whose
  // sizes are known only then, comes from header() for the caller to put before them.
  WmfWriter(const TextMeasurer& measurer, metafile::ByteSink& sink);

  DeviceCaps caps() const override;

  // Writes the end record; nothing is recorded after it. Once only.
  void finish();
  // The metafile's header for the records written so far and the end record.
  std::array<std::uint8_t, kHeaderBytes> header() const;

  // Kept in memory (the first constructor): the whole metafile (header, records, end record), in
  // the bytes the records were written into. The writer holds nothing afterwards.
  std::vector<std::uint8_t> toBytes() &&;

  // The 22-byte placeable header that goes before the metafile in a file: the picture's box
  // from (0, 0) to (right, bottom) in `unitsPerInch`, and its checksum.
  static std::array<std::uint8_t, kPlaceableBytes> placeableHeader(std::int16_t right,
                                                                   std::int16_t bottom,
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

  metafile::MemorySink m_own{kHeaderBytes};  // the records in memory, behind the header's room
  metafile::ByteSink* m_sink = &m_own;
  metafile::Bytes m_record;         // the record being made
  std::uint64_t m_recordBytes = 0;  // written to the sink so far
  bool m_finished = false;
  std::uint32_t m_maxRecordWords = 3;          // the end record
  std::unordered_map<Handle, int> m_standIns;  // initial objects, created once
};

}  // namespace lobirex::gdi
