// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/offset_values.h"

#include <cmath>

#include "core/name_tables.h"
#include "data/trace_store.h"
#include "platform/ui/field_check.h"

namespace lobirex::data {

namespace {

// Trace numbers index traces directly, with no bounds check: k must be a valid index into the
// table.
const core::TraceRecord& trace(const core::TraceTable& table, int k) {
  return table.traces[static_cast<std::size_t>(k)];
}

std::string decimals2(float v) {
  return core::FormatDecimals(v, 2);
}

}  // namespace

std::string offsetHeading(const OffsetSelection& sel, std::string_view tail) {
  // Example: first 3, last 7, range set gives "ﾃﾞｰﾀNO.3 ～7" followed by the tail; without range,
  // last is ignored.
  std::string text = "ﾃﾞｰﾀNO." + std::to_string(sel.first);
  if (sel.range) text += " ～" + std::to_string(sel.last);
  return text + std::string(tail);
}

OffsetStart offsetStart(const core::TraceTable& table, const OffsetSelection& sel) {
  OffsetStart s;
  const core::TraceRecord& t = trace(table, sel.first);
  // The texts shown come from the first trace only; the mixed flags tell the dialog that the
  // others differ.
  s.angleText = decimals2(t.TraceAngleOffset);
  s.ampText = decimals2(t.TraceAmpOffset);
  if (!sel.range) return s;
  // Only neighbouring traces are compared. Totals 0, 0.0008, 0.0016 differ by 0.0008 per step, so
  // nothing is flagged mixed, although the two ends are 0.0016 apart.
  for (int k = sel.first; k < sel.last; ++k) {
    const core::TraceRecord& a = trace(table, k);
    const core::TraceRecord& b = trace(table, k + 1);
    s.angleMixed = s.angleMixed || std::fabs(a.TraceAngleOffset - b.TraceAngleOffset) > 0.001f;
    s.ampMixed = s.ampMixed || std::fabs(a.TraceAmpOffset - b.TraceAmpOffset) > 0.001f;
  }
  return s;
}

std::optional<std::string> offsetFieldError(std::string_view text) {
  const std::optional<float> v = ui::toSingle(text);
  // A non-number gets the general input error text. A magnitude above 1000 gets the limit text;
  // exactly 1000 passes.
  if (!v) return std::string(ui::kInputErrorText);
  if (std::fabs(*v) > 1000.0f) return std::string(kOffsetLimitText);
  return std::nullopt;
}

std::optional<OffsetPeak> findOffsetPeak(const core::TraceTable& table,
                                         const OffsetSelection& sel) {
  std::optional<OffsetPeak> peak;
  // The strict > keeps the first of equal maxima, and an amplitude at or below -1e10 never counts.
  // A trace with no points adds nothing, because its inner loop runs zero times.
  float level = -1e10f;
  for (int k = sel.first; k <= sel.last; ++k) {
    const core::TraceRecord& t = trace(table, k);
    // A trace's points lie contiguously in the pools from TraceStart, TracePoints of them.
    for (std::int32_t i = t.TraceStart; i < t.TraceStart + t.TracePoints; ++i) {
      const float amp = table.PoolAmp[static_cast<std::size_t>(i)];
      if (amp > level) {
        level = amp;
        peak = OffsetPeak{k, table.PoolAngle[static_cast<std::size_t>(i)], amp};
      }
    }
  }
  return peak;
}

std::string angleNormalisation(const core::TraceTable& table, const OffsetSelection& sel) {
  const std::optional<OffsetPeak> p = findOffsetPeak(table, sel);
  // Without a peak the field is filled with 0 formatted to two decimals. Otherwise, for example, a
  // total of 2 and a peak angle of 5.5 give -3.50.
  if (!p) return decimals2(0.0f);
  return decimals2(trace(table, p->trace).TraceAngleOffset - p->angle);
}

std::optional<std::string> ampNormalisation(const core::TraceTable& table,
                                            const OffsetSelection& sel) {
  const std::optional<OffsetPeak> p = findOffsetPeak(table, sel);
  if (!p) return std::nullopt;
  // Example: a total of 1 on the peak's trace and a peak amplitude of -3.2 give 4.20.
  return decimals2(trace(table, p->trace).TraceAmpOffset - p->amp);
}

std::optional<std::string> normalizeTo(const core::TraceTable& table, const OffsetSelection& sel,
                                       std::string_view answer) {
  const std::optional<float> level = ui::toSingle(answer);
  // An answer that does not convert leaves the field unchanged, exactly as when no peak is found.
  if (!level) return std::nullopt;
  const std::optional<OffsetPeak> p = findOffsetPeak(table, sel);
  if (!p) return std::nullopt;
  // Example: level 0, peak -3.2, total 1 give 0 + 3.2 + 1 = 4.20.
  return decimals2(*level - p->amp + trace(table, p->trace).TraceAmpOffset);
}

bool applyTraceOffsets(core::TraceTable& table, const OffsetSelection& sel, bool angleEdited,
                       std::string_view angleText, bool ampEdited, std::string_view ampText) {
  // Both edited texts are converted before anything is written, so a failure in either leaves the
  // table untouched. An unedited field stays nullopt and is never applied.
  const std::optional<float> angle = angleEdited ? ui::toSingle(angleText) : std::nullopt;
  const std::optional<float> amp = ampEdited ? ui::toSingle(ampText) : std::nullopt;
  if ((angleEdited && !angle) || (ampEdited && !amp)) return false;
  // The same total goes to every trace from first to last inclusive.
  for (int k = sel.first; k <= sel.last; ++k) {
    if (angle) applyAngleTotal(table, k, *angle);
    if (amp) applyAmpTotal(table, k, *amp);
  }
  return true;
}

}  // namespace lobirex::data
