#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/drives.h"

namespace vocato::platform {

// A derived file that a drive keeps from one run to the next under a dot
// name (such as kept_skill_table_name), which no listing, typed name or
// program file can reach. It is read whole and replaced whole (a new copy
// renamed over it, as a commit does, but never flushed), so a reader finds
// the old bytes or the new ones, or after a power failure possibly neither:
// its readers check what they read.
class KeptFile {
 public:
  // `name` starts with a dot; `drive` is a letter, 0 the current drive.
  KeptFile(Drives& drives, char drive, std::string_view name);

  // Every byte of the file; nullopt when it is missing, no plain file,
  // longer than `limit` or cannot be read.
  std::optional<std::vector<std::uint8_t>> read(std::size_t limit) const;
  // Puts `bytes` in place of the file. Throws PlatformError and leaves the
  // old file when it cannot.
  void replace(std::span<const std::uint8_t> bytes);

 private:
  Drives& drives_;
  std::string name_;
  std::optional<std::filesystem::path> directory_;
};

}  // namespace vocato::platform
