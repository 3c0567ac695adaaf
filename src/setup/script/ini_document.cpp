// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/script/ini_document.h"

#include <utility>

#include "setup/script/map_string.h"

namespace lobirex::setup {
namespace {

bool isBlank(char c) {
  return c == ' ' || c == '\t';
}

std::string_view trimBlanks(std::string_view s) {
  while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
  return s;
}

std::string nameKey(std::string_view name) {
  return MapString(trimBlanks(name), kMapUpperCase);
}

// The section name of a header line "[name]", or nullopt for any other line.
std::optional<std::string_view> headerName(std::string_view line) {
  line = trimBlanks(line);
  if (line.empty() || line.front() != '[') return std::nullopt;
  // "]" is the trail byte of ゾ (83 5D): the search steps over double-byte characters.
  const int close = MBPos("]", line);
  if (close == 0) return std::nullopt;
  return line.substr(1, static_cast<std::size_t>(close) - 2);
}

std::string_view valueOf(std::string_view line) {
  std::string_view v = trimBlanks(line.substr(line.find('=') + 1));
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
    v = v.substr(1, v.size() - 2);
  }
  return v;
}

}  // namespace

IniDocument::IniDocument(std::string bytes) : m_bytes(std::move(bytes)) {
  index();
}

void IniDocument::index() {
  m_lines.clear();
  m_sections.clear();
  std::size_t pos = 0;
  while (pos < m_bytes.size()) {
    const auto lf = m_bytes.find('\n', pos);
    Line line;
    line.begin = pos;
    line.next = lf == std::string::npos ? m_bytes.size() : lf + 1;
    line.end = lf == std::string::npos ? m_bytes.size() : lf;
    if (line.end > line.begin && m_bytes[line.end - 1] == '\r') --line.end;
    m_lines.push_back(line);
    pos = line.next;
  }
  Section* current = nullptr;
  for (std::size_t i = 0; i < m_lines.size(); ++i) {
    const std::string_view text = lineText(i);
    if (const auto name = headerName(text)) {
      if (current) current->lineEnd = i;
      const auto [it, added] = m_sections.try_emplace(nameKey(*name));
      // A later section of the same name is skipped: only the first one counts.
      current = added ? &it->second : nullptr;
      if (current) current->header = i;
      continue;
    }
    if (current && text.find('=') != std::string_view::npos) {
      current->keys.try_emplace(nameKey(text.substr(0, text.find('='))), i);
    }
  }
  if (current) current->lineEnd = m_lines.size();
}

std::string_view IniDocument::lineText(std::size_t i) const {
  return std::string_view(m_bytes).substr(m_lines[i].begin, m_lines[i].end - m_lines[i].begin);
}

const IniDocument::Section* IniDocument::findSection(std::string_view section) const {
  const auto it = m_sections.find(nameKey(section));
  return it == m_sections.end() ? nullptr : &it->second;
}

std::size_t IniDocument::findKey(const Section& s, std::string_view key) const {
  const auto it = s.keys.find(nameKey(key));
  return it == s.keys.end() ? kNoLine : it->second;
}

std::optional<Text> IniDocument::value(std::string_view section, std::string_view key) const {
  const Section* s = findSection(section);
  if (!s) return std::nullopt;
  const std::size_t line = findKey(*s, key);
  if (line == kNoLine) return std::nullopt;
  return Text(valueOf(lineText(line)));
}

Text IniDocument::readString(std::string_view section, std::string_view key,
                             std::string_view fallback) const {
  return value(section, key).value_or(Text(fallback));
}

IniReader IniDocument::reader() const {
  return [this](std::string_view section, std::string_view key, std::string_view fallback) {
    return readString(section, key, fallback);
  };
}

std::vector<Text> IniDocument::keys(std::string_view section) const {
  std::vector<Text> out;
  const Section* s = findSection(section);
  if (!s) return out;
  for (std::size_t i = s->header + 1; i < s->lineEnd; ++i) {
    const std::string_view text = lineText(i);
    const auto eq = text.find('=');
    if (eq != std::string_view::npos) out.emplace_back(trimBlanks(text.substr(0, eq)));
  }
  return out;
}

void IniDocument::shiftLines(std::size_t from, std::ptrdiff_t delta) {
  for (std::size_t i = from; i < m_lines.size(); ++i) {
    m_lines[i].begin =
        static_cast<std::size_t>(static_cast<std::ptrdiff_t>(m_lines[i].begin) + delta);
    m_lines[i].end = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(m_lines[i].end) + delta);
    m_lines[i].next =
        static_cast<std::size_t>(static_cast<std::ptrdiff_t>(m_lines[i].next) + delta);
  }
}

