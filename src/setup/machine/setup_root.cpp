// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/machine/setup_root.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cctype>
#include <cerrno>
#include <charconv>
#include <system_error>

#include "platform/fs/entry_below.h"
#include "platform/fs/file_descriptor.h"
#include "platform/fs/files.h"
#include "platform/text/cp932.h"
#include "setup/script/ini_document.h"

namespace lobirex::setup {
namespace {

namespace stdfs = std::filesystem;

// One row per special folder; the table order is the order iniText writes [Folders] and the order
// specialFolderName searches.
struct SpecialFolder {
  int csidl;
  const char* name;
  const char* path;  // the new machine's value; "%u" stands for the user's profile folder
};

// Temp uses SetupRoot::kTempFolder (-1) as its number, so tempFolder reaches it through the same
// lookup as the others.
constexpr SpecialFolder kSpecialFolders[] = {
    {2, "Programs", "%u\\Start Menu\\Programs\\"},
    {5, "Personal", "%u\\My Documents\\"},
    {7, "Startup", "%u\\Start Menu\\Programs\\Startup\\"},
    {9, "SendTo", "%u\\SendTo\\"},
    {11, "StartMenu", "%u\\Start Menu\\"},
    {16, "Desktop", "%u\\Desktop\\"},
    {22, "CommonStartMenu", "C:\\Documents and Settings\\All Users\\Start Menu\\"},
    {23, "CommonPrograms", "C:\\Documents and Settings\\All Users\\Start Menu\\Programs\\"},
    {24, "CommonStartup", "C:\\Documents and Settings\\All Users\\Start Menu\\Programs\\Startup\\"},
    {25, "CommonDesktop", "C:\\Documents and Settings\\All Users\\Desktop\\"},
    {36, "Windows", "C:\\WINDOWS\\"},
    {37, "System", "C:\\WINDOWS\\system32\\"},
    {38, "ProgramFiles", "C:\\Program Files\\"},
    {46, "CommonDocuments", "C:\\Documents and Settings\\All Users\\Documents\\"},
    {SetupRoot::kTempFolder, "Temp", "%u\\Local Settings\\Temp\\"},
};

// Key and value are written as they are, with no quoting or escaping.
std::string ownLine(const std::string& key, const std::string& value) {
  return key + "=" + value + "\n";
}

// Drives are written in letter order from the map; folders in table order and only those in the
// config, so a name outside the table is never written.
std::string iniText(const RootConfig& c) {
  std::string s = "# One emulated Windows machine for the Lobirex installer.\n[Windows]\n";
  s += ownLine("Platform", c.version.platform);
  s += ownLine("Major", std::to_string(c.version.major));
  s += ownLine("Minor", std::to_string(c.version.minor));
  s += ownLine("Build", std::to_string(c.version.build));
  s += ownLine("ServicePack", c.version.servicePack);
  s += "[User]\n" + ownLine("Name", c.userName) + "[Drives]\n";
  for (const auto& [letter, folder] : c.drives)
    s += ownLine(std::string(1, letter), folder.string());
  s += "[Folders]\n";
  for (const auto& f : kSpecialFolders) {
    const auto it = c.folders.find(f.name);
    if (it != c.folders.end()) s += ownLine(f.name, it->second);
  }
  return s;
}

RootConfig newMachine() {
  RootConfig c;
  c.drives['C'] = "drives/C";
  const std::string profile = "C:\\Documents and Settings\\" + c.userName;
  for (const auto& f : kSpecialFolders) {
    std::string path = f.path;
    if (path.starts_with("%u")) path.replace(0, 2, profile);
    c.folders[f.name] = path;
  }
  return c;
}

// The whole string must be consumed: "5x", " 5" and "" fail, and so does a number out of int's
// range.
bool parseInt(const std::string& s, int& out) {
  const auto r = std::from_chars(s.data(), s.data() + s.size(), out);
  return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// A drive's folder must stay inside the root, apart from the machine's own folders.
bool confinedRelative(const stdfs::path& p) {
  // Empty and absolute paths are refused, and so is any ".." left after normalizing: "a/../.."
  // becomes ".." and fails, while "a/../b" becomes "b" and passes.
  if (p.empty() || p.is_absolute()) return false;
  const stdfs::path normal = p.lexically_normal();
  for (const auto& part : normal) {
    if (part == "..") return false;
  }
  // The first part may not be one of the root's own entries, so a drive cannot alias state,
  // registry, unc, the description, or the root itself ("a/.." normalizes to ".").
  const std::string first = normal.begin()->string();
  return first != "." && first != "state" && first != "registry" && first != "unc" &&
         first != SetupRoot::kIniName;
}

// Returns the first problem found, or "" when the whole description is valid.
std::string readConfig(const std::string& bytes, RootConfig& c) {
  const IniDocument ini(bytes);
  // A missing Platform means NT; any other spelling, case included, is refused.
  c.version.platform = ini.readString("Windows", "Platform", "NT");
  if (c.version.platform != "NT" && c.version.platform != "notNT") {
    return "[Windows] Platform must be NT or notNT";
  }
  const struct {
    const char* key;
    int* value;
  } numbers[] = {
      {"Major", &c.version.major}, {"Minor", &c.version.minor}, {"Build", &c.version.build}};
  for (const auto& n : numbers) {
    // An absent number keeps RootConfig's default; a present one must parse completely.
    const auto v = ini.value("Windows", n.key);
    if (v && !parseInt(*v, *n.value)) return std::string("[Windows] ") + n.key + " is no number";
  }
  c.version.servicePack = ini.readString("Windows", "ServicePack", "");
  c.userName = ini.readString("User", "Name", c.userName);
  // Drives and folders are cleared first, so only the file's entries count: a description without
  // [Drives] gives a machine with no drives.
  c.drives.clear();
  for (const std::string& key : ini.keys("Drives")) {
    const stdfs::path folder = ini.readString("Drives", key, "");
    if (key.size() != 1 || !std::isalpha(static_cast<unsigned char>(key[0]))) {
      return "[Drives] " + key + " is no drive letter";
    }
    if (!confinedRelative(folder)) {
      return "[Drives] " + key + " must name a folder inside the root";
    }
    // Letters are upper-cased, so keys "c" and "C" both fill drive C.
    c.drives[static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])))] = folder;
  }
  c.folders.clear();
  for (const auto& f : kSpecialFolders) {
    // Only names from the table are read; other keys in [Folders] are ignored, and a missing one
    // leaves that folder absent.
    if (const auto v = ini.value("Folders", f.name)) c.folders[f.name] = *v;
  }
  return {};
}

