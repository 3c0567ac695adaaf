// SPDX-License-Identifier: GPL-3.0-or-later
// Any uninstall log, through the uninstaller's start-up and its run on a small machine:
// nothing beside the root changes, no protected folder or registry limit goes, and no
// program outside the install folder is started.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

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
  // Returning itself routes the setup machine's message boxes through show() below.
  ui::MessageService& messages() override { return *this; }
  // Yes wherever the buttons offer it, otherwise the request's default answer.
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

// Parent folders come first. Binary mode keeps CRLF bytes as given.
void write(const stdfs::path& p, const std::string& bytes) {
  stdfs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << bytes;
}

// A missing file reads as an empty string, so a deleted sentinel also fails check().
std::string read(const stdfs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Stopping when the key cannot be opened keeps a machine from starting without the values that
// check() looks for.
void set(registry::RegistryStore& store, registry::RootKey root, const char* key, const char* name,
         const std::string& value) {
  registry::Registry reg(store, root);
  if (!reg.OpenKey(key, true)) std::abort();
  reg.WriteString(name, value);
}

// Each key gets a Keep value when the machine is built, and each must still exist after every run.
const char* const kLimits[] = {"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall",
                               "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\SharedDLLs",
                               "SOFTWARE\\Classes\\CLSID", "SYSTEM\\Keep"};

// The pristine machine as a list of entries, read once and written anew before each input,
// and the tree an input left removed, with plain system calls. The reset runs once per input
// and must cost little beside a short input: no path objects, no folder reads of the
// pristine tree, and no opendir, whose buffer is a fresh heap block each time under the
// address sanitizer.
struct Entry {
  // Stored without a leading slash, so writeTree can open it relative to the work folder's
  // descriptor.
  std::string path;  // relative to the machine's folder
  mode_t mode = 0;
  // Empty for folders.
  std::string bytes;  // a file's content or a link's target
};

// Depth-first, with a folder's entry pushed before its contents, so writeTree creates each folder
// before anything inside it. lstat records links as links: the App/out link points back at base,
// and following it would recurse into the pristine tree itself. Any entry that is not a file,
// folder or link stops the process.
void listTree(const stdfs::path& folder, const stdfs::path& relative, std::vector<Entry>& out) {
  for (const stdfs::directory_entry& e : stdfs::directory_iterator(folder)) {
    struct stat st {};
    if (::lstat(e.path().c_str(), &st) != 0) std::abort();
    Entry entry{(relative / e.path().filename()).string(), st.st_mode, {}};
    if (S_ISLNK(st.st_mode)) {
      entry.bytes = stdfs::read_symlink(e.path()).string();
    } else if (S_ISREG(st.st_mode)) {
      entry.bytes = read(e.path());
    } else if (!S_ISDIR(st.st_mode)) {
      std::abort();
    }
    out.push_back(std::move(entry));
    // S_ISDIR on an lstat mode is false for links, so only real folders are entered.
    if (S_ISDIR(st.st_mode)) listTree(e.path(), relative / e.path().filename(), out);
  }
}

// Entries are replayed in listTree order. O_EXCL and mkdirat fail on anything already present, so
// the target folder must start empty. The result is false on the first failure, and the entries
// written before it stay.
bool writeTree(int folder, const std::vector<Entry>& entries) {
  for (const Entry& e : entries) {
    const char* name = e.path.c_str();
    if (S_ISLNK(e.mode)) {
      if (::symlinkat(e.bytes.c_str(), folder, name) != 0) return false;
    } else if (S_ISDIR(e.mode)) {
      // Only the permission bits of the recorded mode are passed on.
      if (::mkdirat(folder, name, e.mode & 07777) != 0) return false;
    } else {
      const int fd =
          ::openat(folder, name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, e.mode & 07777);
      if (fd < 0) return false;
      const bool ok =
          ::write(fd, e.bytes.data(), e.bytes.size()) == static_cast<ssize_t>(e.bytes.size());
      ::close(fd);
      if (!ok) return false;
    }
  }
  return true;
}

// The record layout getdents64 returns. Names are variable length, so records are stepped by
// d_reclen, not by sizeof.
struct LinuxDirent64 {
  ino64_t d_ino;
  off64_t d_off;
  unsigned short d_reclen;
  unsigned char d_type;
  char d_name[256];  // as long as the record says
};

// Removes a file, link or whole folder named relative to parent. A missing name is not an error,
// and failures further down are not reported.
void removeTree(int parent, const char* name) {
  // With no flags, unlinkat removes anything but a folder. A folder makes it fail with another
  // errno, and the code falls through to the recursive path.
  if (::unlinkat(parent, name, 0) == 0 || errno == ENOENT) return;
  // O_NOFOLLOW keeps a link that replaced this name from leading the removal outside the tree.
  const int fd = ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd >= 0) {
    alignas(LinuxDirent64) char buffer[4096];
    for (;;) {
      const long n = ::syscall(SYS_getdents64, fd, buffer, sizeof buffer);
      // Zero means the folder is exhausted, and a negative value an error. Either ends the
      // listing.
      if (n <= 0) break;
      for (long at = 0; at < n;) {
        const auto* e = reinterpret_cast<const LinuxDirent64*>(buffer + at);
        // The offset advances before recursing, so the next record is found from this record's own
        // length.
        at += e->d_reclen;
        if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) {
          removeTree(fd, e->d_name);
        }
      }
    }
    ::close(fd);
  }
  // A folder the run left without write permission is opened up first.
  ::fchmodat(parent, name, 0700, 0);
  ::unlinkat(parent, name, AT_REMOVEDIR);
}

