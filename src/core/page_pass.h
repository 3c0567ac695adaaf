// SPDX-License-Identifier: GPL-3.0-or-later
// The page drawing pass: every shown axis through the graph pass of its kind, then the
// drawing objects. One pass serves the screen, the preview, the printer, both metafile
// kinds and the measuring pass; the caller chooses the target and the measuring switch in
// the drawing state and sets up the view before it runs. Also the device side of the view:
// the main window's redraw set-up (RedrawCanvas) and the page mapping of each target.
#pragma once

#include <cstdint>
#include <functional>

#include "core/document.h"
#include "core/gdi_selection.h"
#include "core/kinds.h"
#include "core/page_hits.h"
#include "core/page_view.h"
#include "core/primitives.h"
#include "core/work_buffers.h"
#include "platform/gdi/device.h"
#include "platform/gdi/text_measurer.h"

namespace lobirex::core {

struct PageContext;

// The graph pass of one axis kind: the axis, the traces of its series, its limit
// lines and its legend, for axis 1..10 of that kind.
using AxisGraphPass = std::function<void(const PageContext& ctx, std::int16_t axis)>;

// The engines plug in here, one pass for each kind; a kind without a pass draws nothing.
using AxisGraphPasses = PerAxisKind<AxisGraphPass>;

// Everything one pass reads and writes. `form` is the window's own device: the screen
// target, the surface whose fill is reset after each pass, and the measuring font.
struct PageContext {
  Document& doc;
  WorkBuffers& work;
  DrawingState& state;
  gdi::Device& form;
  PageView& view;
  // The axis engines, by kind; nullptr draws no axes (the objects still are).
  const AxisGraphPasses* graphs = nullptr;
  // Measures text for the metafile targets as the printer would (see Canvas).
  const gdi::TextMeasurer* printerText = nullptr;
  // Where the drawn page's pickable parts go: the main window's screen pass only.
  PageHits* hits = nullptr;

  Canvas canvas() const { return Canvas{state, form, view, doc.linePattern(), printerText}; }
};

// Where this pass writes the pickable parts of axis `axis`: nullptr unless it is the main
// window's screen pass drawing (not measuring).
AxisPageHits* screenHits(const PageContext& ctx, int axis);

// Whether axis a (1..10) is drawn: shown, and either every axis is on display or it is the
// current one. Objects follow their owner axis; owner 0 (or any number outside 1..10) is
// never drawn.
bool isAxisVisible(const Document& doc, int a);

// The whole pass on the current target, with the state's piece budget refilled. Outside a
// measuring pass it ends by restoring the device state that the page mapping saved (screen
// and printer); in every case it leaves the window's fill hollow.
void DrawPage(const PageContext& ctx);

// The four object tables in index order: lines with their open-V arrowheads, rectangles,
// ellipses, texts.
void DrawObjects(const PageContext& ctx);

// The page mapping of the current OutputTarget: sets the view rectangle and prepares the
// target's device. The caller then sets the page window (SetWorldWindow) and runs DrawPage.
// Screen: the paper at 90 % of the drawing area, painted white (nothing but the view
// rectangle while measuring). Printer: its printable area. Metafiles: the extent of the
// preceding measuring pass (state.Extents) plus 5 % on each side, at full size.
// Returns false when the target's device is missing or the area is empty; nothing was
// saved then, and DrawPage must not run.
bool SetupPageMapping(const PageContext& ctx);

// The main window's view for view.ZoomRequest: runs the measuring pass of the whole-graph
// mode, computes the page window, maps the window's device (saving its state, which the
// following DrawPage restores) and draws the dotted blue outline of the paper. Returns
// false, and touches nothing, while the drawing area is smaller than one unit (a
// minimised window): the caller skips DrawPage then.
bool RedrawCanvas(const PageContext& ctx);

// RedrawCanvas followed by DrawPage, as the main window redraws.
bool redrawMainPage(const PageContext& ctx);

// The screen mapping on a window's device: logical units of 1/1440 inch from the top-left
// corner. Saves the device state first.
void applyScreenMapping(gdi::Device& dev);

}  // namespace lobirex::core
