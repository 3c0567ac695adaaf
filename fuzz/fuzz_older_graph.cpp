// SPDX-License-Identifier: GPL-3.0-or-later
// Any input either fails to read or reads into a document that can be written. Built once
// per older format; LOBIREX_OLDER_KIND (set by CMakeLists.txt) names the format.
#include <cstdint>
#include <memory>
#include <string_view>

#include "core/graph_file.h"
#include "core/startup_defaults.h"
#include "engines/older_graph_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace lobirex;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  auto doc = std::make_unique<core::Document>();
  core::applyStartupDefaults(*doc);
  core::OfferedFonts fonts;
  fonts.FontList = {"", "Arial", "ＭＳ ゴシック"};
  fonts.FontCount = 2;
  if (engines::readOlderGraphImage(engines::OlderFileKind::LOBIREX_OLDER_KIND, bytes, *doc,
                                   fonts)) {
    (void)core::graphFileImage(*doc);
  }
  return 0;
}
