// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/main_controller.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "axes/default_settings_files.h"
#include "core/formula_line_points.h"
#include "core/path_text.h"
#include "core/startup_defaults.h"
#include "platform/fs/text_lines.h"

namespace lobirex::app {

namespace {

// A name given relative to the folder the program was started from, made whole and clean, so
// that the recent list holds one entry per file and the entry opens from any folder.
std::string absoluteCleanPath(const std::string& path) {
  // If std::filesystem::absolute fails, the name is returned as given. Otherwise, for example,
  // "../g/a.lxc" started from "/home/w/x" becomes "/home/w/g/a.lxc".
  std::error_code error;
  const std::filesystem::path full = std::filesystem::absolute(path, error);
  return error ? path : full.lexically_normal().string();
}

// Printer units (1/1440 inch) per millimetre of paper: 56.69, not 1440 / 25.4. The quotient
// is taken with this exact constant and only then stored in single precision.
constexpr double kPrinterUnitsPerMm = 56.69;
// Used together with the fallback paper size when the printer reports no usable page.
constexpr float kFallbackPrinterTwipsPerPixel = 4.8f;
// Below this a printer reports no usable page, in mm.
constexpr double kMinPaperMm = 0.0001;

// A guard that clears a flag on every way out of a scope.
class ClearOnExit {
 public:
  // Holds a reference, so the flag must outlive the guard. Copying is deleted so that only one
  // guard clears it.
  explicit ClearOnExit(std::int16_t& flag) : m_flag(flag) {}
  ~ClearOnExit() { m_flag = 0; }
  ClearOnExit(const ClearOnExit&) = delete;
  ClearOnExit& operator=(const ClearOnExit&) = delete;

