// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/script/unsetup_entry.h"

#include <utility>

#include "setup/script/map_string.h"

namespace lobirex::setup {
namespace {

// Lines end only at CR LF; a lone LF stays inside a line.
constexpr std::string_view kCrLf = "\r\n";

// Duplicates are keyed by the first comma field, upper-cased. "C:\A\x.dll,/S" and "c:\a\X.DLL"
// have the same key.
std::string firstFieldKey(std::string_view itemOrValue) {
  return MapString(GetField(itemOrValue, ",", 1), kMapUpperCase);
}

// The text after the first "=" of a log line.
std::string_view valueOfLine(std::string_view line) {
  // A line without "=" gives an empty value.
  const auto eq = line.find('=');
  return eq == std::string_view::npos ? std::string_view() : line.substr(eq + 1);
}

Text numberedKey(std::string_view prefix, std::size_t n) {
  return Text(prefix) + std::to_string(n);
}

// "<prefix><n>=<item>" followed by CR LF, for example "File3=c.dll\r\n".
Text newEntry(std::string_view item, std::string_view prefix, std::size_t n) {
  return numberedKey(prefix, n) + "=" + Text(item) + Text(kCrLf);
}

Text duplicateEntry(std::string_view line, bool markDuplicates) {
  // When duplicates are not marked, an empty text means there is nothing to add.
  return markDuplicates ? "[!!]" + Text(line) : Text();
}

}  // namespace

Text BuildUnsetupEntry(std::string_view item, std::string_view section, std::string_view prefix,
                       std::string_view logText, bool markDuplicates) {
  const std::string key = firstFieldKey(item);
  // Built by append: GCC 12 reports a false -Wrestrict on "[" + Text(...).
  const int headerPos = PosText(Text("[").append(section).append("]"), logText);
  // Without a header the entry is numbered 1.
  if (headerPos == 0) return newEntry(item, prefix, 1);
  std::string_view rest = logText.substr(static_cast<std::size_t>(headerPos - 1));
  const auto headerEnd = rest.find(kCrLf);
  // The rest of the header line is skipped. A header with no CR LF after it leaves nothing to
  // walk, so n stays 1.
  rest = headerEnd == std::string_view::npos ? std::string_view() : rest.substr(headerEnd + 2);
  std::size_t n = 1;
  for (;; ++n) {
    const auto end = rest.find(kCrLf);
    // An unterminated last line is never examined.
    if (end == std::string_view::npos) break;
    const std::string_view line = rest.substr(0, end);
    rest.remove_prefix(end + 2);
    // The run goes on while line n holds "<prefix><n>" anywhere, ignoring case. Example:
    // "[Files]", "File1=a.dll", "File2=b.dll" with item "c.dll" gives "File3=c.dll"; item
    // "A.DLL,/S" gives "[!!]File1=a.dll" or empty.
    if (PosText(numberedKey(prefix, n), line) == 0) break;
    if (firstFieldKey(valueOfLine(line)) == key) return duplicateEntry(line, markDuplicates);
  }
  return newEntry(item, prefix, n);
}

void UnsetupLogText::append(std::string_view bytes) {
  // A partial line waits in m_tail until its CR LF arrives, so bytes may come in any chunks. A CR
  // ending one chunk still pairs with the LF that starts the next.
  m_tail += bytes;
  std::size_t start = 0;
  for (auto end = m_tail.find(kCrLf); end != Text::npos; end = m_tail.find(kCrLf, start)) {
    m_lines.push_back(m_tail.substr(start, end - start));
    start = end + 2;
  }
  m_tail.erase(0, start);
}

// Each line gets its CR LF back, then the unterminated tail, so the text is rebuilt byte for byte.
Text UnsetupLogText::text() const {
  Text out;
  std::size_t size = m_tail.size();
  for (const Text& line : m_lines) size += line.size() + 2;
  out.reserve(size);
  for (const Text& line : m_lines) out.append(line).append(kCrLf);
  return out + m_tail;
}

UnsetupLogText::Section& UnsetupLogText::section(std::string_view name) {
  // Sections are keyed by upper-cased name. The header search resumes at `scanned`, so lines
  // appended later are searched on later calls and earlier lines are not searched again.
  Section& s = m_sections[MapString(name, kMapUpperCase)];
  if (s.header == kNone) {
    const Text header = Text("[").append(name).append("]");
    for (; s.scanned < m_lines.size(); ++s.scanned) {
      if (PosText(header, m_lines[s.scanned]) > 0) {
        s.header = s.scanned;
        break;
      }
    }
  }
  return s;
}

void UnsetupLogText::extend(Run& run, std::size_t header, std::string_view prefix) {
  // Resumes after the lines already counted. Line header + 1 + count must hold
  // "<prefix><count+1>", so the run stays contiguous.
  for (std::size_t i = header + 1 + run.count; i < m_lines.size(); ++i) {
    if (PosText(numberedKey(prefix, run.count + 1), m_lines[i]) == 0) break;
    // try_emplace keeps the earliest line for each key.
    run.firstOfKey.try_emplace(firstFieldKey(valueOfLine(m_lines[i])), i);
    ++run.count;
  }
}

Text UnsetupLogText::BuildUnsetupEntry(std::string_view item, std::string_view section,
                                       std::string_view prefix, bool markDuplicates) {
  // Reset on every call, so lastDuplicate only reports the latest build.
  m_lastDuplicate = kNone;
  if (section.find_first_of("\r\n") != std::string_view::npos) {
    // A header that would span lines is beyond the index; the plain walk answers it.
    return setup::BuildUnsetupEntry(item, section, prefix, text(), markDuplicates);
  }
  Section& s = this->section(section);
  // Nothing is added to m_lines here; a missing header simply gives number 1.
  if (s.header == kNone) return newEntry(item, prefix, 1);
  Run& run = s.runs[Text(prefix)];
  extend(run, s.header, prefix);
  const auto found = run.firstOfKey.find(firstFieldKey(item));
  if (found != run.firstOfKey.end()) {
    // Kept for lastDuplicate and replaceLastDuplicate.
    m_lastDuplicate = found->second;
    return duplicateEntry(m_lines[found->second], markDuplicates);
  }
  return newEntry(item, prefix, run.count + 1);
}

std::optional<Text> UnsetupLogText::lastDuplicate() const {
  if (m_lastDuplicate == kNone) return std::nullopt;
  return m_lines[m_lastDuplicate];
}

// Does nothing unless the latest build found a duplicate.
void UnsetupLogText::replaceLastDuplicate(std::string_view line) {
  if (m_lastDuplicate == kNone) return;
  const std::size_t index = m_lastDuplicate;
  const Text old = std::exchange(m_lines[index], Text(line));
  // A line holding CR LF would count as several lines, so the object is re-split from the whole
  // text and every index starts over.
  if (line.find(kCrLf) != std::string_view::npos) {
    const Text all = text();
    *this = UnsetupLogText(all);
    return;
  }
  // The line may now hold a section's header or stop holding it, or stop being the
  // numbered line it was: forget what the index knew from this line, so it is found again.
  const std::string oldKey = firstFieldKey(valueOfLine(old));
  const std::string newKey = firstFieldKey(valueOfLine(line));
  for (auto& [name, s] : m_sections) {
    const bool holdsHeader = PosText("[" + name + "]", line) > 0;
    if (s.header == index || (holdsHeader && (s.header == kNone || s.header > index))) {
      s = Section{};
      continue;
    }
    // Sections with no header yet, or a header below the changed line, have runs that cannot
    // include it.
    if (s.header == kNone || s.header > index) continue;
    for (auto& [prefix, run] : s.runs) {
      // Runs that end before the changed line are left alone; extend reads any later line fresh.
      if (index > s.header + run.count) continue;
      // Still the same numbered line with the same first field (a shared file's "/S"
      // added): the run holds.
      const std::size_t number = index - s.header;
      if (newKey == oldKey && PosText(numberedKey(prefix, number), line) > 0) continue;
      // Otherwise the run is rebuilt by the next extend, so its keys and count come from the new
      // text.
      run = Run{};
    }
  }
}

}  // namespace lobirex::setup
