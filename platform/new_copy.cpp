#include "platform/new_copy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace vocato::platform {

int new_copy_flags() {
  return O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
}

void remove_stale_copy(const std::filesystem::path& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) return;
  if (S_ISREG(info.st_mode) || S_ISLNK(info.st_mode)) ::unlink(path.c_str());
}

int create_new_copy(const std::filesystem::path& path, int access) {
  // A stale copy is rare: it is looked for only when the create finds one.
  const int fd = ::open(path.c_str(), access | new_copy_flags(), 0644);
  if (fd >= 0 || errno != EEXIST) return fd;
  remove_stale_copy(path);
  return ::open(path.c_str(), access | new_copy_flags(), 0644);
}

}  // namespace vocato::platform
