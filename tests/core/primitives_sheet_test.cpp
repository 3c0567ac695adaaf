// SPDX-License-Identifier: GPL-3.0-or-later
// A sheet of every primitive (each line type with each marker kind, arcs, figures, rotated
// multi-line text) rendered through the Qt image back-end and compared with a reference
// picture. LOBIREX_UPDATE_REFERENCE=1 writes a new reference instead of comparing.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "core/gdi_selection.h"
#include "core/primitives.h"
#include "core/styled_polyline.h"
#include "core/text_primitives.h"
#include "platform/gdi/qt/qt_painter_device.h"
#include "support/reference_image.h"

namespace lobirex::core {
namespace {

constexpr double kDpi = 96;
constexpr int kWidthPx = 720;
constexpr int kHeightPx = 480;

OfferedFonts sheetFonts() {
  OfferedFonts f;
  f.FontCount = 1;
  f.FontList = {"", "ＭＳ ゴシック"};
  f.FontCharSet = {0, 128};
  f.FontPitchFamily = {0, 49};
  return f;
}

void drawSheet(gdi::Device& dev) {
  // Logical units of 1/1440 inch over the whole image, the page filling it.
  const double twips = 1440.0 / kDpi;
  dev.setMapMode(gdi::MapMode::Anisotropic);
  dev.setWindowOrg({0, 0});
  dev.setWindowExt({static_cast<int>(kWidthPx * twips), static_cast<int>(kHeightPx * twips)});
  dev.setViewportOrg({0, 0});
  dev.setViewportExt({kWidthPx, kHeightPx});
  PageView view;
  view.ViewScreenLeft = 0.0f;
  view.ViewScreenTop = static_cast<float>(kHeightPx * twips);
  view.ViewScreenWidth = static_cast<float>(kWidthPx * twips);
  view.ViewScreenHeight = -view.ViewScreenTop;
  SetWorldWindow(view, 0.0f, 0.0f, view.ViewScreenWidth / 56.69f, view.ViewScreenTop / 56.69f);

  const OfferedFonts fonts = sheetFonts();
  DrawingState state(fonts);
  LinePattern pattern;
  const Canvas cv{state, dev, view, pattern};
  const float k = cv.k();

  // Six rows: line types 1..6 on a zigzag, each with its own marker kind; odd rows spaced.
  const gdi::ColorRef colors[] = {gdi::rgb(0, 0, 0),     gdi::rgb(200, 0, 0),
                                  gdi::rgb(0, 130, 0),   gdi::rgb(0, 0, 200),
                                  gdi::rgb(150, 0, 150), gdi::rgb(0, 120, 150)};
  for (int row = 0; row < 6; ++row) {
    std::vector<float> x, y;
    for (int i = 0; i <= 12; ++i) {
      x.push_back(10.0f + 8.0f * static_cast<float>(i));
      y.push_back(118.0f - 14.0f * static_cast<float>(row) + ((i % 2) != 0 ? 4.0f : 0.0f));
    }
    PolylineGeometry g;
    g.frame = PlotFrame::pageMm(5.0f, 112.0f, 0.0f, 125.0f);
    PolylineStyle style;
    style.color = colors[row];
    style.lineType = static_cast<std::int16_t>(row + 1);
    style.widthMm = 0.3f;
    style.markerType = static_cast<std::int16_t>(row % 5 + 1);
    style.markerSize = 2.0f;
    style.spacedMarkers = static_cast<std::int16_t>(row % 2 != 0 ? -1 : 0);
    style.markerOutlineColor = colors[row];
    style.markerFill = static_cast<std::int16_t>(row < 3 ? -1 : 0);
    style.markerFillColor = gdi::rgb(255, 220, 0);
    DrawStyledPolyline(cv, g, x, y, style);
  }

  // A data trace mapped into a frame it partly leaves: cut at the frame's edges.
  state.SelectPen(dev, k, 0.2f, gdi::rgb(128, 128, 128));
  state.SelectBrush(dev, 0, 0);
  DrawRectangle(cv, 10.0f, 5.0f, 110.0f, 35.0f);
  state.RestoreBrush(dev);
  {
    std::vector<float> x, y;
    for (int deg = -180; deg <= 180; deg += 5) {
      x.push_back(static_cast<float>(deg));
      y.push_back(static_cast<float>(-25.0 * std::cos(deg * 3.14159265 / 90.0) - 5.0));
    }
    PolylineGeometry g;
    g.frame = {10.0f, 110.0f, 5.0f, 35.0f, -180.0f, 180.0f, -30.0f, 0.0f};
    PolylineStyle style;
    style.color = gdi::rgb(200, 0, 0);
    style.lineType = kLineDashDot;
    style.widthMm = 0.4f;
    style.markerType = kMarkerCircle;
    style.markerSize = 1.5f;
    style.spacedMarkers = -1;
    style.markerOutlineColor = gdi::rgb(200, 0, 0);
    DrawStyledPolyline(cv, g, x, y, style);
  }

  // Arcs in three line types, a full circle, and the figures with a solid brush.
  DrawArc(cv, 150.0f, 95.0f, 25.0f, 0.0f, 360.0f, gdi::rgb(0, 0, 0), kLineSolid, 0.3f);
  DrawArc(cv, 150.0f, 95.0f, 20.0f, 300.0f, 60.0f, gdi::rgb(200, 0, 0), kLineLongDash, 0.5f);
  DrawArc(cv, 150.0f, 95.0f, 15.0f, 90.0f, 270.0f, gdi::rgb(0, 0, 200), kLineDotted, 0.5f);
  DrawArc(cv, 150.0f, 95.0f, 10.0f, 45.0f, 45.0f, gdi::rgb(0, 130, 0), kLineDashDotDot, 0.3f);
  state.SelectPen(dev, k, 0.3f, gdi::rgb(0, 0, 0));
  state.SelectBrush(dev, -1, gdi::rgb(180, 220, 255));
  DrawCircle(cv, 130.0f, 55.0f, 6.0f);
  DrawEllipse(cv, 142.0f, 49.0f, 162.0f, 61.0f);
  DrawRectangle(cv, 166.0f, 49.0f, 182.0f, 61.0f);
  state.RestoreBrush(dev);

  // Rotated multi-line texts, one per angle and alignment; a cross marks each anchor.
  struct Text {
    float x, y;
    std::int32_t angle;
    std::int16_t h, v;
  } texts[] = {{125.0f, 38.0f, 0, 0, 0},
               {180.0f, 38.0f, 0, 2, 0},
               {150.0f, 20.0f, 30, 1, 1},
               {125.0f, 5.0f, 90, 0, 2},
               {172.0f, 30.0f, 90, 2, 0}};
  for (const Text& t : texts) {
    state.SelectFont(dev, k, "ＭＳ ゴシック", 3.0f, gdi::rgb(0, 0, 0), t.angle, 0, 0, -1);
    state.SetTextAlignment(dev, t.h, t.v);
    DrawTextRotated(cv, t.x, t.y, "Lobirex 日本語\r\n第2行 ｱﾝﾃﾅ");
    state.RestoreFont(dev);
    state.SelectPenAndBrush(dev, k, kMarkerCross, 2.0f, 0.2f, gdi::rgb(255, 0, 0), 0, 0);
    DrawMarkerShape(cv, t.x, t.y);
    state.RestoreBrush(dev);
  }
  state.SelectFont(dev, k, "ＭＳ ゴシック", 4.0f, gdi::rgb(0, 0, 150), 0, -1, 0, -1);
  state.SetTextAlignment(dev, 1, 2);
  DrawTextAt(cv, 150.0f, 122.0f, "DrawTextAt 太字");
  state.RestoreFont(dev);
  dev.flush();
}

QImage renderSheet() {
  QImage image(kWidthPx, kHeightPx, QImage::Format_RGB32);
  image.fill(Qt::white);
  image.setDotsPerMeterX(static_cast<int>(std::lround(kDpi / 0.0254)));
  image.setDotsPerMeterY(static_cast<int>(std::lround(kDpi / 0.0254)));
  gdi::QtFontCatalog catalog;
  {
    gdi::QtImageDevice dev(image, catalog, kDpi);
    drawSheet(dev);
  }
  return image;
}

TEST(PrimitivesSheet, MatchesTheReferencePicture) {
  testing::guiApp();
  const QImage sheet = renderSheet();
  testing::expectMatchesReference(sheet, QString::fromUtf8(LOBIREX_TEST_DATA_DIR) + "/data",
                                  "primitives_sheet.png", 0.003);
}

}  // namespace
}  // namespace lobirex::core
