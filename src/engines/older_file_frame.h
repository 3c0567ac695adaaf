// SPDX-License-Identifier: GPL-3.0-or-later
// What the three older graph files share: the reset of the document, the limit-line area at
// 3072 and the trace area at 4096.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/document.h"
#include "core/graph_file.h"
#include "core/kinds.h"
#include "core/name_tables.h"
#include "engines/older_graph_files.h"
#include "platform/fs/checked_reader.h"

namespace lobirex::engines::older {

inline constexpr std::size_t kLimitLineArea = 3072;
inline constexpr std::size_t kTraceArea = 4096;
// The longest older file: the trace area holds the most, with 100 traces whose two texts are
// as long as a 16-bit byte count allows, a pool of 32766 points and 100 legend entries
// behind it. The header ends before the limit-line area, which ends before the traces.
inline constexpr std::uint64_t kMaxOlderFileBytes = [] {
  constexpr std::uint64_t kMaxText = 2 + 32767;  // count and bytes
  constexpr std::uint64_t kTrace = 4 + 2 + 4 + 2 + 2 + kMaxText + 2 + kMaxText + 4 + 4 + 2 + 2;
  return kTraceArea + 4 + core::kMaxTraces * kTrace + 8ull * 32766 + 2 +
         core::kMaxLegendEntries * (kMaxText + 2);
}();
inline constexpr std::int16_t kMarkerOffsets = 10001;  // legend offsets follow
inline constexpr std::int16_t kMarkerEntries = 10002;  // ... and the legend entries at the end

// Gives the document the state every older file starts from: one axis of `kind`, no drawing
// objects, series in their older-file styles, default line patterns and analysis settings.
void resetForOlderFile(core::Document& doc, core::AxisKind kind);

// Fields 1 to 4: the four titles of axis 1.
void readTitles(fs::CheckedReader& in, core::Axis& ax);

// Fields 7 to 21 (frame pen, fonts, decimals, grid style, legend block); the grid style is
// shifted by `gridShift`.
void readCommonHeader(fs::CheckedReader& in, core::Axis& ax, const core::OfferedFonts& fonts,
                      int gridShift);

// The limit-line and trace areas; `marker` decides whether legend entries follow
// the points.
void readSpecLinesAndTraces(fs::CheckedReader& in, core::Document& doc, std::int16_t marker);

// The direction-arrow defaults of a polar axis read from an older file.
void setDefaultDirArrow(core::Axis& ax);

// The scale, direction and circle fields of the two polar formats, steps checked. The
// half-circle format has no scale-number position: without `withScaleNumberPos` the axis
// keeps its value.
void readPolarScale(fs::CheckedReader& in, core::Axis& ax, bool withScaleNumberPos);

// The header areas of the three formats (fields 1 to 23); each returns the version marker.
std::int16_t readRectHeader(fs::CheckedReader& in, core::Axis& ax, const core::OfferedFonts& fonts);
std::int16_t readPolarHeader(fs::CheckedReader& in, core::Axis& ax,
                             const core::OfferedFonts& fonts);
std::int16_t readHalfPolarHeader(fs::CheckedReader& in, core::Axis& ax,
                                 const core::OfferedFonts& fonts);

// The frame of the three readers: existence test, whole-file read with the disk-error box,
// parse into a copy, commit on success.
core::FileStatus loadOlderFile(OlderFileKind kind, core::Document& doc,
                               const std::filesystem::path& path, ui::MessageService& messages,
                               const core::OfferedFonts& fonts);

// A step of zero (or not finite) would make the drawers loop without end.
void requireStep(float step);

}  // namespace lobirex::engines::older
