// SPDX-License-Identifier: GPL-3.0-or-later
#include "engines/graph_passes.h"

namespace lobirex::engines {

void DrawRectGraph(const core::PageContext&, std::int16_t) {}
void DrawPolarGraph(const core::PageContext&, std::int16_t) {}
void DrawHalfPolarGraph(const core::PageContext&, std::int16_t) {}
void DrawSmithGraph(const core::PageContext&, std::int16_t) {}

core::AxisGraphPasses makeAxisGraphPasses() {
  core::AxisGraphPasses p;
  p.DrawRectGraph = DrawRectGraph;
  p.DrawPolarGraph = DrawPolarGraph;
  p.DrawHalfPolarGraph = DrawHalfPolarGraph;
  p.DrawSmithGraph = DrawSmithGraph;
  return p;
}

}  // namespace lobirex::engines
