/*
 * Replaces one or more files of a drive as a unit, by writing each as a dot-named copy beside it
 * and renaming the copies over their files. add() opens the copies; commit() flushes them, has
 * mark() put a marker in place when there are several, and renames. Until the marker is there the
 * destructor can discard the copies; from then on the work goes forward, in a repeated commit() or
 * in roll_forward(). The set staged_copies_ in Drives holds the copies of live commits, which
 * recovery must leave alone.
 */
#include "platform/file_commit.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <iterator>
#include <optional>
#include <span>
#include <stdexcept>
#include <utility>

#include "platform/dos_name.h"
#include "platform/durability.h"
#include "platform/new_copy.h"
#include "platform/platform_error.h"
#include "platform/write_whole.h"

namespace vocato::platform {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view copy_suffix = ".new";
// The marker's last line: a marker without it was never put in place whole.
constexpr std::string_view marker_end = "end";
constexpr std::streamsize marker_size_limit = std::streamsize{64} * 1024;

[[noreturn]] void fail(int err, const fs::path& path, const char* step) {
  throw PlatformError(error_number_from_errno(err), std::string(step) + " " + path.string());
}

std::string marker_copy_name() {
  return std::string(commit_marker_name) + std::string(copy_suffix);
}

// The length test asks for at least one character between the dot and the suffix: ".A.new" passes,
// "..new" does not. The marker's own copy, .vocato-commit.new, passes too, so remove_orphans
// clears it; the marker itself does not.
bool is_copy_name(std::string_view name) {
  return name.size() > 1 + copy_suffix.size() && name.front() == '.' && name.ends_with(copy_suffix);
}

// A directory's faults are named by its drive.
std::string drive_fault_name(char drive) {
  return drive == 0 ? std::string() : std::string(1, drive) + ":";
}

// The file names a marker lists; nullopt when it is not a whole marker or
// names anything but a file of its own directory.
std::optional<std::vector<std::string>> read_marker(const fs::path& marker) {
  std::ifstream in(marker, std::ios::binary);
  std::string text(static_cast<std::size_t>(marker_size_limit), '\0');
  in.read(text.data(), marker_size_limit);
  text.resize(static_cast<std::size_t>(in.gcount()));
  std::vector<std::string> names;
  std::size_t start = 0;
  while (start < text.size()) {
    const auto end = text.find('\n', start);
    // A last line without its newline may be cut short, so "A.DAT\nend" is refused though the word
    // end is there.
    if (end == std::string::npos) return std::nullopt;
    names.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  if (names.empty() || names.back() != marker_end) return std::nullopt;
  names.pop_back();
  for (const std::string& name : names) {
    const auto parsed = parse_dos_name(name);
    // One name that has a drive or does not parse refuses the whole marker, since roll_forward
    // joins each name to the directory.
    if (!parsed || parsed->drive != 0) return std::nullopt;
  }
  return names;
}

// A file descriptor closed on every way out.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

// Copies the bytes of `from` into the new copy `to`, from its start: read
// whole and written in one write, up to whole_file_limit at a time.
void copy_contents(const fs::path& from, OpenFile& to) {
  const Descriptor in(::open(from.c_str(), O_RDONLY | O_CLOEXEC));
  if (in.get() < 0) fail(errno, from, "copy");
  std::vector<std::uint8_t> buffer(std::size_t{64} * 1024);
  std::size_t held = 0;
  off_t offset = 0;
  for (;;) {
    // Grown when full, so that read is not asked for 0 bytes, whose result of 0 would pass for the
    // end of the file. At whole_file_limit the buffer is written out and held goes back to 0
    // instead.
    if (held == buffer.size()) buffer.resize(std::min(2 * buffer.size(), whole_file_limit));
    const ssize_t got = ::read(in.get(), buffer.data() + held, buffer.size() - held);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) fail(errno, from, "copy");
    held += static_cast<std::size_t>(got);
    if (held > 0 && (got == 0 || held == whole_file_limit)) {
      to.write_at(offset, std::span<const std::uint8_t>(buffer.data(), held));
      offset += static_cast<off_t>(held);
      held = 0;
    }
    if (got == 0) return;
  }
}

void write_all(int fd, std::string_view bytes, const fs::path& path) {
  if (!write_whole(fd, bytes)) fail(errno, path, "write");
}

}  // namespace

std::string new_copy_name(std::string_view file_name) {
  return "." + std::string(file_name) + std::string(copy_suffix);
}

struct FileCommit::Copy {
  fs::path target;   // the file's place
  fs::path copy;     // its new copy beside it
  std::string name;  // its DOS name, which injected faults know it by
  RecordFile file;   // the copy, open for writing until the commit
  bool in_place = false;
};

FileCommit::FileCommit(Drives& drives) : drives_(drives) {}

// After the marker is in place, a failed commit() gets one more try; before it, the copies are
// discarded. The staged names are erased last, so a later recovery treats what is left as
// abandoned.
FileCommit::~FileCommit() {
  if (stage_ == Stage::marked) {
    try {
      commit();
    } catch (const PlatformError&) {
      // The marker stays, and the next recovery finishes the renames.
    }
  }
  if (stage_ == Stage::open) discard();
  for (const auto& copy : copies_) drives_.staged_copies_.erase(copy->copy.native());
}

