// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/data_input_values.h"

#include "platform/text/cp932.h"
#include "platform/ui/field_check.h"

namespace lobirex::data {

bool DataLocValues::columnAccepts(std::string_view text) {
  const std::optional<std::int16_t> v = ui::toInt16(text);
  return v && *v >= 1 && *v <= 100;
}

bool DataLocValues::startLineAccepts(std::string_view text) {
  return ui::toInt16(text).has_value();
}

std::optional<DataLocChoice> DataLocValues::check() const {
  if (!columnAccepts(rtxacn) || !columnAccepts(rtxrcn) || !startLineAccepts(rtxslns)) {
    return std::nullopt;
  }
  DataLocChoice c;
  c.autoStart = chkasln;
  c.startLine = *ui::toInt16(rtxslns);
  c.angleCol = *ui::toInt16(rtxacn);
  c.ampCol = *ui::toInt16(rtxrcn);
  return c;
}

std::optional<std::string> refusePath(std::string_view path, bool lengthLimited) {
  if (lengthLimited && text::cp932ByteLength(path) > kMaxDataPathBytes) {
    return std::string("ファイル名が長すぎます(＞258バイト)");
  }
  // The graph file keeps the path in CP932: a path it would give back as another name (a
  // character the code page lacks, or one it writes one way only, such as ¥ or 〜) could not
  // be read in again.
  if (!text::cp932RoundTrips(path)) return std::string("ファイル名が正しくありません。");
  return std::nullopt;
}

std::string pathWithoutConversionMark(std::string_view stored) {
  constexpr std::string_view kMark = " _*";
  if (stored.size() >= kMark.size() && stored.substr(stored.size() - kMark.size()) == kMark) {
    stored.remove_suffix(kMark.size());
  }
  return std::string(stored);
}

}  // namespace lobirex::data
