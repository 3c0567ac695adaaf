// SPDX-License-Identifier: GPL-3.0-or-later
// The logic of frmDoffset, widget-free: the texts it starts with, which fields show a range
// of different totals, the three normalisations, the leave-check of its fields and the
// apply on OK.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/records.h"

namespace lobirex::data {

// The traces the dialog acts on: first..last (one trace when they are equal).
struct OffsetSelection {
  int first = 1;
  int last = 1;
  bool range = false;
};

inline constexpr std::string_view kOffsetLimitText =
    "ｵﾌｾｯﾄ量の絶対値は、1000以下でなくてはなりません。";

// "ﾃﾞｰﾀNO.k" or "ﾃﾞｰﾀNO.a ～b" followed by `tail`.
std::string offsetHeading(const OffsetSelection& sel, std::string_view tail);

// What the dialog shows when it opens.
struct OffsetStart {
  std::string angleText;  // the first trace's totals, "###0.00"
  std::string ampText;
  bool angleMixed = false;  // neighbouring traces differ by more than 0.001
  bool ampMixed = false;
};
OffsetStart offsetStart(const core::TraceTable& table, const OffsetSelection& sel);

// The leave-check of txtDoffa / txtDoffr: the message, or nullopt when accepted.
std::optional<std::string> offsetFieldError(std::string_view text);

// The peak of the selection: the first point (trace order, pool order) whose amplitude is
// above -1e10 and above every earlier one. nullopt when none is.
struct OffsetPeak {
  int trace = 0;
  float angle = 0.0f;
  float amp = 0.0f;
};
std::optional<OffsetPeak> findOffsetPeak(const core::TraceTable& table, const OffsetSelection& sel);

// The totals the normalisations fill in, as "###0.00" texts; nullopt leaves the field as it
// is (no point above -1e10). The amplitude ones count the total of the trace holding the
// peak, so the peak lands on the level whatever the other traces hold.
std::string angleNormalisation(const core::TraceTable& table, const OffsetSelection& sel);
std::optional<std::string> ampNormalisation(const core::TraceTable& table,
                                            const OffsetSelection& sel);
std::optional<std::string> normalizeTo(const core::TraceTable& table, const OffsetSelection& sel,
                                       std::string_view answer);

// OK: the edited totals (texts that convert) go to every trace of the selection. False when
// an edited text is no finite number; nothing is applied then.
bool applyTraceOffsets(core::TraceTable& table, const OffsetSelection& sel, bool angleEdited,
                       std::string_view angleText, bool ampEdited, std::string_view ampText);

}  // namespace lobirex::data
