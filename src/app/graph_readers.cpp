// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/graph_readers.h"

#include <string>

#include "core/path_text.h"
#include "engines/older_graph_files.h"

namespace lobirex::app {

namespace {

// Takes the text after the last dot of core::FileTitleOfPath's result and lowers ASCII letters
// only, leaving other bytes as they are. A title with no dot, or whose only dot comes first as in
// ".lxc", has no extension. For example, "Plot.LXC" gives "lxc".
std::string lowerExtension(std::string_view path) {
  const std::string title = core::FileTitleOfPath(path);
  const std::size_t dot = title.rfind('.');
  if (dot == std::string::npos || dot == 0) return {};
  std::string ext = title.substr(dot + 1);
  for (auto& c : ext) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return ext;
}

}  // namespace

// Each comparison is exact on the lowered extension, so "lxc2" or an empty extension falls through
// to None.
GraphReaderKind chooseGraphReader(std::string_view path) {
  const std::string ext = lowerExtension(path);
  if (ext == "lxr") return GraphReaderKind::Rect;
  if (ext == "lxp") return GraphReaderKind::Polar;
  if (ext == "lxh") return GraphReaderKind::HalfPolar;
  if (ext == "lxc") return GraphReaderKind::Graph;
  return GraphReaderKind::None;
}

bool isNativeGraphName(std::string_view path) {
  return lowerExtension(path) == "lxc";
}

// Gives null both for None and for a reader slot holding an empty std::function.
const GraphReader* GraphReaders::readerFor(GraphReaderKind kind) const {
  const GraphReader* reader = nullptr;
  switch (kind) {
    case GraphReaderKind::Rect:
      reader = &rect;
      break;
    case GraphReaderKind::Polar:
      reader = &polar;
      break;
    case GraphReaderKind::HalfPolar:
      reader = &halfPolar;
      break;
    case GraphReaderKind::Graph:
      reader = &graph;
      break;
    case GraphReaderKind::None:
      break;
  }
  return reader && *reader ? reader : nullptr;
}

// The three older-file readers capture `fonts` by reference; the graph-file reader captures
// nothing.
GraphReaders standardGraphReaders(const core::OfferedFonts& fonts) {
  GraphReaders readers;
  readers.rect = [&fonts](core::Document& doc, const std::filesystem::path& path,
                          ui::MessageService& messages) {
    return engines::LoadRectFile(doc, path, messages, fonts);
  };
  readers.polar = [&fonts](core::Document& doc, const std::filesystem::path& path,
                           ui::MessageService& messages) {
    return engines::LoadPolarFile(doc, path, messages, fonts);
  };
  readers.halfPolar = [&fonts](core::Document& doc, const std::filesystem::path& path,
                               ui::MessageService& messages) {
    return engines::LoadHalfPolarFile(doc, path, messages, fonts);
  };
  readers.graph = [](core::Document& doc, const std::filesystem::path& path,
                     ui::MessageService& messages) {
    return core::LoadGraphFile(doc, path, messages);
  };
  return readers;
}

}  // namespace lobirex::app
