// SPDX-License-Identifier: GPL-3.0-or-later
// Qt back-ends of the drawing device: a QPainter that renders the device's calls on an
// image, on the persistent back buffer of a window, or on a printer (which also writes PDF).
#pragma once

#include <QFont>
#include <QImage>
#include <QLine>
#include <QPainter>
#include <QPen>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/gdi/device.h"
#include "platform/gdi/qt/qt_font_catalog.h"

class QPrinter;

namespace lobirex::gdi {

// Renders in device pixels without antialiasing of figures, as the graphics interface does,
// so that figures sit on whole pixels; text is antialiased. Consecutive line-to calls with one
// pen become one Qt call, with the same pixels as calls one by one.
class QtPainterDevice : public Device {
 public:
  ~QtPainterDevice() override;

  // Batching of line-to calls (on by default); off draws each segment by itself.
  void setLineBatching(bool on);
  // The colour that clear() paints (white unless set).
  void setBackground(ColorRef color) { m_background = color; }
  ColorRef background() const { return m_background; }

 protected:
  explicit QtPainterDevice(const QtFontCatalog& catalog);

  // The painter to draw with, active on the surface; nullptr when nothing can be drawn now.
  virtual QPainter* activePainter() = 0;
  // The surface fonts are measured against.
  virtual QPaintDevice* metricsDevice() = 0;
  // Called after pending lines were drawn on flush(): end painting where that is cheap.
  virtual void afterFlush() {}
  // The whole drawing surface in device pixels when it is known exactly (an image): figures
  // wholly outside it are not handed to Qt. Empty: everything is drawn.
  virtual QRect surfaceRect() const { return {}; }
  // Sets the rendering hints every back-end uses; for a painter that has just begun.
  static void preparePainter(QPainter& p);

  void doLineTo(Point from, Point to) override;
  void doPolyline(std::span<const Point> points) override;
  void doRectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
  void doEllipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
  void doTextOut(Point p, std::string_view utf8) override;
  Size doTextExtent(std::string_view utf8) override;
  SizeF doWindowTextExtent(const MeasureFont& font, std::string_view utf8) override;
  void doClear() override;
  void doFlush() override;
  void onObjectDeleted(Handle h) override;

  // Draws the batched lines now.
  void drawPendingLines();
  // The scale the painter draws at (see QtImageDevice::setDrawScale): pens then keep whole
  // pixels of the surface, not of the device's finer pixels. Set while no line is pending.
  void setPainterScale(double scale) { m_painterScale = scale; }
  double painterScale() const { return m_painterScale; }
  // True when something was drawn since the last call.
  bool consumeDrawn() { return std::exchange(m_drawn, false); }

 private:
  QPen currentQPen() const;
  QBrush currentQBrush() const;
  QFont currentQFont();
  QRect deviceRect(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) const;
  // True when nothing within `reach` pixels of the box (x1..x2, y1..y2) falls on the surface.
  bool missesSurface(int x1, int y1, int x2, int y2, double reach) const;
  // How far a pen of the current one's width can put pixels from the line it draws.
  double penReach();
  void drawFigure(const QRect& r, bool ellipse);
  // Draws an ellipse far larger than the surface as the part of it near the surface; false
  // (nothing drawn) for one that Qt draws whole.
  bool drawHugeEllipse(QPainter& p, const QRect& r);

  const QtFontCatalog& m_catalog;
  QtTextMeasurer m_measurer;
  ColorRef m_background = rgb(255, 255, 255);
  bool m_batching = true;
  bool m_drawn = false;

  struct Batch {
    std::uint64_t epoch = 0;
    QPen pen;
    std::vector<QLine> lines;
  } m_batch;

  double m_painterScale = 1.0;

  std::uint64_t m_reachEpoch = 0;  // the pen epoch and scale m_reach was computed for
  double m_reachScale = 1.0;
  double m_reach = 0;

  Handle m_fontHandle = 0;
  double m_fontScale = 0;
  QFont m_font;
  // Fonts made before, by what makes the Qt font: the drawing code creates a font object for
  // every text, mostly of a few faces and sizes, and a new QFont is a font-database lookup.
  struct MadeFont {
    LogFont desc;  // escapement and orientation zero: the painter turns the text
    double scale = 0;
    QFont font;
  };
  std::vector<MadeFont> m_madeFonts;
};

// Draws on a QImage that the caller owns and keeps alive.
class QtImageDevice : public QtPainterDevice {
 public:
  // dpi 0 takes the image's own resolution.
  QtImageDevice(QImage& image, const QtFontCatalog& catalog, double dpi = 0);
  ~QtImageDevice() override;
  DeviceCaps caps() const override;

  // Draws what follows `scale` times its size (0 < scale <= 1; anything else is 1), the
  // picture shrunk as a whole: places, pens and texts alike, a pen never thinner than one
  // pixel of the image. The device's pixels are then finer than the image's; caps() and the
  // surface are the image measured in them.
  void setDrawScale(double scale);

 protected:
  QPainter* activePainter() override;
  QPaintDevice* metricsDevice() override { return m_image; }
  void afterFlush() override;
  QRect surfaceRect() const override;
  // Replaces the image drawn on (the old painter ends first).
  void retarget(QImage& image);

 private:
  // The image's size in the device's pixels.
  QSize surfaceSize() const;

  QImage* m_image;
  double m_dpi;
  QPainter m_painter;
};

// The screen window's drawing surface: an image that keeps what was drawn, which the window
// repaints from whenever it has to. Call flush() at the end of a drawing pass: the changed
// callback then asks the window to repaint.
namespace detail {
// Holds the back buffer so that it exists before the image device that draws on it.
struct BackBufferStorage {
  explicit BackBufferStorage(QSize sizePx);
  std::unique_ptr<QImage> m_buffer;
};
}  // namespace detail

class QtBackBufferDevice final : private detail::BackBufferStorage, public QtImageDevice {
 public:
  QtBackBufferDevice(QSize sizePx, double dpi, const QtFontCatalog& catalog);
  ~QtBackBufferDevice() override;

  // What was drawn, complete (pending lines drawn first).
  const QImage& image();
  // New size in pixels; what was drawn stays at the top-left corner.
  void resize(QSize sizePx);
  void setChangedCallback(std::function<void()> callback) { m_changed = std::move(callback); }
  DeviceCaps caps() const override;

 protected:
  void afterFlush() override;

 private:
  std::function<void()> m_changed;
};

// Draws one page on a printer, or into a PDF file when the printer is set up for that.
// Nothing is drawn outside startDoc()..endDoc().
class QtPrinterDevice final : public QtPainterDevice {
 public:
  QtPrinterDevice(QPrinter& printer, const QtFontCatalog& catalog);
  ~QtPrinterDevice() override;
  DeviceCaps caps() const override;

  // Starts the job and its page under a document name; false when the printer refuses.
  bool startDoc(const std::string& documentName);
  // Ends the page and the job; false when the job was not started or failed.
  bool endDoc();

 protected:
  QPainter* activePainter() override;
  QPaintDevice* metricsDevice() override;

 private:
  QPrinter& m_printer;
  QPainter m_painter;
};

}  // namespace lobirex::gdi
