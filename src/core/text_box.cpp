// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text_box.h"

#include <algorithm>
#include <cmath>

#include "core/primitives.h"
#include "core/text_primitives.h"

namespace lobirex::core {

// Measures each line in the window's measuring font at a point size taken from the view's scale,
// turns the widest width and summed height back into page millimetres, and places the three other
// corners of the box about the anchor (TextX1, TextY1), turned by the text direction.
void RecomputeTextBox(TextObject& text, const PageView& view, const gdi::TextMeasurer& measurer,
                      float widthFactor) {
  // Window units per millimetre times the size in millimetres, over 20 units a point.
  const float points = std::max(1.0f, std::fabs(view.ViewScreenWidth) /
                                          std::fabs(view.ViewWidthMm) * text.TextFontSize / 20.0f);
  const gdi::MeasureFont font{text.TextFontName, points, text.TextBold != 0, text.TextItalic != 0,
                              0};
  double widest = 0.0;
  double height = 0.0;
  for (std::string_view line : splitTextLines(text.TextString)) {
    const gdi::SizeF size = measurer.measure(font, line);
    widest = std::max(widest, size.cx);
    height += size.cy;
  }
  const auto W =
      static_cast<float>(widest) * std::fabs(view.ViewWidthMm / view.ViewScreenWidth) * widthFactor;
  const auto H = static_cast<float>(height) * std::fabs(view.ViewHeightMm / view.ViewScreenHeight);

  // Page y grows upward, so the box hangs below the anchor; TextBoxRight and TextBoxBottom stay
  // unrotated and only set the diagonal whose angle alpha is turned.
  text.TextBoxRight = text.TextX1 + W;
  text.TextBoxBottom = text.TextY1 - H;
  const float dx = text.TextBoxRight - text.TextX1;
  const float dy = text.TextBoxBottom - text.TextY1;
  const float alpha = ArcTan2(dy, dx);
  const float D = std::sqrt(dx * dx + dy * dy);
  // Example: direction 0, W = 10 and H = 4 give corner 2 at (X1+10, Y1-4), corner 3 at (X1, Y1-4)
  // and corner 4 at (X1+10, Y1).
  const float rho = static_cast<float>(text.TextDirection) * 3.1415927f / 180.0f;
  const float diagonal = alpha + rho;
  const float down = rho - 1.5707964f;
  text.TextX2 = text.TextX1 + static_cast<float>(D * std::cos(static_cast<double>(diagonal)));
  text.TextY2 = text.TextY1 + static_cast<float>(D * std::sin(static_cast<double>(diagonal)));
  text.TextX3 = text.TextX1 + static_cast<float>(H * std::cos(static_cast<double>(down)));
  text.TextY3 = text.TextY1 + static_cast<float>(H * std::sin(static_cast<double>(down)));
  text.TextX4 = text.TextX1 + static_cast<float>(W * std::cos(static_cast<double>(rho)));
  text.TextY4 = text.TextY1 + static_cast<float>(W * std::sin(static_cast<double>(rho)));
}

}  // namespace lobirex::core
