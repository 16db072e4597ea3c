#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "platform/fault_injector.h"

namespace vocato::platform {

// The largest file that record and text files read whole. Ours hold tens of
// kilobytes; a bigger one is damaged or foreign, and is read (and written)
// on the disk piece by piece instead of being held in memory.
inline constexpr std::uint64_t whole_file_limit = std::uint64_t{1024} * 1024;

// A file a drive has opened: the descriptor, the steps on it that record
// files and text files share, and the close that makes written data durable
// (a derived file's is not flushed) and tells the drive the file is closed. Failures throw
// PlatformError with the layer's error number.
class OpenFile {
 public:
  OpenFile() = default;
  // `fault_name` is the DOS name that injected faults know the file by.
  OpenFile(int fd, std::filesystem::path path, std::string fault_name,
           std::function<void()> on_close, const FaultInjector* faults);
  OpenFile(OpenFile&& other) noexcept;
  OpenFile& operator=(OpenFile&& other) noexcept;
  ~OpenFile();

  bool is_open() const { return fd_ >= 0; }
  // Whether the file's data is flushed at its close (see durability_of).
  bool is_durable() const { return durable_; }
  // Throws the fault injected for `operation` on this file, if any.
  void check_fault(Operation operation) const;
  // Reads up to out.size() bytes from byte `offset`; returns how many there were.
  std::size_t read_at(off_t offset, std::span<std::uint8_t> out) const;
  // Writes all of `data` at byte `offset`. A write the disk cannot hold
  // gives back what it added, so the file keeps the length it had.
  void write_at(off_t offset, std::span<const std::uint8_t> data);
  // The length is asked of the system once and then kept by the writes made
  // here: nothing else writes a file while a drive has it open.
  std::uint64_t length() const;
  // Whether the descriptor is a directory's (asked with the length).
  bool is_directory() const;
  // For a file just created here: its length (0) and kind are known
  // without asking the system.
  void assume_empty() {
    length_ = 0;
    directory_ = false;
  }
  // Makes the written data durable; the file stays open.
  void sync();
  void close();
  // Closes without making the written data durable: for a working file that
  // is deleted next, whose data no one will read.
  void close_unsynced();

 private:
  [[noreturn]] void fail(int err, const char* step) const;
  // Asks the system for the length and the kind of file.
  void learn() const;

  int fd_ = -1;
  std::filesystem::path path_;
  std::string fault_name_;
  std::function<void()> on_close_;
  const FaultInjector* faults_ = nullptr;
  bool durable_ = true;
  bool written_ = false;
  mutable std::optional<std::uint64_t> length_;
  mutable bool directory_ = false;
};

}  // namespace vocato::platform
