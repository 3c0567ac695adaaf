// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/machine/system_folders.h"

#include "platform/text/cp932.h"
#include "setup/machine/machine_registry.h"
#include "setup/machine/windows_version.h"

namespace lobirex::setup {
namespace {

// A path as the shell gives it: "C:\" keeps its backslash, any other folder loses it.
Text shellForm(const Text& folder) {
  // "C:\" is kept as it is, while "C:\WINDOWS\" becomes "C:\WINDOWS". An empty result stays empty.
  if (folder.empty() || (folder.size() == 3 && folder[1] == ':')) return folder;
  return RemoveBackslash(folder, "B");
}

// A lookup result as the table keeps it: with a trailing backslash, a failure as "\".
Text tableForm(const Text& path) {
  // An empty lookup becomes "\", which is why buildFolderTable compares results against the lone
  // backslash.
  return AddBackslash(path, "B");
}

bool folderThere(const PathMapper& mapper, std::string_view path) {
  const MappedPath m = mapper.map(path);
  return m.error == 0 && m.isFolder;
}

bool fileThere(const PathMapper& mapper, std::string_view path) {
  const MappedPath m = mapper.map(path);
  return m.error == 0 && m.exists && !m.isFolder;
}

Text programFilesFromRegistry(registry::RegistryStore& store) {
  registry::Registry reg(store, registry::RootKey::LocalMachine);
  try {
    // The key is opened without being created. A missing key, a missing value or a registry error
    // all give "".
    if (!reg.OpenKey(std::string("\\") + kCurrentVersionKey, false)) return {};
    return reg.ReadString("ProgramFilesDir");
  } catch (const registry::RegistryError&) {
    return {};
  }
}

bool isRootFolder(const Text& canonical) {
  if (canonical.size() == 3 && canonical[1] == ':') return true;
  if (!canonical.starts_with("\\\\")) return false;
  // "\\SERVER\SHARE\": two more delimiters after the leading pair.
  int delimiters = 0;
  // Counts the backslashes after the leading pair. "\\SERVER\SHARE\" has two, so it is a root,
  // while "\\SERVER\SHARE\X\" has three, so it is not.
  for (int at = MBPos("\\", canonical, 3); at > 0; at = MBPos("\\", canonical, at + 1)) {
    ++delimiters;
  }
  return delimiters <= 2;
}

}  // namespace

Text GetSpecialFolder(const SetupRoot& root, int csidl) {
  // The temporary folder is never answered here; it comes from GetTempPath instead.
  if (csidl == SetupRoot::kTempFolder) return {};
  return shellForm(root.specialFolder(csidl));
}

Text GetTempPath(const SetupRoot& root) {
  const Text temp = root.tempFolder();
  // An empty result stays empty so that the table can fall back to the setup folder.
  return temp.empty() ? temp : AddBackslash(temp, "B");
}

Text GetWindowsDirectory(const SetupRoot& root) {
  return shellForm(root.specialFolder(36));
}

Text GetSystemDirectory(const SetupRoot& root) {
  return shellForm(root.specialFolder(37));
}

FolderTable buildFolderTable(const SetupRoot& root, const PathMapper& mapper,
                             registry::RegistryStore& store, std::string_view sourceFolder) {
  FolderTable table;
  FolderValues& f = table.folders;
  const auto special = [&](int csidl) { return tableForm(GetSpecialFolder(root, csidl)); };
  const Text lone = "\\";

  f.Tmp = GetTempPath(root);
  // With no temporary folder, (Tmp) becomes the setup folder.
  if (f.Tmp.empty()) f.Tmp = Text(sourceFolder);
  f.Win = special(36);
  if (f.Win == lone) {
    const Text dir = GetWindowsDirectory(root);
    if (dir.empty()) {
      table.startupErrors +=
          text::cp932FromUtf8("【致命的エラー → Windowsフォルダ取得失敗】") + "\r\n";
    }
    f.Win = tableForm(dir);
  }
  f.Sys = special(37);
  if (f.Sys == lone) {
    const Text dir = GetSystemDirectory(root);
    if (dir.empty()) {
      table.startupErrors +=
          text::cp932FromUtf8("【致命的エラー → WindowsSystemフォルダ取得失敗】") + "\r\n";
    }
    f.Sys = tableForm(dir);
  }
  // Whether this file is present later decides whether the all-users documents folder is looked up
  // on a non-NT platform.
  table.shfolderDll = fileThere(mapper, f.Sys + "Shfolder.dll");

  // The first two characters of (Win), such as "C:", root every fallback below. For example, a
  // missing program-files folder becomes "C:\Program Files\".
  const Text winDrive = StrLeft(f.Win, 2);
  f.Prg = special(38);
  if (f.Prg == lone) f.Prg = tableForm(programFilesFromRegistry(store));
  // Even the registry's program-files value must name a folder that exists.
  if (f.Prg == lone || !folderThere(mapper, f.Prg)) f.Prg = winDrive + "\\Program Files\\";
  f.Myd = special(5);
  if (f.Myd == lone) f.Myd = winDrive + "\\My Documents\\";
  f.C_Myd = f.Myd;
  f.App = "(App)";
  f.Boo = winDrive + "\\";
  f.Edr = StrLeft(sourceFolder, 2) + "\\";
  // The all-users folders start equal to the user's own and are replaced only on NT.
  f.Smn = f.C_Smn = special(11);
  f.Sta = f.C_Sta = special(2);
  f.Dsk = f.C_Dsk = special(16);
  f.Sup = f.C_Sup = special(7);
  f.Sen = special(9);
  const bool nt = GetPlatformKind(root.config().version) == "NT";
  if (nt) {
    f.C_Smn = special(22);
    f.C_Sta = special(23);
    f.C_Dsk = special(25);
    f.C_Sup = special(24);
  }
  // (C_Myd) stays equal to (Myd) unless the platform is NT or Shfolder.dll was found.
  if (nt || table.shfolderDll) f.C_Myd = special(46);
  return table;
}

bool isProtectedFolder(const FolderValues& folders, std::string_view folder) {
  const Text canonical = PathMapper::canonicalFolder(folder);
  if (isRootFolder(canonical)) return true;
  for (const Text* value :
       {&folders.Win, &folders.Sys, &folders.Tmp, &folders.Prg, &folders.Myd, &folders.C_Myd,
        &folders.Smn, &folders.Sta, &folders.Dsk, &folders.Sup, &folders.Sen, &folders.C_Smn,
        &folders.C_Sta, &folders.C_Dsk, &folders.C_Sup}) {
    // Failed lookups, which are empty or "\", protect nothing.
    if (value->empty() || *value == "\\") continue;
    // A folder is protected when a system folder's canonical form begins with it, so the folder is
    // that system folder or holds it.
    if (PathMapper::canonicalFolder(*value).starts_with(canonical)) return true;
  }
  return false;
}

}  // namespace lobirex::setup
