#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace vocato::testing {

// Where a scratch directory is made: under the system's temporary
// directory, or in memory (/dev/shm) where the machine has it, so that the
// syncs of closing files cost nothing (fuzzing and benchmarks).
enum class ScratchPlace { temporary, memory };

// A fresh directory of its own for a test, a fuzz run or a benchmark,
// removed with everything in it when the object goes.
class ScratchDirectory {
 public:
  explicit ScratchDirectory(ScratchPlace place = ScratchPlace::temporary);
  ~ScratchDirectory();
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Writes `bytes` as the whole file at `path`, with the folders it needs;
// throws when it cannot.
void write_file(const std::filesystem::path& path, std::string_view bytes);
// The bytes of the file at `path`; empty when it cannot be read.
std::string read_file(const std::filesystem::path& path);

}  // namespace vocato::testing
