// SPDX-License-Identifier: GPL-3.0-or-later
// Value types of the drawing device: colours, points, object descriptions and the codes
// of the graphics interface that the drawing code and the metafile writers speak.
#pragma once

#include <cstdint>
#include <string>

namespace lobirex::gdi {

// 0x00BBGGRR, as stored in graph files.
using ColorRef = std::uint32_t;

constexpr ColorRef rgb(int r, int g, int b) {
  return static_cast<ColorRef>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int redOf(ColorRef c) {
  return static_cast<int>(c & 0xFF);
}
constexpr int greenOf(ColorRef c) {
  return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int blueOf(ColorRef c) {
  return static_cast<int>((c >> 16) & 0xFF);
}

struct Point {
  std::int32_t x = 0;
  std::int32_t y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
  std::int32_t cx = 0;
  std::int32_t cy = 0;
  friend bool operator==(const Size&, const Size&) = default;
};

// A measured extent in 1/1440 inch, before any rounding.
struct SizeF {
  double cx = 0;
  double cy = 0;
};

// A drawing object of a device: pen, brush or font. 0 is no object.
using Handle = std::uint32_t;

enum class MapMode : std::uint8_t { Text = 1, Anisotropic = 8 };

enum class PenStyle : std::uint8_t { Solid = 0, Dot = 2, Null = 5 };
enum class BrushStyle : std::uint8_t { Solid = 0, Hollow = 1 };
enum class BkMode : std::uint8_t { Transparent = 1, Opaque = 2 };

// Text alignment flags, with the values of the graphics interface (metafiles store them).
namespace ta {
constexpr unsigned kNoUpdateCp = 0;
constexpr unsigned kLeft = 0;
constexpr unsigned kTop = 0;
constexpr unsigned kRight = 2;
constexpr unsigned kCenter = 6;
constexpr unsigned kBottom = 8;
constexpr unsigned kBaseline = 24;
constexpr unsigned kHorizontalMask = 6;
constexpr unsigned kVerticalMask = 24;
}  // namespace ta

struct LogPen {
  PenStyle style = PenStyle::Solid;
  std::int32_t width = 0;  // logical units; 0 draws one device pixel
  ColorRef color = 0;
  friend bool operator==(const LogPen&, const LogPen&) = default;
};

struct LogBrush {
  BrushStyle style = BrushStyle::Solid;
  ColorRef color = 0;
  friend bool operator==(const LogBrush&, const LogBrush&) = default;
};

// A logical font. The face is UTF-8 here; the metafile writers store its CP932 bytes.
struct LogFont {
  std::int32_t height = 0;  // < 0: character height, > 0: cell height, logical units
  std::int32_t width = 0;
  std::int32_t escapement = 0;  // tenths of a degree, counter-clockwise
  std::int32_t orientation = 0;
  std::int32_t weight = 0;  // 400 regular, 700 bold; 0 the default
  std::uint8_t italic = 0;
  std::uint8_t underline = 0;
  std::uint8_t strikeOut = 0;
  std::uint8_t charSet = 0;
  std::uint8_t outPrecision = 0;
  std::uint8_t clipPrecision = 0;
  std::uint8_t quality = 0;
  std::uint8_t pitchAndFamily = 0;
  std::string faceName;
  friend bool operator==(const LogFont&, const LogFont&) = default;
};

// A font described in points, as a window's own text font and the text measurer take it.
struct MeasureFont {
  std::string face;
  double points = 0;
  bool bold = false;
  bool italic = false;
  ColorRef color = 0;
  friend bool operator==(const MeasureFont&, const MeasureFont&) = default;
};

enum class StockObject : std::uint8_t { BlackPen, NullPen, WhiteBrush, HollowBrush, SystemFont };

enum class DeviceKind : std::uint8_t { Screen, Image, Printer, Metafile, Recording };

// What a surface offers: its drawable size in device pixels and its resolution.
struct DeviceCaps {
  DeviceKind kind = DeviceKind::Image;
  std::int32_t widthPx = 0;
  std::int32_t heightPx = 0;
  double dpiX = 96;
  double dpiY = 96;
  // Widest pen the device (and the metafile records) can hold, in logical units.
  std::int32_t maxPenWidth = 32767;

  double twipsPerPixelX() const { return 1440.0 / dpiX; }
  double twipsPerPixelY() const { return 1440.0 / dpiY; }
};

}  // namespace lobirex::gdi
