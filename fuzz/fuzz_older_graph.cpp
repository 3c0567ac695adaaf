// SPDX-License-Identifier: GPL-3.0-or-later
// Any input either fails to read, or reads into a document that saves as a graph file which
// reads back to the same file. The only save refused is that of an axis whose texts do not
// fit the graph file's axis block: the older header had room for more. Built once per older
// format; LOBIREX_OLDER_KIND (set by CMakeLists.txt) names the format.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engines/older_graph_files.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace lobirex;
  static const core::OfferedFonts fonts = [] {
    core::OfferedFonts f;
    f.FontList = {"", "Arial", "ＭＳ ゴシック"};
    f.FontCount = 2;
    return f;
  }();
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  core::Document& doc = fuzz::freshDocument(0);
  if (!engines::readOlderGraphImage(engines::OlderFileKind::LOBIREX_OLDER_KIND, bytes, doc,
                                    fonts)) {
    return 0;
  }
  const core::GraphImage image = core::graphFileImage(doc);
  if (!image.ok() && image.error.starts_with("座標軸 1 ")) return 0;
  fuzz::requireRoundTrip(image);
  return 0;
}
