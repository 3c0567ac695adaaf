// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt back-ends: a test sheet on an image against a reference picture, the same sheet
// printed to PDF, line batching, the window's back buffer and text measurement.
#include "platform/gdi/qt/qt_painter_device.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "support/reference_image.h"
#include "support/run_program.h"

namespace lobirex::gdi {
namespace {

class QtDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override { lobirex::testing::guiApp(); }
  const QtFontCatalog& catalog() {
    if (!m_catalog) m_catalog = std::make_unique<QtFontCatalog>();
    return *m_catalog;
  }

 private:
  std::unique_ptr<QtFontCatalog> m_catalog;
};

// Logical units of 1/1440 inch over the whole surface, origin top-left, as the page mapping
// sets them; 56.69 units to the millimetre.
void mapTwips(Device& dev) {
  const DeviceCaps c = dev.caps();
  dev.setMapMode(MapMode::Anisotropic);
  dev.setWindowOrg({0, 0});
  dev.setWindowExt({static_cast<int>(std::lround(c.widthPx * c.twipsPerPixelX())),
                    static_cast<int>(std::lround(c.heightPx * c.twipsPerPixelY()))});
  dev.setViewportOrg({0, 0});
  dev.setViewportExt({c.widthPx, c.heightPx});
}

int mm(double v) {
  return static_cast<int>(std::lround(v * 56.69));
}

constexpr ColorRef kMeasureRed = rgb(255, 0, 0);  // only the 100 mm line is this colour

void selectPen(Device& dev, double widthMm, ColorRef color) {
  Handle pen = dev.createPen({PenStyle::Solid, mm(widthMm), color});
  dev.deleteObject(dev.selectObject(pen));
}

void text(Device& dev, const char* face, double sizeMm, int angle, unsigned align, Point at,
          const char* s, bool opaque = false) {
  LogFont lf;
  lf.height = -mm(sizeMm);
  lf.escapement = angle * 10;
  lf.weight = 400;
  lf.charSet = 128;
  lf.faceName = face;
  Handle f = dev.createFont(lf);
  Handle old = dev.selectObject(f);
  dev.setTextColor(rgb(0, 0, 0));
  dev.setBkMode(opaque ? BkMode::Opaque : BkMode::Transparent);
  dev.setTextAlign(align);
  dev.textOut(at, s);
  dev.selectObject(old);
  dev.deleteObject(f);
}

void cross(Device& dev, Point p) {
  selectPen(dev, 0, rgb(0, 160, 0));
  dev.moveTo({p.x - mm(1.5), p.y});
  dev.lineTo({p.x + mm(1.5), p.y});
  dev.moveTo({p.x, p.y - mm(1.5)});
  dev.lineTo({p.x, p.y + mm(1.5)});
}

// The sheet: 160 x 120 mm of pens, brushes, rotated and aligned texts and Japanese faces.
void drawSheet(Device& dev) {
  mapTwips(dev);
  dev.clear();
  // The 100 mm line, one device pixel wide.
  selectPen(dev, 0, kMeasureRed);
  dev.moveTo({mm(10), mm(6)});
  dev.lineTo({mm(110), mm(6)});
  // Pens from 0.1 to 5 mm.
  const double widths[] = {0.1, 0.2, 0.3, 0.5, 1.0, 2.0, 3.0, 5.0};
  int y = mm(12);
  for (double w : widths) {
    selectPen(dev, w, rgb(0, 0, 128));
    dev.moveTo({mm(10), y});
    dev.lineTo({mm(40), y});
    y += mm(std::max(3.0, w + 2.0));
  }
  // A zigzag polyline of one pen.
  selectPen(dev, 0.5, rgb(128, 0, 128));
  dev.moveTo({mm(10), mm(62)});
  for (int i = 1; i <= 10; ++i) dev.lineTo({mm(10 + 3 * i), mm(i % 2 ? 56 : 62)});
  // Hollow and solid brushes on rectangles and ellipses, corners given in any order.
  selectPen(dev, 0.3, rgb(0, 0, 0));
  Handle hollow = dev.createBrush({BrushStyle::Hollow, 0});
  Handle solid = dev.createBrush({BrushStyle::Solid, rgb(255, 200, 0)});
  Handle old = dev.selectObject(hollow);
  dev.rectangle(mm(50), mm(12), mm(70), mm(27));
  dev.ellipse(mm(95), mm(27), mm(75), mm(12));
  dev.selectObject(solid);
  dev.rectangle(mm(70), mm(47), mm(50), mm(32));
  dev.ellipse(mm(75), mm(32), mm(95), mm(47));
  dev.selectObject(old);
  dev.deleteObject(hollow);
  dev.deleteObject(solid);
  // Texts at 0, 90, 180 and 270 degrees in every horizontal alignment, top of the cell at the
  // anchor; and the three vertical references at 0 degrees.
  const unsigned horiz[] = {ta::kLeft, ta::kCenter, ta::kRight};
  const int angles[] = {0, 90, 180, 270};
  for (int a = 0; a < 4; ++a) {
    for (int h = 0; h < 3; ++h) {
      Point at{mm(112 + 16 * h), mm(14 + 26 * a)};
      if (a % 2) at.x += mm(4);
      cross(dev, at);
      text(dev, "Arial", 2.5, angles[a], horiz[h] | ta::kTop, at, "Abg");
    }
  }
  const unsigned vert[] = {ta::kTop, ta::kBaseline, ta::kBottom};
  for (int v = 0; v < 3; ++v) {
    Point at{mm(10 + 20 * v), mm(72)};
    cross(dev, at);
    text(dev, "Times New Roman", 3.5, 0, ta::kLeft | vert[v], at, "Xgy", v == 1);
  }
  // Japanese text in the two Windows faces.
  text(dev, "ＭＳ ゴシック", 4.5, 0, ta::kLeft, {mm(10), mm(80)}, "日本語 ＭＳ ゴシック ｱｲｳ");
  text(dev, "ＭＳ 明朝", 4.5, 0, ta::kLeft, {mm(10), mm(88)}, "日本語 ＭＳ 明朝 ｱｲｳ");
  text(dev, "Courier New", 3.5, 0, ta::kLeft, {mm(10), mm(97)}, "Courier 0123");
  text(dev, "ＭＳ ゴシック", 4.5, 30, ta::kLeft, {mm(60), mm(112)}, "回転 30°", true);
  dev.flush();
}

QImage renderSheet(const QtFontCatalog& catalog) {
  const double dpi = 96;
  QImage image(static_cast<int>(std::lround(160 / 25.4 * dpi)),
               static_cast<int>(std::lround(120 / 25.4 * dpi)), QImage::Format_RGB32);
  image.setDotsPerMeterX(static_cast<int>(std::lround(dpi / 0.0254)));
  image.setDotsPerMeterY(static_cast<int>(std::lround(dpi / 0.0254)));
  {
    QtImageDevice dev(image, catalog);
    drawSheet(dev);
  }
  return image;
}

// LOBIREX_UPDATE_REFERENCE=1 writes a new reference picture instead of comparing.
TEST_F(QtDeviceTest, SheetMatchesTheReferencePicture) {
  lobirex::testing::expectMatchesReference(
      renderSheet(catalog()), QString::fromUtf8(LOBIREX_GDI_TEST_DATA), "device_sheet.png", 0.003);
}

TEST_F(QtDeviceTest, BatchedLinesDrawTheSamePixels) {
  auto draw = [&](bool batching) {
    QImage image(400, 300, QImage::Format_RGB32);
    image.fill(Qt::white);
    QtImageDevice dev(image, catalog(), 96);
    dev.setLineBatching(batching);
    mapTwips(dev);
    for (double w : {0.0, 0.3, 1.2}) {
      selectPen(dev, w, rgb(0, 0, 0));
      dev.moveTo({100, 300});
      for (int i = 1; i < 300; ++i) {
        const Point p{100 + 20 * i, static_cast<int>(300 + 1200 * w + 500 * std::sin(i * 0.37))};
        if (i % 50 == 0) dev.moveTo(p);  // a gap starts a new run
        dev.lineTo(p);
      }
      dev.moveTo({0, 0});  // segment by segment, as the drawing code draws traces
      for (int i = 0; i < 40; ++i) {
        dev.moveTo({200 + 100 * i, 3500 + 60 * (i % 3)});
        dev.lineTo({300 + 100 * i, 3500 + 60 * ((i + 1) % 3)});
      }
    }
    // More lines of one pen than one batch holds: drawn in several.
    selectPen(dev, 0.3, rgb(0, 0, 200));
    for (int i = 0; i < 9000; ++i) {
      const int x = 150 + (i * 7) % 5700;
      const int y = 300 + (i * 13) % 4000;
      dev.moveTo({x, y});
      dev.lineTo({x + 40, y + 25 * (i % 3 - 1)});
    }
    dev.flush();
    return image;
  };
  const QImage batched = draw(true);
  const QImage single = draw(false);
  EXPECT_EQ(lobirex::testing::differingShare(batched, single), 0.0);
  EXPECT_NE(batched.pixel(0, 0), QColor(Qt::black).rgb());
}

// Long polylines go to Qt in runs when the pen is wide; the joins at the splits must look as
// one polyline's do.
TEST_F(QtDeviceTest, LongWidePolylinesDrawTheSamePixelsAsOneCall) {
  std::vector<Point> points;
  for (int i = 0; i <= 2000; ++i) {
    points.push_back({150 + 3 * i, static_cast<int>(2200 + 1800 * std::sin(i * 0.05) +
                                                    300 * std::sin(i * 0.9))});
  }
  for (const int px : {2, 3, 7}) {
    QImage split(420, 320, QImage::Format_RGB32);
    split.fill(Qt::white);
    {
      QtImageDevice dev(split, catalog(), 96);
      mapTwips(dev);
      dev.deleteObject(dev.selectObject(dev.createPen({PenStyle::Solid, px * 15, rgb(0, 0, 0)})));
      dev.polyline(points);
      dev.flush();
    }
    QImage whole(split.size(), QImage::Format_RGB32);
    whole.fill(Qt::white);
    {
      QPainter p(&whole);
      p.setRenderHint(QPainter::Antialiasing, false);
      p.setPen(QPen(Qt::black, px, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      QPolygon poly;
      for (const Point& pt : points) poly.append(QPoint((pt.x + 7) / 15, (pt.y + 7) / 15));
      p.drawPolyline(poly);
    }
    EXPECT_EQ(lobirex::testing::differingShare(split, whole), 0.0) << px << " px";
  }
}

// Lines and figures wholly outside the image are not handed to Qt; those just outside with a
// wide pen still leave their edge on it, as Qt would draw them.
TEST_F(QtDeviceTest, FiguresNearTheImageEdgeDrawAsQtDrawsThem) {
  const QSize size(120, 90);
  QImage device(size, QImage::Format_RGB32);
  device.fill(Qt::white);
  QImage direct(size, QImage::Format_RGB32);
  direct.fill(Qt::white);
  QPainter p(&direct);
  p.setRenderHint(QPainter::Antialiasing, false);
  {
    QtImageDevice dev(device, catalog(), 96);
    mapTwips(dev);  // 15 units a pixel
    for (const int px : {1, 3, 9}) {
      const QPen pen(Qt::black, px, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
      dev.deleteObject(
          dev.selectObject(dev.createPen({PenStyle::Solid, px > 1 ? px * 15 : 0, rgb(0, 0, 0)})));
      p.setPen(pen);
      for (int off = 1; off <= 8; ++off) {
        // Horizontal and vertical lines off each edge, and a box off the corner.
        const int x = 10 * off + px;
        const QLine lines[] = {{x, -off, x + 6, -off},
                               {x, size.height() - 1 + off, x + 6, size.height() - 1 + off},
                               {-off, x, -off, x + 6},
                               {size.width() - 1 + off, x - 20, size.width() - 1 + off, x - 14}};
        for (const QLine& l : lines) {
          dev.moveTo({l.x1() * 15, l.y1() * 15});
          dev.lineTo({l.x2() * 15, l.y2() * 15});
          p.drawLine(l);
        }
        dev.rectangle(-20 * 15, -20 * 15, -off * 15 + 15, -off * 15 + 15);
        p.drawRect(QRect(QPoint(-20, -20), QPoint(-off, -off)));
      }
      // Far away: nothing.
      dev.moveTo({-90000, -90000});
      dev.lineTo({-60000, -90000});
      dev.ellipse(900000, 900000, 990000, 990000);
    }
    dev.flush();
  }
  p.end();
  EXPECT_EQ(lobirex::testing::differingShare(device, direct), 0.0);
  EXPECT_NE(device.pixel(10 + 9 + 2, 0), QColor(Qt::white).rgb());  // a 9-pixel pen's edge
}

// Circles far larger than the image are drawn as the part of them near it, with the pixels
// of the circle there: one of 8e7 pixels' radius whose outline crosses the image diagonally
// through (100, 50), filled below left of that point, white above right, the outline on it;
// then one that covers the whole image, which fills it and shows no outline.
TEST_F(QtDeviceTest, CirclesFarLargerThanTheImageAreDrawnWhereTheyPass) {
  QImage image(200, 100, QImage::Format_RGB32);
  image.fill(Qt::white);
  QtImageDevice dev(image, catalog(), 96);
  mapTwips(dev);  // 15 units a pixel
  dev.deleteObject(dev.selectObject(dev.createPen({PenStyle::Solid, 0, rgb(0, 0, 0)})));
  auto circle = [&](double cx, double cy, double r, ColorRef fill) {
    auto units = [](double px) { return static_cast<std::int32_t>(std::lround(px * 15.0)); };
    const Handle brush = dev.createBrush({BrushStyle::Solid, fill});
    const Handle old = dev.selectObject(brush);
    dev.ellipse(units(cx - r), units(cy - r), units(cx + r), units(cy + r));
    dev.selectObject(old);
    dev.deleteObject(brush);
    dev.flush();
  };
  const double r = 8e7;
  const double d = r / std::sqrt(2.0);
  circle(100 - d, 50 + d, r, rgb(0, 0, 255));
  EXPECT_EQ(image.pixel(150, 0), QColor(Qt::white).rgb());
  EXPECT_EQ(image.pixel(199, 40), QColor(Qt::white).rgb());
  EXPECT_EQ(image.pixel(50, 99), QColor(Qt::blue).rgb());
  EXPECT_EQ(image.pixel(10, 20), QColor(Qt::blue).rgb());
  // The outline, within two pixels of the diagonal at three places.
  for (const int x : {60, 100, 140}) {
    SCOPED_TRACE(x);
    bool outline = false;
    for (int k = -2; k <= 2; ++k) outline = outline || image.pixel(x + k, x - 50) == qRgb(0, 0, 0);
    EXPECT_TRUE(outline);
  }
  circle(100, 3e6, 4e6, rgb(0, 255, 0));
  for (const QPoint at : {QPoint(0, 0), QPoint(199, 0), QPoint(0, 99), QPoint(199, 99)})
    EXPECT_EQ(image.pixel(at), QColor(Qt::green).rgb());
}

// A circle whose box spans more device units than an int holds (a high-resolution printer
// maps the page one logical unit to a device unit or nearly) still covers the image.
TEST_F(QtDeviceTest, CircleWiderThanAnIntCoversTheImage) {
  QImage image(200, 100, QImage::Format_RGB32);
  image.fill(Qt::white);
  QtImageDevice dev(image, catalog(), 96);
  dev.deleteObject(dev.selectObject(dev.createPen({PenStyle::Solid, 0, rgb(0, 0, 0)})));
  const Handle brush = dev.createBrush({BrushStyle::Solid, rgb(0, 255, 0)});
  const Handle old = dev.selectObject(brush);
  dev.ellipse(-2'000'000'000, -2'000'000'000, 2'000'000'000, 2'000'000'000);
  dev.selectObject(old);
  dev.deleteObject(brush);
  dev.flush();
  for (const QPoint at : {QPoint(0, 0), QPoint(199, 0), QPoint(0, 99), QPoint(100, 50)})
    EXPECT_EQ(image.pixel(at), QColor(Qt::green).rgb());
}

// An image drawn at a tenth of the size shows the whole picture a tenth of its size: places,
// texts and figures shrink together, what lies beyond the image's own pixels is drawn, and a
// one-pixel line stays a line.
TEST_F(QtDeviceTest, ShrunkDrawingShowsTheWholePictureSmaller) {
  QImage image(100, 80, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QtImageDevice dev(image, catalog(), 96);
    for (const double ignored : {0.0, -1.0, 1.0, 2.0, std::nan("")}) {
      dev.setDrawScale(ignored);
      EXPECT_EQ(dev.caps().widthPx, 100) << ignored;
    }
    dev.setDrawScale(0.1);
    EXPECT_EQ(dev.caps().widthPx, 1000);
    EXPECT_EQ(dev.caps().heightPx, 800);
    dev.deleteObject(dev.selectObject(dev.createPen({PenStyle::Solid, 0, rgb(0, 0, 0)})));
    const Handle brush = dev.createBrush({BrushStyle::Solid, rgb(255, 0, 0)});
    const Handle old = dev.selectObject(brush);
    dev.rectangle(800, 600, 900, 700);
    dev.selectObject(old);
    dev.deleteObject(brush);
    dev.moveTo({0, 750});
    dev.lineTo({999, 750});
    text(dev, "Arial", 300.0 / 56.69, 0, ta::kTop | ta::kLeft, {100, 100}, "W");
    dev.flush();
  }
  EXPECT_EQ(image.pixel(85, 65), qRgb(255, 0, 0));
  int lineColumns = 0;
  for (int x = 0; x < image.width(); ++x) {
    bool dark = false;
    for (int y = 74; y <= 76; ++y) dark = dark || qGray(image.pixel(x, y)) < 128;
    lineColumns += dark ? 1 : 0;
  }
  EXPECT_GE(lineColumns, 98);
  // The letter, 300 pixels high as drawn, within 30 or so of the image's.
  bool letter = false;
  bool beyond = false;
  for (int y = 0; y < 70; ++y) {
    for (int x = 0; x < 75; ++x) {
      const bool dark = qGray(image.pixel(x, y)) < 128;
      if (x >= 5 && x < 50 && y >= 5 && y < 50) {
        letter = letter || dark;
      } else {
        beyond = beyond || dark;
      }
    }
  }
  EXPECT_TRUE(letter);
  EXPECT_FALSE(beyond);
}

TEST_F(QtDeviceTest, PrintedSheetIsOnePageAndMeasuresTrue) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString pdf = dir.filePath("sheet.pdf");
  {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageSize(QPageSize(QPageSize::A4));
    QtPrinterDevice dev(printer, catalog());
    EXPECT_GT(dev.caps().widthPx, 0);
    ASSERT_TRUE(dev.startDoc("sheet"));
    drawSheet(dev);
    ASSERT_TRUE(dev.endDoc());
  }
  ASSERT_TRUE(QFileInfo(pdf).size() > 0);
  const QString pdftoppm = QStandardPaths::findExecutable("pdftoppm");
  if (pdftoppm.isEmpty()) GTEST_SKIP() << "pdftoppm is not installed";
  const lobirex::testing::ProgramRun run = lobirex::testing::runProgram(
      pdftoppm.toStdString(), {"-r", "300", "-aa", "no", "-aaVector", "no", "-png",
                               pdf.toStdString(), dir.filePath("page").toStdString()});
  ASSERT_EQ(run.exit, 0) << run.out;
  const QStringList pages = QDir(dir.path()).entryList({"page*.png"}, QDir::Files);
  ASSERT_EQ(pages.size(), 1) << pages.join(",").toStdString();
  QImage page(dir.filePath(pages.front()));
  ASSERT_FALSE(page.isNull());
  int left = page.width(), right = -1;
  for (int row = 0; row < page.height(); ++row) {
    const QRgb* p = reinterpret_cast<const QRgb*>(
        page.convertToFormat(QImage::Format_RGB32).constScanLine(row));
    for (int col = 0; col < page.width(); ++col) {
      if (qRed(p[col]) > 200 && qGreen(p[col]) < 60 && qBlue(p[col]) < 60) {
        left = std::min(left, col);
        right = std::max(right, col);
      }
    }
  }
  ASSERT_GE(right, left) << "the red line is missing";
  const double lengthMm = (right - left + 1) * 25.4 / 300.0;
  EXPECT_NEAR(lengthMm, 100.0, 0.2);
}

TEST_F(QtDeviceTest, BackBufferKeepsItsDrawingAndAsksForRepaintAfterDrawing) {
  QtBackBufferDevice dev(QSize(200, 100), 96, catalog());
  int repaints = 0;
  dev.setChangedCallback([&] { ++repaints; });
  EXPECT_EQ(dev.caps().kind, DeviceKind::Screen);
  EXPECT_EQ(dev.currentBrush().style, BrushStyle::Hollow);  // a window's fill starts hollow
  mapTwips(dev);
  selectPen(dev, 1.0, rgb(0, 0, 255));
  dev.moveTo({150, 150});
  dev.lineTo({1500, 150});
  dev.flush();
  EXPECT_EQ(repaints, 1);
  dev.flush();  // nothing new: no repaint request (a paint handler may call image())
  (void)dev.image();
  EXPECT_EQ(repaints, 1);
  dev.resize(QSize(300, 150));
  const QImage& img = dev.image();
  EXPECT_EQ(img.size(), QSize(300, 150));
  EXPECT_EQ(QColor(img.pixel(50, 10)), QColor(0, 0, 255));
  EXPECT_EQ(QColor(img.pixel(250, 120)), QColor(Qt::white));
  dev.setBackground(rgb(0, 0, 0));
  dev.clear();
  EXPECT_EQ(QColor(dev.image().pixel(50, 10)), QColor(Qt::black));
}

TEST_F(QtDeviceTest, TextIsMeasuredInTheAliasedFaces) {
  QtTextMeasurer measurer(catalog());
  // IPA Gothic, a full-width character is one em: 10 points = 200 twips.
  SizeF ja = measurer.measure({"ＭＳ ゴシック", 10.0}, "日本");
  EXPECT_NEAR(ja.cx, 400.0, 2.0);
  EXPECT_GT(ja.cy, 200.0);
  // Courier New renders in a fixed-pitch face: all characters equally wide.
  EXPECT_NEAR(measurer.measure({"Courier New", 10.0}, "iiii").cx,
              measurer.measure({"Courier New", 10.0}, "MMMM").cx, 0.5);
  // The device measures its selected font in logical units whatever the mapping.
  QImage image(800, 600, QImage::Format_RGB32);
  QtImageDevice dev(image, catalog(), 96);
  mapTwips(dev);
  LogFont lf;
  lf.height = -200;
  lf.faceName = "ＭＳ ゴシック";
  dev.selectObject(dev.createFont(lf));
  Size s = dev.textExtent("日本");
  EXPECT_NEAR(s.cx, 400, 30);  // whole device pixels at 96 dpi: 15 units each
  EXPECT_GE(s.cy, 200);
}

}  // namespace
}  // namespace lobirex::gdi
