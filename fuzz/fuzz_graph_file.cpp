// SPDX-License-Identifier: GPL-3.0-or-later
// Any input either fails to read, or reads into a document that saves, and whose saved file
// reads back to the same file. One kind of refusal is allowed: a file of an older version keeps
// its axes, text objects and scale labels in fewer fields, so a record near its slot's size
// there may not fit the current layout; the save then names the axis or the text, and the file
// it came from is left as it was.
#include <cstdint>
#include <string_view>

#include "core/limits.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace lobirex;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  core::Document& doc = fuzz::freshDocument(0);
  if (!core::readGraphImage(bytes, doc)) return 0;
  const core::GraphImage image = core::graphFileImage(doc);
  const int version = static_cast<std::int16_t>(data[0] | (data[1] << 8));
  // Before the current version an axis, a text object and a scale label took fewer fields,
  // so their slots held longer texts than the current records can: such a file opens, and its
  // save names the axis or the text for the user to shorten.
  const bool olderLayout =
      (image.error.starts_with("座標軸 ") &&
       (image.error.find("のタイトル、フォント名または凡例の文字数が多すぎる") !=
            std::string::npos ||
        image.error.find("の目盛文字の数または文字数が多すぎる") != std::string::npos)) ||
      (image.error.starts_with("文字 ") &&
       image.error.find("の文字列とフォント名の文字数が多すぎる") != std::string::npos);
  if (!image.ok() && version < core::kProgramVersion && olderLayout) return 0;
  fuzz::requireRoundTrip(image);
  return 0;
}
