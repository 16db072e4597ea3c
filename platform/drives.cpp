/*
 * Turns DOS file names into paths under the drives' directories and opens, deletes, lists and
 * measures there, reporting failures as PlatformError. A lookup of a file tries its upper-case
 * path first and scans the directory only when that misses. An opened file's path stays in
 * open_paths_ until the file's callback erases it, which is how a second open or a delete of it is
 * refused. That callback holds a pointer to the Drives, so the Drives must stay in place for as
 * long as its files are open. Creating or deleting a file also drops the cached listing of its
 * directory.
 */
#include "platform/drives.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <system_error>

#include "platform/dos_name.h"
#include "platform/new_copy.h"
#include "platform/platform_error.h"

namespace vocato::platform {

namespace fs = std::filesystem;

namespace {

int open_flags(OpenMode mode) {
  switch (mode) {
    case OpenMode::random:
      return O_RDWR | O_CREAT;
    case OpenMode::output:
      return O_RDWR | O_CREAT | O_TRUNC;
    case OpenMode::input:
      return O_RDONLY;
  }
  return O_RDONLY;
}

PlatformError directory_in_place(const fs::path& path) {
  // A directory in a file's place is no file of ours: the error handler
  // skips the step instead of asking again and again for a disk.
  return PlatformError(error_number::file_not_found, "is a directory " + path.string());
}

PlatformError open_failure(int err, const fs::path& path) {
  if (err == EISDIR) return directory_in_place(path);
  return PlatformError(error_number_from_errno(err), "open " + path.string());
}

}  // namespace

Drives::Drives(std::filesystem::path current, std::map<char, std::filesystem::path> letters)
    : current_(std::move(current)), letters_(std::move(letters)) {}

std::optional<std::filesystem::path> Drives::directory_of(char drive) const {
  const fs::path* directory = drive_directory(drive);
  if (directory == nullptr) return std::nullopt;
  return *directory;
}

// The pointer leads into this object's own members and is null for a letter without an entry. A
// lower-case letter works too: 'a' is looked up as 'A'.
const fs::path* Drives::drive_directory(char drive) const {
  if (drive == 0) return &current_;
  const auto found =
      letters_.find(static_cast<char>(std::toupper(static_cast<unsigned char>(drive))));
  return found == letters_.end() ? nullptr : &found->second;
}

void Drives::check_fault(Operation operation, std::string_view name) const {
  if (faults_ == nullptr) return;
  // A file's faults are named BASE.EXT whatever the drive and case it is
  // opened with, as its reads and writes are; a name as written still counts.
  const auto parsed = parse_dos_name(name);
  // For "a:smith.dmo" the injector is asked about SMITH.DMO and, when that has no fault, about
  // "a:smith.dmo". Where both texts are the same it is asked once.
  std::optional<int> number;
  if (parsed) number = faults_->fault_for(operation, parsed->file_name());
  if (!number && (!parsed || parsed->file_name() != name)) {
    number = faults_->fault_for(operation, name);
  }
  if (number) throw PlatformError(*number, "injected fault on " + std::string(name));
}

Drives::Place Drives::place_of(std::string_view name) const {
  const auto parsed = parse_dos_name(name);
  if (!parsed)
    throw PlatformError(error_number::bad_file_name, "invalid file name " + std::string(name));
  const fs::path* directory = drive_directory(parsed->drive);
  if (directory == nullptr) {
    throw PlatformError(error_number::disk_not_ready, "drive not ready for " + std::string(name));
  }
  std::string file_name = parsed->file_name();
  // Built before the return statement moves file_name away.
  fs::path upper_path = *directory / file_name;
  return {std::move(file_name), *directory, std::move(upper_path)};
}

fs::path Drives::scan_for(const Place& place) const {
  const DirectoryListings::Listing& listing = listings_.listing_of(place.directory);
  if (!listing.is_directory) {
    throw PlatformError(error_number::disk_not_ready, "drive not ready for " + place.file_name);
  }
  // Files are created in upper case but found whatever the case of their name.
  for (std::size_t i = 0; i < listing.names.size(); ++i) {
    if (listing.upper_names[i] == place.file_name) return place.directory / listing.names[i];
  }
  // The upper-case path doubles as the sign that nothing matched: find and remove_if_there compare
  // against it, while open_file goes on to open it, which creates the file if the flags allow.
  return place.upper_case();
}

Drives::Found Drives::find(std::string_view name) const {
  const Place place = place_of(name);
  struct stat info {};
  if (::stat(place.upper_case().c_str(), &info) == 0) {
    return {place.upper_case(), true, S_ISDIR(info.st_mode)};
  }
  fs::path path = scan_for(place);
  // An unchanged path has already failed the stat above, so it counts as missing without a second
  // one.
  const bool there = path != place.upper_case() && ::stat(path.c_str(), &info) == 0;
  return {std::move(path), there, there && S_ISDIR(info.st_mode)};
}

fs::path Drives::resolve(std::string_view name) const {
  return find(name).path;
}

void Drives::changed_in(const fs::path& directory) const {
  listings_.forget(directory);
}

void Drives::check_not_open(const fs::path& path) const {
  if (open_paths_.contains(path.native())) {
    throw PlatformError(error_number::file_already_open, "already open " + path.string());
  }
}

void Drives::check_openable(const Found& found) const {
  check_not_open(found.path);
  if (found.is_directory) throw directory_in_place(found.path);
}

OpenFile Drives::adopt(int fd, const fs::path& path, int flags, std::string fault_name) {
  open_paths_.insert(path.native());
  // The callback keeps its own copy of the path's text, as `path` belongs to the caller and may be
  // gone by the time the file closes.
  OpenFile file(
      fd, path, std::move(fault_name), [this, key = path.native()] { open_paths_.erase(key); },
      faults_);
  // Only a file opened for reading can be a directory: opened for writing,
  // a directory fails at the open already.
  if ((flags & O_ACCMODE) == O_RDONLY && file.is_directory()) {
    file.close_unsynced();
    throw directory_in_place(path);
  }
  return file;
}

OpenFile Drives::open_path(const fs::path& path, int flags, std::string fault_name) {
  const int fd = ::open(path.c_str(), flags | O_CLOEXEC, 0644);
  if (fd < 0) throw open_failure(errno, path);
  // A successful open with O_CREAT does not tell whether the file was new, so the listing is
  // dropped in both cases.
  if ((flags & O_CREAT) != 0) changed_in(path.parent_path());
  return adopt(fd, path, flags, std::move(fault_name));
}

OpenFile Drives::create_copy(const fs::path& path, int flags, std::string fault_name) {
  // Dropped before the attempt, so that the listing is gone even if a stale copy is removed and
  // the creation then fails.
  changed_in(path.parent_path());
  const int fd = create_new_copy(path, flags);
  if (fd < 0) throw open_failure(errno, path);
  OpenFile file = adopt(fd, path, flags, std::move(fault_name));
  file.assume_empty();
  return file;
}

std::optional<OpenFile> Drives::open_if_there(const fs::path& path, int flags,
                                              const std::string& fault_name) {
  // Without O_CREAT a missing upper-case name is reported instead of created: with smith.dmo on
  // the disk, opening SMITH.DMO for writing would otherwise make a second file beside it. O_TRUNC
  // stays in the flags, so output mode empties an existing file here.
  const int fd = ::open(path.c_str(), (flags & ~O_CREAT) | O_CLOEXEC);
  if (fd >= 0) return adopt(fd, path, flags, fault_name);
  // ENOTDIR means that a plain file stands in the directory's place; the scan that open_file does
  // next reports that drive as not ready.
  if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
  throw open_failure(errno, path);
}

OpenFile Drives::open_file(std::string_view name, int flags) {
  check_fault(Operation::open, name);
  const Place place = place_of(name);
  check_not_open(place.upper_case());
  // Files are created in upper case: the directory is scanned only for a
  // file whose name is in another case.
  if (auto file = open_if_there(place.upper_case(), flags, place.file_name)) {
    return std::move(*file);
  }
  const fs::path path = scan_for(place);
  // The scan may have found another spelling, and open_paths_ knows a file by its spelling on the
  // disk: while smith.dmo is open, SMITH.DMO passes the first check and is caught by this one.
  check_not_open(path);
  return open_path(path, flags, place.file_name);
}

RecordFile Drives::open(std::string_view name, std::size_t record_length, OpenMode mode) {
  return RecordFile(open_file(name, open_flags(mode)), record_length);
}

TextFile Drives::create_text(std::string_view name) {
  return TextFile(open_file(name, open_flags(OpenMode::output)));
}

TextFile Drives::open_text(std::string_view name) {
  return TextFile(open_file(name, open_flags(OpenMode::input)));
}

void Drives::remove(std::string_view name) {
  if (!remove_if_there(name)) {
    throw PlatformError(error_number::file_not_found,
                        "delete " + place_of(name).upper_case().string());
  }
}

bool Drives::remove_if_there(std::string_view name) {
  check_fault(Operation::remove, name);
  const Place place = place_of(name);
  fs::path path = place.upper_case();
  // At most two passes: the upper-case path, then the spelling the scan found. For "A:Smith.DMO"
  // stored as smith.dmo, the first unlink fails with ENOENT, scan_for returns smith.dmo and the
  // second unlink deletes it.
  for (bool scanned = false;; scanned = true) {
    // unlink succeeds on a file that is open, so this check has to come before it in both passes.
    if (open_paths_.contains(path.native())) {
      throw PlatformError(error_number::file_already_open,
                          "cannot delete open file " + path.string());
    }
    if (::unlink(path.c_str()) == 0) {
      changed_in(place.directory);
      return true;
    }
    const int err = errno;
    if (err == EISDIR) throw directory_in_place(path);
    // The file went away between the scan and the unlink, which counts as missing too.
    if (scanned && err == ENOENT) return false;
    // On the first pass ENOTDIR is let through to scan_for, which throws 71 for a plain file in
    // the directory's place.
    if (scanned || (err != ENOENT && err != ENOTDIR)) {
      throw PlatformError(error_number_from_errno(err), "delete " + path.string());
    }
    path = scan_for(place);
    if (path == place.upper_case()) return false;
  }
}

bool Drives::exists(std::string_view name) const {
  // A refused name and a drive that is not ready both count as a file that does not exist. A
  // directory with that name counts as existing.
  try {
    return find(name).exists;
  } catch (const PlatformError&) {
    return false;
  }
}

std::vector<std::string> Drives::list(char drive, std::string_view extension) const {
  check_fault(Operation::list, extension);
  std::vector<std::string> names;
  const auto directory = directory_of(drive);
  // A drive without a directory, or with a plain file in its place, is not ready.
  const DirectoryListings::Listing* listing =
      directory ? &listings_.listing_of(*directory) : nullptr;
  if (listing == nullptr || !listing->is_directory) {
    throw PlatformError(error_number::disk_not_ready,
                        "drive not ready for a listing of " + std::string(extension));
  }
  const std::string wanted = upper_case_name(extension);
  for (const std::string& file : listing->upper_names) {
    const auto dot = file.find('.');
    // Names without a dot end here, so an empty extension lists nothing.
    if (dot == std::string::npos || dot == 0) continue;
    if (file.substr(dot + 1) != wanted) continue;
    // Only names a program could open again are offered.
    if (!parse_dos_name(file)) continue;
    names.push_back(file.substr(0, dot));
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::optional<DiskSpace> Drives::space(char drive) const {
  // The override comes before the drive is looked up, so it also answers for a drive without a
  // directory.
  if (space_override_) return space_override_;
  const auto directory = directory_of(drive);
  if (!directory) return std::nullopt;
  struct statvfs figures {};
  if (::statvfs(directory->c_str(), &figures) != 0) return std::nullopt;
  // statvfs counts in units of f_frsize: 1000 blocks of 4096 bytes are 4,096,000 bytes. f_bavail
  // leaves out the blocks reserved for privileged processes. Both counts are widened before the
  // multiplication, so that a narrower type cannot overflow.
  const auto unit = static_cast<std::uint64_t>(figures.f_frsize);
  return DiskSpace{static_cast<std::uint64_t>(figures.f_blocks) * unit,
                   static_cast<std::uint64_t>(figures.f_bavail) * unit};
}

}  // namespace vocato::platform
