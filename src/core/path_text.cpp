// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/path_text.h"

#include <algorithm>
#include <vector>

#include "platform/text/cp932.h"

namespace lobirex::core {

namespace {

// Paths use "/" here; paths stored by the Windows program use "\". Both separate folders.
bool isSeparator(char c) {
  return c == '/' || c == '\\';
}

// Replaces folder names with "..." from the left until `fits` accepts the path.
template <typename Fits>
std::string fitPath(std::string_view path, Fits fits) {
  // A path that already fits, or that has no separator, comes back unchanged.
  std::string result(path);
  if (fits(result)) return result;
  std::vector<std::size_t> seps;
  for (std::size_t i = 0; i < result.size(); ++i) {
    if (isSeparator(result[i])) seps.push_back(i);
  }
  // Only names between two separators are replaced, so fewer than two separators leave the path as
  // it is. A name shorter than three characters even grows.
  for (std::size_t j = 0; j + 1 < seps.size(); ++j) {
    const std::size_t start = seps[j] + 1;
    const std::size_t oldLen = seps[j + 1] - start;
    result.replace(start, oldLen, "...");
    // The later separators move by the change in length; replacing an eight-character name moves
    // them back by five.
    const std::ptrdiff_t shift = 3 - static_cast<std::ptrdiff_t>(oldLen);
    for (std::size_t k = j + 1; k < seps.size(); ++k) {
      seps[k] = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(seps[k]) + shift);
    }
    // Stops at the first fit; otherwise every folder ends up as "...".
    if (fits(result)) break;
  }
  return result;
}

}  // namespace

std::int16_t TextByteLength(std::string_view text) {
  // Clamping before the cast keeps a long text from wrapping to a negative length.
  return static_cast<std::int16_t>(std::min(text::cp932ByteLength(text), 32767));
}

std::string FileTitleOfPath(std::string_view path) {
  for (std::size_t i = path.size(); i > 0; --i) {
    if (isSeparator(path[i - 1])) return std::string(path.substr(i));
  }
  return std::string(path);
}

std::string FitPathToBytes(std::string_view path, int maxBytes) {
  return fitPath(path, [maxBytes](const std::string& p) { return TextByteLength(p) <= maxBytes; });
}

std::string FitPathToWidth(const TextWidthMeasure& measure, std::string_view path, double width) {
  // Unlike the byte test, a width equal to the limit does not fit.
  return fitPath(path, [&](const std::string& p) { return measure(p) < width; });
}

}  // namespace lobirex::core