void IniDocument::insertLine(std::size_t at, const Line& line) {
  m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(at), line);
  for (auto& [name, section] : m_sections) {
    if (section.header < at) {
      // The section the line goes into, or one before it: its keys stay where they are.
      if (section.lineEnd >= at) ++section.lineEnd;
      continue;
    }
    ++section.header;
    ++section.lineEnd;
    for (auto& [key, index] : section.keys) ++index;
  }
}

bool IniDocument::plainKeyLine(std::string_view line) {
  return line.find_first_of("\r\n") == std::string_view::npos && !headerName(line);
}

// Every change keeps the index as a full pass over the new bytes would build it; the common
// ones (a value replaced, a key added to a section, a section added at the end) update it in
// place, so a file of thousands of keys is not parsed again for each one.
bool IniDocument::write(std::string_view section, std::optional<std::string_view> key,
                        std::optional<std::string_view> value) {
  const auto found = m_sections.find(nameKey(section));
  Section* s = found == m_sections.end() ? nullptr : &found->second;
  if (!key) {
    if (!s) return false;
    const std::size_t from = m_lines[s->header].begin;
    const std::size_t to = s->lineEnd < m_lines.size() ? m_lines[s->lineEnd].begin : m_bytes.size();
    changedFrom(from);
    m_bytes.erase(from, to - from);
    index();
    return true;
  }
  const std::size_t existing = s ? findKey(*s, *key) : kNoLine;
  if (!value) {
    if (existing == kNoLine) return false;
    const Line& line = m_lines[existing];
    changedFrom(line.begin);
    m_bytes.erase(line.begin, line.next - line.begin);
    index();
    return true;
  }
  const std::string newLine = std::string(*key) + "=" + std::string(*value);
  const std::string lineKey = nameKey(std::string_view(newLine).substr(0, newLine.find('=')));
  const bool plain = plainKeyLine(newLine);
  if (existing != kNoLine) {
    Line& line = m_lines[existing];
    const auto delta = static_cast<std::ptrdiff_t>(newLine.size()) -
                       static_cast<std::ptrdiff_t>(line.end - line.begin);
    changedFrom(line.begin);
    m_bytes.replace(line.begin, line.end - line.begin, newLine);
    // The line keeps its key unless the new one holds a "=" of its own.
    if (!plain || lineKey != nameKey(*key)) {
      index();
      return true;
    }
    line.end = line.begin + newLine.size();
    line.next = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(line.next) + delta);
    shiftLines(existing + 1, delta);
    return true;
  }
  if (s) {
    std::size_t last = s->header;
    for (std::size_t i = s->header + 1; i < s->lineEnd; ++i) {
      if (!trimBlanks(lineText(i)).empty()) last = i;
    }
    Line& line = m_lines[last];
    Line added;
    // A last line that ends in a lone CR runs on into the new one when read again.
    bool inPlace = plain;
    if (line.next == line.end) {
      // The section's last line ends the file without a line break.
      changedFrom(line.end);
      m_bytes.insert(line.end, "\r\n" + newLine);
      line.next = line.end + 2;
      added = {line.next, line.next + newLine.size(), line.next + newLine.size()};
    } else {
      inPlace = inPlace && m_bytes[line.next - 1] == '\n';
      changedFrom(line.next);
      m_bytes.insert(line.next, newLine + "\r\n");
      added = {line.next, line.next + newLine.size(), line.next + newLine.size() + 2};
      shiftLines(last + 1, static_cast<std::ptrdiff_t>(newLine.size() + 2));
    }
    if (!inPlace) {
      index();
      return true;
    }
    insertLine(last + 1, added);
    s->keys.try_emplace(lineKey, last + 1);
    return true;
  }
  const bool endsInLineBreak = m_bytes.empty() || m_bytes.back() == '\n';
  changedFrom(m_bytes.size());
  if (!endsInLineBreak) m_bytes += "\r\n";
  // Appended piece by piece: GCC 12 reports a false -Wrestrict on "[" + std::string(...).
  std::string header;
  header.append("[").append(section).append("]");
  const std::size_t start = m_bytes.size();
  m_bytes.append(header).append("\r\n").append(newLine).append("\r\n");
  const auto name = headerName(header);
  if (!endsInLineBreak || !plain || !name || nameKey(*name) != nameKey(section)) {
    index();
    return true;
  }
  // The section that ended the file now ends where the new one starts: at the line count it
  // already holds as its end.
  const std::size_t headerLine = m_lines.size();
  m_lines.push_back({start, start + header.size(), start + header.size() + 2});
  const std::size_t keyStart = start + header.size() + 2;
  m_lines.push_back({keyStart, keyStart + newLine.size(), keyStart + newLine.size() + 2});
  Section& added = m_sections[nameKey(section)];
  added.header = headerLine;
  added.lineEnd = m_lines.size();
  added.keys.try_emplace(lineKey, headerLine + 1);
  return true;
}

}  // namespace lobirex::setup
