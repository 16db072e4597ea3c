#include "platform/directory_listings.h"

#include "platform/dos_name.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <optional>

namespace vocato::platform {

namespace {

bool same_time(const timespec& a, const timespec& b) {
  return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// The names of the directory open as `fd`, without "." and "..";
// nullopt when it cannot be read.
std::optional<std::vector<std::string>> read_names(int fd) {
  std::vector<std::string> names;
  // Filled by the system; left uninitialized, as clearing it would cost more
  // than reading a small directory.
  alignas(dirent64) std::array<char, std::size_t{32} * 1024> buffer;
  for (;;) {
    const ssize_t got = ::getdents64(fd, buffer.data(), buffer.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return std::nullopt;
    if (got == 0) return names;
    for (ssize_t at = 0; at < got;) {
      dirent64 entry{};
      const char* record = buffer.data() + at;
      std::memcpy(&entry, record, offsetof(dirent64, d_name));
      const std::string name(record + offsetof(dirent64, d_name));
      if (name != "." && name != "..") names.push_back(name);
      at += entry.d_reclen;
    }
  }
}

}  // namespace

bool DirectoryListings::Stamp::operator==(const Stamp& other) const {
  return device == other.device && inode == other.inode && same_time(modified, other.modified) &&
         same_time(changed, other.changed);
}

const DirectoryListings::Listing& DirectoryListings::listing_of(
    const std::filesystem::path& directory) {
  struct stat info {};
  if (::stat(directory.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
    forget(directory);
    return not_a_directory_;
  }
  const Stamp stamp{info.st_dev, info.st_ino, info.st_mtim, info.st_ctim};
  Kept& kept = kept_[directory.native()];
  if (kept.listing.is_directory && kept.stamp == stamp) return kept.listing;
  // A change after the stat above makes the next stat differ, so the names
  // read now are never kept past a change.
  kept.stamp = stamp;
  kept.listing = Listing();
  kept.listing.is_directory = true;
  const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  std::optional<std::vector<std::string>> names;
  if (fd >= 0) {
    names = read_names(fd);
    ::close(fd);
  }
  if (names) {
    kept.listing.names = std::move(*names);
    kept.listing.upper_names.reserve(kept.listing.names.size());
    for (const std::string& name : kept.listing.names) {
      kept.listing.upper_names.push_back(upper_case_name(name));
    }
  } else {
    // An unreadable directory lists as empty, and is read again next time.
    kept.stamp = Stamp{};
  }
  return kept.listing;
}

void DirectoryListings::forget(const std::filesystem::path& directory) {
  if (const auto found = kept_.find(directory.native()); found != kept_.end()) kept_.erase(found);
}

}  // namespace vocato::platform
