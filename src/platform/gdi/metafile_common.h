// SPDX-License-Identifier: GPL-3.0-or-later
// What the two metafile writers share: little-endian record bytes, the object table that
// players rebuild (an object takes the lowest free index) and the font face as stored.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/gdi/device.h"
#include "platform/gdi/gdi_types.h"
#include "platform/gdi/text_measurer.h"

namespace lobirex::gdi::metafile {

// Appends little-endian fields to a byte vector.
class Bytes {
 public:
  void u8(std::uint8_t v) { m_data.push_back(v); }
  void u16(std::uint16_t v) {
    u8(static_cast<std::uint8_t>(v & 0xFF));
    u8(static_cast<std::uint8_t>(v >> 8));
  }
  void i16(std::int16_t v) { u16(static_cast<std::uint16_t>(v)); }
  void u32(std::uint32_t v) {
    u16(static_cast<std::uint16_t>(v & 0xFFFF));
    u16(static_cast<std::uint16_t>(v >> 16));
  }
  void i32(std::int32_t v) { u32(static_cast<std::uint32_t>(v)); }
  void f32(float v);
  void raw(std::string_view bytes) { m_data.insert(m_data.end(), bytes.begin(), bytes.end()); }
  void padTo(std::size_t multiple) {
    while (m_data.size() % multiple != 0) u8(0);
  }
  // Overwrites a 16- or 32-bit field already written.
  void patchU16(std::size_t at, std::uint16_t v) {
    m_data[at] = static_cast<std::uint8_t>(v & 0xFF);
    m_data[at + 1] = static_cast<std::uint8_t>(v >> 8);
  }
  void patchU32(std::size_t at, std::uint32_t v) {
    patchU16(at, static_cast<std::uint16_t>(v & 0xFFFF));
    patchU16(at + 2, static_cast<std::uint16_t>(v >> 16));
  }
  std::size_t size() const { return m_data.size(); }
  const std::vector<std::uint8_t>& data() const { return m_data; }
  std::vector<std::uint8_t>& data() { return m_data; }
  std::span<const std::uint8_t> view() const { return m_data; }
  // Empties the bytes and keeps the room they took, for the next record.
  void clear() { m_data.clear(); }

 private:
  std::vector<std::uint8_t> m_data;
};

// Where a writer puts its records as it makes them: memory, or a file that the caller
// finishes once the header is known.
class ByteSink {
 public:
  virtual ~ByteSink() = default;
  virtual void append(std::span<const std::uint8_t> bytes) = 0;
};

// Records kept in memory behind `front` zero bytes, the room of the headers written at the
// end; take() hands the bytes over without a copy.
class MemorySink final : public ByteSink {
 public:
  explicit MemorySink(std::size_t front = 0) : m_bytes(front, 0) {}
  void append(std::span<const std::uint8_t> bytes) override {
    m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
  }
  // Writes `bytes` over the start (the room left in front).
  void overwriteFront(std::span<const std::uint8_t> bytes);
  std::vector<std::uint8_t> take() { return std::exchange(m_bytes, {}); }

 private:
  std::vector<std::uint8_t> m_bytes;
};

// 16-bit fields saturate; a metafile coordinate never wraps to the other side.
constexpr std::int16_t saturate16(std::int64_t v) {
  if (v > std::numeric_limits<std::int16_t>::max()) return std::numeric_limits<std::int16_t>::max();
  if (v < std::numeric_limits<std::int16_t>::min()) return std::numeric_limits<std::int16_t>::min();
  return static_cast<std::int16_t>(v);
}

// The object table a player keeps: creation takes the lowest free index from `first` up.
class ObjectTable {
 public:
  explicit ObjectTable(int first) : m_first(first) {}
  // Index given to a new object.
  int add();
  void remove(int index);
  // Highest number of table entries in use at once, counting from index 0.
  int peak() const { return m_peak; }

 private:
  int m_first;
  std::vector<bool> m_used;  // by index
  int m_peak = 0;
};

// The face name as the font records store it: its CP932 bytes, at most 31, cut on a
// character boundary.
std::string storedFaceBytes(std::string_view utf8Face);

// A device that draws nothing itself: it turns every call into records (see onCall) and
// measures text as the printer would, in a logical unit of 1/1440 inch. The object calls are
// kept here, the same for both formats: the index a created object has in the player's table,
// the fills of the window created once, deletion when the device really lets an object go.
class MetafileDevice : public Device {
 protected:
  // `firstIndex`: the lowest index the format gives a created object.
  MetafileDevice(const TextMeasurer& measurer, int firstIndex)
      : m_measurer(measurer), m_table(firstIndex) {
    setObservingCalls(true);
  }

  // The format's records of the object calls. A create takes its index from m_table.
  virtual int writeCreate(const LogPen& pen) = 0;
  virtual int writeCreate(const LogBrush& brush) = 0;
  virtual int writeCreate(const LogFont& font) = 0;
  virtual void writeSelect(int index) = 0;
  virtual void writeDelete(int index) = 0;
  // Selects one of the device's initial objects, which no create record made.
  virtual void writeSelectInitial(Handle initial) = 0;

  // Records an object call (create, select, the window's fill); false for any other call.
  bool recordObjectCall(const Call& call);
  // The box of a rectangle or ellipse call (left, top, right, bottom) with its corners in the
  // order they take on the device. The graphics interface sorts the corners itself, but some
  // players do not: given a box upside down they draw its outline and leave it unfilled.
  std::array<std::int32_t, 4> deviceOrderedBox(const Call& call) const;
  void onObjectDeleted(Handle h) override;

  void doLineTo(Point, Point) override {}
  void doPolyline(std::span<const Point>) override {}
  void doRectangle(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {}
  void doEllipse(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {}
  void doTextOut(Point, std::string_view) override {}
  Size doTextExtent(std::string_view utf8) override {
    return measureInLogicalFont(m_measurer, currentFont(), utf8);
  }
  SizeF doWindowTextExtent(const MeasureFont& font, std::string_view utf8) override {
    return m_measurer.measure(font, utf8);
  }
  void doClear() override {}

  const TextMeasurer& m_measurer;
  ObjectTable m_table;

 private:
  std::unordered_map<Handle, int> m_slots;        // created objects of the device
  std::unordered_map<ColorRef, int> m_fillSlots;  // the window's own fills, created once
};

}  // namespace lobirex::gdi::metafile
