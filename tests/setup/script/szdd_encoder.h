// SPDX-License-Identifier: GPL-3.0-or-later
// An independent SZDD writer, the oracle of the expander's tests and the source of the
// benchmark's file. It finds matches greedily through a table of the last position of
// each three-byte prefix; `literalsOnly` writes every byte as a literal, which is a valid
// stream too.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lobirex::setup::testing {

inline std::string szddHeader(std::uint32_t size, char missing = 'E') {
  std::string h(
      "SZDD\x88\xF0\x27\x33"
      "A",
      9);
  h.push_back(missing);
  for (int i = 0; i < 4; ++i) h.push_back(static_cast<char>(size >> (8 * i) & 0xFF));
  return h;
}

inline std::string szddEncode(std::string_view data, bool literalsOnly = false,
                              char missing = 'E') {
  std::string out = szddHeader(static_cast<std::uint32_t>(data.size()), missing);
  std::vector<std::int64_t> last(1 << 12, -1);
  auto hash = [&](std::size_t i) {
    return (static_cast<unsigned char>(data[i]) * 2654435761u ^
            static_cast<unsigned char>(data[i + 1]) << 8 ^
            static_cast<unsigned char>(data[i + 2])) &
           0xFFF;
  };
  std::size_t controlAt = 0;
  int items = 8;
  std::size_t i = 0;
  while (i < data.size()) {
    if (items == 8) {
      controlAt = out.size();
      out.push_back(0);
      items = 0;
    }
    std::size_t length = 0;
    std::size_t from = 0;
    if (!literalsOnly && i + 3 <= data.size()) {
      const std::size_t h = hash(i);
      const std::int64_t cand = last[h];
      last[h] = static_cast<std::int64_t>(i);
      if (cand >= 0 && i - static_cast<std::size_t>(cand) < 4096) {
        from = static_cast<std::size_t>(cand);
        while (length < 18 && i + length < data.size() && data[from + length] == data[i + length])
          ++length;
      }
    }
    if (length >= 3) {
      const unsigned offset = static_cast<unsigned>((4080 + from) & 4095);
      out.push_back(static_cast<char>(offset & 0xFF));
      out.push_back(static_cast<char>((offset >> 4 & 0xF0) | (length - 3)));
      i += length;
    } else {
      out[controlAt] = static_cast<char>(out[controlAt] | 1 << items);
      out.push_back(data[i]);
      ++i;
    }
    ++items;
  }
  return out;
}

}  // namespace lobirex::setup::testing
