// SPDX-License-Identifier: GPL-3.0-or-later
// The one reset that clears a document for another graph: File > New and the older-file
// readers both start from it and then set up axis 1 their own way.
#pragma once

#include <array>
#include <cstdint>

#include "core/document.h"
#include "core/kinds.h"

namespace lobirex::core {

// Every table and record of the document at its built-in value, as a newly built document
// holds them, but in place: the storage the document already has is kept and reused.
void resetDocument(Document& doc);

struct GraphReset {
  // The line types of series 2 to 6, which tell the first traces apart; the others solid.
  std::array<LineType, 5> lineTypesOf2To6{};
  // Whether the series keep their line colors.
  bool keepLineColors = false;
};

// One axis (axis 1 itself untouched), current and shown with the others; no traces, limit
// lines or drawing objects; every limit line shown on every axis, and every axis showing its
// limit lines; the series in their plain styles without markers; line patterns and analysis
// settings at their built-in values. Analysis results, point pools past PoolNext and the
// members of counted-out records are left as they are.
void resetGraph(Document& doc, const GraphReset& how);

}  // namespace lobirex::core
