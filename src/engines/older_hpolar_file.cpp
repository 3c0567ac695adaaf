// SPDX-License-Identifier: GPL-3.0-or-later
// The older half-circle polar graph file (*.lxh).
#include "engines/older_file_frame.h"
#include "engines/older_graph_files.h"

namespace lobirex::engines {

using namespace core;

namespace older {

std::int16_t readHalfPolarHeader(fs::CheckedReader& in, Axis& ax, const OfferedFonts& fonts) {
  readTitles(in, ax);
  readPolarScale(in, ax, /*withScaleNumberPos=*/false);
  readCommonHeader(in, ax, fonts, 4);
  // Files without the marker carry the legend offsets where the marker would stand.
  const std::size_t markerPos = in.pos();
  std::int16_t marker = in.i16();
  if (marker == kMarkerEntries) {
    ax.LegendOffsetX = in.f32();
    ax.LegendOffsetY = in.f32();
    ax.PolarDirArrowShown = in.i16();
  } else {
    marker = 0;
    in.seek(markerPos);
    ax.LegendOffsetX = in.f32();
    ax.LegendOffsetY = in.f32();
    ax.PolarDirArrowShown = kTrue;
  }
  setDefaultDirArrow(ax);
  return marker;
}

}  // namespace older

FileStatus LoadHalfPolarFile(Document& doc, const std::filesystem::path& path,
                             ui::MessageService& messages, const OfferedFonts& fonts) {
  return older::loadOlderFile(OlderFileKind::HalfPolar, doc, path, messages, fonts);
}

}  // namespace lobirex::engines
