// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/wizard/wizard_texts.h"

#include <cctype>
#include <string>

#include "platform/text/cp932.h"
#include "platform/text/numbers.h"
#include "setup/machine/win_files.h"

namespace lobirex::setup {
namespace {

constexpr std::string_view kCrLf = "\r\n";

// The leading integer of a version field; a field that is not a number counts as 0.
int versionField(std::string_view field) {
  const auto value = text::parseInteger(field);
  // A text that fails to parse, or a value below 0 or above 0x7FFFFFFF, becomes 0, so the cast to
  // int cannot overflow.
  if (!value || *value < 0 || *value > 0x7FFFFFFF) return 0;
  return static_cast<int>(*value);
}

std::string padded(long long value, std::size_t digits) {
  std::string s = std::to_string(value);
  // Zeros are added on the left up to `digits`, and a longer text is kept whole: padded(12, 4) is
  // "0012" and padded(1147, 4) is "1147".
  if (s.size() < digits) s.insert(0, digits - s.size(), '0');
  return s;
}

}  // namespace

Text sj(std::string_view utf8) {
  return text::cp932FromUtf8(utf8);
}

bool FileVersionNumbers(const std::optional<std::string>& fileVersion,
                        std::array<int, 4>& numbers) {
  if (!fileVersion) return false;
  std::string_view rest = *fileVersion;
  // Each field runs up to a dot; with fewer dots the missing fields are 0 and the text after the
  // last dot goes to the build, so "1.5.0.1147" gives 1, 5, 0, 1147 and "2.7" gives 2, 0, 0, 7.
  for (int i = 0; i < 3; ++i) {
    const std::size_t dot = rest.find('.');
    if (dot == std::string_view::npos) {
      numbers[static_cast<std::size_t>(i)] = 0;
      continue;
    }
    numbers[static_cast<std::size_t>(i)] = versionField(rest.substr(0, dot));
    rest.remove_prefix(dot + 1);
  }
  // A trailing dot leaves the rest empty, which gives a build of 0.
  numbers[3] = rest.empty() ? 0 : versionField(rest);
  return true;
}

Text backgroundCaption(const std::array<int, 4>& numbers) {
  // Minor and release are joined as text and read back as one number: 5 and 0 give "50" and then
  // 50, while 0 and 3 give "03", which is read as 3 and padded back to "03".
  const std::string joined = std::to_string(numbers[1]) + std::to_string(numbers[2]);
  const auto minorRelease = text::parseInteger(joined);
  return "Quorra Setup Lynx Version" + std::to_string(numbers[0]) + "." +
         (minorRelease ? padded(*minorRelease, 2) : joined) + sj("β1") +
         "(Build:" + padded(numbers[3], 4) + "/D3)";
}

std::string groupThousands(std::int64_t value) {
  const bool negative = value < 0;
  // Through the unsigned magnitude, so the most negative value has its digits too.
  const std::uint64_t magnitude =
      negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  const std::string digits = std::to_string(magnitude);
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A comma goes before digit i when a multiple of three digits remains from i on: for "1234567"
    // that happens at i 1 and i 4, giving "1,234,567".
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return negative ? "-" + out : out;
}

Text drivePart(std::string_view folder) {
  if (folder.size() >= 2 && folder[1] == ':' &&
      std::isalpha(static_cast<unsigned char>(folder[0]))) {
    return Text(folder.substr(0, 2));
  }
  if (folder.size() > 2 && folder[0] == '\\' && folder[1] == '\\') {
    // Server and share: up to the delimiter after the share.
    const int server = MBPos("\\", folder, 3);
    if (server == 0) return "";
    const int share = MBPos("\\", folder, server + 1);
    // A delimiter right after the server's, as in "\\srv\\x", means an empty share and gives "".
    if (share == server + 1) return "";
    return Text(share == 0 ? folder : folder.substr(0, static_cast<std::size_t>(share - 1)));
  }
  return "";
}

Text freeSpaceCaption(const WinFiles& files, std::string_view folder) {
  const Text drive = drivePart(folder);
  // Without a drive part, or when the drive's root folder does not exist, no free space is asked
  // for.
  if (drive.empty() || !files.FolderExists(drive + "\\")) {
    return sj("インストールフォルダ(空き容量：不明)");
  }
  std::int64_t freeBytes = 0;
  const Text root = drive + "\\";
  // The Ex query comes first and the other only if it fails; when both fail, the failure caption
  // is returned.
  if (files.GetFreeSpaceEx(root, freeBytes) || files.GetFreeSpace(root, freeBytes)) {
    return sj("インストールフォルダ(空き容量：") + groupThousands(freeBytes) + "Byte)";
  }
  return sj("インストールフォルダ(空き容量：関数失敗<致命的エラー>");
}

Text welcomeText(std::string_view program, std::string_view S, bool nt) {
  const Text P(program);
  const Text s(S);
  Text t = sj("　") + P + " " + s + sj("プログラムへようこそ。この") + s +
           sj("プログラムは、あなたのコンピュータに ") + P + sj(" を") + s + sj("します。") +
           Text(kCrLf) + Text(kCrLf) + sj("　") + s +
           sj("を開始する前に、必ず、すべてのWindowsプログラムを終了させてください。") +
           Text(kCrLf) + Text(kCrLf) + sj("　「") + s + sj("終了(E)」を選択すると、") + s +
           sj("を行わずに") + s + sj("プログラムを終了します。") + s + sj("を続行する場合は、「") +
           s + sj("続行(C)」を選択してください。") + Text(kCrLf);
  // The administrator note is appended after a blank line.
  if (nt) {
    t += Text(kCrLf) + sj("【注意】") + Text(kCrLf) + sj("　Administrator権限での") + s +
         sj("を推奨します。") + sj("Administrator権限を持たないユーザーでの") + s +
         sj("は、正常に処理が行われない場合があります。");
  }
  return t;
}

Text closeQuestionText(std::string_view S, std::string_view U) {
  return Text(S) + "/" + Text(U) + sj("は終了していません。") + Text(kCrLf) +
         sj("終了してもよろしいですか？");
}

Text checkerRefusalText(std::string_view S) {
  const Text s(S);
  return s + sj("チェック機能により、") + s + sj("は続行不可能と判断されました。") + Text(kCrLf) +
         sj("詳細については、プログラム配布者へご確認ください。") + Text(kCrLf) + s +
         sj("を続行することはできません。");
}

Text folderRefusalText(std::string_view S) {
  return sj("このフォルダには") + Text(S) + sj("できません。") + Text(kCrLf) +
         sj("別のフォルダを指定してください。");
}

}  // namespace lobirex::setup
