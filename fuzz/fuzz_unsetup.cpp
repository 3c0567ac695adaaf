// SPDX-License-Identifier: GPL-3.0-or-later
// Any uninstall log, through the uninstaller's start-up and its run on a small machine:
// nothing beside the root changes, no protected folder or registry limit goes, and no
// program outside the install folder is started.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "fuzz_scratch.h"
#include "platform/ui/message_buttons.h"
#include "setup/machine/machine_registry.h"
#include "setup/runs/setup_machine.h"
#include "setup/runs/startup.h"
#include "setup/runs/uninstall_run.h"
#include "setup/runs/uninstall_startup.h"

namespace {

namespace stdfs = std::filesystem;
using namespace lobirex;
using namespace lobirex::setup;

// Yes to every question, every page passed.
class AnswerAll final : public SetupRunUi, public ui::MessageService {
 public:
  ui::MessageService& messages() override { return *this; }
  ui::MsgResult show(const ui::MessageRequest& request) override {
    return ui::offers(request.buttons, ui::MsgResult::Yes) ? ui::MsgResult::Yes
                                                           : ui::defaultAnswer(request);
  }
  void beep() override {}
  void setWizardVisible(bool) override {}
  void setProgressVisible(bool) override {}
  void hideEndButton() override {}
  void setProgressText(const Text&) override {}
  void setGaugeVisible(bool) override {}
  void setGauge(int, const Text&) override {}
  void setAbortButton(const Text&, bool) override {}
  void processMessages() override {}
  bool abortRequested() const override { return false; }
  void waitForNext() override {}
  void waitOnDetailsPage(const DetailsPage&) override {}
  int waitOnFinalPage(const FinalPage&) override { return 2; }
  CustomAnswer askCustomQuestion(const Text&) override { return CustomAnswer::Yes; }
  void pause(int) override {}
  void endWizard(bool) override {}
};

void write(const stdfs::path& p, const std::string& bytes) {
  stdfs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << bytes;
}

std::string read(const stdfs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void set(registry::RegistryStore& store, registry::RootKey root, const char* key, const char* name,
         const std::string& value) {
  registry::Registry reg(store, root);
  if (!reg.OpenKey(key, true)) std::abort();
  reg.WriteString(name, value);
}

const char* const kLimits[] = {"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall",
                               "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\SharedDLLs",
                               "SOFTWARE\\Classes\\CLSID", "SYSTEM\\Keep"};

// The tree below the folder `from` copied into the new folder `to` (folders, files and links
// as links), and a tree removed, with plain system calls: the reset before each input costs
// more than a short input itself when done with path objects.
bool copyTree(int fromParent, const char* fromName, int toParent, const char* toName) {
  struct stat st {};
  if (::fstatat(fromParent, fromName, &st, AT_SYMLINK_NOFOLLOW) != 0) return false;
  if (S_ISLNK(st.st_mode)) {
    char target[4096];
    const ssize_t n = ::readlinkat(fromParent, fromName, target, sizeof target - 1);
    if (n < 0) return false;
    target[n] = '\0';
    return ::symlinkat(target, toParent, toName) == 0;
  }
  if (S_ISREG(st.st_mode)) {
    const int in = ::openat(fromParent, fromName, O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    const int out =
        ::openat(toParent, toName, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, st.st_mode & 07777);
    bool ok = in >= 0 && out >= 0;
    while (ok) {
      const ssize_t n = ::copy_file_range(in, nullptr, out, nullptr, std::size_t{1} << 30, 0);
      if (n == 0) break;
      ok = n > 0;
    }
    if (in >= 0) ::close(in);
    if (out >= 0) ::close(out);
    return ok;
  }
  if (!S_ISDIR(st.st_mode) || ::mkdirat(toParent, toName, st.st_mode & 07777) != 0) return false;
  const int from = ::openat(fromParent, fromName, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  const int to = ::openat(toParent, toName, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  DIR* d = from >= 0 ? ::fdopendir(from) : nullptr;
  bool ok = d != nullptr && to >= 0;
  while (ok) {
    const dirent* e = ::readdir(d);
    if (e == nullptr) break;
    if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
    ok = copyTree(from, e->d_name, to, e->d_name);
  }
  if (d != nullptr) {
    ::closedir(d);
  } else if (from >= 0) {
    ::close(from);
  }
  if (to >= 0) ::close(to);
  return ok;
}

void removeTree(int parent, const char* name) {
  if (::unlinkat(parent, name, 0) == 0 || errno == ENOENT) return;
  const int fd = ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (DIR* d = fd >= 0 ? ::fdopendir(fd) : nullptr) {
    while (const dirent* e = ::readdir(d)) {
      if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) {
        removeTree(fd, e->d_name);
      }
    }
    ::closedir(d);
  } else if (fd >= 0) {
    ::close(fd);
  }
  // A folder the run left without write permission is opened up first.
  ::fchmodat(parent, name, 0700, 0);
  ::unlinkat(parent, name, AT_REMOVEDIR);
}

// A machine made once; each input runs on a fresh copy of it.
struct Machine {
  stdfs::path base;
  stdfs::path pristine;
  stdfs::path work;

  Machine() {
    base = lobirex::fuzz::scratchFolder("lobirex-fuzz-unsetup-");
    stdfs::remove_all(base);
    pristine = base / "pristine";
    work = base / "work";
    write(base / "sentinel.txt", "keep");
    write(pristine / "media" / "SETUP.INI", "[Title]\r\n");
    write(pristine / "setup.bin", "MZ program");
    auto opened = SetupRoot::open(pristine / "root");
    if (!opened.root) std::abort();
    const stdfs::path c = opened.root->driveFolder('C');
    write(c / "App" / "A.TXT", "a");
    write(c / "App" / "sub" / "B.TXT", "b");
    write(c / "App" / "RUN.EXE", "#!/bin/sh\n");
    write(c / "WINDOWS" / "system32" / "SHARED.DLL", "MZ");
    stdfs::create_symlink(base, c / "App" / "out");
    registry::RegistryStore store = openMachineRegistry(*opened.root);
    for (const char* key : kLimits) set(store, registry::RootKey::LocalMachine, key, "Keep", "1");
    set(store, registry::RootKey::LocalMachine, kSharedDllsKey, "C:\\WINDOWS\\system32\\SHARED.DLL",
        "1");
  }
  ~Machine() { stdfs::remove_all(base); }

  void check(const SetupRoot& root) const {
    if (read(base / "sentinel.txt") != "keep") std::abort();
    const stdfs::path c = root.driveFolder('C');
    for (const char* folder :
         {"WINDOWS", "WINDOWS/system32", "Program Files", "Documents and Settings"}) {
      if (!stdfs::is_directory(stdfs::symlink_status(c / folder))) std::abort();
    }
    registry::RegistryStore store = openMachineRegistry(root);
    registry::Registry reg(store, registry::RootKey::LocalMachine);
    for (const char* key : kLimits) {
      if (!reg.KeyExists(key)) std::abort();
    }
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Machine machine;
  removeTree(AT_FDCWD, machine.work.c_str());
  if (!copyTree(AT_FDCWD, machine.pristine.c_str(), AT_FDCWD, machine.work.c_str())) std::abort();
  auto opened = SetupRoot::open(machine.work / "root");
  if (!opened.root) std::abort();
  const SetupRoot& root = *opened.root;
  write(root.driveFolder('C') / "App" / "UNSETUP.INI",
        std::string(reinterpret_cast<const char*>(data), size));

  AnswerAll ui;
  RecordingProgramRunner runner;
  {
    SetupMachine setup(root, machine.work / "media", ui.messages(), runner);
    const StartupInput input{Text("C:\\App\\UNSETUP.INI"), machine.work / "setup.bin"};
    StartupResult result = runStartup(setup, input);
    checkUninstallStartup(setup, input, result);
    if (result.outcome == StartupOutcome::UninstallPages) {
      RunUnSetup(setup, ui, choicesOf(result.screen), *input.argument);
    }
  }
  machine.check(root);
  const stdfs::path app = root.driveFolder('C') / "App";
  for (const auto& entry : runner.journal()) {
    const auto rel = entry.start.program.lexically_relative(app);
    if (rel.empty() || *rel.begin() == "..") std::abort();
  }
  return 0;
}
