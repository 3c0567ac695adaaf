// SPDX-License-Identifier: GPL-3.0-or-later
// The document as the program holds it right after start-up, before any settings file or
// graph file is read.
#pragma once

#include "core/document.h"

namespace lobirex::core {

// The page used when the printer reports no printable area, in mm.
inline constexpr float kFallbackPaperWidthMm = 199.8236f;
inline constexpr float kFallbackPaperHeightMm = 286.8584f;

// Gives `doc` its start-up values: an empty graph (no axes, traces, limit lines or
// drawing objects; series in their default style), axis 1 current, the given paper, the
// line patterns, the nine limit-line settings with every line shown on every axis,
// and the built-in NewAxisDefaults and DefaultDrawSettings that Axpara.ini and
// Deffigpara.ini may then replace.
void applyStartupDefaults(Document& doc, float paperWidthMm = kFallbackPaperWidthMm,
                          float paperHeightMm = kFallbackPaperHeightMm);

}  // namespace lobirex::core
