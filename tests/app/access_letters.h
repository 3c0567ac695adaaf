// SPDX-License-Identifier: GPL-3.0-or-later
// Access letters of menu captions, for the tests that check that the items of one menu can be
// told apart by Alt and a letter.
#pragma once

#include <cctype>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lobirex::app::testing {

// The access letter of a UTF-8 caption, in lower case: the character after the first single
// '&'. "&&" is an ampersand shown as such, and the full-width "＆" is ordinary text. A caption
// without one has none.
inline std::optional<char> accessLetter(std::string_view caption) {
  for (std::size_t k = 0; k + 1 < caption.size(); ++k) {
    if (caption[k] != '&') continue;
    if (caption[k + 1] == '&') {
      ++k;
      continue;
    }
    const auto c = static_cast<unsigned char>(caption[k + 1]);
    if (c >= 0x80) return std::nullopt;  // no caption of ours marks a non-ASCII character
    return static_cast<char>(std::tolower(c));
  }
  return std::nullopt;
}

// The pairs of captions among one menu's items, in menu order, that share an access letter
// (letters compare without case), each as "first | second".
inline std::vector<std::string> sharedAccessLetters(const std::vector<std::string>& captions) {
  std::vector<std::string> pairs;
  for (std::size_t i = 0; i < captions.size(); ++i) {
    const std::optional<char> a = accessLetter(captions[i]);
    if (!a) continue;
    for (std::size_t j = i + 1; j < captions.size(); ++j) {
      if (accessLetter(captions[j]) == a) pairs.push_back(captions[i] + " | " + captions[j]);
    }
  }
  return pairs;
}

}  // namespace lobirex::app::testing
