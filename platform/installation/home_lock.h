#pragma once

#include <sys/types.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace vocato::platform {

// The lock file's name inside the home directory.
inline constexpr const char* home_lock_file_name = "vocato.lock";

// Another process holds the home; `holder` is its process id, 0 when it
// could not be told (a read-only home keeps no record of it).
class HomeInUse : public std::runtime_error {
 public:
  HomeInUse(const std::string& what, pid_t holder) : std::runtime_error(what), holder_(holder) {}
  pid_t holder() const { return holder_; }

 private:
  pid_t holder_;
};

// One run per home: an advisory lock (flock) on vocato.lock in the home,
// held while the object lives. The kernel drops it when the process ends,
// however it ends, so a crash never leaves a stale lock. The holder writes
// its process id into the file for the run that is refused. A read-only home
// without a lock file is locked through its directory instead.
class HomeLock {
 public:
  // Throws HomeInUse when another process holds the home, std::runtime_error
  // when the home cannot be opened at all.
  explicit HomeLock(const std::filesystem::path& home);
  ~HomeLock();
  HomeLock(const HomeLock&) = delete;
  HomeLock& operator=(const HomeLock&) = delete;

 private:
  int fd_ = -1;
};

}  // namespace vocato::platform
