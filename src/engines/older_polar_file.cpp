// SPDX-License-Identifier: GPL-3.0-or-later
// The older polar-circle graph file (*.lxp).
#include "engines/older_file_frame.h"
#include "engines/older_graph_files.h"

namespace lobirex::engines {

using namespace core;

namespace older {

// This reader, unlike the half-circle one, always consumes the marker. Legend offsets follow only
// 10001 or 10002, and are zero otherwise. Only 10002 carries the arrow flag; otherwise the arrow
// is shown.
std::int16_t readPolarHeader(fs::CheckedReader& in, Axis& ax, const OfferedFonts& fonts) {
  readTitles(in, ax);
  readPolarScale(in, ax, /*withScaleNumberPos=*/true);
  readCommonHeader(in, ax, fonts, 4);
  const std::int16_t marker = in.i16();
  ax.PolarDirArrowShown = kTrue;
  if (marker == kMarkerOffsets || marker == kMarkerEntries) {
    ax.LegendOffsetX = in.f32();
    ax.LegendOffsetY = in.f32();
    if (marker == kMarkerEntries) ax.PolarDirArrowShown = in.i16();
  } else {
    ax.LegendOffsetX = 0.0f;
    ax.LegendOffsetY = 0.0f;
  }
  // Runs after readPolarScale has set the radius, from which the head length is derived.
  setDefaultDirArrow(ax);
  return marker;
}

}  // namespace older

FileStatus LoadPolarFile(Document& doc, const std::filesystem::path& path,
                         ui::MessageService& messages, const OfferedFonts& fonts) {
  return older::loadOlderFile(OlderFileKind::Polar, doc, path, messages, fonts);
}

}  // namespace lobirex::engines
