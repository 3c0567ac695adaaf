// SPDX-License-Identifier: GPL-3.0-or-later
// The axis a drawing object belongs to: the axis whose centre lies nearest to the middle of
// the object. With one axis or none every object belongs to axis 1; of equally near axes
// the lower number wins; hidden axes count like shown ones.
#pragma once

#include <cstdint>

#include "core/document.h"

namespace lobirex::core {

// n is the object's number 1..100 in its table.
std::int16_t NearestAxisForLine(const Document& doc, int n);
std::int16_t NearestAxisForRect(const Document& doc, int n);
std::int16_t NearestAxisForEllipse(const Document& doc, int n);
std::int16_t NearestAxisForText(const Document& doc, int n);

// The same rule for an object spanning (x1, y1)..(x2, y2).
std::int16_t nearestAxisForPoints(const Document& doc, float x1, float y1, float x2, float y2);

}  // namespace lobirex::core
