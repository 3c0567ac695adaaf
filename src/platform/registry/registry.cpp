// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/registry/registry.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <system_error>
#include <vector>

#include "platform/fs/entry_below.h"
#include "platform/fs/files.h"
#include "platform/text/cp932.h"

namespace lobirex::registry {
namespace {

namespace stdfs = std::filesystem;
using Hive = RegistryStore::Hive;

// Output uses lower-case digits; hexDigit accepts either case on input.
constexpr char kHex[] = "0123456789abcdef";

// Returns -1 for anything that is not a hex digit, so callers can refuse the line.
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

void appendHexByte(std::string& out, unsigned char b) {
  out += kHex[b >> 4];
  out += kHex[b & 15];
}

// Two digits per byte, with commas between bytes when asked. For example, bytes 0x01 and 0xAB give
// "01,ab", or "01ab" without commas.
std::string hexBytes(std::string_view bytes, bool commas) {
  std::string out;
  out.reserve(bytes.size() * 3);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (commas && i > 0) out += ',';
    appendHexByte(out, static_cast<unsigned char>(bytes[i]));
  }
  return out;
}

// Accepts whole digit pairs only, so an odd digit count fails. With commas, exactly one comma must
// come before every pair but the first: "01,", ",01" and "01,,02" all fail. Empty text succeeds
// with no bytes.
bool parseHexBytes(std::string_view text, bool commas, std::string& out) {
  out.clear();
  std::size_t i = 0;
  while (i < text.size()) {
    if (commas && !out.empty()) {
      if (text[i] != ',') return false;
      ++i;
    }
    if (i + 2 > text.size()) return false;
    const int hi = hexDigit(text[i]);
    const int lo = hexDigit(text[i + 1]);
    if (hi < 0 || lo < 0) return false;
    out += static_cast<char>(hi * 16 + lo);
    i += 2;
  }
  return true;
}

// UTF-8 for a CP932 text when the conversion loses nothing.
bool toUtf8(std::string_view cp932, std::string& utf8) {
  // The text must survive the trip back to CP932 byte for byte. When it does not, callers write
  // the bytes in hex instead, so that a reload restores them exactly.
  bool ok = true;
  utf8 = text::utf8FromCp932(cp932, &ok);
  return ok && text::cp932FromUtf8(utf8) == cp932;
}

// A quoted string with "\" and '"' escaped and control characters as \xHH.
void appendQuoted(std::string& out, std::string_view utf8) {
  out += '"';
  for (const char c : utf8) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '\\' || c == '"') {
      out += '\\';
      out += c;
    } else if (u < 0x20 || u == 0x7f) {
      out += "\\x";
      appendHexByte(out, u);
    } else {
      out += c;
    }
  }
  out += '"';
}

// Reads a quoted string at `pos`, leaving `pos` after its closing quote.
bool readQuoted(std::string_view line, std::size_t& pos, std::string& out) {
  out.clear();
  if (pos >= line.size() || line[pos] != '"') return false;
  for (++pos; pos < line.size(); ++pos) {
    const char c = line[pos];
    if (c == '"') {
      ++pos;
      return true;
    }
    if (c != '\\') {
      out += c;
      continue;
    }
    if (++pos >= line.size()) return false;
    if (line[pos] == 'x') {
      // The test uses >= and not >: a closing quote must still follow the two digits, so a line
      // ending right after them can only fail.
      if (pos + 2 >= line.size()) return false;
      const int hi = hexDigit(line[pos + 1]);
      const int lo = hexDigit(line[pos + 2]);
      if (hi < 0 || lo < 0) return false;
      out += static_cast<char>(hi * 16 + lo);
      pos += 2;
    } else {
      out += line[pos];
    }
  }
  return false;
}

// A key name in a header line: UTF-8 with "%", "\" and control characters as %HH, or
// "%%" + the CP932 bytes in hex when UTF-8 cannot hold them.
void appendKeyName(std::string& out, std::string_view cp932) {
  std::string utf8;
  if (!toUtf8(cp932, utf8)) {
    out += "%%" + hexBytes(cp932, false);
    return;
  }
  for (const char c : utf8) {
    const auto u = static_cast<unsigned char>(c);
    // '\' is escaped because it separates the names of a header path, and '%' because it starts an
    // escape.
    if (c == '%' || c == '\\' || u < 0x20 || u == 0x7f) {
      out += '%';
      appendHexByte(out, u);
    } else {
      out += c;
    }
  }
}

