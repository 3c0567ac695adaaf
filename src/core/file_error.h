// SPDX-License-Identifier: GPL-3.0-or-later
// The one message table through which the file readers and writers report a file error.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/ui/message_service.h"

namespace lobirex::core {

// What the user chose; the numeric values are the classic results.
enum class FileErrorAnswer : std::int16_t {
  Retry = 0,      // start the whole read or write again from opening the file
  GiveUp = 2,     // end the operation with its failure result
  NoMessage = 3,  // the code has no message: end with failure
};

// The message for a classic file-error code (52, 54, 55, 57, 61, 62, 64, 68, 70, 71, 76);
// empty for any other code.
std::string fileErrorMessage(int code);

// Shows the "ディスクエラー" box for the code and returns the choice. Only Retry asks for a
// retry: a box that offers only OK (codes 54, 55) ends the operation, so an error that
// persists cannot loop. The callers beep twice before calling this.
FileErrorAnswer ShowFileError(ui::MessageService& messages, int code);

// Replaces the file atomically with `bytes`, so a failure leaves the old file whole. A
// failure beeps twice and shows the file error: Retry writes again, anything else gives up;
// an error without a table text still shows a "ディスクエラー" box with its number. True
// when written.
bool replaceFileWithRetry(ui::MessageService& messages, const std::filesystem::path& path,
                          std::string_view bytes);

}  // namespace lobirex::core
