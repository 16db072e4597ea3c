#include "platform/new_copy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vocato::platform {

int new_copy_flags() {
  return O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
}

void remove_stale_copy(const std::filesystem::path& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) return;
  if (S_ISREG(info.st_mode) || S_ISLNK(info.st_mode)) ::unlink(path.c_str());
}

int create_new_copy(const std::filesystem::path& path) {
  remove_stale_copy(path);
  return ::open(path.c_str(), O_WRONLY | new_copy_flags(), 0644);
}

}  // namespace vocato::platform
