// SPDX-License-Identifier: GPL-3.0-or-later
// Text lengths in the Japanese code page and the path texts shown in captions, menus and
// stored in the graph file's trace slots.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace lobirex::core {

// Length of a UTF-8 text in CP932 bytes (a double-byte character counts two, a character
// CP932 cannot hold counts one, as its '?' would). Saturates at 32767.
std::int16_t TextByteLength(std::string_view text);

// The part of a path behind its last separator ("/" or, for paths written on Windows, "\");
// the whole path when it has none, empty when it ends with a separator.
std::string FileTitleOfPath(std::string_view path);

// Shortens a path by replacing folder names with "..." from the left, one at a time, until
// its CP932 byte length is at most maxBytes. The part before the first separator and the
// file name are never shortened, so the result may still be too long.
std::string FitPathToBytes(std::string_view path, int maxBytes);

// Width of a text in the caller's font and units.
using TextWidthMeasure = std::function<double(std::string_view)>;

// As FitPathToBytes, until the measured width is below `width`.
std::string FitPathToWidth(const TextWidthMeasure& measure, std::string_view path, double width);

}  // namespace lobirex::core
