// SPDX-License-Identifier: GPL-3.0-or-later
// The graph file (*.lxc): the whole document in fixed-position records, written as version
// 252 and read back from every earlier version.
//
// Saving builds the complete image in memory first, so a record that does not fit its slot
// refuses the save before the target is touched; the image then replaces the file atomically.
// Loading reads the whole file, parses it into a copy of the document and commits the copy
// only when every record was read and checked, so a bad file never damages the open graph.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/document.h"
#include "core/file_error.h"
#include "platform/ui/message_service.h"

namespace lobirex::core {

// The text shown for a trace of more points than a trace may hold.
inline constexpr std::string_view kTooManyPointsMessage =
    "ﾃﾞｰﾀﾎﾟｲﾝﾄ数は、36001個以下で\r\nなくてはなりません。";

// The longest graph file the format can hold: every table at its limit, every text at its
// longest, the point pool full. Anything longer is not a graph file and is not read.
inline constexpr std::uint64_t kMaxGraphFileBytes = [] {
  constexpr std::uint64_t kMaxText = 32767;  // characters of a text, one byte each at most
  std::uint64_t n = 4 + 1536ull * kMaxAxes;  // header, axis blocks
  n += 2 + 64ull * kMaxLimitLines + 64;      // limit lines, settings
  n += 2 + 32ull * kMaxSeries + 128;         // first series section, page
  n += 6 + 256ull * kMaxTraces + 8ull * kMaxPoolPoints;             // traces, pool
  n += 2 * (2 + 64ull * kMaxObjects + 32);                          // lines, rectangles
  n += 2 + kMaxObjects * (2 * kMaxText + 130) + kMaxText + 32;      // texts, default font
  n += 2 + 32ull * kMaxSeries + 64 + 128 + 2 + 32ull * kMaxSeries;  // series 2, analysis, 3
  n += 1056ull * kMaxTraces + 20ull * kLimitLineSettings + 50ull * kMaxLimitLines;  // paths
  n += 5000ull * kMaxAxes + 2 + 64ull * kMaxObjects + 6;  // labels, ellipses
  return n;
}();

// The file image of a document, or the reason it cannot be written (a record too long for
// its slot, naming the axis or object; or tables the format cannot hold).
struct GraphImage {
  std::string bytes;  // empty when error is set
  std::string error;  // empty on success
  bool ok() const { return error.empty(); }
};

GraphImage graphFileImage(const Document& doc);

// Parses a graph file image into `doc`, which the caller has prepared as a copy of the
// document in force (whatever the file does not supply keeps its value there). Returns false
// for a damaged or foreign file; `doc` is then partly written and must be thrown away.
bool readGraphImage(std::string_view bytes, Document& doc);

// Writes the document to `path` (version 252). A disk error goes through the "ディスクエラー"
// box: Retry writes again, anything else fails. The target is untouched on failure.
FileStatus SaveGraphFile(const Document& doc, const std::filesystem::path& path,
                         ui::MessageService& messages);

// Replaces the document by the graph file at `path`. On failure `doc` is untouched. The
// caller sets GraphFileName after a successful read.
FileStatus LoadGraphFile(Document& doc, const std::filesystem::path& path,
                         ui::MessageService& messages);

// The highest series 1..100 whose style differs from defaultSeriesStyle (widths and factors
// compared with a tolerance of 0.001); 0 when every series has that style.
std::int16_t FindLastStyledTrace(const Document& doc);

}  // namespace lobirex::core
