// SPDX-License-Identifier: GPL-3.0-or-later
// Scratch arrays shared by the data reader, the conversions, the analyses and every redraw.
// Nothing kept here survives a redraw. A trace of n points occupies elements 1..n.
#pragma once

#include <cstdint>
#include <vector>

#include "core/limits.h"

namespace lobirex::core {

struct WorkBuffers {
  std::vector<float> WorkAngle = std::vector<float>(kWorkBufferSize, 0.0f);  // 0..36002
  std::vector<float> WorkAmp = std::vector<float>(kWorkBufferSize, 0.0f);
  std::int32_t WorkCount = 0;
  std::vector<float> WorkAngle2 = std::vector<float>(kWorkBufferSize, 0.0f);
  std::vector<float> WorkAmp2 = std::vector<float>(kWorkBufferSize, 0.0f);
  std::int32_t WorkCount2 = 0;
};

}  // namespace lobirex::core
