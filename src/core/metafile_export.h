// SPDX-License-Identifier: GPL-3.0-or-later
// The page as a picture: the measuring pass that sizes it, the page pass on a metafile
// device, and the sizes the clipboard and the exported file announce. The picture covers
// what is drawn plus 5 % on each side, not the paper.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/page_pass.h"

namespace lobirex::core {

// Runs the measuring pass of the whole page and leaves its box in state.Extents. A page
// with nothing drawn, or whose drawing has no width or no height (one straight line),
// gives the whole paper instead: such a box cannot size a picture.
void measurePictureExtent(const PageContext& ctx);

// The smallest divisor n of 1440 with which a Windows metafile of the picture (the extent
// of `box` plus 5 %) fits 16-bit coordinates at 1440 / n units per inch; nullopt when none
// does or the box is not finite.
std::optional<int> wmfUnitDivisor(const GraphExtents& box);

// Draws the page on `device` as the metafile target (kTargetWindowsMetafile or
// kTargetEnhancedMetafile) over the picture window of state.Extents, which
// measurePictureExtent set. OutputTarget, MetafileDC and the divisor are back to the screen's
// on return, whatever happened. False when the mapping was refused (nothing drawn).
bool drawPicture(const PageContext& ctx, std::int16_t target, gdi::Device& device,
                 int wmfDivisor = 1);

// The enhanced metafile's frame in 0.01 mm: the picture's size as it appears on `screen`
// at 100 %, from the screen's logical resolution.
gdi::Size emfFrame(const GraphExtents& box, const gdi::DeviceCaps& screen);

// The placeable header's box: the page window in 1440 / n units per inch.
gdi::Size wmfPictureBox(const GraphExtents& box, int wmfDivisor);

// The pictures of one page from one measuring pass: the export font is preset and the page
// measured when it is made, and each picture is then drawn over that box. The window's view
// is left on the picture (the caller redraws).
class MeasuredPicture {
 public:
  explicit MeasuredPicture(const PageContext& ctx);

  // The step of the Windows metafile (wmfUnitDivisor of the measured box), known before
  // any drawing: nullopt for a picture too large for 16-bit coordinates at any step, which
  // is refused without its pass.
  std::optional<int> wmfDivisor() const;
  // The placeable Windows metafile in memory; nullopt when it cannot be made (wmfDivisor).
  std::optional<std::vector<std::uint8_t>> placeableWmf() const;
  // The same bytes written to the open, empty file `fd`: the records go out as the pass
  // makes them, and the two headers, whose sizes are known only at the end, are written last
  // into the room left for them at the start. Returns 0, the errno of a failed write, or
  // EOVERFLOW for a picture that cannot be made (nothing written).
  int writePlaceableWmf(int fd) const;
  // The enhanced metafile, in memory for the clipboard; its records are held once.
  std::vector<std::uint8_t> emf() const;
  // The pixel size of the enhanced metafile's viewport, which the PNG copy takes.
  gdi::Size viewportPx() const;

 private:
  PageContext m_ctx;
};

// Each picture alone, with its own measuring pass.
std::optional<std::vector<std::uint8_t>> placeableWmfOf(const PageContext& ctx);
std::vector<std::uint8_t> emfOf(const PageContext& ctx);
gdi::Size pictureViewportPx(const PageContext& ctx);

}  // namespace lobirex::core
