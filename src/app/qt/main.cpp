// SPDX-License-Identifier: GPL-3.0-or-later
// lobidesk: the charting program.
#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include "app/qt/frm_main.h"
#include "app/qt/main_composition.h"
#include "app/qt/qt_printer_service.h"
#include "app/qt/toolbar_icons.h"
#include "platform/fs/settings_dir.h"
#include "platform/ui/qt/japanese_system_texts.h"

namespace {

// The program's data folder: share/lobirex beside the installed program, else the program's
// own folder (a build tree).
std::filesystem::path dataDir() {
  const QDir bin(QCoreApplication::applicationDirPath());
  const QString installed = bin.absoluteFilePath(QStringLiteral("../share/lobirex"));
  if (QFileInfo(installed).isDir()) return QDir::cleanPath(installed).toStdString();
  return bin.absolutePath().toStdString();
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  using namespace lobirex;
  // Every window of the program shows its icon in its title bar and the task list.
  QApplication::setWindowIcon(app::programIcon());
  const ui::JapaneseSystemTexts systemTexts;

  app::MainSession session;
  app::QtPrinterService printers;
  app::MainComposition root(session, printers, app::standardGraphReaders(session.state.fonts));
  app::frmMain& window = root.window();

  app::StartupEnvironment env;
  const fs::SettingsDir settings = fs::openDefaultSettingsDir();
  if (settings.error == 0) env.settingsDir = settings.path;
  // Arguments arrive whole: argv[1] is the graph file, quotes and blanks included.
  if (argc > 1) env.commandLine = std::string(argv[1]);
  env.dataDir = dataDir();

  if (!window.load(env)) return 0;
  window.show();
  return app.exec();
}
