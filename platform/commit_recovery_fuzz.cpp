// A commit marker found on a disk may hold any bytes: recovery must never
// rename a file outside its drive's directory, never leave a copy or the
// marker behind, and leave every file either old or new.
#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/file_commit.h"
#include "platform/platform_error.h"
#include "platform/test_support/fuzz_check.h"
#include "platform/test_support/scratch_directory.h"

namespace {

namespace fs = std::filesystem;
using vocato::platform::commit_marker_name;
using vocato::platform::new_copy_name;
using vocato::testing::fuzz_require;
using vocato::testing::read_file;
using vocato::testing::write_file;

}  // namespace

// NOLINTNEXTLINE(readability-identifier-naming)
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Static, so one scratch directory serves every call in the process. The drive and the outside
  // directory are removed and rebuilt below, which gives each input the same starting files.
  static const vocato::testing::ScratchDirectory root(vocato::testing::ScratchPlace::memory);
  const fs::path drive = root.path() / "B";
  const fs::path outside = root.path() / "OUT";
  fs::remove_all(drive);
  fs::remove_all(outside);
  fs::create_directories(drive / ".." / "OUT");
  fs::create_directories(drive / ".../OUT");
  write_file(outside / "A.DAT", "outside");
  write_file(drive / "A.DAT", "old-a");
  write_file(drive / "B.DAT", "old-b");
  write_file(drive / new_copy_name("A.DAT"), "new-a");
  write_file(drive / new_copy_name("B.DAT"), "new-b");
  // A new copy for a name that climbs out of the drive, so a marker that lists ../OUT/A.DAT has
  // something to rename. Without it, a rename outside the drive could fail for lack of a source
  // and go unnoticed.
  write_file(drive / new_copy_name("../OUT/A.DAT"), "escaped");
  // The fuzz input is the whole marker file. The view carries its length, so zero bytes are
  // written too.
  write_file(drive / commit_marker_name,
             std::string_view(reinterpret_cast<const char*>(data), size));

  vocato::platform::Drives drives(root.path(), {{'B', drive}});
  try {
    vocato::platform::recover_interrupted_commits(drives, 'B');
  } catch (const vocato::platform::PlatformError&) {
    // Damaged marker bytes are no excuse for giving up: a PlatformError counts as a failed check,
    // not as an accepted refusal.
    fuzz_require(false, "recovery failed");
  }
  fuzz_require(read_file(outside / "A.DAT") == "outside", "a file outside the drive was replaced");
  for (const auto& entry : fs::directory_iterator(drive)) {
    const std::string name = entry.path().filename().string();
    // This directory was made by the setup above, so it is not something recovery left behind.
    if (name == "...") continue;
    fuzz_require(name == "A.DAT" || name == "B.DAT", "a copy or the marker was left behind");
    const std::string bytes = read_file(entry.path());
    // The contents must match the file's own letter: for A.DAT, 'A' - 'A' + 'a' gives 'a', so
    // old-a and new-a pass and new-b fails. Each file is judged alone, so A.DAT may be new while
    // B.DAT is still old.
    fuzz_require(bytes == "old-" + std::string(1, static_cast<char>(name[0] - 'A' + 'a')) ||
                     bytes == "new-" + std::string(1, static_cast<char>(name[0] - 'A' + 'a')),
                 "a file that is neither old nor new");
  }
  return 0;
}
