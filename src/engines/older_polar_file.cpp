// SPDX-License-Identifier: GPL-3.0-or-later
// The older polar-circle graph file (*.lxp).
#include "engines/older_file_frame.h"
#include "engines/older_graph_files.h"

namespace lobirex::engines {

using namespace core;

namespace older {

std::int16_t readPolarHeader(FieldReader& in, Axis& ax, const OfferedFonts& fonts) {
  readTitles(in, ax);
  ax.PolarAmpOuter = in.f32();
  ax.PolarAmpCenter = in.f32();
  ax.PolarAmpStep = in.f32();
  ax.PolarAmpMinorStep = in.f32();
  ax.PolarScaleNumberPos = in.i16();
  ax.PolarTopAngle = in.f32();
  ax.PolarAngleStep = in.f32();
  ax.PolarAngleMinorStep = in.f32();
  ax.PolarDirection = in.i16();
  ax.PolarAngleLabelMode = in.i16();
  ax.PolarRadius = in.f32();
  ax.PolarCenterX = in.f32();
  ax.PolarCenterY = in.f32();
  for (float step :
       {ax.PolarAmpStep, ax.PolarAmpMinorStep, ax.PolarAngleStep, ax.PolarAngleMinorStep}) {
    requireStep(step);
  }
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
  setDefaultDirArrow(ax);
  return marker;
}

}  // namespace older

FileStatus LoadPolarFile(Document& doc, const std::filesystem::path& path,
                         ui::MessageService& messages, const OfferedFonts& fonts) {
  return older::loadOlderFile(OlderFileKind::Polar, doc, path, messages, fonts);
}

}  // namespace lobirex::engines
