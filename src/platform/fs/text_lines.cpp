// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/fs/text_lines.h"

#include "platform/fs/files.h"
#include "platform/text/cp932.h"

namespace lobirex::fs {

TextLines splitCp932Lines(std::string_view bytes) {
  TextLines result;
  // CR and LF never occur as the second byte of a CP932 character, so splitting the raw
  // bytes is safe.
  while (!bytes.empty()) {
    // On the last line this is npos, and substr(0, npos) takes the rest of the bytes.
    const std::size_t end = bytes.find_first_of("\r\n");
    bool ok = true;
    result.lines.push_back(text::utf8FromCp932(bytes.substr(0, end), &ok));
    // Once a line fails, lossless stays false for the whole text.
    result.lossless = result.lossless && ok;
    if (end == std::string_view::npos) break;
    // For "a\r\nb" end is 1, so next is 3 and "b" is left; for "a\rb" next is 2. A text ending in
    // a line end leaves nothing, so no empty last line is added.
    const std::size_t next = bytes.substr(end, 2) == "\r\n" ? end + 2 : end + 1;
    bytes.remove_prefix(next);
  }
  return result;
}

std::string joinCp932Lines(const std::vector<std::string>& lines, bool* lossless) {
  std::string out;
  bool clean = true;
  for (const std::string& line : lines) {
    bool ok = true;
    out += text::cp932FromUtf8(line, &ok);
    // The last line gets CR LF as well, so splitting the output gives the same lines back.
    out += "\r\n";
    clean = clean && ok;
  }
  if (lossless) *lossless = clean;
  return out;
}

TextLines readTextLines(const std::filesystem::path& path) {
  FileBytes file = readFile(path);
  if (file.error != 0) {
    TextLines result;
    result.error = file.error;
    return result;
  }
  return splitCp932Lines(file.bytes);
}

int writeTextLines(const std::filesystem::path& path, const std::vector<std::string>& lines,
                   bool* lossless) {
  // A lossy conversion is still written; the caller learns of it only through `lossless`.
  return replaceFileAtomically(path, joinCp932Lines(lines, lossless));
}

}  // namespace lobirex::fs
