// SPDX-License-Identifier: GPL-3.0-or-later
// A machine with its setup folder, the scripted run windows and a recording program runner:
// scripts are written in UTF-8 and land in CP932 with CR LF line ends.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/text/cp932.h"
#include "setup/machine/program_runner.h"
#include "setup/machine/root_fixture.h"
#include "setup/runs/setup_machine.h"
#include "setup/runs/startup.h"
#include "setup/test_support.h"
#include "support/scripted_setup_run_ui.h"

namespace lobirex::setup::testing {

class SetupFixture : public RootFixture {
 protected:
  // The script beside the installer; "\n" becomes CR LF.
  void writeScript(std::string_view utf8) {
    writeHost(m_temp.path() / "media" / "SETUP.INI", crlf(utf8));
  }
  void writeMedia(const std::string& name, const std::string& bytes) {
    writeHost(m_temp.path() / "media" / name, bytes);
  }
  static std::string crlf(std::string_view utf8) {
    std::string out;
    for (const char ch : text::cp932FromUtf8(utf8)) {
      if (ch == '\n') out += '\r';
      out += ch;
    }
    return out;
  }

  SetupMachine& machine() {
    if (!m_machine) m_machine.emplace(*m_root, m_temp.path() / "media", m_ui.messages(), m_runner);
    return *m_machine;
  }
  // A fresh machine object over the same root, as a second start of the program.
  void restart() { m_machine.reset(); }

  StartupResult start(std::optional<std::string> argumentUtf8 = std::nullopt) {
    std::optional<Text> arg;
    if (argumentUtf8) arg = text::cp932FromUtf8(*argumentUtf8);
    writeHost(m_temp.path() / "setup.bin", "MZ program");
    return runStartup(machine(), {arg, m_temp.path() / "setup.bin"});
  }

  // A Windows path's host entry.
  std::filesystem::path host(std::string_view windowsUtf8) {
    return machine().mapper().map(text::cp932FromUtf8(windowsUtf8)).host;
  }
  std::string read(std::string_view windowsUtf8) { return readHost(host(windowsUtf8)); }
  void write(std::string_view windowsUtf8, const std::string& bytes) {
    writeHost(host(windowsUtf8), bytes);
  }

  ScriptedSetupRunUi m_ui;
  RecordingProgramRunner m_runner;
  std::optional<SetupMachine> m_machine;
};

}  // namespace lobirex::setup::testing