// Reverses appendKeyName. A %HH escape needs two hex digits, and the decoded UTF-8 must convert to
// CP932 without loss. An empty name, as between two backslashes, is refused.
bool readKeyName(std::string_view text, std::string& cp932) {
  // A key always has a name: "%%" with no bytes after it names none.
  if (text.starts_with("%%")) return parseHexBytes(text.substr(2), false, cp932) && !cp932.empty();
  std::string utf8;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      utf8 += text[i];
      continue;
    }
    if (i + 2 >= text.size()) return false;
    const int hi = hexDigit(text[i + 1]);
    const int lo = hexDigit(text[i + 2]);
    if (hi < 0 || lo < 0) return false;
    utf8 += static_cast<char>(hi * 16 + lo);
    i += 2;
  }
  bool ok = true;
  cp932 = text::cp932FromUtf8(utf8, &ok);
  return ok && !cp932.empty();
}

// Writes one line of the form name=type:data. The name is '@' for the default value, a quoted
// UTF-8 string, or '#' and hex when UTF-8 cannot hold it. A DWord's data is taken to be four
// little-endian bytes and is written as eight big-endian hex digits: bytes 01 00 00 00 give
// "dword:00000001".
void appendValue(std::string& out, const Value& v) {
  std::string utf8;
  if (v.name.empty()) {
    out += '@';
  } else if (toUtf8(v.name, utf8)) {
    appendQuoted(out, utf8);
  } else {
    out += '#' + hexBytes(v.name, false);
  }
  out += '=';
  switch (v.type) {
    case DataType::String:
    case DataType::ExpandString: {
      out += v.type == DataType::String ? "sz" : "expand";
      if (toUtf8(v.data, utf8)) {
        out += ':';
        appendQuoted(out, utf8);
      } else {
        // The "-cp932:" form keeps text that would not round-trip.
        out += "-cp932:" + hexBytes(v.data, false);
      }
      break;
    }
    case DataType::Binary:
      out += "hex:" + hexBytes(v.data, true);
      break;
    case DataType::DWord: {
      std::uint32_t n = 0;
      for (int i = 3; i >= 0; --i) n = n << 8 | static_cast<unsigned char>(v.data[i]);
      char buf[16];
      std::snprintf(buf, sizeof buf, "dword:%08x", n);
      out += buf;
      break;
    }
  }
  out += '\n';
}

bool parseValue(std::string_view line, Value& v) {
  std::size_t pos = 0;
  std::string name;
  if (line.starts_with('@')) {
    pos = 1;
  } else if (line.starts_with('#')) {
    const std::size_t eq = line.find('=');
    // The hex name runs from after '#' up to the first '='. pos is left on that '=', which the
    // check below expects.
    if (eq == std::string_view::npos || !parseHexBytes(line.substr(1, eq - 1), false, name)) {
      return false;
    }
    pos = eq;
  } else {
    if (!readQuoted(line, pos, name)) return false;
    bool ok = true;
    name = text::cp932FromUtf8(name, &ok);
    // An empty quoted name is refused: the default value is read only through '@'.
    if (!ok || name.empty()) return false;
  }
  if (pos >= line.size() || line[pos] != '=') return false;
  const std::string_view rest = line.substr(pos + 1);
  v.name = name;
  // After the type tag, the data is either "-cp932:" and hex, or ':' and a quoted string that must
  // end the line.
  const auto stringValue = [&](std::string_view tail, DataType type) {
    v.type = type;
    if (tail.starts_with("-cp932:")) return parseHexBytes(tail.substr(7), false, v.data);
    if (!tail.starts_with(':')) return false;
    std::size_t p = 1;
    std::string utf8;
    if (!readQuoted(tail, p, utf8) || p != tail.size()) return false;
    bool ok = true;
    v.data = text::cp932FromUtf8(utf8, &ok);
    return ok;
  };
  if (rest.starts_with("sz")) return stringValue(rest.substr(2), DataType::String);
  if (rest.starts_with("expand")) return stringValue(rest.substr(6), DataType::ExpandString);
  if (rest.starts_with("hex:")) {
    v.type = DataType::Binary;
    return parseHexBytes(rest.substr(4), true, v.data);
  }
  // The length is "dword:" plus exactly eight digits. The text is big-endian, so the bytes are
  // reversed into the little-endian data that ReadInteger decodes.
  if (rest.starts_with("dword:") && rest.size() == 14) {
    std::string bytes;
    if (!parseHexBytes(rest.substr(6), false, bytes)) return false;
    v.type = DataType::DWord;
    v.data.assign(bytes.rbegin(), bytes.rend());
    return true;
  }
  return false;
}

