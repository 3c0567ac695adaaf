// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/file_error.h"

#include "platform/fs/file_errors.h"
#include "platform/fs/files.h"

namespace lobirex::core {

std::string fileErrorMessage(int code) {
  switch (code) {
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
  request.buttons = (code == 54 || code == 55) ? ui::MsgButtons::Ok : ui::MsgButtons::RetryCancel;
  const ui::MsgResult answer = messages.show(request);
  return answer == ui::MsgResult::Retry ? FileErrorAnswer::Retry : FileErrorAnswer::GiveUp;
}

bool replaceFileWithRetry(ui::MessageService& messages, const std::filesystem::path& path,
                          std::string_view bytes) {
  for (;;) {
    const int err = fs::replaceFileAtomically(path, bytes);
    if (err == 0) return true;
    messages.beep();
    messages.beep();
    const int code = fs::classicFileError(err, path);
    switch (ShowFileError(messages, code)) {
      case FileErrorAnswer::Retry:
        continue;
      case FileErrorAnswer::GiveUp:
        return false;
      case FileErrorAnswer::NoMessage: {
        ui::MessageRequest r;
        r.text = "ファイルに書き込みできませんでした。(エラー番号 " + std::to_string(code) + ")";
        r.title = "ディスクエラー";
        r.icon = ui::MsgIcon::Warning;
        r.buttons = ui::MsgButtons::Ok;
        messages.show(r);
        return false;
      }
    }
  }
}

}  // namespace lobirex::core
