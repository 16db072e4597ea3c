#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/drives.h"
#include "platform/record_file.h"

namespace vocato::platform {

// How the new copy of a file starts: empty, or as a copy of the file as it
// is (a file that does not exist yet gives an empty copy).
enum class CopyStart { empty, old_contents };

// The names a commit uses beside the files of a drive. None of them is a DOS
// name (they start with a dot), so no listing, no typed name and no program
// can take them for a file of its own.
inline constexpr std::string_view commit_marker_name = ".vocato-commit";
// ".SMITH.DMO.new" is the new copy of SMITH.DMO.
std::string new_copy_name(std::string_view file_name);

// New contents for one or more files of one drive, put in place together.
// Each file is written as a new copy beside it; commit() makes every copy
// durable, then renames each over its file. A commit of derived files only
// (durability_of) is renamed the same way but flushes nothing: it is safe
// from a kill, and a power failure costs a rebuild of what it held. For more than one file a commit
// marker naming them is written and made durable first, and removed after
// the renames, so that a crash, a kill or a full disk at any instant leaves,
// once recover_interrupted_commits has run, either every file as it was or
// every file new. A single file needs no marker: its rename is the commit.
//
//   FileCommit commit(drives);
//   header.write_to(commit.add("A:SMITH.DMO", 512), 1);
//   write_blank_catalog(commit.add("A:SMITH.CAT", 22));
//   commit.commit();
//
// Failures throw PlatformError with the layer's error numbers. A commit
// dropped before commit() (or whose commit() failed before the marker was
// written) removes its copies and leaves the files as they were.
class FileCommit {
 public:
  explicit FileCommit(Drives& drives);
  ~FileCommit();
  FileCommit(const FileCommit&) = delete;
  FileCommit& operator=(const FileCommit&) = delete;

  // The new copy of `name`, open for reading and writing by record. Every
  // name of one commit lies on the same drive (std::invalid_argument
  // otherwise); the first one finishes what an interrupted commit left there.
  // Fails like Drives::open (64 a name that is no DOS name, 71 a drive not
  // ready, 55 a file open already or added twice).
  RecordFile& add(std::string_view name, std::size_t record_length,
                  CopyStart start = CopyStart::empty);
  // Puts every new copy in place. After a failure it may be called again and
  // goes on where it stopped.
  void commit();

 private:
  friend void recover_interrupted_commits(Drives& drives, char drive);
  struct Copy;

  // Checks `name`, makes its new copy (as the old file when `start` says
  // so) and opens it; `entry` gets the copy's places and names.
  OpenFile open_copy(std::string_view name, CopyStart start, Copy& entry);
  // Takes `entry` into the commit.
  Copy& keep(std::unique_ptr<Copy> entry);
  // Whether any file of the commit is durable; then every copy, the marker
  // and the directory are flushed.
  bool is_durable() const;
  // Writes the marker and puts it in place (flushed when `durable`): from
  // then on the commit can only go forward.
  void mark(bool durable);
  // Removes the copies not yet in place.
  void discard() noexcept;
  // What recover_interrupted_commits does.
  static void recover(Drives& drives, char drive);
  // Whether a listing holds a commit marker.
  static bool has_marker(const DirectoryListings::Listing& listing);
  // Completes the commit whose marker lies in `directory`, if there is one.
  static void roll_forward(Drives& drives, const std::filesystem::path& directory, char drive);
  // Removes the new copies in `directory` (as `listing`, its listing now,
  // shows them) that no live commit owns.
  static void remove_orphans(Drives& drives, const std::filesystem::path& directory, char drive,
                             const DirectoryListings::Listing& listing);
  static void sync_directory(const Drives& drives, const std::filesystem::path& directory,
                             char drive);

  Drives& drives_;
  char drive_ = 0;
  std::filesystem::path directory_;
  std::vector<std::unique_ptr<Copy>> copies_;
  enum class Stage { open, marked, done } stage_ = Stage::open;
};

// Finishes or discards what an interrupted commit left on `drive`: with a
// marker the renames it names are completed; new copies without one are
// removed. Every program runs it before it opens files a commit may have
// been changing. A drive without a directory has nothing to recover.
void recover_interrupted_commits(Drives& drives, char drive);

}  // namespace vocato::platform
