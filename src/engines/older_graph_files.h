// SPDX-License-Identifier: GPL-3.0-or-later
// The three older single-axis graph files, read only: *.lxr (rectangular), *.lxp (polar
// circle) and *.lxh (polar half circle). Each turns the file into a document with one axis
// of its kind. The file is read whole and parsed into a copy of the document, which replaces
// the document only when the whole file was read and checked.
#pragma once

#include <filesystem>
#include <string_view>

#include "core/document.h"
#include "core/graph_file.h"
#include "core/name_tables.h"
#include "platform/ui/message_service.h"

namespace lobirex::engines {

// Font names the machine does not offer are replaced by "ＭＳ 明朝" while reading.
core::FileStatus LoadRectFile(core::Document& doc, const std::filesystem::path& path,
                              ui::MessageService& messages, const core::OfferedFonts& fonts);
core::FileStatus LoadPolarFile(core::Document& doc, const std::filesystem::path& path,
                               ui::MessageService& messages, const core::OfferedFonts& fonts);
core::FileStatus LoadHalfPolarFile(core::Document& doc, const std::filesystem::path& path,
                                   ui::MessageService& messages, const core::OfferedFonts& fonts);

enum class OlderFileKind { Rect, Polar, HalfPolar };

// Parses a whole older file into `doc` (a copy the caller throws away on false).
bool readOlderGraphImage(OlderFileKind kind, std::string_view bytes, core::Document& doc,
                         const core::OfferedFonts& fonts);

}  // namespace lobirex::engines
