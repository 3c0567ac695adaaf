// SPDX-License-Identifier: GPL-3.0-or-later
#include "axes/settings_store.h"

#include "core/file_error.h"
#include "platform/fs/text_lines.h"

namespace lobirex::axes {

bool storeSettingsFile(ui::MessageService& messages, const std::filesystem::path& path,
                       const std::vector<std::string>& lines) {
  // A return code of 0 means the lines were written, possibly after retries.
  const int code =
      core::retryOnFileError(messages, path, [&] { return fs::writeTextLines(path, lines); });
  if (code == 0) return true;
  // A failure the disk-error box has no text for is still told to the user.
  if (core::fileErrorMessage(code).empty()) {
    ui::MessageRequest r;
    // The message carries the numeric code. Every failure returns false, whether or not this box
    // shows.
    r.text = "ファイルに書き込みできませんでした。(エラー番号 " + std::to_string(code) + ")";
    r.title = "ディスクエラー";
    r.icon = ui::MsgIcon::Warning;
    r.buttons = ui::MsgButtons::Ok;
    messages.show(r);
  }
  return false;
}

bool confirmStore(ui::MessageService& messages, const std::string& title) {
  // The question comes after two beeps. Only Yes returns true, and No or closing the box returns
  // false.
  messages.beep();
  messages.beep();
  ui::MessageRequest r;
  r.text = "現在の設定をｼｽﾃﾑ記憶します。\r\n  　　よろしいですか？";
  r.title = title;
  r.icon = ui::MsgIcon::Question;
  r.buttons = ui::MsgButtons::YesNo;
  return messages.show(r) == ui::MsgResult::Yes;
}

bool confirmDefaultsStore(ui::MessageService& messages) {
  // Unlike confirmStore, this asks without beeping and uses a fixed title.
  ui::MessageRequest r;
  r.text = "現在の設定をファイルに記憶します。\r\n  　　よろしいですか？";
  r.title = "初期設定値の記憶";
  r.icon = ui::MsgIcon::Question;
  r.buttons = ui::MsgButtons::YesNo;
  return messages.show(r) == ui::MsgResult::Yes;
}

}  // namespace lobirex::axes
