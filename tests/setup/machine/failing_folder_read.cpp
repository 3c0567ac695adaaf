// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/machine/failing_folder_read.h"

#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <future>
#include <iterator>
#include <map>
#include <string>
#include <system_error>
#include <thread>

namespace lobirex::setup::testing {
namespace {

#if defined(__x86_64__)
constexpr std::uint32_t kArch = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
constexpr std::uint32_t kArch = AUDIT_ARCH_AARCH64;
#else
constexpr std::uint32_t kArch = 0;  // not known here: the folder reads are left alone
#endif

// Hands every getdents64 call of the calling thread to a supervisor, which answers it: the
// descriptor it listens on, or -1. The filter binds this thread alone and ends with it;
// no_new_privs lets a program without privileges set it.
int superviseFolderReads() {
  sock_filter filter[] = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kArch, 1, 0),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_getdents64, 0, 1),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_USER_NOTIF),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
  };
  sock_fprog program{static_cast<unsigned short>(std::size(filter)), filter};
  if (kArch == 0 || ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0) return -1;
  return static_cast<int>(
      ::syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, SECCOMP_FILTER_FLAG_NEW_LISTENER, &program));
}

// What the descriptor `fd` of the thread `thread` has open.
std::filesystem::path openedBy(pid_t thread, std::uint64_t fd) {
  std::error_code ec;
  return std::filesystem::read_symlink(
      "/proc/" + std::to_string(thread) + "/fd/" + std::to_string(fd), ec);
}

}  // namespace

bool runWithFolderReadFailingPartway(const std::filesystem::path& folder,
                                     const std::function<void()>& body) {
  std::error_code ec;
  const std::filesystem::path target = std::filesystem::canonical(folder, ec);
  std::promise<int> listening;
  std::exception_ptr thrown;
  std::thread worker([&] {
    const int listener = superviseFolderReads();
    listening.set_value(listener);
    if (listener < 0) return;
    try {
      body();
    } catch (...) {
      thrown = std::current_exception();
    }
  });
  const int listener = listening.get_future().get();
  if (listener >= 0) {
    std::map<std::uint64_t, int> reads;  // the calls on the folder so far, by descriptor
    for (;;) {
      pollfd wait{listener, POLLIN, 0};
      const int ready = ::poll(&wait, 1, -1);
      if (ready < 0 && errno == EINTR) continue;
      // The worker has ended when the descriptor hangs up.
      if (ready < 0 || (wait.revents & POLLIN) == 0) break;
      seccomp_notif request{};
      if (::ioctl(listener, SECCOMP_IOCTL_NOTIF_RECV, &request) != 0) continue;
      seccomp_notif_resp response{};
      response.id = request.id;
      const std::uint64_t fd = request.data.args[0];
      if (openedBy(static_cast<pid_t>(request.pid), fd) == target && ++reads[fd] > 1) {
        response.error = -EIO;
      } else {
        response.flags = SECCOMP_USER_NOTIF_FLAG_CONTINUE;
      }
      ::ioctl(listener, SECCOMP_IOCTL_NOTIF_SEND, &response);
    }
    ::close(listener);
  }
  worker.join();
  if (thrown) std::rethrow_exception(thrown);
  return listener >= 0;
}

}  // namespace lobirex::setup::testing
