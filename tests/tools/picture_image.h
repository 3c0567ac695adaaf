// SPDX-License-Identifier: GPL-3.0-or-later
// The PNG copy of the page's picture as the clipboard copy makes it: the picture drawn on
// white into an image of its viewport's size. Shared by export_page and the benchmarks.
// Needs a QGuiApplication.
#pragma once

#include <QImage>
#include <algorithm>

#include "core/metafile_export.h"
#include "platform/gdi/qt/qt_font_catalog.h"
#include "platform/gdi/qt/qt_painter_device.h"

namespace lobirex::testing {

inline QImage pictureImage(const core::PageContext& ctx, const gdi::QtFontCatalog& catalog,
                           double dpi) {
  const gdi::Size px = core::pictureViewportPx(ctx);
  QImage image(std::clamp(px.cx, 1, 16384), std::clamp(px.cy, 1, 16384), QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    gdi::QtImageDevice device(image, catalog, dpi);
    core::drawPicture(ctx, core::kTargetEnhancedMetafile, device);
    device.flush();
  }
  return image;
}

}  // namespace lobirex::testing
