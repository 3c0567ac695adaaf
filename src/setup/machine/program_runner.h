// SPDX-License-Identifier: GPL-3.0-or-later
// Starting host programs for the installer: directly, with no shell in between, in a given
// folder and with a few environment values set; and documents opened with the desktop's
// default application. The recording runner stands in for it in tests.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/document_opener.h"

namespace lobirex::setup {

struct ProgramStart {
  std::filesystem::path program;
  std::vector<std::string> arguments;  // without the program itself, UTF-8
  std::filesystem::path workingFolder;
  std::vector<std::pair<std::string, std::string>> environment;  // set over the inherited one
  bool operator==(const ProgramStart&) const = default;
};

class ProgramRunner {
 public:
  virtual ~ProgramRunner() = default;
  // Starts the program; with `wait`, returns once it has ended. 0, or the errno of the start.
  virtual int start(const ProgramStart& start, bool wait) = 0;
  // False when the desktop has nothing to open the document with.
  virtual bool openDocument(const std::filesystem::path& document) = 0;
};

class HostProgramRunner final : public ProgramRunner {
 public:
  // `whileWaiting` runs between the polls of a program waited for (the window messages);
  // the runner sleeps about 50 ms after it.
  HostProgramRunner(ui::DocumentOpener& opener, std::function<void()> whileWaiting)
      : m_opener(opener), m_whileWaiting(std::move(whileWaiting)) {}

  int start(const ProgramStart& start, bool wait) override;
  bool openDocument(const std::filesystem::path& document) override {
    return m_opener.open(document);
  }

 private:
  ui::DocumentOpener& m_opener;
  std::function<void()> m_whileWaiting;
};

// Keeps every request and answers with the results set for it.
class RecordingProgramRunner final : public ProgramRunner {
 public:
  struct Entry {
    ProgramStart start;  // for a document: its path in `program`, nothing else
    bool wait = false;
    bool document = false;
  };

  int start(const ProgramStart& start, bool wait) override {
    m_journal.push_back({start, wait, false});
    return m_startResult;
  }
  bool openDocument(const std::filesystem::path& document) override {
    ProgramStart s;
    s.program = document;
    m_journal.push_back({s, false, true});
    return m_openResult;
  }

  void setStartResult(int errnoValue) { m_startResult = errnoValue; }
  void setOpenResult(bool opened) { m_openResult = opened; }
  const std::vector<Entry>& journal() const { return m_journal; }

 private:
  std::vector<Entry> m_journal;
  int m_startResult = 0;
  bool m_openResult = true;
};

}  // namespace lobirex::setup