RecordFile& FileCommit::add(std::string_view name, std::size_t record_length, CopyStart start) {
  auto entry = std::make_unique<Copy>();
  entry->file = RecordFile(open_copy(name, start, *entry), record_length);
  return keep(std::move(entry)).file;
}

OpenFile FileCommit::open_copy(std::string_view name, CopyStart start, Copy& entry) {
  if (stage_ != Stage::open) throw std::logic_error("a commit takes no file after commit()");
  drives_.check_fault(Operation::open, name);
  const Drives::Found found = drives_.find(name);
  const fs::path& target = found.path;
  const DosName dos = *parse_dos_name(name);
  // The first file sets the drive and directory for the rest. An interrupted commit there is
  // finished before a copy is made, because a new copy could take a name its marker still lists
  // and be renamed by it. If this add fails, copies_ stays empty and the next add chooses again.
  if (copies_.empty()) {
    drive_ = dos.drive;
    directory_ = target.parent_path();
    roll_forward(drives_, directory_, drive_);
  } else if (dos.drive != drive_) {
    throw std::invalid_argument("the files of one commit lie on one drive: " + std::string(name));
  }
  drives_.check_openable(found);
  entry.target = target;
  entry.copy = directory_ / new_copy_name(target.filename().string());
  entry.name = dos.file_name();
  if (drives_.staged_copies_.contains(entry.copy.native())) {
    throw PlatformError(error_number::file_already_open, "added twice " + target.string());
  }
  const bool copying = start == CopyStart::old_contents && found.exists;
  if (copying) drives_.check_fault(Operation::read, entry.name);
  OpenFile file = drives_.create_copy(entry.copy, O_RDWR, entry.name);
  if (copying) {
    try {
      copy_contents(target, file);
    } catch (const PlatformError&) {
      // keep() has not taken the entry yet, so discard() would not find this copy: it has to be
      // removed here.
      file.close_unsynced();
      ::unlink(entry.copy.c_str());
      throw;
    }
  }
  return file;
}

// The copies are held by pointer, so the RecordFile& that add() returns stays valid while copies_
// grows.
FileCommit::Copy& FileCommit::keep(std::unique_ptr<Copy> entry) {
  drives_.staged_copies_.insert(entry->copy.native());
  copies_.push_back(std::move(entry));
  return *copies_.back();
}

bool FileCommit::is_durable() const {
  return std::ranges::any_of(
      copies_, [](const auto& copy) { return durability_of(copy->name) == Durability::durable; });
}

// Can be repeated because each part records what it finished: closed files are not synced again,
// in_place skips finished renames and stage_ skips the marker.
void FileCommit::commit() {
  if (stage_ == Stage::done) return;
  const bool durable = is_durable();
  if (stage_ == Stage::open) {
    for (const auto& copy : copies_) {
      // A copy its writer closed was made durable by that close (if it is
      // durable at all).
      if (copy->file.is_open()) {
        // One durable file makes this flush the derived ones too, as all must be on disk before a
        // marker or rename refers to them.
        if (durable) copy->file.sync();
        copy->file.close();
      }
    }
    if (copies_.size() > 1) mark(durable);
  }
  drives_.changed_in(directory_);
  for (const auto& copy : copies_) {
    if (copy->in_place) continue;
    drives_.check_fault(Operation::rename, copy->name);
    if (::rename(copy->copy.c_str(), copy->target.c_str()) != 0)
      fail(errno, copy->target, "rename");
    copy->in_place = true;
    drives_.staged_copies_.erase(copy->copy.native());
  }
  // The renames must reach the disk before the marker goes; the other way round a power failure
  // could keep some old files with no marker left to finish them.
  if (durable) sync_directory(drives_, directory_, drive_);
  if (copies_.size() > 1) {
    const fs::path marker = directory_ / commit_marker_name;
    drives_.check_fault(Operation::remove, commit_marker_name);
    if (::unlink(marker.c_str()) != 0 && errno != ENOENT) fail(errno, marker, "remove");
    // Flushes the removal: a marker that came back after a power failure could make recovery
    // rename the unfinished copies of a later commit.
    if (durable) sync_directory(drives_, directory_, drive_);
  }
  stage_ = Stage::done;
}