// Depth first, with children in folded-name order, which std::map gives, so equal registries write
// equal text. A key without values still gets a header line, so that it survives a reload. Only
// the root with no values writes none. `path` is shared as a buffer and cut back after each child.
void appendKey(std::string& out, const Key& key, std::string& path) {
  if (!path.empty() || !key.values.empty()) {
    out += '[' + path + "]\n";
    for (const auto& [folded, v] : key.values) appendValue(out, v);
  }
  const std::size_t keep = path.size();
  for (const auto& [folded, child] : key.children) {
    if (!path.empty()) path += '\\';
    appendKeyName(path, child.name);
    appendKey(out, child, path);
    path.resize(keep);
  }
}

Key& childOf(Key& parent, const std::string& name) {
  // Only a newly added child takes the spelling given; an existing one keeps the spelling it was
  // created with.
  auto [it, added] = parent.children.try_emplace(foldName(name));
  if (added) it->second.name = name;
  return it->second;
}

// Little-endian: 0x12345678 gives bytes 78 56 34 12, and -1 gives ff ff ff ff.
std::string dwordBytes(std::int32_t value) {
  const auto n = static_cast<std::uint32_t>(value);
  std::string bytes(4, '\0');
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>(n >> (8 * i) & 0xff);
  return bytes;
}

}  // namespace

std::string foldName(std::string_view name) {
  std::string out(name);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const auto b = static_cast<unsigned char>(out[i]);
    // The byte after a lead byte is skipped, so a trail byte that falls in 'a'..'z' is not
    // upper-cased. A lead byte at the end of the name is kept as it is, since it is not a letter.
    if (text::isCp932LeadByte(b) && i + 1 < out.size()) {
      ++i;
    } else if (b >= 'a' && b <= 'z') {
      out[i] = static_cast<char>(b - 'a' + 'A');
    }
  }
  return out;
}

// ---- RegistryStore ----

RegistryStore::RegistryStore(std::filesystem::path base, std::filesystem::path folder)
    : m_base(std::move(base)), m_folder(std::move(folder)) {
  // The hives' folder, opened once for the three as the saves reach it.
  const fs::EntryBelow hives =
      fs::openEntryBelow(m_base, m_folder / hiveFileName(Hive::LocalMachine));
  // The three hives share the one folder handle and its error.
  for (const Hive hive : {Hive::LocalMachine, Hive::CurrentUser, Hive::Users}) {
    load(hive, hives.folder(), hives.error);
  }
}

std::filesystem::path RegistryStore::hivePath(Hive hive) const {
  return m_base / (m_folder / hiveFileName(hive));
}

std::string RegistryStore::hiveFileName(Hive hive) {
  switch (hive) {
    case Hive::LocalMachine:
      return "HKLM.reg";
    case Hive::CurrentUser:
      return "HKCU.reg";
    case Hive::Users:
      return "HKU.reg";
  }
  // Reached only for a value outside the three enumerators.
  return {};
}

