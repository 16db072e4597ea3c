#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/directory_listings.h"
#include "platform/fault_injector.h"
#include "platform/open_file.h"
#include "platform/record_file.h"
#include "platform/text_file.h"

namespace vocato::platform {

// Total and available bytes of a drive.
struct DiskSpace {
  std::uint64_t total = 0;
  std::uint64_t available = 0;
};

// The drives A to E and the current drive (the program disk), each one a
// directory. Every name goes through parse_dos_name, so nothing a user types
// can reach a file outside these directories.
class Drives {
 public:
  // `current` is the directory of the program disk; `letters` maps "A".."E".
  Drives(std::filesystem::path current, std::map<char, std::filesystem::path> letters);

  RecordFile open(std::string_view name, std::size_t record_length, OpenMode mode);
  // A text file to be written from its start: created empty, replacing any
  // old contents.
  TextFile create_text(std::string_view name);
  // A text file to be read; it must exist.
  TextFile open_text(std::string_view name);
  // Deletes a file; a missing file is error 53, an open one 55.
  void remove(std::string_view name);
  // remove() that tells a missing file by returning false instead of
  // throwing: for the deletions where a missing file is the usual case.
  bool remove_if_there(std::string_view name);
  bool exists(std::string_view name) const;
  // Base names of the entries of `drive` (0 for the current drive) whose
  // extension is `extension` (without the dot), sorted by name. Directories
  // are listed like files. A drive whose directory is missing or a plain
  // file is not ready (71).
  std::vector<std::string> list(char drive, std::string_view extension) const;
  // The free-space figures of a drive, or nullopt when it cannot be measured.
  std::optional<DiskSpace> space(char drive) const;
  // The directory that stands for a drive letter (0 for the current drive).
  std::optional<std::filesystem::path> directory_of(char drive) const;

  void set_fault_injector(const FaultInjector* faults) { faults_ = faults; }
  // Replaces the free-space figures of every drive (for tests of a full disk).
  void set_space_override(std::optional<DiskSpace> space) { space_override_ = space; }

 private:
  friend class FileCommit;
  friend class KeptFile;

  // A file's DOS name and the directory of its drive; throws 64 for a name
  // that is no DOS name, 71 for a drive without a directory.
  struct Place {
    std::string file_name;                   // BASE.EXT, as the file is created
    const std::filesystem::path& directory;  // the drive's, which lasts as long as the drives
    std::filesystem::path upper_path;        // directory / file_name
    const std::filesystem::path& upper_case() const { return upper_path; }
  };
  Place place_of(std::string_view name) const;
  // The directory of a drive letter (0 for the current drive), or nullptr.
  const std::filesystem::path* drive_directory(char drive) const;
  // A file on its drive, found whatever the case of its name: its path (the
  // upper-case one when there is none) and what a stat of it says.
  struct Found {
    std::filesystem::path path;
    bool exists = false;
    bool is_directory = false;
  };
  // Throws as place_of does, and 71 when the file is missing and so is its
  // directory.
  Found find(std::string_view name) const;
  std::filesystem::path resolve(std::string_view name) const;
  // The entry of `place`'s directory whose name is the file's whatever its
  // case, or its upper-case path when there is none; throws 71 when the
  // directory is missing or no directory.
  std::filesystem::path scan_for(const Place& place) const;
  // Tells the drive that a file of `directory` was created, renamed or removed.
  void changed_in(const std::filesystem::path& directory) const;
  // Every file a drive opens goes through here: the injected fault, the
  // file under its upper-case name, else the one a scan finds, opened by
  // open_path.
  OpenFile open_file(std::string_view name, int flags);
  // Opens `path` with `flags`; `fault_name` is the DOS name that injected
  // faults know the file by (a commit's new copy is known by its file's).
  // A directory in a file's place is 53.
  OpenFile open_path(const std::filesystem::path& path, int flags, std::string fault_name);
  // Creates the new copy `path` (removing a stale one) and opens it with
  // `flags` (the access mode).
  OpenFile create_copy(const std::filesystem::path& path, int flags, std::string fault_name);
  // open_path for a file that may be missing: nullopt when it is.
  std::optional<OpenFile> open_if_there(const std::filesystem::path& path, int flags,
                                        const std::string& fault_name);
  OpenFile adopt(int fd, const std::filesystem::path& path, int flags, std::string fault_name);
  void check_fault(Operation operation, std::string_view name) const;
  // Throws 55 for a file open already.
  void check_not_open(const std::filesystem::path& path) const;
  // Throws 55 for a file open already, 53 for a directory in a file's place.
  void check_openable(const Found& found) const;

  std::filesystem::path current_;
  std::map<char, std::filesystem::path> letters_;
  // Paths as text: cheaper to compare than paths, which go by components.
  std::set<std::string, std::less<>> open_paths_;
  // What the directories held when last looked at (a cache: const lookups fill it).
  mutable DirectoryListings listings_;
  // The new copies of the commits under way, which recovery must leave alone.
  std::set<std::string, std::less<>> staged_copies_;
  const FaultInjector* faults_ = nullptr;
  std::optional<DiskSpace> space_override_;
};

}  // namespace vocato::platform
