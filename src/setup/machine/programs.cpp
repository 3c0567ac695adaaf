// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/machine/programs.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/fs/files.h"
#include "platform/text/cp932.h"
#include "setup/machine/message_box.h"
#include "setup/machine/win_files.h"
#include "setup/script/win_error.h"

namespace lobirex::setup {
namespace {

// Returned by ExecuteAndWait in place of 0, so a start or document hand-over that worked reports
// -1 and never 0.
constexpr int kStarted = -1;
constexpr int kShellNoAssociation = 31;  // what the shell answers for a document it cannot open
// Returned instead of kShellNoAssociation when the caller waits, which is the ExecuteAndWait path.
constexpr int kErrorNoAssociation = 1155;

// Reads two bytes without following a link; a read error or a shorter file counts as no "MZ"
// header, so only a readable Windows executable is refused with kErrorBadExeFormat.
bool startsWithMz(const std::filesystem::path& host) {
  const fs::FileBytes head = fs::readFileHead(host, 2, fs::Links::NoFollow);
  return head.error == 0 && head.bytes == "MZ";
}

// Uses stat, which follows links, and needs a regular file with at least one execute bit for
// owner, group or other; anything else goes to the shell as a document.
bool hostExecutable(const std::filesystem::path& host) {
  struct stat st {};
  return ::stat(host.c_str(), &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & 0111) != 0;
}

// ENOEXEC means the host could not run the file's format and gets the same code as a Windows
// program; every other errno goes through the general translation.
int startError(int err) {
  if (err == ENOEXEC) return kErrorBadExeFormat;
  return win32FromErrno(err);
}

}  // namespace

// Example: the line a "b c" d\\\"e gives three arguments: a, then b c, then d\"e (three
// backslashes before a quote leave one backslash and a literal quote).
std::vector<Text> splitCommandLine(std::string_view line) {
  std::vector<Text> args;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    if (i >= line.size()) break;
    Text arg;
    bool quoted = false;
    while (i < line.size()) {
      const char c = line[i];
      // A CP932 lead byte is copied with its trail byte so that a trail byte equal to a backslash
      // is not taken as an escape; a lead byte at the very end is handled as a single byte.
      if (IsLeadByte(static_cast<std::uint8_t>(c)) && i + 1 < line.size()) {
        arg += line.substr(i, 2);
        i += 2;
        continue;
      }
      if (!quoted && (c == ' ' || c == '\t')) break;
      if (c == '\\') {
        std::size_t n = 0;
        while (i < line.size() && line[i] == '\\') {
          ++n;
          ++i;
        }
        // An even count leaves the quote for the next pass to toggle quoting (4 backslashes give
        // 2); an odd count also gives a literal quote and consumes it.
        if (i < line.size() && line[i] == '"') {
          arg.append(n / 2, '\\');
          if (n % 2 == 1) {
            arg += '"';
            ++i;
          }
        } else {
          // Backslashes not followed by a quote are kept as they are, so a\\b stays a\\b.
          arg.append(n, '\\');
        }
        continue;
      }
      if (c == '"') {
        // Inside quotes, "" gives one literal quote and quoting goes on, so "a""b" gives a"b.
        if (quoted && i + 1 < line.size() && line[i + 1] == '"') {
          arg += '"';
          i += 2;
          continue;
        }
        // Any other quote only toggles quoting and is not copied, so a"b c"d is the single
        // argument ab cd.
        quoted = !quoted;
        ++i;
        continue;
      }
      arg += c;
      ++i;
    }
    args.push_back(arg);
  }
  return args;
}

Programs::Programs(WinFiles& files, const PathMapper& mapper, const FolderValues& folders,
                   ui::MessageService& messages, ProgramRunner& runner)
    : m_files(files),
      m_mapper(mapper),
      m_folders(folders),
      m_messages(messages),
      m_runner(runner) {}

// The checks run in a fixed order: mapping error, missing target, link or a folder with a verb
// other than Open, Windows header, then document handling; only an executable host file reaches
// m_runner.start.
int Programs::launch(Verb verb, std::string_view program, std::string_view parameters,
                     std::string_view folder, bool wait) {
  const MappedPath target = m_mapper.map(program);
  if (target.error != 0) return target.error;
  if (!target.exists) return kErrorFileNotFound;
  const bool open = verb == Verb::Open;
  if (target.isLink || (target.isFolder && !open)) return kErrorAccessDenied;
  if (!target.isFolder && startsWithMz(target.host)) return kErrorBadExeFormat;
  if (target.isFolder || !hostExecutable(target.host)) {
    if (!open) return kErrorBadExeFormat;
    const bool opened = m_runner.openDocument(target.host);
    // What the program does to the folders is not seen: what the mapper keeps goes.
    m_mapper.forgetFolders();
    if (opened) return 0;
    // A failed document open reports kErrorNoAssociation when waited for and kShellNoAssociation
    // otherwise.
    return wait ? kErrorNoAssociation : kShellNoAssociation;
  }
  ProgramStart start;
  start.program = target.host;
  // Splitting works on the CP932 text; each argument is then converted to UTF-8 for the host
  // process.
  for (const Text& arg : splitCommandLine(parameters)) {
    start.arguments.push_back(text::utf8FromCp932(arg));
  }
  const MappedPath work = m_mapper.map(folder);
  // A folder that fails to map or is not a folder falls back to the mapped Tmp folder.
  start.workingFolder =
      work.error == 0 && work.isFolder ? work.host : m_mapper.map(m_folders.Tmp).host;
  start.environment = {{"WINDIR", m_mapper.map(m_folders.Win).host.string()},
                       {"TEMP", m_mapper.map(m_folders.Tmp).host.string()}};
  const int err = m_runner.start(start, wait);
  // Forgotten after a start for the same reason as after opening a document.
  m_mapper.forgetFolders();
  return err == 0 ? 0 : startError(err);
}

int Programs::ExecuteAndWait(std::string_view program, std::string_view parameters) {
  // The working folder is the program's own folder, taken from its path.
  const int code = launch(Verb::Open, program, parameters, extractFilePath(program), true);
  return code == 0 ? kStarted : code;
}

int Programs::RunByShellExecute(std::string_view program, std::string_view parameters,
                                std::string_view folder) {
  // A folder that does not exist becomes Tmp before launch; launch's own fallback still applies if
  // mapping fails.
  const Text workFolder = m_files.FolderExists(folder) ? Text(folder) : m_folders.Tmp;
  if (const int code = launch(Verb::Open, program, parameters, workFolder, false)) {
    showFailure(program, parameters, code);
  }
  // Failures are shown only; the caller always gets 0.
  return 0;
}

int Programs::RunByCreateProcess(std::string_view program, std::string_view parameters,
                                 std::string_view folder) {
  const Text workFolder = m_files.FolderExists(folder) ? Text(folder) : m_folders.Tmp;
  // Verb::CreateProcess makes launch refuse folders and documents with an error.
  const int code = launch(Verb::CreateProcess, program, parameters, workFolder, false);
  if (code != 0) showFailure(program, parameters, code);
  return code;
}

void Programs::showFailure(std::string_view program, std::string_view parameters, int code) {
  // Heading, then program and parameters joined by a blank, a blank line, then the error text for
  // code; all in CP932 with CRLF breaks.
  const Text message = text::cp932FromUtf8("プログラム実行失敗") + "\r\n" + Text(program) + " " +
                       Text(parameters) + "\r\n\r\n" + GetErrorText(code);
  MessageBoxText(m_messages, message, text::cp932FromUtf8("警告"), kMbIconWarning | kMbOk);
}

}  // namespace lobirex::setup
