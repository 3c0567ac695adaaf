// SPDX-License-Identifier: GPL-3.0-or-later
// data_read FILE [--acol N --rcol N --start N]
// Reads one trace from a data file as the data inputs do (columns 1 and 2 and the automatic
// start unless given) and prints one point per line as two number items. Exit 0, or 1 with
// the message the input would show. A test-support program.
#include <charconv>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

#include "core/work_buffers.h"
#include "data/data_file_reader.h"
#include "data/trace_store.h"
#include "platform/text/numbers.h"

namespace {

bool parseInt(std::string_view s, int& out) {
  const auto r = std::from_chars(s.data(), s.data() + s.size(), out);
  return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

int usage() {
  std::cerr << "usage: data_read FILE [--acol N --rcol N --start N]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace lobirex;
  if (argc < 2) return usage();
  int acol = 1;
  int rcol = 2;
  int start = 0;
  bool given = false;
  for (int i = 2; i < argc; ++i) {
    const std::string_view opt = argv[i];
    if (i + 1 >= argc) return usage();
    int* target = opt == "--acol"    ? &acol
                  : opt == "--rcol"  ? &rcol
                  : opt == "--start" ? &start
                                     : nullptr;
    if (target == nullptr || !parseInt(argv[++i], *target)) return usage();
    if (opt == "--start") given = true;
  }
  if (acol < 1 || acol > data::kMaxDataColumns || rcol < 1 || rcol > data::kMaxDataColumns) {
    return usage();
  }
  core::WorkBuffers work;
  const data::DataReadResult r =
      data::ReadDataFile(argv[1], acol, rcol, given ? 0 : -1, start, work);
  if (r.status != 0) {
    std::cerr << data::kBadDataFileText << "\n";
    return 1;
  }
  if (r.pointLimitPassed) std::cerr << "ﾃﾞｰﾀﾎﾟｲﾝﾄ数は、36001個以下でなくてはなりません。\n";
  std::string out;
  for (int i = 1; i <= work.WorkCount; ++i) {
    const auto k = static_cast<std::size_t>(i);
    out += text::formatSingleStr(work.WorkAngle[k]) + " " + text::formatSingleStr(work.WorkAmp[k]) +
           " \n";
  }
  std::cout << out;
  return 0;
}
