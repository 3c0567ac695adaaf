// SPDX-License-Identifier: GPL-3.0-or-later
// The property the older-file fuzz targets check, kept apart so a test can replay a file
// through it: any input either fails to read, or reads into a document that saves as a graph
// file which reads back to the same file. An older file keeps its one axis and its trace
// paths in fields the current layout has no room for at their full length: such a file
// opens, and its save names the axis or the trace for the user to shorten. No other refusal
// is allowed.
#pragma once

#include <string>
#include <string_view>

#include "engines/older_graph_files.h"
#include "fuzz_support.h"

namespace lobirex::fuzz {

// The save refusals a file the older readers accept may meet.
inline bool olderFileRefusalAllowed(const std::string& error) {
  auto numbered = [&error](std::string_view head, std::string_view tail) {
    if (error.size() <= head.size() + tail.size() || !error.starts_with(head) ||
        !error.ends_with(tail))
      return false;
    const std::string_view number(error.data() + head.size(),
                                  error.size() - head.size() - tail.size());
    return !number.empty() && number.find_first_not_of("0123456789") == std::string_view::npos;
  };
  return error ==
             "座標軸 1 のタイトル、フォント名または凡例の文字数が多すぎるため、保存できません。" ||
         numbered("データ ", " のファイル名が長すぎるため、保存できません。");
}

// False when the property fails for `bytes` read as a file of `kind`.
inline bool olderGraphPropertyHolds(engines::OlderFileKind kind, std::string_view bytes) {
  static const core::OfferedFonts fonts = [] {
    core::OfferedFonts f;
    f.FontList = {"", "Arial", "ＭＳ ゴシック"};
    f.FontCount = 2;
    return f;
  }();
  core::Document& doc = freshDocument(0);
  if (!engines::readOlderGraphImage(kind, bytes, doc, fonts)) return true;
  const core::GraphImage image = core::graphFileImage(doc);
  if (!image.ok()) return olderFileRefusalAllowed(image.error);
  return roundTripHolds(image);
}

}  // namespace lobirex::fuzz
