// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/file_error.h"

#include <memory>

#include "platform/fs/file_errors.h"
#include "platform/fs/files.h"

namespace lobirex::core {

std::string fileErrorMessage(int code) {
  switch (code) {
    // Codes 52 and 64 share one text. Any code not listed gets an empty string, which callers take
    // as no message.
    case 52:
    case 64:
      return "ファイル名が正しくありません。";
    case 54:
      return "このモードでは、ファイルをオープンできません。";
    case 55:
      return "ファイルはすでにオープンされています。";
    case 57:
      return "内部ディスクエラーが発生しました。";
    case 61:
      return "ディスクがいっぱいです。処理を続けますか？";
    case 62:
      return "ファイルのEOF記号が標準と異なります。または、EOF記号を越えてデータを"
             "読み込もうとしました。";
    case 68:
      return "デバイスが準備されていません。";
    case 70:
      return "ディスクに書き込みできません。";
    case 71:
      return "ディスクをドライブに入れてドアを閉じて下さい。";
    case 76:
      return "指定されたパスが存在しません。";
    default:
      return {};
  }
}

FileErrorAnswer ShowFileError(ui::MessageService& messages, int code) {
  std::string text = fileErrorMessage(code);
  if (text.empty()) return FileErrorAnswer::NoMessage;
  ui::MessageRequest request;
  request.text = std::move(text);
  request.title = "ディスクエラー";
  request.icon = ui::MsgIcon::Warning;
  // Codes 54 and 55 offer only OK, so the answer is never Retry and the operation ends as GiveUp.
  request.buttons = (code == 54 || code == 55) ? ui::MsgButtons::Ok : ui::MsgButtons::RetryCancel;
  const ui::MsgResult answer = messages.show(request);
  return answer == ui::MsgResult::Retry ? FileErrorAnswer::Retry : FileErrorAnswer::GiveUp;
}

int retryOnFileError(ui::MessageService& messages, const std::filesystem::path& path,
                     const std::function<int()>& attempt) {
  for (;;) {
    const int err = attempt();
    if (err == 0) return 0;
    // The errno and path go to classicFileError for the classic code, and that code picks the
    // message.
    const int code = fs::classicFileError(err, path);
    messages.beep();
    messages.beep();
    // A code with no message returns at once after the beeps, with no box shown.
    if (ShowFileError(messages, code) != FileErrorAnswer::Retry) return code;
  }
}

bool replaceFileWithRetry(ui::MessageService& messages, const std::filesystem::path& path,
                          std::string_view bytes) {
  const int code =
      retryOnFileError(messages, path, [&] { return fs::replaceFileAtomically(path, bytes); });
  if (code == 0) return true;
  if (fileErrorMessage(code).empty()) {
    // No table text, so no box was shown: the user still learns the write failed.
    ui::MessageRequest r;
    r.text = "ファイルに書き込みできませんでした。(エラー番号 " + std::to_string(code) + ")";
    r.title = "ディスクエラー";
    r.icon = ui::MsgIcon::Warning;
    r.buttons = ui::MsgButtons::Ok;
    messages.show(r);
  }
  return false;
}

bool parseStaged(Document& doc, std::string_view bytes,
                 const std::function<bool(std::string_view, Document&)>& parse) {
  // The copy starts from the current document, so parse fills over the present contents; only
  // success moves it back.
  auto staged = std::make_unique<Document>(doc);
  if (!parse(bytes, *staged)) return false;
  doc = std::move(*staged);
  return true;
}

FileStatus loadStaged(Document& doc, const std::filesystem::path& path,
                      ui::MessageService& messages, std::uint64_t maxBytes,
                      const std::function<bool(std::string_view, Document&)>& parse) {
  // Status 1 and the bad-data text are set first, so each early return reports failure without
  // further setup.
  FileStatus result;
  result.message = std::string(kBadDataFileMessage);
  fs::FileBytes file;
  // file is captured by reference, so after the loop it holds the last attempt's read.
  if (retryOnFileError(messages, path, [&] {
        file = fs::readFile(path, maxBytes);
        // Too long for its format: damaged, not a disk error to retry.
        return file.tooLarge ? 0 : file.error;
      }) != 0) {
    // A disk error the user gave up on has already had its box; the caller then shows the bad-data
    // text as well.
    return result;
  }
  // tooLarge made the attempt report 0, so it is checked again here and sent down the damaged path
  // without parsing.
  if (file.tooLarge || !parseStaged(doc, file.bytes, parse)) {
    // A damaged file has no disk-error message: the beeps, then the caller's message.
    messages.beep();
    messages.beep();
    return result;
  }
  result.status = 0;
  result.message.clear();
  return result;
}

}  // namespace lobirex::core
