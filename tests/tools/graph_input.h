// SPDX-License-Identifier: GPL-3.0-or-later
// The input of the picture tools: a graph file read over the start-up document, with the
// disk-error boxes on the standard error.
#pragma once

#include <iostream>
#include <memory>
#include <string>

#include "core/document.h"
#include "core/graph_file.h"
#include "core/startup_defaults.h"
#include "platform/ui/message_service.h"

namespace lobirex::testing {

// Disk-error boxes go to the standard error and end the read.
class StderrMessages final : public ui::MessageService {
 public:
  ui::MsgResult show(const ui::MessageRequest& r) override {
    std::cerr << r.title << ": " << r.text << "\n";
    return r.buttons == ui::MsgButtons::Ok ? ui::MsgResult::Ok : ui::MsgResult::Cancel;
  }
  void beep() override {}
};

// The document `path` holds, or nullptr with the reason in `error`.
inline std::unique_ptr<core::Document> readToolGraph(const std::string& path, std::string& error) {
  auto doc = std::make_unique<core::Document>();
  core::applyStartupDefaults(*doc);
  StderrMessages messages;
  const core::FileStatus read = core::LoadGraphFile(*doc, path, messages);
  if (read.ok()) return doc;
  error = path + ": " + (read.message.empty() ? "cannot be read" : read.message);
  return nullptr;
}

}  // namespace lobirex::testing
