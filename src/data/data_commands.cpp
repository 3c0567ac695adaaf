// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/data_commands.h"

#include <cstdlib>
#include <filesystem>
#include <span>

#include "data/byte_source.h"
#include "data/data_file_reader.h"
#include "data/trace_store.h"
#include "data/trace_text_output.h"
#include "platform/text/cp932.h"

namespace lobirex::data {

namespace {

// Every message of these commands goes through inputMessage, which pairs the text with its title.
void show(ui::MessageService& messages, std::string_view text, std::string_view title) {
  messages.show(inputMessage(text, title));
}

// The file dialogs open in the folder of the name last chosen, else in the home folder.
std::string startFolder(const std::string& lastName) {
  // "/data/a.pdt" gives "/data". A bare name such as "a.pdt" gives an empty folder, and with HOME
  // unset the result is empty too.
  if (!lastName.empty()) return std::filesystem::path(lastName).parent_path().string();
  const char* home = std::getenv("HOME");
  return home != nullptr ? std::string(home) : std::string();
}

}  // namespace

// Only references are kept, so the table, buffers, flags, state and window must outlive the
// commands. DataServices is copied, but its members are references.
DataCommands::DataCommands(core::TraceTable& table, core::WorkBuffers& work,
                           core::DialogFlags& flags, DataInputState& state, DataServices services,
                           DataWindowPort& window)
    : m_table(table),
      m_work(work),
      m_flags(flags),
      m_state(state),
      m_services(services),
      m_window(window) {}

ui::FileDialogRequest DataCommands::openRequest() const {
  ui::FileDialogRequest r;
  r.mode = ui::FileDialogMode::Open;
  r.title = "ﾃﾞｰﾀﾌｧｲﾙのｵｰﾌﾟﾝ";
  r.filter = "All Files(*.*)|*.*|PDT Files(*.pdt)|*.pdt|";
  r.mustExist = true;
  // The last chosen name is preselected, and startFolder gives the folder it lies in.
  r.fileName = m_state.lastDialogName;
  r.directory = startFolder(m_state.lastDialogName);
  return r;
}

ui::FileDialogRequest DataCommands::saveRequest(const std::string& title) const {
  ui::FileDialogRequest r;
  r.mode = ui::FileDialogMode::Save;
  r.title = title;
  r.filter = "All Files (*.*)|*.*|";
  r.confirmOverwrite = true;  // the chooser asks before an existing file is replaced
  r.directory = startFolder(m_state.lastDialogName);
  return r;
}

// refusePath returns the reason text for a refused path, or nothing. lengthLimited is true for
// file and drag-and-drop input and false for the clipboard save and re-input.
bool DataCommands::pathAccepted(const std::string& path, bool lengthLimited) {
  const std::optional<std::string> refusal = refusePath(path, lengthLimited);
  if (!refusal) return true;
  show(m_services.messages, *refusal, kInputErrorTitleWide);
  return false;
}

void DataCommands::dataInput() {
  // The trace limit is checked before any dialog, so the user is never asked for a file that could
  // not be added.
  if (!CheckTraceLimit(m_table, m_services.messages)) return;
  const std::optional<std::string> chosen = m_services.files.choose(openRequest());
  if (!chosen) return;
  // lastDialogName is set before the path check, so even a refused name starts the next file
  // dialog.
  m_state.lastDialogName = *chosen;
  m_state.SelectedFileName = *chosen;
  if (!pathAccepted(m_state.SelectedFileName, true)) return;
  DataLocChoice choice;
  if (!readSteps(m_state.SelectedFileName, std::nullopt, false, choice)) return;
  appendAndShow(m_state.SelectedFileName, choice);
}

void DataCommands::clipboardInput() {
  if (!CheckTraceLimit(m_table, m_services.messages)) return;
  const std::optional<std::string> text = m_services.clipboard.text();
  if (!text) {
    show(m_services.messages, "ｸﾘｯﾌﾟﾎﾞｰﾄﾞﾃﾞｰﾀが不正です", "ﾃﾞｰﾀ貼付");
    return;
  }
  const std::optional<std::string> chosen =
      m_services.files.choose(saveRequest("ｸﾘｯﾌﾟﾎﾞｰﾄﾞﾃﾞｰﾀの保存ﾌｧｲﾙ名指定"));
  // An empty name is treated like Cancel.
  if (!chosen || chosen->empty()) return;
  m_state.lastDialogName = *chosen;
  m_state.SelectedFileName = *chosen;
  if (!pathAccepted(m_state.SelectedFileName, false)) return;
  // The text is converted to CP932 and ended with CRLF so the file reads back like any data file.
  // If writing fails, the command stops before reading.
  if (!writeWholeFile(m_services.messages, m_state.SelectedFileName,
                      text::cp932FromUtf8(*text) + "\r\n")) {
    return;
  }
  DataLocChoice choice;
  if (!readSteps(m_state.SelectedFileName, std::nullopt, false, choice)) return;
  appendAndShow(m_state.SelectedFileName, choice);
}

void DataCommands::dragDropInput() {
  if (!CheckTraceLimit(m_table, m_services.messages)) return;
  // No file dialog is used here, so lastDialogName keeps its value.
  const std::optional<std::string> path = m_window.showDragDropInp();
  if (!path) return;
  m_state.SelectedFileName = *path;
  if (!pathAccepted(m_state.SelectedFileName, true)) return;
  DataLocChoice choice;
  if (!readSteps(m_state.SelectedFileName, std::nullopt, false, choice)) return;
  appendAndShow(m_state.SelectedFileName, choice);
}

void DataCommands::reinput(int row) {
  // Rows are 1-based like the trace indices; row 0 and rows past TraceCount are ignored.
  if (row < 1 || row > m_table.TraceCount) return;
  const int c = row;
  m_flags.CurrentTrace = static_cast<std::int16_t>(c);
  core::TraceRecord& t = m_table.traces[static_cast<std::size_t>(c)];
  m_state.SelectedFileName = pathWithoutConversionMark(t.TraceFile);
  const std::optional<std::string> path = m_window.showDataInputFname(m_state.SelectedFileName);
  if (!path) return;
  m_state.SelectedFileName = *path;
  if (!pathAccepted(m_state.SelectedFileName, false)) return;
  // Re-input checks existence before the preview, so a missing file gets the re-input message
  // rather than the bad-file one.
  if (!dataFileExists(m_state.SelectedFileName)) {
    show(m_services.messages, "ﾃﾞｰﾀﾌｧｲﾙが見つかりません。", "ﾃﾞｰﾀ再入力ｴﾗｰ");
    return;
  }
  DataLocChoice choice;
  // The trace's current columns prefill the read-position dialog. Passing reinput as true lets the
  // new point count be 0.
  if (!readSteps(m_state.SelectedFileName, std::pair<int, int>{t.TraceAngleCol, t.TraceAmpCol},
                 true, choice)) {
    return;
  }
  const auto n = static_cast<std::size_t>(m_work.WorkCount);
  // The work buffers are 1-based: with WorkCount 3, subspan(1, 3) takes elements 1..3 and skips
  // element 0.
  replaceTracePoints(m_table, c, std::span<const float>(m_work.WorkAngle).subspan(1, n),
                     std::span<const float>(m_work.WorkAmp).subspan(1, n));
  t.TraceFile = m_state.SelectedFileName;
  t.TraceAngleCol = choice.angleCol;
  t.TraceAmpCol = choice.ampCol;
  // The offsets go back to 0, since the new points are stored as read.
  t.TraceAngleOffset = 0.0f;
  t.TraceAmpOffset = 0.0f;
  m_flags.DataDialogChanged = core::kTrue;
  m_window.showTraceRow(c);
  m_flags.MultiSelect = core::kFalse;
  m_window.selectNewRow(c);
}

void DataCommands::textSave(int row) {
  if (row < 1 || row > m_table.TraceCount) return;
  // textSave runs no limit or path checks; it only writes the chosen row's text to the chosen
  // file.
  m_flags.CurrentTrace = static_cast<std::int16_t>(row);
  const std::optional<std::string> chosen = m_services.files.choose(
      saveRequest("ﾃﾞｰﾀNO." + std::to_string(row) + "を出力するﾌｧｲﾙ名を入力して下さい。"));
  if (!chosen || chosen->empty()) return;
  m_state.lastDialogName = *chosen;
  m_state.SelectedFileName = *chosen;
  const std::string bytes = traceTextBytes(m_table, row);
  // The busy indicator lasts until the write ends, when the scope closes.
  ui::BusyScope busy(m_services.busy);
  writeWholeFile(m_services.messages, m_state.SelectedFileName, bytes);
}

bool DataCommands::readSteps(const std::string& path,
                             const std::optional<std::pair<int, int>>& columns, bool reinput,
                             DataLocChoice& choice) {
  ui::MessageService& messages = m_services.messages;
  std::vector<std::string> lines;
  {
    FileByteSource file(path);
    if (file.error() != 0) {
      if (reinput) {
        show(messages, "ﾃﾞｰﾀﾌｧｲﾙが見つかりません。", "ﾃﾞｰﾀ再入力ｴﾗｰ");
      } else {
        showBadDataFile(messages);
      }
      return false;
    }
    if (!readPreviewLines(file, lines)) {
      showBadDataFile(messages);
      return false;
    }
  }
  // Cancel here ends the command with nothing changed.
  const std::optional<DataLocValues> values = m_window.showDataLoc(lines, columns);
  if (!values) return false;
  // check() converts the typed fields; fields that do not convert get the bad-file message.
  const std::optional<DataLocChoice> converted = values->check();
  if (!converted) {
    showBadDataFile(messages);
    return false;
  }
  choice = *converted;
  DataReadResult result;
  {
    ui::BusyScope busy(m_services.busy);
    // ReadDataFile opens the file again by path and reads it whole into the work buffers.
    result = ReadDataFile(std::filesystem::path(path), choice.angleCol, choice.ampCol,
                          choice.autoStart ? core::kTrue : core::kFalse, choice.startLine, m_work);
  }
  if (result.status != 0) {
    showBadDataFile(messages);
    return false;
  }
  // Passing the point limit only warns. Reading stopped at the limit, and the points before it go
  // on through the remaining checks.
  if (result.pointLimitPassed) showPointLimit(messages);
  // The user confirms the point count; Cancel stops with the table unchanged.
  if (!m_window.showDataPnum(std::to_string(m_work.WorkCount))) return false;
  if (!CheckPointTotal(m_table, m_work.WorkCount, messages)) return false;
  // A re-read trace replaces its own points, so its count may drop to 0.
  if (!reinput && !checkEmptyTrace(m_table, m_work.WorkCount, messages)) return false;
  return true;
}

void DataCommands::appendAndShow(const std::string& path, const DataLocChoice& choice) {
  // AppendTraceFromWork appends the trace and raises TraceCount, so the rows shown and selected
  // below are the new trace.
  AppendTraceFromWork(m_table, m_work, m_flags, path, choice.angleCol, choice.ampCol);
  m_window.showTraceRow(m_table.TraceCount);
  m_flags.MultiSelect = core::kFalse;
  m_flags.CurrentTrace = m_table.TraceCount;
  m_window.selectNewRow(m_table.TraceCount);
}

}  // namespace lobirex::data
