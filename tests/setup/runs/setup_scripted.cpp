// SPDX-License-Identifier: GPL-3.0-or-later
// setup_scripted [--root DIR] [--source DIR] [--answers FILE] [--journal FILE] [ARGUMENT]
// The installer without windows, for tests: the start-up and the run of `setup` on a machine
// root, every window call answered from the answers file and written to the journal. It
// copies itself as the uninstaller as `setup` does, so the copy can be started again with
// the log's path.
//
// Answers file (UTF-8, one item a line, "#" starts a comment): the answers to the questions in
// the order they come ("Yes", "No", "OK", "Cancel", "Delete", "Save"), and settings of the
// wizard: "folder=C:\Path\" (the folder box), "overwrite=0|1", "hispeed=0|1",
// "desktop=", "startmenu=", "startup=", "sendto=" (the four boxes, 0 or 1), "final=1|2"
// (the option taken on the closing page), "abort=N" (the user aborts at the N-th moment the
// windows handle messages, a pause included; only while the abort button is on).
//
// Exit codes: 0 finished, 1 fatal start-up, 2 refused, 3 (not used),
// 4 folder refused, 5 stopped, 6 aborted, 7 ended by a platform error, 8 another installer
// runs (nothing is done), 9 bad arguments or a machine that cannot be opened, locked or used
// (the cause on standard error), 10 a question the answers did not expect.
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/text/cp932.h"
#include "setup/machine/message_box.h"
#include "setup/machine/path_mapper.h"
#include "setup/machine/program_runner.h"
#include "setup/machine/setup_lock.h"
#include "setup/runs/install_run.h"
#include "setup/runs/setup_machine.h"
#include "setup/runs/startup.h"
#include "setup/runs/uninstall_run.h"
#include "setup/runs/uninstall_startup.h"
#include "support/scripted_setup_run_ui.h"

namespace {

namespace stdfs = std::filesystem;
using namespace lobirex;
using namespace lobirex::setup;

struct Options {
  std::optional<stdfs::path> root;
  std::optional<stdfs::path> source;
  std::optional<stdfs::path> answers;
  std::optional<stdfs::path> journal;
  std::optional<std::string> argument;
};

bool parseOptions(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const auto value = [&](std::optional<stdfs::path>& out) {
      if (i + 1 >= argc) return false;
      out = argv[++i];
      return true;
    };
    if (a == "--root") {
      if (!value(o.root)) return false;
    } else if (a == "--source") {
      if (!value(o.source)) return false;
    } else if (a == "--answers") {
      if (!value(o.answers)) return false;
    } else if (a == "--journal") {
      if (!value(o.journal)) return false;
    } else if (!o.argument) {
      o.argument = a;
    } else {
      return false;
    }
  }
  return true;
}

// The answers file applied to the scripted windows and to the wizard's choices.
bool applyAnswers(const stdfs::path& file, ScriptedSetupRunUi& ui, RunChoices& choices) {
  std::ifstream in(file);
  if (!in) return false;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line.front() == '#') continue;
    const auto eq = line.find('=');
    if (eq == std::string::npos) {
      ui.pushAnswer(line);
      continue;
    }
    const std::string key = line.substr(0, eq);
    const std::string value = line.substr(eq + 1);
    const bool on = value == "1";
    if (key == "folder") {
      choices.Folder = text::cp932FromUtf8(value);
    } else if (key == "overwrite") {
      choices.OverWrite = on;
    } else if (key == "hispeed") {
      choices.HiSpeed = on;
    } else if (key == "desktop") {
      choices.SCutDesktop = on;
    } else if (key == "startmenu") {
      choices.SCutStartMenu = on;
    } else if (key == "startup") {
      choices.SCutStartUp = on;
    } else if (key == "sendto") {
      choices.SCutSendTo = on;
    } else if (key == "final") {
      ui.setFinalOption(std::atoi(value.c_str()));
    } else if (key == "abort") {
      ui.abortAtMessages(std::atoi(value.c_str()));
    } else {
      std::cerr << "setup_scripted: unknown answer line: " << line << "\n";
      return false;
    }
  }
  return true;
}

