// SPDX-License-Identifier: GPL-3.0-or-later
#include "series/series_list_ops.h"

#include <string>

namespace lobirex::series {

// Fills the buffer by aggregate initialization, which is positional, so this list must keep the
// member order of SeriesCopyBuffer. Smoothing, its count and the two unit conversions are not
// among the sixteen fields.
SeriesCopyBuffer copiedFields(const core::SeriesStyle& s) {
  return {s.SeriesAxisNo,     s.SeriesDataNo,        s.SeriesLineType,     s.SeriesLineWidth,
          s.SeriesLineColor,  s.SeriesMarkerType,    s.SeriesMarkerSize,   s.SeriesMarkerOutColor,
          s.SeriesMarkerFill, s.SeriesMarkerInColor, s.SeriesSameInterval, s.SeriesSymOut,
          s.SeriesAngScaleOn, s.SeriesAmpScaleOn,    s.SeriesAngScale,     s.SeriesAmpScale};
}

// Writes only the sixteen copied fields. Every other field of `s` keeps its value, which is how
// smoothing and the conversions stay with the series number when the list edits move series.
void setCopiedFields(core::SeriesStyle& s, const SeriesCopyBuffer& b) {
  s.SeriesAxisNo = b.SeriesAxisNo;
  s.SeriesDataNo = b.SeriesDataNo;
  s.SeriesLineType = b.SeriesLineType;
  s.SeriesLineWidth = b.SeriesLineWidth;
  s.SeriesLineColor = b.SeriesLineColor;
  s.SeriesMarkerType = b.SeriesMarkerType;
  s.SeriesMarkerSize = b.SeriesMarkerSize;
  s.SeriesMarkerOutColor = b.SeriesMarkerOutColor;
  s.SeriesMarkerFill = b.SeriesMarkerFill;
  s.SeriesMarkerInColor = b.SeriesMarkerInColor;
  s.SeriesSameInterval = b.SeriesSameInterval;
  s.SeriesSymOut = b.SeriesSymOut;
  s.SeriesAngScaleOn = b.SeriesAngScaleOn;
  s.SeriesAmpScaleOn = b.SeriesAmpScaleOn;
  s.SeriesAngScale = b.SeriesAngScale;
  s.SeriesAmpScale = b.SeriesAmpScale;
}

namespace {
// Turns a series number into an array index without checking it. Callers keep it in 1..kMaxSeries,
// because element 0 is unused.
std::size_t at(int s) {
  return static_cast<std::size_t>(s);
}
}  // namespace

void cutSeries(SeriesTable& series, int current) {
  // Runs upward so that each series is read before the step after it writes over it. With current
  // 3, series 4 goes to 3, 5 goes to 4, and so on up to kMaxSeries. When current is kMaxSeries the
  // loop does nothing and only the reset below happens.
  for (int s = current + 1; s <= core::kMaxSeries; ++s)
    setCopiedFields(series[at(s - 1)], copiedFields(series[at(s)]));
  setCopiedFields(series[at(core::kMaxSeries)], kDefaultCopyRecord);
}

void insertSeries(SeriesTable& series, int current, const SeriesCopyBuffer& buffer) {
  // Runs downward so that each series is copied on before it is written over. With current 3,
  // series kMaxSeries-1 goes to kMaxSeries first and series 3 goes to 4 last. What series
  // kMaxSeries held is lost.
  for (int s = core::kMaxSeries; s >= current + 1; --s)
    setCopiedFields(series[at(s)], copiedFields(series[at(s - 1)]));
  setCopiedFields(series[at(current)], buffer);
}

void pasteSeries(SeriesTable& series, int current, const SeriesCopyBuffer& buffer) {
  // Nothing moves: only the current series' copied fields are overwritten.
  setCopiedFields(series[at(current)], buffer);
}

ui::MessageRequest deleteQuestion(int current) {
  ui::MessageRequest r;
  // The series number goes into the question, so current 7 gives "系列 No.7 を、削除してよろしいですか。".
  r.text = "系列 No." + std::to_string(current) + " を、削除してよろしいですか。";
  r.title = "系列削除";
  r.icon = ui::MsgIcon::Question;
  r.buttons = ui::MsgButtons::OkCancel;
  r.defaultButton = 1;
  return r;
}

}  // namespace lobirex::series
