#include "platform/read_whole.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace vocato::platform {

std::optional<std::string> read_whole_file(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::string bytes;
  constexpr std::size_t chunk = 8192;
  for (;;) {
    const std::size_t had = bytes.size();
    bytes.resize(had + chunk);
    const ssize_t got = ::read(fd, bytes.data() + had, chunk);
    if (got < 0 && errno == EINTR) {
      bytes.resize(had);
      continue;
    }
    bytes.resize(had + static_cast<std::size_t>(got > 0 ? got : 0));
    if (got <= 0) {
      ::close(fd);
      if (got < 0) return std::nullopt;
      return bytes;
    }
  }
}

}  // namespace vocato::platform