// A machine made once; each input runs on a fresh copy of it.
struct Machine {
  // Scratch folder per process. It holds the sentinel file beside pristine and work, outside
  // either root.
  stdfs::path base;
  stdfs::path pristine;
  stdfs::path work;
  // Snapshot of pristine taken once in the constructor and replayed into work before each input.
  std::vector<Entry> entries;

  // The App folder holds plain files, a subfolder, a script named RUN.EXE and the link "out" back
  // to base. A run following that link could reach sentinel.txt. WINDOWS/system32 holds a shared
  // DLL with a SharedDLLs count of "1", and every key in kLimits gets a Keep value.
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
    // The snapshot is taken last, after everything above is written.
    listTree(pristine, {}, entries);
  }
  ~Machine() { stdfs::remove_all(base); }

  // Fails when the sentinel changed or vanished, when any of the four folders under C is gone or
  // replaced, or when a limit key no longer exists.
  void check(const SetupRoot& root) const {
    if (read(base / "sentinel.txt") != "keep") std::abort();
    const stdfs::path c = root.driveFolder('C');
    for (const char* folder :
         {"WINDOWS", "WINDOWS/system32", "Program Files", "Documents and Settings"}) {
      // symlink_status makes a link put in a folder's place fail, even when it points at a folder.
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
  // On the first input work does not exist yet, which removeTree treats as nothing to do. After
  // that it removes whatever the previous run left.
  removeTree(AT_FDCWD, machine.work.c_str());
  // This must succeed, which also proves the previous tree is fully gone.
  if (::mkdir(machine.work.c_str(), 0700) != 0) std::abort();
  const int work = ::open(machine.work.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // The work folder's descriptor is opened once and used for every entry of the replay.
  if (work < 0 || !writeTree(work, machine.entries)) std::abort();
  ::close(work);
  auto opened = SetupRoot::open(machine.work / "root");
  if (!opened.root) std::abort();
  const SetupRoot& root = *opened.root;
  // The input is written byte for byte as the uninstall log at C:\App\UNSETUP.INI.
  write(root.driveFolder('C') / "App" / "UNSETUP.INI",
        std::string(reinterpret_cast<const char*>(data), size));

  AnswerAll ui;
  // The programs a run asks to start are read back from this runner's journal after the run.
  RecordingProgramRunner runner;
  {
    // The block scope destroys the setup machine before the checks look at the disk and registry.
    SetupMachine setup(root, machine.work / "media", ui.messages(), runner);
    const StartupInput input{Text("C:\\App\\UNSETUP.INI"), machine.work / "setup.bin"};
    StartupResult result = runStartup(setup, input);
    checkUninstallStartup(setup, input, result);
    // Uninstall pages are run only when start-up chose them. Every other outcome is still checked
    // below.
    if (result.outcome == StartupOutcome::UninstallPages) {
      RunUnSetup(setup, ui, choicesOf(result.screen), *input.argument);
    }
  }
  machine.check(root);
  const stdfs::path app = root.driveFolder('C') / "App";
  // Each started program must lie under C:\App. A path on another root gives an empty relative
  // path, and a path elsewhere starts with "..". For example, C/App/RUN.EXE gives "RUN.EXE" and
  // passes, while C/WINDOWS/x gives "../WINDOWS/x" and aborts. The test is lexical.
  for (const auto& entry : runner.journal()) {
    const auto rel = entry.start.program.lexically_relative(app);
    if (rel.empty() || *rel.begin() == "..") std::abort();
  }
  return 0;
}