void RegistryStore::load(Hive hive, int dir, int dirError) {
  HiveState& state = m_hives[index(hive)];
  const stdfs::path path = hivePath(hive);
  // A missing folder, or one that is a file or a link, holds no hive; a link at the hive's
  // name is an entry of its own, no hive: nothing is read through either, and the first save
  // replaces the link as it would a missing file.
  if (dirError == ENOENT || dirError == ENOTDIR || dirError == ELOOP) return;
  const std::string name = hiveFileName(hive);
  struct stat st {};
  fs::FileBytes file;
  if (dirError != 0) {
    file.error = dirError;
  } else if (::fstatat(dir, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
    // A missing file is a new, empty hive.
    if (errno == ENOENT) return;
    file.error = errno;
  } else if (S_ISLNK(st.st_mode)) {
    return;
  } else {
    // Read-only when no one has the write bit.
    state.readOnly = (st.st_mode & 0222) == 0;
    file = fs::readFileAt(dir, name, kMaxHiveBytes);
  }
  if (file.error != 0) {
    // A hive that is there but cannot be read must not be replaced by an empty one.
    state.readOnly = true;
    state.readError = file.error;
    m_problems.push_back(path.string() + ": " + std::generic_category().message(file.error));
    return;
  }
  state.fresh = file.bytes.empty();
  Key* current = nullptr;
  std::size_t start = 0;
  int lineNumber = 0;
  // Lines end at '\n', and a '\r' before it is dropped. Blank lines and lines starting with ';'
  // are skipped.
  while (start < file.bytes.size()) {
    std::size_t end = file.bytes.find('\n', start);
    if (end == std::string::npos) end = file.bytes.size();
    std::string_view line(file.bytes.data() + start, end - start);
    start = end + 1;
    ++lineNumber;
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line.empty() || line.starts_with(';')) continue;
    bool ok = true;
    if (line.starts_with('[') && line.ends_with(']')) {
      // Every name of the path is read before any key is made: a refused line leaves no
      // part of its path behind.
      std::vector<std::string> names;
      // "[]" gives no names, so values after it land in the hive's root. "[A\B]" gives A and then
      // B.
      std::string_view path = line.substr(1, line.size() - 2);
      while (ok && !path.empty()) {
        const std::size_t cut = path.find('\\');
        ok = readKeyName(path.substr(0, cut), names.emplace_back());
        path = cut == std::string_view::npos ? std::string_view() : path.substr(cut + 1);
      }
      // After a refused header, current is null, so the value lines under it are refused too,
      // until the next good header.
      current = ok ? &state.root : nullptr;
      if (ok) {
        for (const std::string& name : names) current = &childOf(*current, name);
      }
    } else if (current != nullptr) {
      Value v;
      ok = parseValue(line, v);
      // A later line for the same folded name replaces an earlier one.
      if (ok) current->values[foldName(v.name)] = std::move(v);
    } else {
      ok = false;
    }
    // The line is reported with its number, and loading goes on with the next line.
    if (!ok) {
      m_problems.push_back(path.string() + ":" + std::to_string(lineNumber) +
                           ": line not understood, skipped");
    }
  }
}

std::string RegistryStore::hiveText(Hive hive) const {
  // The first line starts with ';', so load() skips it.
  std::string out = "; Lobirex registry hive " + hiveFileName(hive) + "\n";
  std::string path;
  appendKey(out, m_hives[index(hive)].root, path);
  return out;
}

std::string RegistryStore::dump() const {
  std::string out;
  for (const Hive hive : {Hive::LocalMachine, Hive::CurrentUser, Hive::Users}) {
    out += hiveText(hive);
  }
  return out;
}

void RegistryStore::save() {
  for (const Hive hive : {Hive::LocalMachine, Hive::CurrentUser, Hive::Users}) {
    HiveState& state = m_hives[index(hive)];
    if (!state.changed) continue;
    // Hives are saved in order LocalMachine, CurrentUser, Users. A read-only or failing hive
    // raises after the ones before it are already written and cleared.
    if (state.readOnly) throw RegistryError(hivePath(hive).string() + " is read-only");
    // Never through a link planted at the hive's name or at one of its folders: that would
    // write outside the machine.
    const stdfs::path relative = m_folder / hiveFileName(hive);
    const std::string text = hiveText(hive);
    const fs::ReplaceOptions options{.durability = fs::Durability::Flushed};
    int err = fs::replaceFileBelow(m_base, relative, text, options);
    // ENOENT is taken to mean the folders are missing. They are made, and the write is tried once
    // more.
    if (err == ENOENT) {
      // The first hive of a new machine makes its folders, none of them through a link.
      std::error_code ec;
      stdfs::create_directories(m_base, ec);
      fs::makeFoldersBelow(m_base, m_folder);
      err = fs::replaceFileBelow(m_base, relative, text, options);
    }
    if (err != 0) {
      throw RegistryError("cannot write " + hivePath(hive).string() + ": " +
                          std::generic_category().message(err));
    }
    // The flags are cleared only after a successful write, so a hive whose save raised stays
    // changed for the next save().
    state.changed = false;
    state.fresh = false;
  }
}

