// SPDX-License-Identifier: GPL-3.0-or-later
// The older graph files: the property of older_graph_property.h. Built once per older
// format; LOBIREX_OLDER_KIND (set by CMakeLists.txt) names the format.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "older_graph_property.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace lobirex;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (!fuzz::olderGraphPropertyHolds(engines::OlderFileKind::LOBIREX_OLDER_KIND, bytes))
    std::abort();
  return 0;
}
