// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/gdi/metafile_common.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

#include "platform/text/cp932.h"

namespace lobirex::gdi::metafile {

// std::bit_cast keeps the float's bit pattern unchanged, written as one little-endian 32-bit
// field.
void Bytes::f32(float v) {
  u32(std::bit_cast<std::uint32_t>(v));
}

// Copies at most as many bytes as the sink already holds; extra bytes are dropped, not appended.
void MemorySink::overwriteFront(std::span<const std::uint8_t> bytes) {
  std::copy(bytes.begin(),
            bytes.begin() + static_cast<std::ptrdiff_t>(std::min(bytes.size(), m_bytes.size())),
            m_bytes.begin());
}

// With first 1, three adds give 1, 2 and 3, growing the vector to 4 entries and the peak to 4, as
// indexes below first count towards it.
int ObjectTable::add() {
  std::size_t i = static_cast<std::size_t>(m_first);
  while (i < m_used.size() && m_used[i]) ++i;
  if (i >= m_used.size()) m_used.resize(i + 1, false);
  m_used[i] = true;
  m_peak = std::max(m_peak, static_cast<int>(i) + 1);
  return static_cast<int>(i);
}

// Out-of-range indexes are ignored; a freed index is taken again by the next add when it is the
// lowest free one.
void ObjectTable::remove(int index) {
  if (index >= 0 && static_cast<std::size_t>(index) < m_used.size())
    m_used[static_cast<std::size_t>(index)] = false;
}

std::string storedFaceBytes(std::string_view utf8Face) {
  return text::cp932FromUtf8(text::utf8PrefixWithinCp932Bytes(utf8Face, 31));
}

bool MetafileDevice::recordObjectCall(const Call& c) {
  switch (c.op) {
    case Op::CreatePen:
      // Keyed by the handle the create returned, so later selection and deletion find the record's
      // index.
      m_slots[c.result] = writeCreate(c.pen);
      return true;
    case Op::CreateBrush:
      m_slots[c.result] = writeCreate(c.brush);
      return true;
    case Op::CreateFont:
      m_slots[c.result] = writeCreate(c.font);
      return true;
    case Op::SelectObject: {
      // A refused selection left the device's state as it was: nothing to record.
      const DcState& s = state();
      if (s.pen != c.handle && s.brush != c.handle && s.font != c.handle) return true;
      // A handle not in m_slots is one of the device's initial objects, which no create record
      // made.
      if (auto it = m_slots.find(c.handle); it != m_slots.end())
        writeSelect(it->second);
      else
        writeSelectInitial(c.handle);
      return true;
    }
    case Op::SetSurfaceFill:
      // The call comes before the device's state changes: the fill is taken from the call.
      if (c.a[1] != 0) {
        const ColorRef color = static_cast<ColorRef>(c.a[0]);
        auto it = m_fillSlots.find(color);
        if (it == m_fillSlots.end())
          it = m_fillSlots.emplace(color, writeCreate(LogBrush{BrushStyle::Solid, color})).first;
        writeSelect(it->second);
      } else {
        writeSelectInitial(Device::stockObject(StockObject::HollowBrush));
      }
      return true;
    default:
      return false;
  }
}

std::array<std::int32_t, 4> MetafileDevice::deviceOrderedBox(const Call& c) const {
  std::array<std::int32_t, 4> box = {c.a[0], c.a[1], c.a[2], c.a[3]};
  const Point first = toDevice({box[0], box[1]});
  const Point second = toDevice({box[2], box[3]});
  // The logical values are swapped, not the device ones: if the first corner lands right of the
  // second on the device, left and right trade places.
  if (first.x > second.x) std::swap(box[0], box[2]);
  if (first.y > second.y) std::swap(box[1], box[3]);
  return box;
}

void MetafileDevice::onObjectDeleted(Handle h) {
  auto it = m_slots.find(h);
  if (it == m_slots.end()) return;
  // The delete record comes before the index is freed, so a later create may reuse that index, as
  // a player's table would.
  writeDelete(it->second);
  m_table.remove(it->second);
  m_slots.erase(it);
}

}  // namespace lobirex::gdi::metafile
