// SPDX-License-Identifier: GPL-3.0-or-later
// The one message table through which the file readers and writers report a file error,
// the retry loop every disk operation runs through, and the staged load every document
// reader commits through.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "core/document.h"
#include "platform/ui/message_service.h"

namespace lobirex::core {

// The text the caller shows when a graph file cannot be read.
inline constexpr std::string_view kBadDataFileMessage = "ﾃﾞｰﾀﾌｧｲﾙが不正です。";
// The text the caller shows when a save fails on the disk.
inline constexpr std::string_view kSaveFailedMessage =
    "ﾌｧｲﾙ保存時にｴﾗｰが発生しました。再度実行して下さい。";

// Status of a reader or writer: 0 done, 1 failed. On failure `message` holds the text the
// caller shows (the functions themselves show only the disk-error box).
struct FileStatus {
  std::int16_t status = 1;
  std::string message;
  bool ok() const { return status == 0; }
};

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

// Runs `attempt` (0 or an errno) on `path` until it succeeds. After each failure: two
// beeps, then the disk-error box for the failure's classic code; only Retry runs it again.
// Returns 0, or the classic code of the failure the user gave up on.
int retryOnFileError(ui::MessageService& messages, const std::filesystem::path& path,
                     const std::function<int()>& attempt);

// Parses `bytes` into a copy of `doc` and commits the copy only when `parse` returns true,
// so a damaged file never leaves the document half read.
bool parseStaged(Document& doc, std::string_view bytes,
                 const std::function<bool(std::string_view, Document&)>& parse);

// Reads the whole file at `path` (disk errors through retryOnFileError), then parseStaged.
// A file longer than `maxBytes`, the largest file its format can hold, is damaged and is
// not read. A damaged file beeps twice. On any failure `doc` is untouched and the status
// carries kBadDataFileMessage.
FileStatus loadStaged(Document& doc, const std::filesystem::path& path,
                      ui::MessageService& messages, std::uint64_t maxBytes,
                      const std::function<bool(std::string_view, Document&)>& parse);

// Replaces the file atomically with `bytes`, so a failure leaves the old file whole. Disk
// errors go through retryOnFileError; an error without a table text still shows a
// "ディスクエラー" box with its number. True when written.
bool replaceFileWithRetry(ui::MessageService& messages, const std::filesystem::path& path,
                          std::string_view bytes);

}  // namespace lobirex::core
