// SPDX-License-Identifier: GPL-3.0-or-later
// A picture as an image on white, as the clipboard copy offers it next to its metafile: the
// picture's own pixels while it fits the image budget (fitImage), else the picture shrunk as
// a whole to fit, whatever lies far off the paper.
#pragma once

#include <QImage>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/gdi/device.h"
#include "platform/gdi/image_fit.h"
#include "platform/gdi/qt/qt_font_catalog.h"

namespace lobirex::gdi {

// Runs `draw` on an image device for a picture of `picturePx` pixels at `dpi`, on white, and
// gives the image. std::bad_alloc when the image cannot be had.
QImage renderPictureImage(Size picturePx, const QtFontCatalog& catalog, double dpi,
                          const std::function<void(Device&)>& draw);

// The image as PNG. std::bad_alloc when it cannot be written (in memory, only for want of it).
std::vector<std::uint8_t> pngBytes(const QImage& image);

}  // namespace lobirex::gdi
