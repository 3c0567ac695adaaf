// SPDX-License-Identifier: GPL-3.0-or-later
// The installer's two long walks: a [CopyFile] list read and parsed from its file, and an
// uninstall log section merged with the previous log's, each entry numbered against the
// text built so far.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/fs/files.h"
#include "setup/machine/ini_files.h"
#include "setup/script/install_sections.h"
#include "setup/script/script_values.h"
#include "setup/script/unsetup_entry.h"

namespace {

using namespace lobirex::setup;

std::filesystem::path writeCopyFileScript(int entries) {
  std::string script = "[Extend]\r\nSetupString=Setup\r\n\r\n[CopyFile]\r\n";
  for (int n = 1; n <= entries; ++n) {
    script += "File" + std::to_string(n) + "=(App)sub\\FILE" + std::to_string(n) + ".DL_,/S /W\r\n";
  }
  script += "\r\n[ShortCut]\r\nMake1=(App)PROG.EXE\r\n";
  const auto path = std::filesystem::temp_directory_path() /
                    ("lobirex-bench-setup-" + std::to_string(::getpid()) + ".ini");
  if (lobirex::fs::replaceFileAtomically(path, script) != 0) std::abort();
  return path;
}

// A fresh store each time: the file is read and parsed once, then every key is looked up.
void BM_ReadCopyFileList(benchmark::State& state) {
  const auto path = writeCopyFileScript(static_cast<int>(state.range(0)));
  FolderValues folders;
  folders.App = "C:\\Program Files\\Tool\\";
  for (auto _ : state) {
    IniFiles ini;
    const auto entries = readCopyFiles(ini.reader(path), folders, "A:\\");
    benchmark::DoNotOptimize(entries.data());
  }
  std::filesystem::remove(path);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ReadCopyFileList)->Arg(10000)->Unit(benchmark::kMillisecond);

// New entries C:\App\F<i>.DLL for i < n; previous ones for i in n/2 .. 3n/2, so half of
// them repeat a new entry (in other case), some with "/S".
struct MergeInput {
  std::vector<Text> items;
  explicit MergeInput(int n) {
    for (int i = 0; i < n; ++i) items.push_back("C:\\App\\F" + std::to_string(i) + ".DLL");
    for (int i = n / 2; i < n + n / 2; ++i) {
      items.push_back("c:\\app\\f" + std::to_string(i) + ".dll" + (i % 4 == 0 ? ",/S" : ""));
    }
  }
};

constexpr const char* kLogHead =
    "[Information]\r\nMessage1=x\r\n\r\n[SetupFolder]\r\nFolder=C:\\App\\\r\n\r\n[DeleteFile]\r\n";

void BM_MergeDeleteFileIndexed(benchmark::State& state) {
  const MergeInput input(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    UnsetupLogText log(kLogHead);
    for (const Text& item : input.items) {
      const Text entry = log.BuildUnsetupEntry(item, "DeleteFile", "File", true);
      if (entry.rfind("[!!]", 0) == 0) {
        const Text line = entry.substr(4);
        if (item.find("/S") != Text::npos) {
          log.replaceLastDuplicate(line + (line.find(',') == Text::npos ? ",/S" : "/S"));
        }
      } else {
        log.append(entry);
      }
    }
    benchmark::DoNotOptimize(log.text());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(input.items.size()));
}
BENCHMARK(BM_MergeDeleteFileIndexed)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The plain form walks the whole text for every entry: quadratic, so a smaller log.
void BM_MergeDeleteFilePlain(benchmark::State& state) {
  const MergeInput input(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    Text log = kLogHead;
    for (const Text& item : input.items) {
      const Text entry = BuildUnsetupEntry(item, "DeleteFile", "File", log, false);
      log += entry;
    }
    benchmark::DoNotOptimize(log);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(input.items.size()));
}
BENCHMARK(BM_MergeDeleteFilePlain)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
