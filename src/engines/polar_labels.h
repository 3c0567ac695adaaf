// SPDX-License-Identifier: GPL-3.0-or-later
// Scale labels of the polar-circle and half-circle axes: the amplitude numbers and the angle
// labels. They live in the axis' label table so that labels the user moved or edited keep
// their place; the drawer regenerates the table only while the axis asks for a rebuild, and
// writes whatever the table holds on every draw.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/axis.h"
#include "core/page_pass.h"
#include "engines/axis_labels.h"
#include "engines/polar_grid.h"

namespace lobirex::engines {

// The box (page mm) of a text of `size` written at (x, y) with alignment h, v.
core::ScaleLabelBox alignedTextBox(float x, float y, std::int16_t h, std::int16_t v,
                                   TextSizeMm size);

// The text of the angle label at page direction p (degrees counter-clockwise from +x):
// the data angle there, wrapped once into the label range of the axis, "±" before 180 in
// the -179.9..180 range.
std::string polarAngleLabelText(const core::Axis& ax, float p);

// The greatest byte length of the amplitude numbers of a full circle (0 without numbers);
// the unit label of the separate scale is placed by it.
int widestAmpNumber(const core::Axis& ax, const PolarFrame& f);

// Makes the labels of a rebuild into `out`, in table order; false when the table cannot
// hold them all.
bool buildPolarScaleLabels(const core::Axis& ax, const PolarFrame& f, bool half,
                           ScaleLabelRebuild& out);

// Rebuilds the table when the axis asks for it, then writes it (with the label boxes on the
// screen) and clears the request. A rebuild that needs more labels than the table holds
// changes nothing, keeps the request, raises state.ScaleLabelOverflow, writes nothing (the
// labels' boxes become empty on the screen) and returns false: the caller stops drawing the
// axis there.
bool drawPolarScaleLabels(const core::PageContext& ctx, std::int16_t axis, const PolarFrame& f,
                          bool half);

}  // namespace lobirex::engines
