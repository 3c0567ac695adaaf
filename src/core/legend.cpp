// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/legend.h"

#include <algorithm>
#include <array>
#include <span>

#include "core/styled_polyline.h"
#include "core/text_primitives.h"

namespace lobirex::core {

namespace {

// Index i holds the circled digit for i + 1, and both CircledNumberText and CircledNumberValue go
// through this one table, so the two stay inverse for 1..16.
constexpr std::array<std::string_view, 16> kCircled = {"①", "②", "③", "④", "⑤", "⑥", "⑦", "⑧",
                                                       "⑨", "⑩", "⑪", "⑫", "⑬", "⑭", "⑮", "⑯"};

// The block's box for an anchor code; an unknown code gives a box of no size at the origin.
void placeBlock(LegendLayout& l, std::int16_t anchor, float x, float y) {
  const float w = l.width;
  const float h = l.height;
  float left = 0, right = 0, bottom = 0, top = 0;
  // The anchor's column picks the horizontal edge (1, 4 and 7 put the left edge at x; 2, 5 and 8
  // centre on x; 3, 6 and 9 put the right edge at x), and its row picks the vertical one (1..3
  // top, 4..6 middle, 7..9 bottom). For example, anchor 5 with w 40, h 20 at (100, 50) gives left
  // 80, right 120, bottom 40, top 60.
  switch (anchor) {
    case 1:
      left = x;
      right = x + w;
      bottom = y - h;
      top = y;
      break;
    case 2:
      left = x - w / 2;
      right = x + w / 2;
      bottom = y - h;
      top = y;
      break;
    case 3:
      left = x - w;
      right = x;
      bottom = y - h;
      top = y;
      break;
    case 4:
      left = x;
      right = x + w;
      bottom = y - h / 2;
      top = y + h / 2;
      break;
    case 5:
      left = x - w / 2;
      right = x + w / 2;
      bottom = y - h / 2;
      top = y + h / 2;
      break;
    case 6:
      left = x - w;
      right = x;
      bottom = y - h / 2;
      top = y + h / 2;
      break;
    case 7:
      left = x;
      right = x + w;
      bottom = y;
      top = y + h;
      break;
    case 8:
      left = x - w / 2;
      right = x + w / 2;
      bottom = y;
      top = y + h;
      break;
    case 9:
      left = x - w;
      right = x;
      bottom = y;
      top = y + h;
      break;
    default:
      break;
  }
  // The box comes from width and height, so the caller sets those first; DrawLegend finishes
  // width, including markers, before it calls this.
  l.left = left;
  l.right = right;
  l.bottom = bottom;
  l.top = top;
}

}  // namespace

LegendLayout DrawLegend(const PageContext& ctx, std::int16_t a, std::int16_t anchor, float x,
                        float y) {
  LegendLayout l;
  Document& doc = ctx.doc;
  // These early returns, and the one at n == 0, come before the font is selected, so no
  // RestoreFont is owed; the returned layout is still all zeros.
  if (a < 1 || a > kMaxAxes || doc.TraceCount <= 0) return l;
  Axis& ax = doc.axes[static_cast<std::size_t>(a)];

  // The items: series drawn on the axis, in series order.
  std::array<int, kMaxSeries> items{};
  int n = 0;
  // At most kMaxSeries items can be collected, which is exactly the size of items, so the write
  // never overruns.
  for (int s = 1; s <= kMaxSeries; ++s) {
    const SeriesStyle& st = doc.series[static_cast<std::size_t>(s)];
    if (st.SeriesAxisNo == a && st.SeriesDataNo <= doc.TraceCount)
      items[static_cast<std::size_t>(n++)] = s;
  }
  if (n == 0) return l;

  const Canvas cv = ctx.canvas();
  DrawingState& state = ctx.state;
  const float f = ax.LegendFontSize;
  state.SelectFont(ctx.form, cv.k(), ax.LegendFontName, f, ax.LegendFontColor, 0, ax.LegendFontBold,
                   ax.LegendFontItalic, kTrue);

  // Clamping keeps entry(k) inside legendEntries; an item with k past this limit gets a row with
  // no text.
  const int entries = std::clamp<int>(ax.LegendCount, 0, kMaxLegendEntries);
  auto series = [&](int k) -> const SeriesStyle& {
    return doc.series[static_cast<std::size_t>(items[static_cast<std::size_t>(k - 1)])];
  };
  auto entry = [&](int k) -> const LegendEntry& {
    return ax.legendEntries[static_cast<std::size_t>(k)];
  };
  // The sizing loop and the drawing loop both use this test, so the counted rows and the drawn
  // rows agree.
  auto leftOut = [&](int k) {
    return isPureWhite(series(k).SeriesLineColor) ||
           (k <= entries && entry(k).LegendEntryShown != kTrue);
  };

  for (int k = 1; k <= n; ++k) {
    if (leftOut(k)) continue;
    ++l.rows;
    if (k <= entries)
      l.textWidth = std::max(l.textWidth, TextWidthMm(cv, entry(k).LegendEntryText));
  }
  // Rows are f tall with f/3 between them, plus 1 mm of margin at each edge. For example, f = 3
  // and 3 rows give 2/3 · 3 + 9 + 2 = 13 mm.
  l.width = l.textWidth + ax.LegendLineLength + f / 4.0f + 2.0f;
  l.height = static_cast<float>(l.rows - 1) / 3.0f * f + static_cast<float>(l.rows) * f + 2.0f;
  l.textGap = f / 4.0f;
  bool markers = false;
  // This loop takes every item, including items that have no row, and keeps the largest marker
  // size among those with a marker type above 0.
  for (int k = 1; k <= n; ++k) {
    if (series(k).SeriesMarkerType <= 0) continue;
    l.markerSize =
        markers ? std::max(l.markerSize, series(k).SeriesMarkerSize) : series(k).SeriesMarkerSize;
    markers = true;
  }
  if (markers) {
    // The extra markerSize of width is split in two halves: one half at the start of the sample
    // (xs) and one half before the text (textGap).
    l.textGap = l.markerSize / 2.0f + f / 4.0f;
    l.width += l.markerSize;
  }
  placeBlock(l, anchor, x, y);

  // While measuring, the frame is drawn even when LegendFrameOn is off.
  if (ax.LegendFrameOn == kTrue || state.measuring()) {
    state.SelectPen(ctx.form, cv.k(), ax.LegendFrameWidth, ax.LegendFrameColor);
    state.SelectBrush(ctx.form, ax.LegendFillOn, ax.LegendFillColor);
    DrawRectangle(cv, l.left, l.bottom, l.right, l.top);
    state.RestoreBrush(ctx.form);
  }
  // The hit rectangle is set only when screenHits gives a record for this axis.
  if (AxisPageHits* hits = screenHits(ctx, a))
    setHitRect(hits->LegendHitRect, l.left, l.bottom, l.right, l.top);

  const float xs = l.left + 1.0f + (markers ? l.markerSize / 2.0f : 0.0f);
  int c = 0;
  for (int k = 1; k <= n; ++k) {
    if (leftOut(k)) continue;
    const SeriesStyle& s = series(k);
    // c counts only the rows drawn, so a hidden item leaves no gap. Each row sits f + f/3 below
    // the one before it, which matches the height formula.
    const float yc = l.top - 1.0f - static_cast<float>(c) * (f / 3.0f + f);
    DrawLegendSample(
        ctx, xs, yc, s.SeriesLineWidth, s.SeriesLineColor, s.SeriesLineType, s.SeriesMarkerType,
        s.SeriesMarkerSize, s.SeriesMarkerOutColor, s.SeriesMarkerFill, s.SeriesMarkerInColor,
        ax.LegendLineLength, l.textGap, f,
        k <= entries ? std::string_view(entry(k).LegendEntryText) : std::string_view());
    ++c;
  }
  state.RestoreFont(ctx.form);
  return l;
}

void DrawLegendSample(const PageContext& ctx, float x, float y, float widthMm, gdi::ColorRef color,
                      std::int16_t lineType, std::int16_t markerType, float markerSize,
                      gdi::ColorRef markerOutColor, std::int16_t markerFill,
                      gdi::ColorRef markerFillColor, float lineLength, float textGap,
                      float fontSize, std::string_view text) {
  const Canvas cv = ctx.canvas();
  const PageView& v = ctx.view;
  // The sample line and the text share ym, half a font size below the row's top.
  const float ym = y - fontSize / 2.0f;
  // The sample's own points: a redraw leaves the shared work buffers to the data commands.
  const std::array<float, 2> xs{x, x + lineLength};
  const std::array<float, 2> ys{ym, ym};
  PolylineGeometry g;
  // The sample is laid out against the page view's rectangle rather than against an axis frame.
  g.frame = PlotFrame::pageMm(v.ViewOriginX, v.ViewOriginX + v.ViewWidthMm, v.ViewOriginY,
                              v.ViewOriginY + v.ViewHeightMm);
  g.jumps = JumpBreak::Off;
  PolylineStyle style;
  style.color = color;
  style.lineType = lineType;
  style.widthMm = widthMm;
  style.markerType = markerType;
  style.markerSize = markerSize;
  style.spacedMarkers = kTrue;
  style.markerOutlineColor = markerOutColor;
  style.markerFill = markerFill;
  style.markerFillColor = markerFillColor;
  DrawStyledPolyline(cv, g, xs, ys, style);
  ctx.state.SetTextAlignment(ctx.form, 0, 1);
  DrawTextAt(cv, x + lineLength + textGap, ym, text);
}

std::string CircledNumberText(std::int16_t n) {
  // A number outside 1..16 falls back to 1, so the index always stays within the 16 entries.
  if (n < 1 || n > 16) n = 1;
  return std::string(kCircled[static_cast<std::size_t>(n - 1)]);
}

std::int16_t CircledNumberValue(std::string_view text) {
  // The text must match a table entry byte for byte. Unknown text gives 1, the same fallback
  // CircledNumberText uses.
  for (std::size_t i = 0; i < kCircled.size(); ++i)
    if (kCircled[i] == text) return static_cast<std::int16_t>(i + 1);
  return 1;
}

}  // namespace lobirex::core
