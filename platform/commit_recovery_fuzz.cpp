// A commit marker found on a disk may hold any bytes: recovery must never
// rename a file outside its drive's directory, never leave a copy or the
// marker behind, and leave every file either old or new.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/file_commit.h"
#include "platform/platform_error.h"
#include "platform/test_temp_directory.h"

namespace {

namespace fs = std::filesystem;
using vocato::platform::commit_marker_name;
using vocato::platform::new_copy_name;

void require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "commit_recovery_fuzz: %s\n", what);
  std::abort();
}

void write_bytes(const fs::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  require(static_cast<bool>(out.flush()), "cannot write a file");
}

std::string read_bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

// NOLINTNEXTLINE(readability-identifier-naming)
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const vocato::platform::test::TempDirectory root;
  const fs::path drive = root.path() / "B";
  const fs::path outside = root.path() / "OUT";
  fs::remove_all(drive);
  fs::remove_all(outside);
  fs::create_directories(drive / ".." / "OUT");
  fs::create_directories(drive / ".../OUT");
  write_bytes(outside / "A.DAT", "outside");
  write_bytes(drive / "A.DAT", "old-a");
  write_bytes(drive / "B.DAT", "old-b");
  write_bytes(drive / new_copy_name("A.DAT"), "new-a");
  write_bytes(drive / new_copy_name("B.DAT"), "new-b");
  write_bytes(drive / new_copy_name("../OUT/A.DAT"), "escaped");
  write_bytes(drive / commit_marker_name,
              std::string_view(reinterpret_cast<const char*>(data), size));

  vocato::platform::Drives drives(root.path(), {{'B', drive}});
  try {
    vocato::platform::recover_interrupted_commits(drives, 'B');
  } catch (const vocato::platform::PlatformError&) {
    require(false, "recovery failed");
  }
  require(read_bytes(outside / "A.DAT") == "outside", "a file outside the drive was replaced");
  for (const auto& entry : fs::directory_iterator(drive)) {
    const std::string name = entry.path().filename().string();
    if (name == "...") continue;
    require(name == "A.DAT" || name == "B.DAT", "a copy or the marker was left behind");
    const std::string bytes = read_bytes(entry.path());
    require(bytes == "old-" + std::string(1, static_cast<char>(name[0] - 'A' + 'a')) ||
                bytes == "new-" + std::string(1, static_cast<char>(name[0] - 'A' + 'a')),
            "a file that is neither old nor new");
  }
  return 0;
}