int exitCodeOf(RunEnd end) {
  switch (end) {
    case RunEnd::Finished:
      return 0;
    case RunEnd::Stopped:
      return 5;
    case RunEnd::Aborted:
      return 6;
    case RunEnd::PlatformError:
      return 7;
  }
  return 7;
}

int run(const Options& options) {
  std::error_code ec;
  const stdfs::path executable = stdfs::read_symlink("/proc/self/exe", ec);
  const char* xdg = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  const stdfs::path rootFolder = findRootFolder(
      {options.root, executable, xdg ? std::optional<std::string>(xdg) : std::nullopt,
       home ? std::optional<std::string>(home) : std::nullopt});
  auto opened = SetupRoot::open(rootFolder);
  if (!opened.root) {
    std::cerr << "setup_scripted: " << opened.error << "\n";
    return 9;
  }
  const SetupRoot& root = *opened.root;
  const stdfs::path source =
      findSourceFolder(options.source, executable, options.argument, stdfs::current_path(ec));

  // The lock first, as `setup` takes it: before anything of the machine is read or written.
  const auto lock = startSetupOnRoot(root, PathMapper(root, source));
  if (!lock) {
    if (lock.error.empty()) return 8;
    std::cerr << "setup_scripted: " << lock.error << "\n";
    return 9;
  }
  ScriptedSetupRunUi ui;
  RecordingProgramRunner runner;
  const SetupMachine::Opened made = SetupMachine::open(root, source, ui.messages(), runner);
  if (!made.machine) {
    std::cerr << "setup_scripted: " << made.error << "\n";
    return 9;
  }
  SetupMachine& machine = *made.machine;

  std::optional<Text> argument;
  if (options.argument) argument = text::cp932FromUtf8(*options.argument);
  const StartupInput input{argument, executable};
  StartupResult start = runStartup(machine, input);
  checkUninstallStartup(machine, input, start);
  RunChoices choices = choicesOf(start.screen);
  if (options.answers && !applyAnswers(*options.answers, ui, choices)) return 9;

  int code = 0;
  switch (start.outcome) {
    case StartupOutcome::FatalError:
      std::cout << text::utf8FromCp932(start.screen.lblMessage) << "\n";
      code = 1;
      break;
    case StartupOutcome::Refused:
      code = 2;
      break;
    case StartupOutcome::UninstallPages: {
      const RunState state = RunUnSetup(machine, ui, choices, argument.value_or(""));
      std::cout << text::utf8FromCp932(state.StatusLog);
      code = exitCodeOf(state.End);
      break;
    }
    case StartupOutcome::InstallPages: {
      if (const Text refusal = checkInstallFolder(machine.folders(), choices.Folder);
          !refusal.empty()) {
        MessageBoxText(machine.messages(), refusal, machine.values().SetupString,
                       kMbOk | kMbIconWarning);
        code = 4;
        break;
      }
      const RunState state = RunSetup(machine, ui, choices);
      std::cout << text::utf8FromCp932(state.StatusLog);
      code = exitCodeOf(state.End);
      break;
    }
  }
  removeWorkFolders(machine);
  for (const auto& entry : runner.journal()) {
    std::cout << (entry.document ? "open " : "start ") << entry.start.program.string() << "\n";
  }
  if (options.journal) {
    std::ofstream out(*options.journal, std::ios::binary);
    out << ui.journal();
  }
  return code;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!parseOptions(argc, argv, options)) {
    std::cerr << "usage: setup_scripted [--root DIR] [--source DIR] [--answers FILE] "
                 "[--journal FILE] [ARGUMENT]\n";
    return 9;
  }
  try {
    return run(options);
  } catch (const std::logic_error& e) {
    std::cerr << "setup_scripted: " << e.what() << "\n";
    return 10;
  }
}
