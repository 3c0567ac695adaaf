// SPDX-License-Identifier: GPL-3.0-or-later
// What the page editor and the page keys share with the main window: the page's state, where
// the page last drew what, the status text and the screen's resolution. The main window's
// state extends it.
#pragma once

#include <string>

#include "core/page_hits.h"
#include "editing/page_state.h"

namespace lobirex::editing {

struct PageWindowState {
  // Status text shown by the full redraw while the document has an axis or a trace; the page
  // editor empties it on each press.
  std::string PageStatusText;
  // Selection and armed modes of the page, shared by the page editor and the commands.
  PageState page;
  // What the page last drew where, for picking; written by the window's screen pass only.
  core::PageHits hits;
  // 1/1440 inch per pixel of the screen (mean of x and y).
  float ScreenTwipsPerPixel = 15.0f;
};

}  // namespace lobirex::editing
