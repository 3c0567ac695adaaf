// SPDX-License-Identifier: GPL-3.0-or-later
// The older rectangular graph file (*.lxr).
#include <cmath>

#include "engines/older_file_frame.h"
#include "engines/older_graph_files.h"

namespace lobirex::engines {

using namespace core;

namespace older {
namespace {

// Rounds to the nearest 16-bit integer, halves to even; false when the value has none.
bool round16(float v, int& out) {
  if (!std::isfinite(v)) return false;
  const float r = std::nearbyint(v);
  if (r < -32768.0f || r > 32767.0f) return false;
  out = static_cast<int>(r);
  return true;
}

// The step block was written as four floats by later versions and as four 16-bit integers
// by earlier ones. Floats are taken when both steps are not tiny and each major step is a
// whole multiple of its minor step.
bool plausibleFloatSteps(float xs, float ys, float xm, float ym) {
  if (!(std::fabs(xs) >= 1e-10f && std::fabs(ys) >= 1e-10f)) return false;
  for (const auto& [step, minor] : {std::pair{xs, xm}, std::pair{ys, ym}}) {
    if (minor == 0.0f) return false;
    int q = 0;
    int rem = 0;
    if (!round16(step / minor, q)) return false;
    if (!round16(step - static_cast<float>(q) * minor, rem)) return false;
    if (rem != 0) return false;
  }
  return true;
}

}  // namespace

std::int16_t readRectHeader(fs::CheckedReader& in, Axis& ax, const OfferedFonts& fonts) {
  readTitles(in, ax);
  for (float* v : {&ax.RectXLeft, &ax.RectXRight, &ax.RectFrameWidth, &ax.RectFrameLeft,
                   &ax.RectYTop, &ax.RectYBottom, &ax.RectFrameHeight, &ax.RectFrameBottom}) {
    *v = in.f32();
  }
  const std::size_t steps = in.pos();
  float s[4];
  for (float& v : s) v = in.rawF32();
  if (!plausibleFloatSteps(s[0], s[1], s[2], s[3])) {
    in.seek(steps);
    for (float& v : s) v = static_cast<float>(in.i16());
  }
  for (float v : s) requireStep(v);
  ax.RectXStep = s[0];
  ax.RectYStep = s[1];
  ax.RectXMinorStep = s[2];
  ax.RectYMinorStep = s[3];
  readCommonHeader(in, ax, fonts, 0);
  const std::int16_t marker = in.i16();
  if (marker == kMarkerOffsets || marker == kMarkerEntries) {
    ax.LegendOffsetX = in.f32();
    ax.LegendOffsetY = in.f32();
  } else {
    ax.LegendOffsetX = 0.0f;
    ax.LegendOffsetY = 0.0f;
  }
  return marker;
}

}  // namespace older

FileStatus LoadRectFile(Document& doc, const std::filesystem::path& path,
                        ui::MessageService& messages, const OfferedFonts& fonts) {
  return older::loadOlderFile(OlderFileKind::Rect, doc, path, messages, fonts);
}

}  // namespace lobirex::engines
