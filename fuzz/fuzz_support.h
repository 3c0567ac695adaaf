// SPDX-License-Identifier: GPL-3.0-or-later
// What every fuzz target shares: the start-up document, built once per process and copied
// into long-lived documents for each input (building one is the costly part), and the
// round-trip property of the graph file.
#pragma once

#include <cstdlib>
#include <memory>
#include <string_view>

#include "core/graph_file.h"
#include "core/startup_defaults.h"

namespace lobirex::fuzz {

inline const core::Document& startupDocument() {
  static const std::unique_ptr<core::Document> doc = [] {
    auto d = std::make_unique<core::Document>();
    core::applyStartupDefaults(*d);
    return d;
  }();
  return *doc;
}

// A document that lives as long as the process, set to the start-up state for this input.
// `slot` tells apart the documents one input needs at the same time.
inline core::Document& freshDocument(int slot) {
  static std::unique_ptr<core::Document> docs[2] = {std::make_unique<core::Document>(),
                                                    std::make_unique<core::Document>()};
  core::Document& doc = *docs[slot];
  doc = startupDocument();
  return doc;
}

// A document the reader accepted is saved, and the saved file reads back to the same file.
inline bool roundTripHolds(const core::GraphImage& image) {
  if (!image.ok()) return false;
  core::Document& again = freshDocument(1);
  return core::readGraphImage(image.bytes, again) &&
         core::graphFileImage(again).bytes == image.bytes;
}

inline void requireRoundTrip(const core::GraphImage& image) {
  if (!roundTripHolds(image)) std::abort();
}

}  // namespace lobirex::fuzz
