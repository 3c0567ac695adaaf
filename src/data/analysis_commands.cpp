// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/analysis_commands.h"

#include <algorithm>
#include <span>
#include <vector>

#include "data/analysis_report.h"
#include "data/analysis_routines.h"
#include "data/trace_conversions.h"
#include "data/trace_store.h"

namespace lobirex::data {

namespace {

// Carries out the analysis and conversion commands on the trace table: each one asks for its
// choices or a confirmation through dialogs and message boxes, runs an analysis or changes a trace
// through the work buffers, and reports the result. convertTrace copies the trace into the first
// work pair, converts it there and writes it back, so a failure leaves the stored trace as it was.
// DataDialogChanged marks the data as changed and is put back when a conversion fails.
constexpr std::string_view kDataErrorTitle = "データエラー";

ui::MessageRequest box(std::string text, std::string_view title, ui::MsgIcon icon,
                       ui::MsgButtons buttons) {
  return {std::move(text), std::string(title), icon, buttons, 1};
}

// An analysis that gives no report shows no message.
void showReport(DataCommandContext& c, const std::optional<Report>& report) {
  if (report) {
    c.messages.show(box(report->text, report->title, ui::MsgIcon::None, ui::MsgButtons::Ok));
  }
}

// The pair of traces to compare: the selected rows, or the dialog's choice proposed from
// the current row. nullopt after a refusal or Cancel.
std::optional<std::pair<int, int>> choosePair(DataCommandContext& c, const GridSelection& grid,
                                              PairDialog which) {
  const int count = c.traces.TraceCount;
  // Comparing needs two traces, so a table of zero or one trace is refused with a warning before
  // any dialog.
  if (count <= 1) {
    c.messages.show(box(which == PairDialog::Tilt ? "ﾋﾞｰﾑﾁﾙﾄ解析には、ﾃﾞｰﾀ数が2個以上必要です。"
                                                  : "XPD解析には、ﾃﾞｰﾀ数が2個以上必要です。",
                        "ｺﾏﾝﾄﾞ選択ｴﾗｰ", ui::MsgIcon::Warning, ui::MsgButtons::Ok));
    return std::nullopt;
  }
  // Selected row numbers beyond the last trace are lowered to the last trace.
  if (grid.multiple) return std::pair{std::min(grid.first, count), std::min(grid.last, count)};
  const int r = grid.row;
  // The dialog proposes the current row and the next one, or the previous one on the last row;
  // e.g. row 5 of 5 proposes 5 and 4.
  return c.dialogs.choosePair(which, count, r, r < count ? r + 1 : r - 1);
}

bool anyAbove180(const core::TraceTable& t, int k) {
  const core::TraceRecord& rec = t.traces[static_cast<std::size_t>(k)];
  const auto first = t.PoolAngle.begin() + rec.TraceStart;
  // The 180.1 limit leaves a small tolerance, so points at exactly 180 degrees still count as ±180
  // data.
  return std::any_of(first, first + rec.TracePoints, [](float a) { return a > 180.1f; });
}

bool confirm(DataCommandContext& c, const std::string& text, std::string_view title) {
  return c.messages.show(box(text, title, ui::MsgIcon::Question, ui::MsgButtons::OkCancel)) ==
         ui::MsgResult::Ok;
}

struct Confirmation {
  const char* text;  // after "データNo." k
  const char* title;
};

// Smoothing and ReImToLogMag get empty texts because they confirm through their own dialogs and
// never reach confirm.
Confirmation confirmationOf(Conversion kind) {
  switch (kind) {
    case Conversion::PlusMinus180:
      return {"を、0-360度→±180度データ変換していいですか？", "±180度データ変換"};
    case Conversion::LeftRight:
      return {"を、左右変換(角度データ符号反転)していいですか？", "左右変換"};
    case Conversion::XpdToAxialRatio:
      return {"をXPD(dB)→軸比(dB)に変換していいですか？", "XPD→軸比変換"};
    case Conversion::AxialRatioToXpd:
      return {"を軸比(dB)→XPD(dB)に変換していいですか？", "軸比→XPD変換"};
    case Conversion::RlToVswr:
      return {"をRL(dB)→VSWRに変換していいですか？", "RL→VSWR変換"};
    case Conversion::VswrToRl:
      return {"をVSWR→RL(dB)に変換していいですか？", "VSWR→RL変換"};
    case Conversion::Smoothing:
    case Conversion::ReImToLogMag:
      break;
  }
  return {"", ""};
}

// Only these conversions write angles back; the others change only the amplitudes.
bool usesAngles(Conversion kind) {
  return kind == Conversion::PlusMinus180 || kind == Conversion::LeftRight ||
         kind == Conversion::ReImToLogMag;
}

}  // namespace

void EditAnalysisSettings(DataCommandContext& c) {
  if (c.dialogs.editAnalysisSettings(c.settings)) c.flags.DataDialogChanged = core::kTrue;
}

void ShowPatternAnalysis(DataCommandContext& c, const GridSelection& grid) {
  c.flags.CurrentTrace = static_cast<std::int16_t>(grid.row);
  showReport(c, patternAnalysis(c.traces, grid.row, c.settings, c.work, c.results));
}

void showBeamTilt(DataCommandContext& c, const GridSelection& grid) {
  if (const auto pair = choosePair(c, grid, PairDialog::Tilt)) {
    showReport(c, beamTiltAnalysis(c.traces, pair->first, pair->second, c.work, c.results));
  }
}

void showXpdAnalysis(DataCommandContext& c, const GridSelection& grid) {
  if (const auto pair = choosePair(c, grid, PairDialog::Xpd)) {
    showReport(c, xpdAnalysis(c.traces, pair->first, pair->second, c.work, c.results));
  }
}

bool convertTrace(DataCommandContext& c, Conversion kind, const GridSelection& grid) {
  const int k = grid.row;
  c.flags.CurrentTrace = static_cast<std::int16_t>(k);
  const std::string dataNo = "データNo." + std::to_string(k);

  // The command's own check and its confirmation.
  int smoothing = 0;
  switch (kind) {
    case Conversion::PlusMinus180:
      if (!anyAbove180(c.traces, k)) {
        c.messages.show(box("既に、±180度データです。", "0-360度データ確認", ui::MsgIcon::None,
                            ui::MsgButtons::Ok));
        return false;
      }
      break;
    case Conversion::LeftRight:
      if (anyAbove180(c.traces, k)) {
        c.messages.show(box("0-360度データです。\r\nあらかじめ、±180度データに変換してください。",
                            "左右変換", ui::MsgIcon::None, ui::MsgButtons::Ok));
        return false;
      }
      break;
    case Conversion::Smoothing:
      if (const auto n = c.dialogs.askSmoothingCount(k)) {
        smoothing = *n;
      } else {
        return false;
      }
      break;
    case Conversion::ReImToLogMag:
      if (!c.dialogs.confirmReimLogmag(k)) return false;
      break;
    default:
      break;
  }
  // The text of the question follows the trace number, e.g. "データNo.3" and then the conversion's
  // wording.
  if (kind != Conversion::Smoothing && kind != Conversion::ReImToLogMag) {
    const Confirmation q = confirmationOf(kind);
    if (!confirm(c, dataNo + q.text, q.title)) return false;
  }

  // The flag is raised before converting and restored below if the conversion fails.
  const std::int16_t changedBefore = c.flags.DataDialogChanged;
  c.flags.DataDialogChanged = core::kTrue;
  const BufferPair work = firstPair(c.work);
  copyTraceToPair(c.traces, k, work);

  bool converted = true;
  switch (kind) {
    case Conversion::PlusMinus180:
      // The ±180 conversion can change the point count, so the result must fit both the per-trace
      // limit and the pool once the trace's old points are replaced; e.g. 100 points in the pool,
      // 40 in this trace and 50 new ones give 100 - 40 + 50 = 110.
      converted = ToPlusMinus180(work, c.results) == 0 &&
                  c.work.WorkCount <= core::kMaxTracePoints &&
                  c.traces.PoolNext - 1 - c.traces.traces[static_cast<std::size_t>(k)].TracePoints +
                          c.work.WorkCount <=
                      core::kMaxPoolPoints;
      break;
    case Conversion::LeftRight:
      flipLeftRight(work);
      break;
    case Conversion::Smoothing:
      converted = smoothAmplitudes(work, smoothing);
      break;
    case Conversion::XpdToAxialRatio:
    case Conversion::AxialRatioToXpd:
      converted = xpdAxialRatio(work);
      break;
    case Conversion::RlToVswr:
      converted = rlToVswr(work);
      break;
    case Conversion::VswrToRl:
      converted = vswrToRl(work);
      break;
    case Conversion::ReImToLogMag:
      converted = ReImToLogMag(work) == 0;
      break;
  }
  if (!converted) {
    const std::string text =
        kind == Conversion::PlusMinus180 ? "±180度データに変換できませんでした。"
        : kind == Conversion::ReImToLogMag ? "Logmag,Phaseデータに変換できませんでした。"
                                           : dataNo + "を変換できませんでした。";
    c.messages.show(box(text, kDataErrorTitle, ui::MsgIcon::None, ui::MsgButtons::Ok));
    c.flags.DataDialogChanged = changedBefore;
    return false;
  }

  core::TraceRecord& rec = c.traces.traces[static_cast<std::size_t>(k)];
  const auto n = static_cast<std::size_t>(c.work.WorkCount);
  if (kind == Conversion::PlusMinus180) {
    // The trace follows a changed point count; the later traces move with it.
    replaceTracePoints(c.traces, k, std::span(c.work.WorkAngle).subspan(1, n),
                       std::span(c.work.WorkAmp).subspan(1, n));
    return false;
  }
  // The other conversions keep the point count, so the n converted points go back in place from
  // TraceStart.
  for (std::size_t i = 1; i <= n; ++i) {
    const auto at = static_cast<std::size_t>(rec.TraceStart) + i - 1;
    if (usesAngles(kind)) c.traces.PoolAngle[at] = c.work.WorkAngle[i];
    c.traces.PoolAmp[at] = c.work.WorkAmp[i];
  }
  // Checking the ending first keeps the mark from being added twice when a trace is converted
  // again.
  if (!rec.TraceFile.ends_with(kConvertedMark)) rec.TraceFile += kConvertedMark;
  return true;
}

}  // namespace lobirex::data
