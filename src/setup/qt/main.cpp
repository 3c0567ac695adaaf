// SPDX-License-Identifier: GPL-3.0-or-later
// setup: the script-driven installer and uninstaller.
// Usage: setup [--root DIR] [--source DIR] [ARG]
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/text/cp932.h"
#include "platform/ui/qt/japanese_system_texts.h"
#include "platform/ui/qt/modal_show_service.h"
#include "platform/ui/qt/qt_document_opener.h"
#include "platform/ui/qt/qt_message_service.h"
#include "setup/machine/path_mapper.h"
#include "setup/machine/setup_lock.h"
#include "setup/qt/setup_windows.h"
#include "setup/runs/install_run.h"
#include "setup/runs/setup_command_line.h"
#include "setup/runs/startup.h"
#include "setup/runs/uninstall_run.h"
#include "setup/runs/uninstall_startup.h"

namespace {

std::optional<std::string> environment(const char* name) {
  const char* value = std::getenv(name);
  if (!value) return std::nullopt;
  return std::string(value);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Quorra Setup Lynx"));
  using namespace lobirex;
  using namespace lobirex::setup;
  const ui::JapaneseSystemTexts systemTexts;
  ui::QtMessageService messages;

  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  const SetupCommandLine line = parseSetupCommandLine(args);
  if (!line.error.empty()) {
    std::fprintf(stderr, "setup: %s\nusage: setup [--root DIR] [--source DIR] [ARG]\n",
                 line.error.c_str());
    return 2;
  }

  std::error_code ec;
  const std::filesystem::path executable = QCoreApplication::applicationFilePath().toStdString();
  const std::filesystem::path current = std::filesystem::current_path(ec);
  const std::filesystem::path rootFolder = std::filesystem::absolute(
      findRootFolder({line.root, executable, environment("XDG_DATA_HOME"), environment("HOME")}),
      ec);
  // A machine that cannot be used is told, with its folder and the cause, and ends the program.
  const auto refuse = [&](const std::string& error) {
    std::fprintf(stderr, "setup: %s\n", error.c_str());
    ui::MessageRequest box;
    box.text =
        "セットアップ用のルートフォルダを開けません。\n" + rootFolder.string() + "\n" + error;
    box.title = "Quorra Setup Lynx";
    box.icon = ui::MsgIcon::Critical;
    messages.show(box);
    return 1;
  };
  SetupRoot::Opened opened = SetupRoot::open(rootFolder);
  if (!opened.root) return refuse(opened.error);
  const SetupRoot& root = *opened.root;
  const std::filesystem::path source = std::filesystem::absolute(
      findSourceFolder(line.source, executable, line.argument, current), ec);

  // One installer or uninstaller at a time on a machine; a second one ends silently. The lock
  // comes before anything of the machine is read or written.
  const SetupLock::Acquired lock = startSetupOnRoot(root, PathMapper(root, source));
  if (!lock) return lock.error.empty() ? 0 : refuse(lock.error);

  ui::QtDocumentOpener opener;
  HostProgramRunner runner(opener, [] { QApplication::processEvents(); });
  // A new machine's registry is written here: a folder the user may not write ends the start,
  // and so does a hive that is there but cannot be read.
  const SetupMachine::Opened made = SetupMachine::open(root, source, messages, runner);
  if (!made.machine) return refuse(made.error);
  SetupMachine& machine = *made.machine;

  std::optional<Text> argument;
  if (line.argument) argument = firstArgument(*line.argument, machine.mapper(), current);

  WizardEngine engine;
  engine.startUp = [](SetupMachine& m, const StartupInput& input) {
    StartupResult result = startUp(m, input);
    checkUninstallStartup(m, input, result);
    return result;
  };
  engine.checkBeforeInstall = checkBeforeInstall;
  engine.checkInstallFolder = checkInstallFolder;
  engine.runSetup = [](SetupMachine& m, SetupRunUi& ui, const RunChoices& c) {
    RunSetup(m, ui, c);
  };
  engine.runUnSetup = [logPath = argument.value_or(Text())](SetupMachine& m, SetupRunUi& ui,
                                                            const RunChoices& c) {
    RunUnSetup(m, ui, c, logPath);
  };

  ui::QtModalShowService shows;
  SetupWindowsOptions options;
  options.fileVersion = LOBIREX_SETUP_FILE_VERSION;
  SetupWindows windows(machine, messages, shows, std::move(engine), options);

  windows.main().setStartupInput({argument, executable});
  windows.back().show();
  return app.exec();
}
