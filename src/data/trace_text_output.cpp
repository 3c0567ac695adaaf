// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/trace_text_output.h"

#include <cstddef>

#include "core/file_error.h"
#include "platform/fs/file_errors.h"
#include "platform/fs/files.h"
#include "platform/text/cp932.h"
#include "platform/text/numbers.h"

namespace lobirex::data {

namespace {

// Appends the trailing blank that ends a number item after the formatted value.
std::string singleItem(float v) {
  return text::formatSingleStr(v) + " ";
}

}  // namespace

// The path is stored as UTF-8 and converted to CP932 for the file. The reserve assumes about 24
// bytes per point line.
std::string traceTextBytes(const core::TraceTable& table, int k) {
  const core::TraceRecord& t = table.traces[static_cast<std::size_t>(k)];
  std::string out = text::cp932FromUtf8(t.TraceFile) + "\r\n";
  out += "Ndat= " + text::formatIntegerStr(t.TracePoints) + " \r\n";
  out += "offset Angle= " + singleItem(t.TraceAngleOffset) + "\r\n";
  out += "offset Amplitude= " + singleItem(t.TraceAmpOffset) + "\r\n";
  out += "Angle, Amplitude\r\n";
  out.reserve(out.size() + static_cast<std::size_t>(t.TracePoints) * 24);
  for (int i = 0; i < t.TracePoints; ++i) {
    const auto j = static_cast<std::size_t>(t.TraceStart + i);
    out += singleItem(table.PoolAngle[j]);
    out += ',';
    out += singleItem(table.PoolAmp[j]);
    out += "\r\n";
  }
  return out;
}

bool writeWholeFile(ui::MessageService& messages, const std::filesystem::path& path,
                    std::string_view bytes) {
  // Loops until the write succeeds, the user gives up, or an error code has no table entry; only
  // Retry goes round again.
  for (;;) {
    const int err = fs::replaceFileAtomically(path, bytes);
    if (err == 0) return true;
    messages.beep();
    messages.beep();
    const int code = fs::classicFileError(err, path);
    switch (core::ShowFileError(messages, code)) {
      case core::FileErrorAnswer::Retry:
        continue;
      case core::FileErrorAnswer::GiveUp:
        return false;
      // An error code without its own table entry still gets a box showing the code, and the write
      // counts as failed.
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

}  // namespace lobirex::data
