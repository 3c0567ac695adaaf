// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/gdi/metafile_common.h"

#include <bit>
#include <cstring>

#include "platform/text/cp932.h"

namespace lobirex::gdi::metafile {

void Bytes::f32(float v) {
  u32(std::bit_cast<std::uint32_t>(v));
}

int ObjectTable::add() {
  std::size_t i = static_cast<std::size_t>(m_first);
  while (i < m_used.size() && m_used[i]) ++i;
  if (i >= m_used.size()) m_used.resize(i + 1, false);
  m_used[i] = true;
  m_peak = std::max(m_peak, static_cast<int>(i) + 1);
  return static_cast<int>(i);
}

void ObjectTable::remove(int index) {
  if (index >= 0 && static_cast<std::size_t>(index) < m_used.size())
    m_used[static_cast<std::size_t>(index)] = false;
}

std::string storedFaceBytes(std::string_view utf8Face) {
  return text::cp932FromUtf8(text::utf8PrefixWithinCp932Bytes(utf8Face, 31));
}

}  // namespace lobirex::gdi::metafile
