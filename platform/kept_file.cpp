/*
 * Reads one file whole and replaces it whole, in the directory the drive letter resolved to when
 * the object was made. The read path gives nullopt for a missing directory, a failed system call
 * or an injected fault, while the replace path throws PlatformError. Replacing writes a second
 * file in the same directory and renames it over the first, and removes that copy if a later step
 * fails.
 */
#include "platform/kept_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/file_commit.h"
#include "platform/new_copy.h"
#include "platform/platform_error.h"
#include "platform/write_whole.h"

namespace vocato::platform {

namespace {

[[noreturn]] void fail(int err, const std::filesystem::path& path, const char* step) {
  throw PlatformError(error_number_from_errno(err), std::string(step) + " " + path.string());
}

}  // namespace

KeptFile::KeptFile(Drives& drives, char drive, std::string_view name)
    : drives_(drives), name_(name), directory_(drives.directory_of(drive)) {}

std::optional<std::vector<std::uint8_t>> KeptFile::read(std::size_t limit) const {
  if (!directory_) return std::nullopt;
  const std::filesystem::path path = *directory_ / name_;
  try {
    drives_.check_fault(Operation::open, name_);
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    std::vector<std::uint8_t> bytes;
    // The size is checked before the buffer grows: with a limit of 100, a file of 100 bytes is
    // read and one of 101 is refused.
    bool whole = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
                 static_cast<std::uint64_t>(info.st_size) <= limit;
    if (whole) {
      bytes.resize(static_cast<std::size_t>(info.st_size));
      const ssize_t got = ::read(fd, bytes.data(), bytes.size());
      // A short read counts as a failure. An empty file gives 0 == 0 and so an empty vector, not
      // nullopt.
      whole = got == static_cast<ssize_t>(bytes.size());
    }
    ::close(fd);
    if (!whole) return std::nullopt;
    // The descriptor is closed by now, so a fault thrown here leaks nothing.
    drives_.check_fault(Operation::read, name_);
    return bytes;
  } catch (const PlatformError&) {
    return std::nullopt;
  }
}

void KeptFile::replace(std::span<const std::uint8_t> bytes) {
  if (!directory_) throw PlatformError(error_number::disk_not_ready, "no drive for " + name_);
  const std::filesystem::path path = *directory_ / name_;
  const std::filesystem::path copy = *directory_ / new_copy_name(name_);
  drives_.check_fault(Operation::open, name_);
  drives_.changed_in(*directory_);
  const int fd = create_new_copy(copy);
  if (fd < 0) fail(errno, copy, "open");
  bool written = false;
  int write_error = 0;
  try {
    drives_.check_fault(Operation::write, name_);
    written = write_whole(fd, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
    // Saved before close, which may overwrite errno.
    write_error = errno;
  } catch (const PlatformError&) {
    ::close(fd);
    ::unlink(copy.c_str());
    throw;
  }
  ::close(fd);
  try {
    if (!written) fail(write_error, copy, "write");
    drives_.check_fault(Operation::rename, name_);
    if (::rename(copy.c_str(), path.c_str()) != 0) fail(errno, path, "rename");
  } catch (const PlatformError&) {
    ::unlink(copy.c_str());
    throw;
  }
}

}  // namespace vocato::platform
