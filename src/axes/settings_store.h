// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a settings or preset file from a dialog's store button: the file is replaced
// atomically, so a failed store leaves the previous file whole; a failure beeps twice
// and shows the file error, and the store is tried again only when the user asks.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/ui/message_service.h"

namespace lobirex::axes {

// True when the file holds the lines. Errors the file-error table has no text for still
// show a "ディスクエラー" box, with the error number, and end the store.
bool storeSettingsFile(ui::MessageService& messages, const std::filesystem::path& path,
                       const std::vector<std::string>& lines);

// The confirmation the store buttons ask first (two beeps, then Yes/No with the question
// icon); true on Yes.
bool confirmStore(ui::MessageService& messages, const std::string& title);

// The confirmation of the defaults dialogs' store buttons: Yes/No with the question icon,
// titled "初期設定値の記憶", no beeps; true on Yes.
bool confirmDefaultsStore(ui::MessageService& messages);

}  // namespace lobirex::axes