 private:
  std::int16_t& m_flag;
};

// Any filesystem error counts as absent, and so does a directory.
bool fileExists(const std::filesystem::path& p) {
  std::error_code ec;
  return std::filesystem::is_regular_file(p, ec);
}

}  // namespace

std::filesystem::path helpPagePath(const std::filesystem::path& dataDir) {
  return dataDir / "hajimeni" / "Lobirex_toha.html";
}

std::string programCaption(int version) {
  char buf[32];
  // %02d keeps the minor part at two digits: 252 gives "2.52" and 305 gives "3.05".
  std::snprintf(buf, sizeof buf, "%d.%02d", version / 100, version % 100);
  return std::string("Lobirex for Windows Ver.") + buf;
}

MainController::MainController(core::Document& doc, core::PageView& view, core::WorkBuffers& work,
                               core::DialogFlags& flags, MainWindowState& state,
                               MainWindowPort& window, Services services)
    : m_doc(doc),
      m_view(view),
      m_work(work),
      m_flags(flags),
      m_state(state),
      m_window(window),
      m_services(std::move(services)) {}

void MainController::applyPrinter(const PrinterInfo& printer) {
  m_state.CurrentPrinter = printer;
  // The average of the horizontal and vertical twips per pixel.
  m_state.PrinterTwipsPerPixel =
      static_cast<float>((printer.twipsPerPixelX + printer.twipsPerPixelY) / 2.0);
  // For example, 11906 printable twips divided by 56.69 is about 210.02 mm.
  const auto width = static_cast<float>(printer.printableWidthTwips / kPrinterUnitsPerMm);
  const auto height = static_cast<float>(printer.printableHeightTwips / kPrinterUnitsPerMm);
  // The stored single-precision size is compared with the exact limit: the float nearest
  // 0.0001 lies just below it and still counts as no printable area.
  if (static_cast<double>(width) < kMinPaperMm || static_cast<double>(height) < kMinPaperMm) {
    // A page too small in either direction replaces the twips per pixel and both paper sizes
    // together.
    m_state.PrinterTwipsPerPixel = kFallbackPrinterTwipsPerPixel;
    m_doc.PaperWidthMm = core::kFallbackPaperWidthMm;
    m_doc.PaperHeightMm = core::kFallbackPaperHeightMm;
  } else {
    m_doc.PaperWidthMm = width;
    m_doc.PaperHeightMm = height;
  }
}

MainController::StartResult MainController::formLoad(const StartupEnvironment& env) {
  // The modified flag is cleared and the loading flag set before anything can fail or return.
  m_doc.GraphModified = core::kFalse;
  m_state.LoadInProgress = core::kTrue;
  // Whatever ends start-up, the window must not stay in its loading state.
  ClearOnExit loading(m_state.LoadInProgress);
  m_window.clearWindow();

  m_state.SettingsDir = env.settingsDir;
  m_dataDir = env.dataDir;
  m_state.caption = programCaption(core::kProgramVersion);
  m_window.setCaption(m_state.caption);

  m_view.ZoomPercent = 100;
  m_state.ClipboardFormatEmf = core::kTrue;

  // The paper comes from the printer; without one the program cannot lay out a page.
  m_state.ScreenTwipsPerPixel =
      static_cast<float>((env.screenTwipsPerPixelX + env.screenTwipsPerPixelY) / 2.0);
  const std::optional<PrinterInfo> printer = m_services.printers.defaultPrinter();
  // A printer reporting a non-positive twips per pixel counts as none. Start-up then ends before
  // the defaults, fonts, settings files and recent list are touched.
  if (!printer || printer->twipsPerPixelX <= 0 || printer->twipsPerPixelY <= 0) {
    ui::MessageRequest box;
    box.text = std::string(kNoPrinterText);
    box.title = std::string(kNoPrinterTitle);
    m_services.messages.show(box);
    return StartResult::NoPrinter;
  }
  // The start-up defaults come first so that applyPrinter's paper size overwrites theirs. The ini
  // files are read afterwards over the new-axis and drawing defaults.
  core::applyStartupDefaults(m_doc);
  applyPrinter(*printer);
  m_view.PageMarginMm = 20.0f;
  m_state.fonts = core::BuildFontList(m_services.fonts);

  axes::readAxparaIni(m_state.SettingsDir, m_doc.newAxisDefaults());
  axes::readDeffigparaIni(m_state.SettingsDir, m_doc.defaultDrawSettings());

  setEmptyDocumentMenus(m_state.menus);

  m_state.recent = core::RecentFileList{};
  // Without a settings folder, RecentListPath stays empty, so rewriteRecentList never writes the
  // list.
  if (!m_state.SettingsDir.empty()) {
    const std::filesystem::path listPath = m_state.SettingsDir / kRecentListFileName;
    m_state.recent.RecentListPath = listPath.string();
    const fs::TextLines file = fs::readTextLines(listPath);
    // An unreadable list file leaves the recent list empty.
    if (file.error == 0) {
      std::string text;
      for (const auto& line : file.lines) text += line + "\n";
      core::parseRecentFileList(text, m_state.recent);
    }
  }
  std::vector<std::string> entries;
  // RecentFiles is used 1-based here, entries 1 to RecentCount.
  for (int i = 1; i <= m_state.recent.RecentCount; ++i) {
    entries.push_back(m_state.recent.RecentFiles[static_cast<std::size_t>(i)]);
  }
  showRecentFiles(m_state.menus, entries);
  m_window.menusChanged();

  if (!env.commandLine || env.commandLine->empty()) {
    updateStatus();
    return StartResult::Ready;
  }
  // A refused file has already shown its message inside readGraph, and start-up still counts as
  // Ready.
  if (!readGraph(absoluteCleanPath(*env.commandLine))) {
    updateStatus();
    return StartResult::Ready;
  }
  presentOpenedGraph();
  redrawWholeGraph();
  // The zoom request and the modified flag are cleared after the first draw, so opening from the
  // command line counts as no change.
  m_view.ZoomRequest = 0;
  m_doc.GraphModified = core::kFalse;
  return StartResult::Ready;
}

// With no reader, failureText goes to showBadDataFile, which uses the core default message when it
// is empty. A failed read shows failureText, or the reader's own message when failureText is
// empty.
bool MainController::readGraph(const std::string& path, std::string_view failureText) {
  const GraphReaderKind kind = chooseGraphReader(path);
  const GraphReader* reader = m_services.readers.readerFor(kind);
  if (!reader) {
    showBadDataFile(std::string(failureText));
    return false;
  }
  // A failed read keeps the name of the graph still open, so Save never writes that graph
  // over the file that was refused.
  const std::string previousName = m_doc.GraphFileName;
  core::FileStatus status;
  {
    // The busy cursor lasts only while the reader runs.
    const BusyCursor busy(m_window);
    status = (*reader)(m_doc, std::filesystem::path(path), m_services.messages);
  }
  if (!status.ok()) {
    m_doc.GraphFileName = previousName;
    showBadDataFile(failureText.empty() ? status.message : std::string(failureText));
    return false;
  }
  // A reader that commits a copy brings its own name along: the path read wins.
  m_doc.GraphFileName = path;
  return true;
}

void MainController::runPagePass() {
  m_window.drawPage();
  if (!m_window.takeScaleLabelOverflow()) return;
  // One box per pass, however many axes ran out of label slots; it carries no title of its
  // own.
  ui::MessageRequest box;
  box.text = std::string(kScaleLabelOverflowText);
  m_services.messages.show(box);
}

void MainController::showBadDataFile(const std::string& message) {
  ui::MessageRequest box;
  box.text = message.empty() ? std::string(core::kBadDataFileMessage) : message;
  box.title = std::string(kBadDataFileTitle);
  m_services.messages.show(box);
}

void MainController::presentOpenedGraph() {
  showGraphCaption();
  setOpenGraphMenus(m_state.menus, isNativeGraphName(m_doc.GraphFileName), m_doc.AxisCount,
                    m_doc.CurrentAxis);
  m_view.ZoomRequest = core::kZoomWholeGraph;
  m_view.ZoomMode = core::kZoomWholeGraph;
  // The list file is rewritten only when PushRecentFile returns 1.
  if (core::PushRecentFile(m_state.recent, m_doc.GraphFileName) == 1) rewriteRecentList();
  m_window.menusChanged();
}

void MainController::rewriteRecentList() {
  std::vector<std::string> entries;
  for (int i = 1; i <= m_state.recent.RecentCount; ++i) {
    entries.push_back(m_state.recent.RecentFiles[static_cast<std::size_t>(i)]);
  }
  showRecentFiles(m_state.menus, entries);
  m_window.menusChanged();
  if (m_state.recent.RecentListPath.empty()) return;
  std::vector<std::string> lines;
  // The file holds the count on its first line, after one space, then one path per line.
  lines.push_back(" " + std::to_string(entries.size()));
  lines.insert(lines.end(), entries.begin(), entries.end());
  // A list that cannot be written is not worth a message: it is rebuilt as files are opened.
  (void)fs::writeTextLines(m_state.recent.RecentListPath, lines);
}

void MainController::updateStatus() {
  // The page status appears once the graph has any axis or trace; an empty page shows the prompt
  // instead.
  if (m_doc.AxisCount > 0 || m_doc.TraceCount > 0) {
    m_state.status = m_state.PageStatusText;
  } else {
    m_state.status = std::string(kEmptyPagePrompt);
  }
  m_window.setStatusText(m_state.status);
}

void MainController::formResize() {
  updateStatus();
  const DrawAreaSize area = m_window.drawArea();
  m_view.DrawAreaWidth = area.width;
  m_view.DrawAreaHeight = area.height;
  // The drawing area is a surface of its own, below the toolbar.
  m_view.ToolbarHeight = 0.0f;
  m_window.clearWindow();
  if (m_doc.AxisCount != 0 && core::hasDrawArea(m_view)) {
    runPagePass();
    // The spec-line points are built after the page pass.
    core::BuildSpecLinePoints(m_doc);
    const std::int16_t kept = m_view.ZoomRequest;
    // While ZoomRequest is -1, scrollChanged ignores any scroll events that setScrollBars raises,
    // so setting the bars does not trigger a second draw. The request is then restored.
    m_view.ZoomRequest = -1;
    const ScrollBars bars = scrollBarsFor(m_view, m_doc.PaperWidthMm, m_doc.PaperHeightMm);
    m_state.verticalBar = bars.vertical;
    m_window.setScrollBars(bars);
    m_view.ZoomRequest = kept;
  }
  // Focus is not moved while start-up is still loading.
  if (m_state.LoadInProgress == 0) m_window.parkFocus();
}

void MainController::showGraphCaption() {
  m_state.caption = "Lobirex-[" + core::FileTitleOfPath(m_doc.GraphFileName) + "]";
  m_window.setCaption(m_state.caption);
}

void MainController::redrawWholeGraph() {
  m_window.clearWindow();
  const BusyCursor busy(m_window);
  formResize();
}

void MainController::hScrollChanged(int value) {
  scrollChanged(value, std::nullopt);
}

void MainController::vScrollChanged(int value) {
  scrollChanged(std::nullopt, value);
}

void MainController::scrollChanged(std::optional<int> hValue, std::optional<int> vValue) {
  // The vertical value is recorded even when no redraw follows, so that scrollVerticallyTo
  // compares against the bar's real position.
  if (vValue) m_state.verticalBar.value = *vValue;
  if (m_doc.AxisCount == 0 || m_view.ZoomRequest == -1) return;
  if (!hValue && !vValue) return;
  if (hValue) m_view.ViewOriginX = viewOriginForScrollValue(m_view, *hValue);
  if (vValue) m_view.ViewOriginY = viewOriginForScrollValue(m_view, *vValue);
  m_window.clearWindow();
  runPagePass();
  m_window.parkFocus();
}

void MainController::scrollVerticallyTo(int value) {
  // The same value neither moves the thumb nor redraws.
  if (value == m_state.verticalBar.value) return;
  m_window.moveVerticalThumb(value);
  vScrollChanged(value);
}

void MainController::displayZoom(int index) {
  // Indexes run from 0 to kZoomEntries-1, and ZoomMode stores index + 1: entry 0 becomes mode 1.
  // Entry 0 needs at least one shown axis among 1 to AxisCount (clamped to kMaxAxes). Entry 9 asks
  // for a percentage, and a cancel leaves the menu and mode unchanged.
  if (index < 0 || index >= kZoomEntries) return;
  if (index == 0) {
    const int count = std::clamp<int>(m_doc.AxisCount, 0, core::kMaxAxes);
    bool anyShown = false;
    for (int a = 1; a <= count; ++a) {
      if (m_doc.axes[static_cast<std::size_t>(a)].AxisShown == core::kTrue) anyShown = true;
    }
    if (!anyShown) return;
  }
  if (index == 9) {
    m_flags.DialogAccepted = m_services.zoomPercent.askZoomPercent() ? core::kTrue : core::kFalse;
    if (m_flags.DialogAccepted == core::kFalse) return;
  }
  checkZoomEntry(m_state.menus, index);
  m_window.menusChanged();
  m_view.ZoomMode = static_cast<std::int16_t>(index + 1);
  m_view.ZoomRequest = static_cast<std::int16_t>(index + 1);
  redrawWholeGraph();
  // The request is cleared after the redraw, so later resizes keep the chosen view.
  m_view.ZoomRequest = 0;
}

void MainController::toolbarClicked(std::string_view key) {
  // The first button with the key runs its command; an unknown key does nothing, and so does the
  // save button while its menu item is disabled.
  for (const auto& button : MenuModel::toolButtons()) {
    if (button.key != key) continue;
    if (button.command == "mnuFileOsave" && !m_state.menus.enabled("mnuFileOsave")) return;
    runCommand(button.command);
    return;
  }
}

void MainController::runCommand(std::string_view menuName) {
  // A name missing from the menu model throws std::invalid_argument instead of running.
  if (!m_state.menus.has(menuName)) {
    throw std::invalid_argument("no menu item " + std::string(menuName));
  }
  m_commands.run(menuName);
}

bool MainController::askExit() {
  ui::MessageRequest box;
  box.text = std::string(kExitQuestion);
  box.title = std::string(kExitTitle);
  box.icon = ui::MsgIcon::Warning;
  box.buttons = ui::MsgButtons::OkCancel;
  // The second button, Cancel, is the default.
  box.defaultButton = 2;
  // Any answer other than Cancel counts as consent to leave.
  return m_services.messages.show(box) != ui::MsgResult::Cancel;
}

bool MainController::queryUnload() {
  // An unmodified graph closes without a question.
  if (m_doc.GraphModified == core::kTrue && !askExit()) return false;
  return true;
}

void MainController::endCommand() {
  if (m_doc.GraphModified == core::kTrue && !askExit()) return;
  m_window.quit();
}

void MainController::helpCommand() {
  const std::filesystem::path page = helpPagePath(m_dataDir);
  // An empty data folder or a missing page shows the no-help message instead.
  if (!m_dataDir.empty() && fileExists(page)) {
    m_window.openHelpPage(page);
    return;
  }
  ui::MessageRequest box;
  box.text = std::string(kNoHelpText);
  box.title = std::string(kProgramTitle);
  m_services.messages.show(box);
}

}  // namespace lobirex::app
