// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text_primitives.h"

#include <algorithm>
#include <cmath>

#include "platform/text/numbers.h"

namespace lobirex::core {

namespace {

// Writes text through the canvas in the selected font and alignment, or, in a measuring pass, only
// widens the drawing state's extent by the turned corners of the text's box. splitTextLines cuts a
// block at CR LF, and TextWidthMm turns a measured width into page millimetres for each target,
// with the metafile targets measured as the printer would render them. DrawTextAt turns only the
// start point of one line, while DrawTextRotated sizes the whole block, turns its top-left corner
// and writes each line from there. The device alignment is set to top-left while a block is
// written and then restored.
constexpr double kPi = 3.1415927;

// The font angle in radians, counter-clockwise on the page.
double fontAngle(const Canvas& cv) {
  return cv.state.Selection.CurrentFontAngle * kPi / 180.0;
}

// The metafile targets measure as the printer would: a regular font of the face at the
// printer's 56.69 units to the millimetre.
gdi::SizeF measureAsPrinter(const Canvas& cv, std::string_view text) {
  const GdiSelection& sel = cv.state.Selection;
  gdi::MeasureFont font;
  font.face = sel.CurrentFontName;
  // Example: a font size of 10 gives 10 * 56.69 / 20 = 28.345 points; sizes that work out below 1
  // are raised to 1.
  font.points = std::max(1.0, static_cast<double>(sel.CurrentFontSize) * 56.69 / 20.0);
  if (cv.printerText) return cv.printerText->measure(font, text);
  // No printer measurer given: the window's text facility, at the same size, puts back.
  const gdi::MeasureFont saved = cv.form.windowFont();
  font.color = saved.color;
  cv.form.setWindowFont(font);
  const gdi::SizeF size = cv.form.windowTextExtent(text);
  cv.form.setWindowFont(saved);
  return size;
}

// The box of a text as the window's measuring font gives it, aligned at the anchor, turned
// by the font angle, widens the extent.
void measureBox(const Canvas& cv, float x, float y, const std::vector<std::string_view>& lines) {
  double w = 0.0;
  double h = 0.0;
  for (std::string_view line : lines) {
    const gdi::SizeF size = cv.form.windowTextExtent(line);
    w = std::max(w, size.cx);
    h += size.cy;
  }
  const PageView& v = cv.view;
  const GdiSelection& sel = cv.state.Selection;
  const float X = toDeviceX(v, x);
  const float Y = toDeviceY(v, y);
  const float fw = static_cast<float>(w);
  const float fh = static_cast<float>(h);
  // Alignment 0 keeps the anchor at the left (or top) edge, 1 centres on it, and any other value
  // puts it at the right (or bottom) edge; e.g. a width of 40 device units with alignment 1 starts
  // 20 units left of X.
  const float left = sel.TextAlignHoriz == 0 ? X : sel.TextAlignHoriz == 1 ? X - fw / 2.0f : X - fw;
  const float top = sel.TextAlignVert == 0 ? Y : sel.TextAlignVert == 1 ? Y - fh / 2.0f : Y - fh;
  const float pl = toPageX(v, left);
  const float pr = toPageX(v, left + fw);
  const float pt = toPageY(v, top);
  const float pb = toPageY(v, top + fh);
  // The page corners are found in device units and converted back, because the measured extent is
  // in device units while the turn is about the page anchor (x, y).
  float cx[4] = {pl, pr, pr, pl};  // top-left, bottom-right, top-right, bottom-left
  float cy[4] = {pt, pb, pt, pb};
  // Angles within 0.0001 degree of zero skip the turn, which leaves the corners exactly on the
  // unturned box.
  if (std::fabs(sel.CurrentFontAngle) > 0.0001f) {
    const double a = fontAngle(cv);
    for (int i = 0; i < 4; ++i) {
      const float dx = cx[i] - x;
      const float dy = cy[i] - y;
      const double d = std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy);
      const double phi = ArcTan2(dy, dx);
      cx[i] = static_cast<float>(x + d * std::cos(phi + a));
      cy[i] = static_cast<float>(y + d * std::sin(phi + a));
    }
  }
  for (int i = 0; i < 4; ++i) cv.state.Extents.Widen(cx[i], cy[i]);
}

// (px, py) turned about (X, Y) by the font angle, counter-clockwise on the page, which is
// clockwise in device coordinates (y down).
void rotateOnDevice(float X, float Y, float px, float py, double a, float& outX, float& outY) {
  // The point is taken as a distance and angle from (X, Y); subtracting a from that angle turns it
  // clockwise on the device.
  const float dx = px - X;
  const float dy = py - Y;
  const double d = std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy);
  const double phi = ArcTan2(dy, dx) - a;
  outX = static_cast<float>(X + d * std::cos(phi));
  outY = static_cast<float>(Y + d * std::sin(phi));
}

}  // namespace

std::vector<std::string_view> splitTextLines(std::string_view text, int maxLines) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  // Example: "a\r\n\r\nb" gives "a", "" and "b"; "a\r\nb\r\n" gives "a" and "b"; an empty text
  // gives no lines.
  while (maxLines <= 0 || static_cast<int>(lines.size()) < maxLines) {
    const std::size_t pair = text.find("\r\n", start);
    if (pair == std::string_view::npos) {
      if (start < text.size()) lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, pair - start));
    start = pair + 2;
  }
  return lines;
}

