// SPDX-License-Identifier: GPL-3.0-or-later
// The bytes the C library's allocator has handed out and not taken back, for tests that
// check how much a picture or a pass holds at once. nullopt where the library does not say.
#pragma once

#include <cstddef>
#include <optional>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace lobirex::testing {

inline std::optional<std::size_t> heapInUse() {
#if defined(__GLIBC__)
  const struct mallinfo2 info = ::mallinfo2();
  return info.uordblks + info.hblkhd;
#else
  return std::nullopt;
#endif
}

}  // namespace lobirex::testing