// The host folder of a Windows folder "X:\a\b\" of the new machine, relative to the root.
stdfs::path hostFolderOf(const RootConfig& c, const std::string& win) {
  // Needs a colon second and a known drive, else empty and open makes nothing; with C mapped to
  // drives/C, "C:\WINDOWS\system32\" gives drives/C/WINDOWS/system32.
  if (win.size() < 3 || win[1] != ':') return {};
  const auto drive =
      c.drives.find(static_cast<char>(std::toupper(static_cast<unsigned char>(win[0]))));
  if (drive == c.drives.end()) return {};
  stdfs::path p = drive->second;
  std::size_t start = 3;
  while (start < win.size()) {
    const std::size_t end = win.find('\\', start);
    const std::string part = win.substr(start, end == std::string::npos ? end : end - start);
    // Empty parts from doubled or trailing backslashes are skipped.
    if (!part.empty()) p /= part;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return p;
}

}  // namespace

// An unknown number gives "", which then matches no entry of config.folders.
std::string specialFolderName(int csidl) {
  for (const auto& f : kSpecialFolders) {
    if (f.csidl == csidl) return f.name;
  }
  return {};
}

SetupRoot::Opened SetupRoot::open(const std::filesystem::path& folder) {
  Opened result;
  SetupRoot root;
  root.m_folder = folder;
  const stdfs::path iniPath = folder / kIniName;
  std::error_code ec;
  // symlink_status makes a link at the description's name count as present; an error from the
  // status call counts as absent, so a new machine is made.
  const bool fresh = !stdfs::exists(stdfs::symlink_status(iniPath, ec));
  if (fresh) {
    root.m_config = newMachine();
    // A folder that cannot be made is told by its own cause, not by the write that follows.
    if (stdfs::create_directories(folder, ec); ec) {
      result.error = "cannot create " + folder.string() + ": " + ec.message();
      return result;
    }
    // Written through replaceFile, so inside the root and flushed; on failure nothing further is
    // made.
    if (const int err = root.replaceFile(iniPath, iniText(root.m_config),
                                         {.durability = fs::Durability::Flushed})) {
      result.error =
          "cannot write " + iniPath.string() + ": " + std::generic_category().message(err);
      return result;
    }
  } else {
    const fs::FileBytes bytes = fs::readFile(iniPath);
    if (bytes.error != 0) {
      result.error =
          "cannot read " + iniPath.string() + ": " + std::generic_category().message(bytes.error);
      return result;
    }
    // A malformed description stops the open, its path prefixed to the problem.
    const std::string problem = readConfig(bytes.bytes, root.m_config);
    if (!problem.empty()) {
      result.error = iniPath.string() + ": " + problem;
      return result;
    }
  }
  // The folders are made inside the root only: a link on the way leads nowhere (the folder
  // is then missing, as the mapper finds it). Every start makes those that are missing, so a
  // first start cut short after the description was written still gets its special folders.
  for (const auto& [letter, drive] : root.m_config.drives) fs::makeFoldersBelow(folder, drive);
  for (const auto& [name, win] : root.m_config.folders) {
    const stdfs::path host = hostFolderOf(root.m_config, win);
    // A special folder on an unmapped drive is skipped; errors from making folders are not checked
    // here.
    if (!host.empty()) fs::makeFoldersBelow(folder, host);
  }
  // Errors are ignored: a missing unc folder does not stop the open, unlike state and registry
  // below.
  stdfs::create_directories(root.uncFolder(), ec);
  std::error_code registryError;
  stdfs::create_directories(root.registryFolder(), registryError);
  // The state holds the lock and the boot-time work: the machine's owner alone may see it.
  // Its mode is set on the folder opened without following a link, so a link in its place,
  // refused below, leaves what it names as it was.
  const int stateError = ::mkdir(root.stateFolder().c_str(), 0700) == 0 ? 0 : errno;
  // fchmod also narrows a state folder that existed with a wider mode; when the open fails (a link
  // or a file in its place) nothing is changed and the check below refuses it.
  if (const fs::Fd state(
          ::open(root.stateFolder().c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
      state.valid()) {
    ::fchmod(state.get(), 0700);
  }
  // The hives and the state are written below these folders without following a link, so
  // neither may be a link itself: it would lead the machine's writes out of the root.
  for (const auto& [own, error] : {std::pair{root.stateFolder(), stateError},
                                   {root.registryFolder(), registryError.value()}}) {
    // symlink_status makes a link to a folder fail here too; without a real creation error (none
    // or EEXIST) the message says something else holds the name.
    if (!stdfs::is_directory(stdfs::symlink_status(own, ec))) {
      result.error =
          "cannot create " + own.string() + ": " +
          (error != 0 && error != EEXIST ? std::generic_category().message(error)
                                         : std::string("a file or a link is in its place"));
      return result;
    }
  }
  // The root is set only when every step passed, leaving error empty.
  result.root = std::move(root);
  return result;
}

// The letter is upper-cased as readConfig stores it: 'c' finds drives/C and gives <root>/drives/C.
std::filesystem::path SetupRoot::driveFolder(char letter) const {
  const auto it =
      m_config.drives.find(static_cast<char>(std::toupper(static_cast<unsigned char>(letter))));
  return it == m_config.drives.end() ? stdfs::path() : m_folder / it->second;
}

int SetupRoot::replaceFile(const std::filesystem::path& host, std::string_view bytes,
                           const fs::ReplaceOptions& options) const {
  return replaceFile(
      host, [bytes](int fd) { return fs::writeAll(fd, bytes); }, options);
}

bool SetupRoot::below(const std::filesystem::path& host, std::filesystem::path& base,
                      std::filesystem::path& relative) const {
  std::error_code ec;
  // Both paths are made absolute against the current folder and normalized lexically, without
  // resolving links; the Below helpers then walk from base without following links.
  base = stdfs::absolute(m_folder, ec).lexically_normal();
  relative = stdfs::absolute(host, ec).lexically_normal().lexically_relative(base);
  // With root /r: /r/drives/C/x gives drives/C/x and passes; /r itself gives "." and /other gives
  // "../other", both refused, and an error from absolute refuses too.
  return !ec && !relative.empty() && *relative.begin() != ".." && *relative.begin() != ".";
}

int SetupRoot::replaceFile(const std::filesystem::path& host, const fs::FileFiller& fill,
                           const fs::ReplaceOptions& options) const {
  stdfs::path base;
  stdfs::path rel;
  // A path outside the root reads as write-protected to the caller.
  if (!below(host, base, rel)) return EROFS;
  return fs::replaceFileBelow(base, rel, fill, options);
}

std::optional<fs::FileBytes> SetupRoot::readFile(const std::filesystem::path& host,
                                                 std::uint64_t maxBytes) const {
  stdfs::path base;
  stdfs::path rel;
  if (!below(host, base, rel)) return std::nullopt;
  return fs::readFileBelow(base, rel, maxBytes);
}

bool SetupRoot::holds(const std::filesystem::path& host) const {
  stdfs::path base;
  stdfs::path rel;
  return below(host, base, rel);
}

std::unique_ptr<fs::RewrittenFile> SetupRoot::rewrittenFile(const std::filesystem::path& host,
                                                            bool sweepStaleTemps) const {
  stdfs::path base;
  stdfs::path rel;
  if (!below(host, base, rel)) return nullptr;
  return std::make_unique<fs::RewrittenFile>(base, rel, sweepStaleTemps);
}

Text SetupRoot::specialFolder(int csidl) const {
  const auto it = m_config.folders.find(specialFolderName(csidl));
  // The stored UTF-8 value is converted to CP932; an unknown number finds the name "" and gives
  // "".
  return it == m_config.folders.end() ? Text() : text::cp932FromUtf8(it->second);
}

std::filesystem::path findRootFolder(const RootSearch& search) {
  // The --root argument is taken as it is, without checking for a description.
  if (search.rootArgument) return *search.rootArgument;
  std::error_code ec;
  // Climbs from the executable's folder until parent_path no longer changes; is_regular_file
  // follows links, so a link to a description also counts.
  for (stdfs::path dir = search.executable.parent_path(); !dir.empty(); dir = dir.parent_path()) {
    if (stdfs::is_regular_file(dir / SetupRoot::kIniName, ec)) return dir;
    if (dir == dir.parent_path()) break;
  }
  stdfs::path data;
  // XDG_DATA_HOME counts only when set, non-empty and absolute; otherwise HOME/.local/share, which
  // is relative to the current folder when HOME is missing.
  if (search.xdgDataHome && !search.xdgDataHome->empty() &&
      stdfs::path(*search.xdgDataHome).is_absolute()) {
    data = *search.xdgDataHome;
  } else {
    data = stdfs::path(search.home.value_or("")) / ".local" / "share";
  }
  return data / "lobirex" / "setup-root";
}

std::filesystem::path findSourceFolder(const std::optional<std::filesystem::path>& sourceArgument,
                                       const std::filesystem::path& executable,
                                       const std::optional<std::string>& firstArgument,
                                       const std::filesystem::path& currentFolder) {
  if (sourceArgument) return *sourceArgument;
  std::error_code ec;
  // Made absolute and normalized so that a bare executable name still has a real parent folder.
  const stdfs::path folder = stdfs::absolute(executable, ec).lexically_normal().parent_path();
  // The start-up's own test of the mode: the argument's file name, exactly.
  if (firstArgument) {
    // "C:\WINDOWS\UNSETUP.INI" gives "UNSETUP.INI" after the last backslash, slash or colon; this
    // match is case-sensitive, unlike the SETUP.INI test below.
    const std::size_t cut = firstArgument->find_last_of("\\/:");
    if (firstArgument->substr(cut == std::string::npos ? 0 : cut + 1) == "UNSETUP.INI") {
      return folder;
    }
  }
  // A folder that cannot be read, from the start or partway, falls back to the current one.
  for (stdfs::directory_iterator it(folder, ec); !ec && it != stdfs::directory_iterator();
       it.increment(ec)) {
    std::string name = it->path().filename().string();
    for (char& ch : name) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    std::error_code typeError;
    // Names are compared upper-cased; is_regular_file follows links, so the is_symlink test keeps
    // a link named setup.ini from counting.
    if (name == "SETUP.INI" && it->is_regular_file(typeError) && !it->is_symlink(typeError)) {
      return folder;
    }
  }
  return currentFolder;
}

}  // namespace lobirex::setup