// ---- Registry ----

Registry::Registry(RegistryStore& store, RootKey root) : m_store(store), m_root(root) {}

Registry::~Registry() {
  try {
    CloseKey();
  } catch (const RegistryError&) {
    // The hive stays marked as changed; the next close that can write it saves it.
  }
}

// Closing first saves the open key's changes before the root changes.
void Registry::setRootKey(RootKey root) {
  CloseKey();
  m_root = root;
}

// Example: with ClassesRoot, "\.txt\" resolves to the LocalMachine hive with path SOFTWARE,
// Classes, .txt. An empty key names the root itself, and "A\\B" fails on its empty component.
bool Registry::resolve(std::string_view key, Place& place) const {
  while (key.starts_with('\\')) key.remove_prefix(1);
  while (key.ends_with('\\')) key.remove_suffix(1);
  place.path.clear();
  switch (m_root) {
    case RootKey::ClassesRoot:
      place.hive = Hive::LocalMachine;
      place.path = {"SOFTWARE", "Classes"};
      break;
    case RootKey::LocalMachine:
      place.hive = Hive::LocalMachine;
      break;
    case RootKey::Users:
      place.hive = Hive::Users;
      break;
    case RootKey::CurrentUser:
      place.hive = Hive::CurrentUser;
      break;
  }
  while (!key.empty()) {
    const std::size_t cut = key.find('\\');
    const std::string_view part = key.substr(0, cut);
    if (part.empty()) return false;
    place.path.emplace_back(part);
    key = cut == std::string_view::npos ? std::string_view() : key.substr(cut + 1);
  }
  return true;
}

// Only follows existing keys by folded name, never creating any; returns null at the first name
// that is missing.
Key* Registry::find(const Place& place) const {
  Key* key = &m_store.hiveRoot(place.hive);
  for (const std::string& part : place.path) {
    const auto it = key->children.find(foldName(part));
    if (it == key->children.end()) return nullptr;
    key = &it->second;
  }
  return key;
}

// An existing key opens even in a read-only hive; a missing one is created only when asked and the
// hive is writable. The previous key is closed only on success, so a failure leaves it open.
// Because m_changed is set before CloseKey(), a creation here is saved at once unless saves are
// held.
bool Registry::OpenKey(std::string_view key, bool canCreate) {
  Place place;
  if (!resolve(key, place)) return false;
  Key* found = find(place);
  if (found == nullptr) {
    if (!canCreate || m_store.isReadOnly(place.hive)) return false;
    found = &m_store.hiveRoot(place.hive);
    for (const std::string& part : place.path) found = &childOf(*found, part);
    m_store.markChanged(place.hive);
    m_changed = true;
  }
  CloseKey();
  m_current = found;
  m_currentHive = place.hive;
  return true;
}

bool Registry::CreateKey(std::string_view key) {
  Place place;
  if (!resolve(key, place) || m_store.isReadOnly(place.hive)) return false;
  // An existing key counts as created and changes nothing.
  if (find(place) != nullptr) return true;
  Key* k = &m_store.hiveRoot(place.hive);
  for (const std::string& part : place.path) k = &childOf(*k, part);
  m_store.markChanged(place.hive);
  // The new key is not opened. With no key open it is saved now; otherwise it is saved when the
  // open key is closed.
  if (m_current == nullptr) {
    m_store.saveUnlessHeld();
  } else {
    m_changed = true;
  }
  return true;
}

bool Registry::KeyExists(std::string_view key) const {
  Place place;
  return resolve(key, place) && find(place) != nullptr;
}

