// SPDX-License-Identifier: GPL-3.0-or-later
// The root folder that stands for one Windows machine: its description setup-root.ini
// (UTF-8: drives, special folders, Windows version, user), one folder per drive under
// drives/, network shares under unc/<server>/<share>/, the registry hives under registry/
// and the machine's private state (lock, boot-time operations) under state/.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/fs/files.h"
#include "platform/fs/rewritten_file.h"
#include "setup/script/setup_text.h"

namespace lobirex::setup {

struct WindowsVersion {
  std::string platform = "NT";  // "NT" or "notNT"
  int major = 5;
  int minor = 1;
  int build = 2600;
  std::string servicePack;
};

struct RootConfig {
  // Drive letter (upper case) -> its folder, relative to the root.
  std::map<char, std::filesystem::path> drives;
  // Special folder name (see specialFolderName) -> Windows path ending in "\", UTF-8.
  std::map<std::string, std::string> folders;
  WindowsVersion version;
  std::string userName = "user";
};

// The name under which setup-root.ini keeps the special folder of a shell folder number
// (2 programs, 5 documents, ... 36 Windows, 37 system, 38 program files), or "" for a number
// the machine has no folder for. "Temp" holds the user's temporary folder.
std::string specialFolderName(int csidl);

class SetupRoot {
 public:
  static constexpr const char* kIniName = "setup-root.ini";
  // The folder of the registry hives, below the root.
  static constexpr const char* kRegistryFolder = "registry";

  struct Opened;
  // Opens the root in `folder`, making a new machine there when it holds no setup-root.ini:
  // drive C: with its Windows, system, program and profile folders.
  static Opened open(const std::filesystem::path& folder);

  const std::filesystem::path& folder() const { return m_folder; }
  const RootConfig& config() const { return m_config; }
  RootConfig& config() { return m_config; }
  std::filesystem::path stateFolder() const { return m_folder / "state"; }
  std::filesystem::path registryFolder() const { return m_folder / kRegistryFolder; }
  std::filesystem::path uncFolder() const { return m_folder / "unc"; }
  // The host folder of a drive letter (either case), or empty when the drive is not mapped.
  std::filesystem::path driveFolder(char letter) const;
  // The Windows path of a special folder in CP932, or "" when there is none.
  Text specialFolder(int csidl) const;
  // Replaces the file at `host`, a path inside this root, with `bytes`, atomically and never
  // through a symbolic link: the mapper's rule that a link is an entry of its own and no
  // way through holds for what the machine writes too. A link in one of the folders fails
  // (ELOOP or ENOTDIR); a link at the target is replaced like any other file, as the
  // installer's copies replace it, and what it names stays as it was. A path outside the
  // root (the setup folder seen from outside) is write-protected (EROFS). Returns 0 or the
  // errno of the failing step.
  int replaceFile(const std::filesystem::path& host, std::string_view bytes,
                  const fs::ReplaceOptions& options) const;
  // The same with content that `fill` writes (a copy streamed from another file).
  int replaceFile(const std::filesystem::path& host, const fs::FileFiller& fill,
                  const fs::ReplaceOptions& options) const;
  // Reads the file at `host` as replaceFile writes it: inside this root, never through a
  // symbolic link (a link in one of the folders or at the file's own name fails with ELOOP or
  // ENOTDIR). nullopt for a path outside the root, which is no file of the machine.
  std::optional<fs::FileBytes> readFile(const std::filesystem::path& host,
                                        std::uint64_t maxBytes) const;
  // Whether `host` lies inside this root (its own folder excluded).
  bool holds(const std::filesystem::path& host) const;
  // A writer for a file inside this root that the run replaces again and again (an INI file a
  // value at a time), on the same terms as replaceFile; nullptr for a path outside the root.
  std::unique_ptr<fs::RewrittenFile> rewrittenFile(const std::filesystem::path& host,
                                                   bool sweepStaleTemps) const;
  // The user's temporary folder, as the system's temporary-path call gives it.
  Text tempFolder() const { return specialFolder(kTempFolder); }
  static constexpr int kTempFolder = -1;

 private:
  // `host` as a path below the root's folder `base`, or false when it lies outside.
  bool below(const std::filesystem::path& host, std::filesystem::path& base,
             std::filesystem::path& relative) const;

  std::filesystem::path m_folder;
  RootConfig m_config;
};

struct SetupRoot::Opened {
  std::optional<SetupRoot> root;
  std::string error;  // why the root cannot be used (UTF-8), when root is empty
};

// Where the root is: the --root argument when given; else the nearest folder above the
// executable that holds setup-root.ini (how the uninstaller copied into the machine finds
// it again); else $XDG_DATA_HOME/lobirex/setup-root (by default ~/.local/share/...).
struct RootSearch {
  std::optional<std::filesystem::path> rootArgument;
  std::filesystem::path executable;
  std::optional<std::string> xdgDataHome;
  std::optional<std::string> home;
};
std::filesystem::path findRootFolder(const RootSearch& search);

// The setup folder (where SETUP.INI is): the --source argument when given; else the
// executable's folder when SETUP.INI (in any case) stands beside it, as in a package, or
// when the first argument names an uninstall log UNSETUP.INI (the uninstaller in the Windows
// folder); else (also when its folder cannot be read) the current folder, so that a built
// `setup` can be started in a package's folder.
std::filesystem::path findSourceFolder(const std::optional<std::filesystem::path>& sourceArgument,
                                       const std::filesystem::path& executable,
                                       const std::optional<std::string>& firstArgument,
                                       const std::filesystem::path& currentFolder);

}  // namespace lobirex::setup
