// SPDX-License-Identifier: GPL-3.0-or-later
// The list edits of the series window: cut, copy, insert, paste and delete of whole series
// at the current series. They move the sixteen copied fields of a series; smoothing, its
// count and the two unit conversions stay with the series number.
#pragma once

#include <array>
#include <cstdint>

#include "core/limits.h"
#include "core/records.h"
#include "platform/ui/message_service.h"

namespace lobirex::series {

using SeriesTable = std::array<core::SeriesStyle, core::kMaxSeries + 1>;  // element 0 unused

// The copied fields of one series.
struct SeriesCopyBuffer {
  std::int16_t SeriesAxisNo = 1;
  std::int16_t SeriesDataNo = 100;
  std::int16_t SeriesLineType = core::kLineSolid;
  float SeriesLineWidth = 0.3f;
  core::ColorRef SeriesLineColor = core::kBlack;
  std::int16_t SeriesMarkerType = core::kMarkerNone;
  float SeriesMarkerSize = 1.0f;
  core::ColorRef SeriesMarkerOutColor = core::kBlack;
  std::int16_t SeriesMarkerFill = core::kFalse;
  core::ColorRef SeriesMarkerInColor = core::kWhite;
  std::int16_t SeriesSameInterval = core::kFalse;
  std::int16_t SeriesSymOut = core::kFalse;
  std::int16_t SeriesAngScaleOn = core::kFalse;
  std::int16_t SeriesAmpScaleOn = core::kFalse;
  float SeriesAngScale = 1.0f;
  float SeriesAmpScale = 1.0f;

  bool operator==(const SeriesCopyBuffer&) const = default;
};

// The record a cut or a delete leaves in series 100 (the member defaults above).
inline constexpr SeriesCopyBuffer kDefaultCopyRecord{};

SeriesCopyBuffer copiedFields(const core::SeriesStyle& s);
void setCopiedFields(core::SeriesStyle& s, const SeriesCopyBuffer& b);

// Series current+1..100 move up by one; series 100 gets the default record.
void cutSeries(SeriesTable& series, int current);
// Series current..99 move down by one (what series 100 held is lost); series current gets
// the buffer.
void insertSeries(SeriesTable& series, int current, const SeriesCopyBuffer& buffer);
// Series current gets the buffer.
void pasteSeries(SeriesTable& series, int current, const SeriesCopyBuffer& buffer);

// The question a delete asks: OK and Cancel, question icon, OK the default.
ui::MessageRequest deleteQuestion(int current);

}  // namespace lobirex::series
