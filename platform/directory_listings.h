#pragma once

#include <sys/types.h>

#include <ctime>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace vocato::platform {

// The names in the drives' directories, each read once and served again for
// as long as its directory is the same one with the same modification time,
// so that looking for a name costs one stat instead of a scan. Every change
// a program makes in a directory also drops its listing (forget), so a
// listing never misses one of our own creates, renames or removals, however
// coarse the clock that stamps the directory is.
class DirectoryListings {
 public:
  struct Listing {
    // False for a missing directory or a plain file in its place.
    bool is_directory = false;
    // The names as they are on the disk, in the directory's order.
    std::vector<std::string> names;
    // The same names in upper case (upper_case_name), as the drives
    // compare them.
    std::vector<std::string> upper_names;
  };

  // The listing of `directory`. The reference lasts until the next call of
  // listing_of or forget.
  const Listing& listing_of(const std::filesystem::path& directory);
  // Drops what is known of `directory`: call it after every change made in it.
  void forget(const std::filesystem::path& directory);

 private:
  // What identifies one state of a directory: which directory it is and when
  // it was last changed.
  struct Stamp {
    dev_t device = 0;
    ino_t inode = 0;
    timespec modified{};
    timespec changed{};
    bool operator==(const Stamp& other) const;
  };
  struct Kept {
    Stamp stamp;
    Listing listing;
  };

  // Keyed by the directory's path as text: cheaper to compare than paths.
  std::map<std::string, Kept, std::less<>> kept_;
  Listing not_a_directory_;
};

}  // namespace vocato::platform