// For A.DAT and B.DAT the text is three lines: A.DAT, B.DAT and end. It is written to its own copy
// and renamed, so a half-written marker does not appear under the marker's name.
void FileCommit::mark(bool durable) {
  std::string text;
  for (const auto& copy : copies_) text += copy->target.filename().string() + "\n";
  text += std::string(marker_end) + "\n";
  const fs::path marker = directory_ / commit_marker_name;
  const fs::path marker_copy = directory_ / marker_copy_name();
  drives_.changed_in(directory_);
  {
    drives_.check_fault(Operation::open, commit_marker_name);
    const Descriptor fd(create_new_copy(marker_copy));
    if (fd.get() < 0) fail(errno, marker_copy, "open");
    drives_.check_fault(Operation::write, commit_marker_name);
    write_all(fd.get(), text, marker_copy);
    if (durable) {
      drives_.check_fault(Operation::sync, commit_marker_name);
      // EINVAL means the file system cannot flush this descriptor, which is accepted here.
      if (::fsync(fd.get()) != 0 && errno != EINVAL) fail(errno, marker_copy, "sync");
    }
  }
  drives_.check_fault(Operation::rename, commit_marker_name);
  if (::rename(marker_copy.c_str(), marker.c_str()) != 0) fail(errno, marker, "rename");
  // Set before the directory sync can fail: recovery may now act on the marker, so the destructor
  // must no longer discard the copies.
  stage_ = Stage::marked;
  if (durable) sync_directory(drives_, directory_, drive_);
}

// A copy that unlink fails to remove is left as an orphan for the next recovery. An in_place copy
// is met here only in a commit of one file, when a step after its rename failed.
void FileCommit::discard() noexcept {
  if (!copies_.empty()) drives_.changed_in(directory_);
  for (const auto& copy : copies_) {
    if (copy->in_place) continue;
    copy->file = RecordFile();
    ::unlink(copy->copy.c_str());
  }
  if (copies_.size() > 1) ::unlink((directory_ / marker_copy_name()).c_str());
}

bool FileCommit::has_marker(const DirectoryListings::Listing& listing) {
  return std::ranges::find(listing.names, commit_marker_name) != listing.names.end();
}

void FileCommit::roll_forward(Drives& drives, const fs::path& directory, char drive) {
  // The listing answers for the common case, a drive without a marker.
  if (!has_marker(drives.listings_.listing_of(directory))) return;
  const fs::path marker = directory / commit_marker_name;
  std::error_code ec;
  if (fs::symlink_status(marker, ec).type() != fs::file_type::regular) return;
  drives.changed_in(directory);
  // A marker that is not whole causes no renames but is still removed below; its copies then fall
  // to remove_orphans when recover() is the caller.
  if (const auto names = read_marker(marker)) {
    for (const std::string& name : *names) {
      const fs::path copy = directory / new_copy_name(name);
      // Only a plain file can be a copy a commit made: a link or a directory
      // there was planted, and is never put in place of a file.
      if (drives.staged_copies_.contains(copy.native()) ||
          fs::symlink_status(copy, ec).type() != fs::file_type::regular) {
        // A copy that is missing also comes here: an earlier run may have renamed it already,
        // which is what lets an interrupted recovery start over.
        continue;
      }
      drives.check_fault(Operation::rename, parse_dos_name(name)->file_name());
      if (::rename(copy.c_str(), (directory / name).c_str()) != 0) fail(errno, copy, "rename");
    }
    sync_directory(drives, directory, drive);
  }
  drives.check_fault(Operation::remove, commit_marker_name);
  if (::unlink(marker.c_str()) != 0 && errno != ENOENT) fail(errno, marker, "remove");
  sync_directory(drives, directory, drive);
}

void FileCommit::sync_directory(const Drives& drives, const fs::path& directory, char drive) {
  drives.check_fault(Operation::sync, drive_fault_name(drive));
  const Descriptor fd(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.get() < 0) fail(errno, directory, "open");
  if (::fsync(fd.get()) != 0 && errno != EINVAL) fail(errno, directory, "sync");
}

void FileCommit::remove_orphans(Drives& drives, const fs::path& directory, char drive,
                                const DirectoryListings::Listing& listing) {
  std::error_code ec;
  // Collected first, so that listing is no longer read once changed_in has been called, and a
  // directory without orphans costs no sync.
  std::vector<fs::path> orphans;
  for (const std::string& name : listing.names) {
    if (!is_copy_name(name)) continue;
    const fs::path path = directory / name;
    if (drives.staged_copies_.contains(path.native()) || fs::is_directory(path, ec)) continue;
    orphans.push_back(path);
  }
  if (orphans.empty()) return;
  drives.changed_in(directory);
  for (const fs::path& orphan : orphans) {
    drives.check_fault(Operation::remove, orphan.filename().string());
    if (::unlink(orphan.c_str()) != 0 && errno != ENOENT) fail(errno, orphan, "remove");
  }
  sync_directory(drives, directory, drive);
}

void FileCommit::recover(Drives& drives, char drive) {
  const auto directory = drives.directory_of(drive);
  if (!directory) return;
  const DirectoryListings::Listing& listing = drives.listings_.listing_of(*directory);
  // A drive without a directory has nothing to recover.
  if (!listing.is_directory) return;
  if (!has_marker(listing)) {
    remove_orphans(drives, *directory, drive, listing);
    return;
  }
  roll_forward(drives, *directory, drive);
  // Listed again, because the renames have used up copies that the first listing still shows.
  remove_orphans(drives, *directory, drive, drives.listings_.listing_of(*directory));
}

void recover_interrupted_commits(Drives& drives, char drive) {
  FileCommit::recover(drives, drive);
}

}  // namespace vocato::platform