float TextWidthMm(const Canvas& cv, std::string_view text) {
  if (text.empty()) return 0.0f;
  const PageView& v = cv.view;
  if (cv.measuring()) {
    const float w = static_cast<float>(cv.form.windowTextExtent(text).cx);
    // Example: a width of 120 window units in a view 800 units and 200 mm wide gives 200 * 120 /
    // 800 = 30 mm.
    return std::fabs(v.ViewWidthMm) * w / std::fabs(v.ViewScreenWidth);
  }
  gdi::Device* dev = cv.device();
  if (!dev) return 0.0f;
  // A device exists only for a known target.
  switch (*outputTargetOf(cv.state.OutputTarget)) {
    case OutputTarget::Screen:
    case OutputTarget::Printer: {
      const float cx = static_cast<float>(dev->textExtent(text).cx);
      return std::fabs(v.ViewWidthMm) * cx / std::fabs(v.ViewScreenWidth);
    }
    case OutputTarget::WindowsMetafile:
    case OutputTarget::EnhancedMetafile:
      break;
  }
  // Dividing by 56.69 printer units per millimetre turns the printer measurement into page
  // millimetres.
  return static_cast<float>(measureAsPrinter(cv, text).cx / 56.69);
}

void DrawTextAt(const Canvas& cv, float x, float y, std::string_view text) {
  if (text.empty()) return;
  if (cv.measuring()) {
    measureBox(cv, x, y, {text});
    return;
  }
  gdi::Device* dev = cv.device();
  if (!dev) return;
  const GdiSelection& sel = cv.state.Selection;
  const float X = toDeviceX(cv.view, x);
  const float Y = toDeviceY(cv.view, y);
  // u is the font height in device units; vertical alignment 1 raises the start by half of it and
  // 2 by all of it, and that start is then turned about the anchor.
  const float u = cv.k() * sel.CurrentFontSize;
  const float top = sel.TextAlignVert == 1 ? Y - u / 2.0f : sel.TextAlignVert == 2 ? Y - u : Y;
  float sx = X;
  float sy = Y;
  rotateOnDevice(X, Y, X, top, fontAngle(cv), sx, sy);
  dev->textOut({text::roundToDevice(sx), text::roundToDevice(sy)}, text);
}

void DrawTextRotated(const Canvas& cv, float x, float y, std::string_view text) {
  if (text.empty()) return;
  if (cv.measuring()) {
    // The measuring pass counts every line, also those beyond the drawn ones.
    measureBox(cv, x, y, splitTextLines(text, 0));
    return;
  }
  gdi::Device* dev = cv.device();
  if (!dev) return;
  const std::vector<std::string_view> lines = splitTextLines(text);
  GdiSelection& sel = cv.state.Selection;
  const float k = cv.k();
  float widest = 0.0f;
  // Each line's width comes in millimetres from TextWidthMm and is scaled by k into device units,
  // like the line height u.
  for (std::string_view line : lines) widest = std::max(widest, TextWidthMm(cv, line));
  const auto n = static_cast<float>(lines.size());
  const float W = k * widest;
  const float u = k * sel.CurrentFontSize;
  const float H = n * u;
  // These sizes are recorded before the empty check, so a text made only of CR LF pairs leaves 0
  // and 0.
  if (cv.state.OutputTarget == kTargetScreen) {
    cv.state.LastTextX = W;
    cv.state.LastTextY = H;
  }
  if (lines.empty()) return;
  const float X = toDeviceX(cv.view, x);
  const float Y = toDeviceY(cv.view, y);
  const float left = sel.TextAlignHoriz == 0 ? X : sel.TextAlignHoriz == 1 ? X - W / 2.0f : X - W;
  const float top = sel.TextAlignVert == 0 ? Y : sel.TextAlignVert == 1 ? Y - H / 2.0f : Y - H;
  const double a = fontAngle(cv);
  float sx = X;
  float sy = Y;
  rotateOnDevice(X, Y, left, top, a, sx, sy);

  const std::int16_t horiz = sel.TextAlignHoriz;
  const std::int16_t vert = sel.TextAlignVert;
  // With the device set to top-left, each line is placed from the turned block corner without the
  // device aligning it again.
  cv.state.SetTextAlignment(cv.form, 0, 0);  // each line from its top-left corner
  const double sinA = std::sin(a);
  const double cosA = std::cos(a);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Line i sits i line heights down the turned text; (sin a, cos a) is the downward direction on
    // the device, e.g. at 90 degrees the lines step to the right.
    const float f = H / n * static_cast<float>(i);
    dev->textOut({text::roundToDevice(sx + f * sinA), text::roundToDevice(sy + f * cosA)},
                 lines[i]);
  }
  // The alignment saved before the block is put back so later text draws with the caller's
  // setting.
  cv.state.SetTextAlignment(cv.form, horiz, vert);
}

}  // namespace lobirex::core
