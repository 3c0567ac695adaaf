// SPDX-License-Identifier: GPL-3.0-or-later
// Which reader opens a graph file: the native graph file or one of the three older
// single-axis files, chosen by the file name's extension.
#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include "core/document.h"
#include "core/graph_file.h"
#include "core/name_tables.h"
#include "platform/ui/message_service.h"

namespace lobirex::app {

enum class GraphReaderKind { None, Rect, Polar, HalfPolar, Graph };

// The reader for a path by the extension of its file name, in any letter case ("a.LXC",
// "a.lxc" and "a.Lxc" are graph files). A name without one of the four extensions, such
// as "lxc", "a.xlxc" or a quoted name, has no reader.
GraphReaderKind chooseGraphReader(std::string_view path);

// True for a native graph file name (".lxc" in any letter case): only those can be saved over.
bool isNativeGraphName(std::string_view path);

// A reader: fills the document from the file or leaves it untouched and says why not.
using GraphReader = std::function<core::FileStatus(core::Document&, const std::filesystem::path&,
                                                   ui::MessageService&)>;

// The readers the program has; an empty one counts as a file it cannot read.
struct GraphReaders {
  GraphReader rect;
  GraphReader polar;
  GraphReader halfPolar;
  GraphReader graph;

  const GraphReader* readerFor(GraphReaderKind kind) const;
};

// The readers of this build: LoadGraphFile for graph files and the three older-file readers,
// which replace font names the machine does not offer using `fonts` (it must outlive them).
GraphReaders standardGraphReaders(const core::OfferedFonts& fonts);

}  // namespace lobirex::app
