// SPDX-License-Identifier: GPL-3.0-or-later
// Starting programs the way the installer asks Windows to: "open" through the shell (a
// document goes to its application), a process started directly, and a program waited for.
// Only host programs can run; a Windows program cannot, and says so with its error code.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/message_service.h"
#include "setup/machine/path_mapper.h"
#include "setup/machine/program_runner.h"
#include "setup/script/folder_macros.h"
#include "setup/script/setup_text.h"

namespace lobirex::setup {

class WinFiles;

// The arguments of a command line split as Windows programs split theirs: blanks and tabs
// separate, quotes group, "" inside quotes is one quote, and backslashes escape a quote only
// when they stand right before it (2n give n, 2n+1 give n and the quote). CP932 kept.
std::vector<Text> splitCommandLine(std::string_view parameters);

class Programs {
 public:
  Programs(WinFiles& files, const PathMapper& mapper, const FolderValues& folders,
           ui::MessageService& messages, ProgramRunner& runner);

  // Opens the program with its parameters in its own folder and waits for it: -1 when it ran
  // (a document was handed to its application), else the error code of the failed start.
  int ExecuteAndWait(std::string_view program, std::string_view parameters);
  // Opens the program and does not wait; a failure is shown. Always 0.
  int RunByShellExecute(std::string_view program, std::string_view parameters,
                        std::string_view folder);
  // Starts the program as a process and does not wait; a failure is shown and returned.
  int RunByCreateProcess(std::string_view program, std::string_view parameters,
                         std::string_view folder);

 private:
  enum class Verb { Open, CreateProcess };
  int launch(Verb verb, std::string_view program, std::string_view parameters,
             std::string_view folder, bool wait);
  void showFailure(std::string_view program, std::string_view parameters, int code);

  WinFiles& m_files;
  const PathMapper& m_mapper;
  const FolderValues& m_folders;
  ui::MessageService& m_messages;
  ProgramRunner& m_runner;
};

}  // namespace lobirex::setup
