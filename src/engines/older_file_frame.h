// SPDX-License-Identifier: GPL-3.0-or-later
// What the three older graph files share: the field reader, the reset of the document, the
// limit-line area at 3072 and the trace area at 4096.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/document.h"
#include "core/graph_file.h"
#include "core/name_tables.h"
#include "engines/older_graph_files.h"
#include "platform/fs/binary_stream.h"

namespace lobirex::engines::older {

// Thrown for a damaged file: a field past the end, a count outside its table, a float that
// is not finite, a step of zero.
struct BadFile {};

inline constexpr std::size_t kSpecLineArea = 3072;
inline constexpr std::size_t kTraceArea = 4096;
inline constexpr std::int16_t kMarkerOffsets = 10001;  // legend offsets follow
inline constexpr std::int16_t kMarkerEntries = 10002;  // ... and the legend entries at the end

class FieldReader {
 public:
  explicit FieldReader(std::string_view bytes) : r(bytes) {}
  std::int16_t i16();
  core::ColorRef color();
  float f32();        // finite only
  float rawF32();     // any bit pattern, for the step detection
  std::string str();  // 16-bit byte count, then CP932
  void skip(std::size_t n);
  void seek(std::size_t pos) { r.seek(pos); }
  std::size_t pos() const { return r.pos(); }

 private:
  void check() const;
  fs::BinaryReader r;
};

// Gives the document the state every older file starts from: one axis of `kind`, no drawing
// objects, series in their older-file styles, default line patterns and analysis settings.
void resetForOlderFile(core::Document& doc, std::int16_t kind);

// Fields 1 to 4: the four titles of axis 1.
void readTitles(FieldReader& in, core::Axis& ax);

// Fields 7 to 21 (frame pen, fonts, decimals, grid style, legend block); the grid style is
// shifted by `gridShift`.
void readCommonHeader(FieldReader& in, core::Axis& ax, const core::OfferedFonts& fonts,
                      int gridShift);

// The limit-line and trace areas; `marker` decides whether legend entries follow
// the points.
void readSpecLinesAndTraces(FieldReader& in, core::Document& doc, std::int16_t marker);

// The direction-arrow defaults of a polar axis read from an older file.
void setDefaultDirArrow(core::Axis& ax);

// The scale, direction and circle fields of the two polar formats, steps checked. The
// half-circle format has no scale-number position: without `withScaleNumberPos` the axis
// keeps its value.
void readPolarScale(FieldReader& in, core::Axis& ax, bool withScaleNumberPos);

// The header areas of the three formats (fields 1 to 23); each returns the version marker.
std::int16_t readRectHeader(FieldReader& in, core::Axis& ax, const core::OfferedFonts& fonts);
std::int16_t readPolarHeader(FieldReader& in, core::Axis& ax, const core::OfferedFonts& fonts);
std::int16_t readHalfPolarHeader(FieldReader& in, core::Axis& ax, const core::OfferedFonts& fonts);

// The frame of the three readers: existence test, whole-file read with the disk-error box,
// parse into a copy, commit on success.
core::FileStatus loadOlderFile(OlderFileKind kind, core::Document& doc,
                               const std::filesystem::path& path, ui::MessageService& messages,
                               const core::OfferedFonts& fonts);

// A step of zero (or not finite) would make the drawers loop without end.
void requireStep(float step);

}  // namespace lobirex::engines::older
