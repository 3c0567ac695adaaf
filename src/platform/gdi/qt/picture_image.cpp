// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/gdi/qt/picture_image.h"

#include <QBuffer>
#include <QByteArray>
#include <new>

#include "platform/gdi/qt/qt_painter_device.h"

namespace lobirex::gdi {

QImage renderPictureImage(Size picturePx, const QtFontCatalog& catalog, double dpi,
                          const std::function<void(Device&)>& draw) {
  const ImageFit fit = fitImage(picturePx);
  QImage image(fit.px.cx, fit.px.cy, QImage::Format_RGB32);
  // Qt answers a failed allocation with an empty image: the caller then ends as on any other
  // lack of memory, rather than with an empty picture.
  if (image.isNull()) throw std::bad_alloc();
  image.fill(Qt::white);
  {
    QtImageDevice device(image, catalog, dpi);
    device.setDrawScale(fit.scale);
    draw(device);
    device.flush();
  }
  return image;
}

std::vector<std::uint8_t> pngBytes(const QImage& image) {
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) throw std::bad_alloc();
  return std::vector<std::uint8_t>(png.begin(), png.end());
}

}  // namespace lobirex::gdi