bool Registry::DeleteKey(std::string_view key) {
  Place place;
  // The hive's root, with an empty path, cannot be deleted.
  if (!resolve(key, place) || place.path.empty() || m_store.isReadOnly(place.hive)) return false;
  const std::string last = place.path.back();
  place.path.pop_back();
  Key* parent = find(place);
  if (parent == nullptr) return false;
  const auto it = parent->children.find(foldName(last));
  if (it == parent->children.end()) return false;
  // The open key may lie inside what goes: it is closed first.
  if (m_current != nullptr) CloseKey();
  parent->children.erase(it);
  m_store.markChanged(place.hive);
  m_store.saveUnlessHeld();
  return true;
}

void Registry::CloseKey() {
  // m_changed is cleared before the save, so a save that raises is not tried again by the
  // destructor; the store still keeps the hive marked changed.
  m_current = nullptr;
  if (m_changed) {
    m_changed = false;
    m_store.saveUnlessHeld();
  }
}

const Value* Registry::findValue(std::string_view name) const {
  // With no key open, every value reads as missing.
  if (m_current == nullptr) return nullptr;
  const auto it = m_current->values.find(foldName(name));
  return it == m_current->values.end() ? nullptr : &it->second;
}

bool Registry::ValueExists(std::string_view name) const {
  return findValue(name) != nullptr;
}

bool Registry::DeleteValue(std::string_view name) {
  if (m_current == nullptr || m_store.isReadOnly(m_currentHive)) return false;
  if (m_current->values.erase(foldName(name)) == 0) return false;
  m_store.markChanged(m_currentHive);
  // The deletion reaches the file when the key is closed.
  m_changed = true;
  return true;
}

DataType Registry::GetDataType(std::string_view name) const {
  const Value* v = findValue(name);
  if (v == nullptr) throw RegistryError("value not found");
  return v->type;
}

std::string Registry::ReadString(std::string_view name) const {
  const Value* v = findValue(name);
  // A missing value reads as empty text, whereas the other reads raise.
  if (v == nullptr) return {};
  if (v->type != DataType::String && v->type != DataType::ExpandString) {
    throw RegistryError("invalid data type for a string value");
  }
  return v->data;
}

std::int32_t Registry::ReadInteger(std::string_view name) const {
  const Value* v = findValue(name);
  if (v == nullptr) throw RegistryError("value not found");
  if (v->type != DataType::DWord) throw RegistryError("invalid data type for an integer value");
  std::uint32_t n = 0;
  // Little-endian: bytes 78 56 34 12 give 0x12345678, and ff ff ff ff give -1.
  for (int i = 3; i >= 0; --i) n = n << 8 | static_cast<unsigned char>(v->data[i]);
  return static_cast<std::int32_t>(n);
}

std::string Registry::ReadBinaryData(std::string_view name) const {
  const Value* v = findValue(name);
  if (v == nullptr) throw RegistryError("value not found");
  if (v->type != DataType::Binary) throw RegistryError("invalid data type for binary data");
  return v->data;
}

void Registry::write(std::string_view name, DataType type, std::string data) {
  if (m_current == nullptr) throw RegistryError("no key is open");
  if (m_store.isReadOnly(m_currentHive)) throw RegistryError("the key cannot be written");
  // Creates the value, or replaces the type and data of an existing one. An existing name keeps
  // its first spelling, and the default value's name stays "".
  Value& v = m_current->values[foldName(name)];
  if (v.name.empty()) v.name = std::string(name);
  v.type = type;
  v.data = std::move(data);
  m_store.markChanged(m_currentHive);
  m_changed = true;
}

void Registry::WriteString(std::string_view name, std::string_view value) {
  write(name, DataType::String, std::string(value));
}

void Registry::WriteExpandString(std::string_view name, std::string_view value) {
  write(name, DataType::ExpandString, std::string(value));
}

void Registry::WriteInteger(std::string_view name, std::int32_t value) {
  write(name, DataType::DWord, dwordBytes(value));
}

void Registry::WriteBinaryData(std::string_view name, std::string_view bytes) {
  write(name, DataType::Binary, std::string(bytes));
}

}  // namespace lobirex::registry
