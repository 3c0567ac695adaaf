// SPDX-License-Identifier: GPL-3.0-or-later
// Any input either fails to read or reads into a document whose image reads back to the
// same image.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "core/graph_file.h"
#include "core/startup_defaults.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace lobirex::core;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  auto doc = std::make_unique<Document>();
  applyStartupDefaults(*doc);
  if (!readGraphImage(bytes, *doc)) return 0;
  const GraphImage image = graphFileImage(*doc);
  if (!image.ok()) return 0;  // a record the format cannot hold: the save is refused
  auto again = std::make_unique<Document>();
  applyStartupDefaults(*again);
  if (!readGraphImage(image.bytes, *again)) std::abort();
  if (graphFileImage(*again).bytes != image.bytes) std::abort();
  return 0;
}
