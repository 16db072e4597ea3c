#include "platform/read_whole.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace vocato::platform {

std::optional<std::string> read_whole_file(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::string bytes;
  // Read through a buffer of the stack, so that the string holds only what
  // the file gave.
  std::array<char, 8192> chunk;
  for (;;) {
    const ssize_t got = ::read(fd, chunk.data(), chunk.size());
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      ::close(fd);
      if (got < 0) return std::nullopt;
      return bytes;
    }
    bytes.append(chunk.data(), static_cast<std::size_t>(got));
  }
}

}  // namespace vocato::platform
