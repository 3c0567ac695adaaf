// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commands/file_commands.h"

#include "app/graph_readers.h"
#include "axes/default_settings_files.h"
#include "core/document_reset.h"
#include "core/graph_file.h"
#include "core/name_tables.h"
#include "core/path_text.h"
#include "core/recent_files.h"

namespace lobirex::app {

namespace {

// The folder part of a path, empty when it names none.
std::string folderOf(std::string_view path) {
  const std::string title = core::FileTitleOfPath(path);
  if (title.size() >= path.size()) return {};
  return std::string(path.substr(0, path.size() - title.size()));
}

}  // namespace

void resetForNewGraph(core::Document& doc, core::DialogFlags& flags,
                      const std::filesystem::path& settingsDir) {
  doc.GraphModified = core::kTrue;
  flags.CurrentTrace = 1;
  core::GraphReset how;
  how.lineTypesOf2To6 = {core::LineType::ShortDash, core::LineType::LongDash,
                         core::LineType::Dotted, core::LineType::DashDot,
                         core::LineType::DashDotDot};
  core::resetGraph(doc, how);
  // The nine shared settings as at start-up, mirrored output off.
  doc.specLineSet() = core::SpecLineSet{};

  axes::loadNewAxisDefaults(settingsDir, doc.newAxisDefaults());
  axes::loadDefaultDrawSettings(settingsDir, doc.defaultDrawSettings());
}

std::string saveAsProposal(std::string_view graphFileName) {
  std::string name(graphFileName);
  switch (chooseGraphReader(name)) {
    case GraphReaderKind::Rect:
    case GraphReaderKind::Polar:
    case GraphReaderKind::HalfPolar:
      // Only the native format is written: keeping an older extension would give a file
      // that its own name sends to the wrong reader.
      name.replace(name.size() - 3, 3, "lxc");
      break;
    case GraphReaderKind::Graph:
    case GraphReaderKind::None:
      break;
  }
  return name;
}

FileCommands::FileCommands(core::Document& doc, core::PageView& view, core::DialogFlags& flags,
                           MainWindowState& state, MainWindowPort& window,
                           MainController& controller, Services services)
    : m_doc(doc),
      m_view(view),
      m_flags(flags),
      m_state(state),
      m_window(window),
      m_controller(controller),
      m_services(services) {}

void FileCommands::attach(ui::CommandTable& commands) {
  commands.attach("mnuFileNew", [this] { newGraph(); });
  commands.attach("mnuFileOpen", [this] { open(); });
  commands.attach("mnuFileOsave", [this] { save(); });
  commands.attach("mnuFileNsave", [this] { saveAs(); });
  for (int i = 0; i < kRecentMenuEntries; ++i) {
    commands.attach(menuArrayName("mnufilelist", i), [this, i] { openRecent(i); });
  }
  commands.attach("mnuEnd", [this] { m_controller.endCommand(); });
}

bool FileCommands::askYesNo(std::string_view text, std::string_view title) {
  ui::MessageRequest box;
  box.text = std::string(text);
  box.title = std::string(title);
  box.icon = ui::MsgIcon::Question;
  box.buttons = ui::MsgButtons::YesNo;
  return m_services.messages.show(box) == ui::MsgResult::Yes;
}

void FileCommands::newGraph() {
  if (m_doc.GraphModified == core::kTrue && !askYesNo(kNewGraphQuestion, kNewGraphTitle)) return;
  const std::optional<axes::NewAxisPreset> kind = m_services.newGraph.chooseAxisKind();
  if (!kind) return;

  m_flags.EditAxisIndex = 1;
  // The dialog builds on a scratch copy of slot 1: until its OK the open graph stays whole,
  // current axis and display switch included.
  std::optional<core::Axis> axis = m_services.newGraph.buildNewAxis(*kind, m_doc, 1);
  if (!axis) return;

  m_state.page.forgetPage();
  m_doc.axes[1] = std::move(*axis);
  m_doc.axes[1].RebuildScaleLabels = core::kTrue;
  m_doc.CurrentAxis = 1;
  m_doc.CurrentAxisOnly = core::kFalse;
  resetForNewGraph(m_doc, m_flags, m_state.SettingsDir);
  m_state.LoadInProgress = 0;
  m_doc.GraphFileName = std::string(kNewGraphName);

  m_controller.showGraphCaption();
  // A new graph has no file to save over yet.
  setOpenGraphMenus(m_state.menus, false, 1, 1);
  m_window.menusChanged();
  m_view.ZoomRequest = core::kZoomWholeGraph;
  m_view.ZoomMode = core::kZoomWholeGraph;

  m_controller.redrawWholeGraph();
  m_view.ZoomRequest = 0;
}

void FileCommands::finishOpen() {
  m_state.page.forgetPage();
  m_controller.presentOpenedGraph();
  m_controller.redrawWholeGraph();
  m_view.ZoomRequest = 0;
  m_doc.GraphModified = core::kFalse;
}

void FileCommands::open() {
  if (m_doc.GraphModified == core::kTrue && !askYesNo(kOpenQuestion, kOpenTitle)) return;
  ui::FileDialogRequest request;
  request.mode = ui::FileDialogMode::Open;
  request.title = std::string(kOpenDialogTitle);
  request.filter = std::string(kOpenDialogFilter);
  request.directory = folderOf(m_doc.GraphFileName);
  request.mustExist = true;
  const std::optional<std::string> path = m_services.files.choose(request);
  if (!path || path->empty()) return;
  if (!m_controller.readGraph(*path)) return;
  finishOpen();
}

void FileCommands::openRecent(int index) {
  if (index < 0 || index >= m_state.recent.RecentCount) return;
  if (m_doc.GraphModified == core::kTrue && !askYesNo(kOpenQuestion, kOpenTitle)) return;
  // A copy: opening the entry reorders the list it lives in.
  const std::string path = m_state.recent.RecentFiles[static_cast<std::size_t>(index + 1)];
  if (path.empty()) return;
  // The entry stays in the list when its file cannot be read: the file may come back.
  if (!m_controller.readGraph(path, kRecentBadFileText)) return;
  finishOpen();
}

void FileCommands::showSaveFailure(const std::string& message) {
  ui::MessageRequest box;
  box.text = message.empty() ? std::string(core::kSaveFailedMessage) : message;
  box.title = std::string(kSaveFailedTitle);
  box.icon = ui::MsgIcon::Warning;
  m_services.messages.show(box);
}

void FileCommands::save() {
  // Saving over is offered only for a graph that came from or went to a native file.
  if (!m_state.menus.enabled("mnuFileOsave")) return;
  ui::MessageRequest question;
  question.text = std::string(kOverwriteQuestion);
  question.title = std::string(kOverwriteTitle);
  question.icon = ui::MsgIcon::Warning;
  question.buttons = ui::MsgButtons::OkCancel;
  if (m_services.messages.show(question) != ui::MsgResult::Ok) return;

  const core::FileStatus status = [&] {
    const BusyCursor busy(m_window);
    return core::SaveGraphFile(m_doc, std::filesystem::path(m_doc.GraphFileName),
                               m_services.messages);
  }();
  if (!status.ok()) {
    showSaveFailure(status.message);
    return;
  }
  m_doc.GraphModified = core::kFalse;
}

void FileCommands::saveAs() {
  std::string selected;
  for (;;) {
    m_doc.GraphFileName = saveAsProposal(m_doc.GraphFileName);
    ui::FileDialogRequest request;
    request.mode = ui::FileDialogMode::Save;
    request.title = std::string(kSaveDialogTitle);
    request.filter = std::string(kSaveDialogFilter);
    request.defaultExtension = "lxc";
    request.fileName = m_doc.GraphFileName;
    request.confirmOverwrite = true;
    const std::optional<std::string> chosen = m_services.files.choose(request);
    if (!chosen || chosen->empty()) return;
    selected = *chosen;

    const core::FileStatus status = [&] {
      const BusyCursor busy(m_window);
      return core::SaveGraphFile(m_doc, std::filesystem::path(selected), m_services.messages);
    }();
    if (status.ok()) break;
    // The old file, if any, is still whole: the user picks another place or gives up.
    showSaveFailure(status.message);
  }

  m_doc.GraphFileName = selected;
  m_controller.showGraphCaption();
  m_doc.GraphModified = core::kFalse;
  m_state.menus.setEnabled("mnuFileOsave", true);
  if (core::PushRecentFile(m_state.recent, m_doc.GraphFileName) == 1) {
    m_controller.rewriteRecentList();
  }
  m_window.menusChanged();
}

}  // namespace lobirex::app
