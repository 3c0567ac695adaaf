// SPDX-License-Identifier: GPL-3.0-or-later
// Test-support program: graph_roundtrip IN OUT. Starts from the start-up document, reads IN
// with the reader its extension selects (lxc, lxr, lxp, lxh, in any letter case) and writes
// OUT as a graph file. Exit status 0 on success; 1 with the message on standard error when
// the read or the write fails. Boxes are answered without a screen: Cancel where offered.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "core/graph_file.h"
#include "core/name_tables.h"
#include "core/startup_defaults.h"
#include "engines/older_graph_files.h"
#include "platform/gdi/font_catalog.h"

namespace {

using namespace lobirex;

class CancellingMessages final : public ui::MessageService {
 public:
  ui::MsgResult show(const ui::MessageRequest& request) override {
    std::cerr << request.title << ": " << request.text << '\n';
    return request.buttons == ui::MsgButtons::Ok ? ui::MsgResult::Ok : ui::MsgResult::Cancel;
  }
  void beep() override {}
};

// No installed faces: only the faces every document may name are known.
class NoInstalledFonts final : public gdi::FontCatalog {
 public:
  std::vector<std::string> installedFaces() const override { return {}; }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: graph_roundtrip IN OUT\n";
    return 1;
  }
  const std::filesystem::path in = argv[1];
  const std::filesystem::path out = argv[2];
  std::string ext = in.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });

  auto doc = std::make_unique<core::Document>();
  core::applyStartupDefaults(*doc);
  CancellingMessages messages;
  const core::OfferedFonts fonts = core::BuildFontList(NoInstalledFonts());
  core::FileStatus read;
  if (ext == ".lxc") {
    read = core::LoadGraphFile(*doc, in, messages);
  } else if (ext == ".lxr") {
    read = engines::LoadRectFile(*doc, in, messages, fonts);
  } else if (ext == ".lxp") {
    read = engines::LoadPolarFile(*doc, in, messages, fonts);
  } else if (ext == ".lxh") {
    read = engines::LoadHalfPolarFile(*doc, in, messages, fonts);
  } else {
    std::cerr << "no reader for " << in << '\n';
    return 1;
  }
  if (!read.ok()) {
    std::cerr << read.message << '\n';
    return 1;
  }
  const core::FileStatus written = core::SaveGraphFile(*doc, out, messages);
  if (!written.ok()) {
    std::cerr << written.message << '\n';
    return 1;
  }
  return 0;
}
