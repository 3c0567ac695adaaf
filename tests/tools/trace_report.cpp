// SPDX-License-Identifier: GPL-3.0-or-later
// trace_report pattern [--all] F | tilt F1 F2 | xpd F1 F2 | convert KIND [N] F
// Reads traces from data files as the data inputs do (columns 1 and 2, automatic start)
// into a new graph's store and runs one analysis or conversion on them as the data window
// would: prints the report text (UTF-8, CR LF lines), or one "angle , amplitude" line of
// number items per converted point. KIND: pm180 lr smooth xpd2ar ar2xpd rl2vswr vswr2rl reim
// (N, the averaging count, only for smooth). --all reports every line the analysis settings
// offer, the four ranges and the second side lobes included. Exit 0; 1 with the message the
// program would show; 2 for a wrong command line. A test-support program.
#include <charconv>
#include <iostream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/dialog_transfer.h"
#include "core/records.h"
#include "core/work_buffers.h"
#include "data/analysis_commands.h"
#include "data/data_file_reader.h"
#include "data/trace_store.h"
#include "platform/text/numbers.h"

namespace {

using namespace lobirex;

// Answers every question with OK; keeps the last other message and the last report.
class ToolMessages final : public ui::MessageService {
 public:
  ui::MsgResult show(const ui::MessageRequest& r) override {
    if (r.buttons == ui::MsgButtons::OkCancel) return ui::MsgResult::Ok;
    shown.push_back(r);
    return ui::MsgResult::Ok;
  }
  void beep() override {}
  std::vector<ui::MessageRequest> shown;
};

// The dialogs as a user who accepts what is proposed.
class ToolDialogs final : public data::AnalysisDialogs {
 public:
  explicit ToolDialogs(int smoothing) : m_smoothing(smoothing) {}
  bool editAnalysisSettings(core::AnalysisSettings&) override { return true; }
  std::optional<std::pair<int, int>> choosePair(data::PairDialog, int, int n1, int n2) override {
    return std::pair{n1, n2};
  }
  std::optional<int> askSmoothingCount(int) override { return m_smoothing; }
  bool confirmReimLogmag(int) override { return true; }

 private:
  int m_smoothing;
};

int usage() {
  std::cerr << "usage: trace_report pattern [--all] F | tilt F1 F2 | xpd F1 F2 | convert KIND "
               "[N] F\n";
  return 2;
}

void switchEverythingOn(core::AnalysisSettings& s) {
  for (std::int16_t* f : {&s.AnaOutPeak, &s.AnaOutSideLobe1, &s.AnaOutSideLobe2, &s.AnaOut1dB,
                          &s.AnaOut3dB, &s.AnaOut10dB, &s.AnaOutMin, &s.AnaOutRange1,
                          &s.AnaOutRange2, &s.AnaOutRange3, &s.AnaOutRange4}) {
    *f = core::kTrue;
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  if (args.empty()) return usage();
  const std::string_view what = args[0];
  std::vector<std::string_view> files;
  bool all = false;
  int smoothing = 0;
  std::optional<data::Conversion> kind;
  if (what == "pattern") {
    all = args.size() == 3 && args[1] == "--all";
    if (args.size() != (all ? 3u : 2u)) return usage();
    files = {args.back()};
  } else if (what == "tilt" || what == "xpd") {
    if (args.size() != 3) return usage();
    files = {args[1], args[2]};
  } else if (what == "convert") {
    static const std::map<std::string_view, data::Conversion> kinds = {
        {"pm180", data::Conversion::PlusMinus180},
        {"lr", data::Conversion::LeftRight},
        {"smooth", data::Conversion::Smoothing},
        {"xpd2ar", data::Conversion::XpdToAxialRatio},
        {"ar2xpd", data::Conversion::AxialRatioToXpd},
        {"rl2vswr", data::Conversion::RlToVswr},
        {"vswr2rl", data::Conversion::VswrToRl},
        {"reim", data::Conversion::ReImToLogMag}};
    if (args.size() < 3 || !kinds.contains(args[1])) return usage();
    kind = kinds.at(args[1]);
    const bool smooth = kind == data::Conversion::Smoothing;
    if (args.size() != (smooth ? 4u : 3u)) return usage();
    if (smooth) {
      const auto n = text::parseInteger(args[2]);
      if (!n || *n < 1 || *n > 32767) return usage();
      smoothing = static_cast<int>(*n);
    }
    files = {args.back()};
  } else {
    return usage();
  }

  // A new graph: an empty store and the analysis settings File New gives.
  core::TraceTable traces;
  core::AnalysisSettings settings;
  if (all) switchEverythingOn(settings);
  core::WorkBuffers work;
  core::AnalysisResults results;
  core::DialogFlags flags;
  ToolMessages messages;
  ToolDialogs dialogs(smoothing);
  for (std::string_view f : files) {
    const std::string path(f);
    if (data::ReadDataFile(path, 1, 2, -1, 0, work).status != 0 ||
        !data::CheckPointTotal(traces, work.WorkCount, messages) ||
        !data::checkEmptyTrace(traces, work.WorkCount, messages)) {
      std::cerr << data::kBadDataFileText << "\n";
      return 1;
    }
    data::AppendTraceFromWork(traces, work, flags, path, 1, 2);
  }

  data::DataCommandContext c{traces, settings, work, results, flags, messages, dialogs};
  const data::GridSelection grid{.row = 1, .multiple = true, .first = 1, .last = 2};
  if (what == "pattern") {
    data::ShowPatternAnalysis(c, grid);
  } else if (what == "tilt") {
    data::showBeamTilt(c, grid);
  } else if (what == "xpd") {
    data::showXpdAnalysis(c, grid);
  } else {
    data::convertTrace(c, *kind, grid);
    if (!messages.shown.empty()) {
      std::cerr << messages.shown.back().text << "\n";
      return 1;
    }
    const core::TraceRecord& t = traces.traces[1];
    std::string out;
    for (int i = 0; i < t.TracePoints; ++i) {
      const auto at = static_cast<std::size_t>(t.TraceStart + i);
      out += text::formatSingleStr(traces.PoolAngle[at]) + " , " +
             text::formatSingleStr(traces.PoolAmp[at]) + "\n";
    }
    std::cout << out;
    return 0;
  }
  // An analysis ends without a report when a trace cannot be measured.
  if (messages.shown.empty()) {
    std::cerr << "no report\n";
    return 1;
  }
  std::cout << messages.shown.back().text;
  return 0;
}
