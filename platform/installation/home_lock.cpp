#include "platform/installation/home_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/message_text.h"

namespace vocato::platform {

namespace {

// The process that holds a flock on the file open as `fd`, from the kernel's
// table of locks; 0 when the table does not tell.
pid_t flock_holder(int fd) {
  struct stat info {};
  if (::fstat(fd, &info) != 0) return 0;
  char wanted[64];
  std::snprintf(wanted, sizeof wanted, "%02x:%02x:%lu", ::major(info.st_dev), ::minor(info.st_dev),
                static_cast<unsigned long>(info.st_ino));
  std::ifstream locks("/proc/locks");
  std::string line;
  while (std::getline(locks, line)) {
    // "1: FLOCK  ADVISORY  WRITE 1234 00:2a:5678 0 EOF"; waiters carry "->".
    std::istringstream fields(line);
    std::string number, kind, mode, access, device;
    long pid = 0;
    if (!(fields >> number >> kind) || kind != "FLOCK") continue;
    if (!(fields >> mode >> access >> pid >> device)) continue;
    if (device == wanted && pid > 0) return static_cast<pid_t>(pid);
  }
  return 0;
}

[[noreturn]] void fail(const std::string& step, const std::filesystem::path& home) {
  throw std::runtime_error("cannot " + step + " the home " +
                           excerpt_for_message(home.string(), 120) + ": " + std::strerror(errno));
}

}  // namespace

HomeLock::HomeLock(const std::filesystem::path& home) {
  const std::filesystem::path file = home / home_lock_file_name;
  fd_ = ::open(file.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
  // A read-only home that has no lock file yet: its directory stands in.
  if (fd_ < 0) fd_ = ::open(home.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd_ < 0) fail("open", home);
  while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK) {
      const int err = errno;
      ::close(fd_);
      errno = err;
      fail("lock", home);
    }
    const pid_t holder = flock_holder(fd_);
    ::close(fd_);
    const std::string by =
        holder > 0 ? "process " + std::to_string(holder) : std::string("another process");
    throw HomeInUse("the home " + excerpt_for_message(home.string(), 120) + " is in use by " + by +
                        "; only one run at a time can use a home",
                    holder);
  }
}

HomeLock::~HomeLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace vocato::platform
