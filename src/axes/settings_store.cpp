// SPDX-License-Identifier: GPL-3.0-or-later
#include "axes/settings_store.h"

#include "core/file_error.h"
#include "platform/fs/file_errors.h"
#include "platform/fs/text_lines.h"

namespace lobirex::axes {

bool storeSettingsFile(ui::MessageService& messages, const std::filesystem::path& path,
                       const std::vector<std::string>& lines) {
  for (;;) {
    const int err = fs::writeTextLines(path, lines);
    if (err == 0) return true;
    messages.beep();
    messages.beep();
    const int code = fs::classicFileError(err, path);
    switch (core::ShowFileError(messages, code)) {
      case core::FileErrorAnswer::Retry:
        continue;
      case core::FileErrorAnswer::GiveUp:
        return false;
      case core::FileErrorAnswer::NoMessage: {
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

bool confirmStore(ui::MessageService& messages, const std::string& title) {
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
  ui::MessageRequest r;
  r.text = "現在の設定をファイルに記憶します。\r\n  　　よろしいですか？";
  r.title = "初期設定値の記憶";
  r.icon = ui::MsgIcon::Question;
  r.buttons = ui::MsgButtons::YesNo;
  return messages.show(r) == ui::MsgResult::Yes;
}

}  // namespace lobirex::axes
