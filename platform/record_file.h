#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "platform/fault_injector.h"

namespace vocato::platform {

// How a file is opened: read-write by record (created when missing), for
// output (created empty, replacing any old contents), or for input (must exist).
enum class OpenMode { random, output, input };

// A file of fixed-length records, read and written by record number (from 1).
// Failures throw PlatformError with the layer's error number. The file is
// closed when the object is destroyed.
class RecordFile {
 public:
  RecordFile() = default;
  RecordFile(RecordFile&&) noexcept;
  RecordFile& operator=(RecordFile&&) noexcept;
  ~RecordFile();

  bool is_open() const { return fd_ >= 0; }
  std::size_t record_length() const { return record_length_; }

  // Fills `out` (record_length bytes) from record `number`; the bytes of a
  // record that lies past the end of the file read as NUL bytes.
  void read(long number, std::span<std::uint8_t> out) const;
  // Writes record `number`; a gap before it is filled with NUL bytes. A write
  // the disk cannot hold leaves the file as it was.
  void write(long number, std::span<const std::uint8_t> data);
  std::uint64_t length_bytes() const;
  // Number of whole records in the file.
  long record_count() const;
  // Makes the written data durable; the file stays open.
  void sync();
  // Makes the written data durable and closes the file.
  void close();

 private:
  friend class Drives;
  // `fault_name` is the DOS name injected faults know the file by.
  RecordFile(int fd, std::size_t record_length, std::filesystem::path path, std::string fault_name,
             std::function<void()> on_close, const FaultInjector* faults);
  void check_fault(Operation operation) const;

  int fd_ = -1;
  std::size_t record_length_ = 0;
  std::filesystem::path path_;
  std::string fault_name_;
  std::function<void()> on_close_;
  const FaultInjector* faults_ = nullptr;
  bool written_ = false;
};

}  // namespace vocato::platform
