// SPDX-License-Identifier: GPL-3.0-or-later
// Any input either fails to read, or reads into a document that saves, and whose saved file
// reads back to the same file.
#include <cstdint>
#include <string_view>

#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace lobirex;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  core::Document& doc = fuzz::freshDocument(0);
  if (!core::readGraphImage(bytes, doc)) return 0;
  fuzz::requireRoundTrip(core::graphFileImage(doc));
  return 0;
}
