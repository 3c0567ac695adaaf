// SPDX-License-Identifier: GPL-3.0-or-later
// The PNG copy of the page's picture as the clipboard copy makes it: the picture drawn on
// white into an image of its viewport's size, shrunk as a whole where that outgrows the image
// budget. Shared by export_page and the benchmarks. Needs a QGuiApplication.
#pragma once

#include <QImage>

#include "core/metafile_export.h"
#include "platform/gdi/qt/picture_image.h"
#include "platform/gdi/qt/qt_font_catalog.h"

namespace lobirex::testing {

// std::bad_alloc when the image cannot be had.
inline QImage pictureImage(const core::PageContext& ctx, const gdi::QtFontCatalog& catalog,
                           double dpi) {
  return gdi::renderPictureImage(
      core::pictureViewportPx(ctx), catalog, dpi,
      [&](gdi::Device& image) { core::drawPicture(ctx, core::kTargetEnhancedMetafile, image); });
}

}  // namespace lobirex::testing
