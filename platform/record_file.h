#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <vector>

#include "platform/fault_injector.h"
#include "platform/open_file.h"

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

  // A file held in memory only, starting with `contents` (a partial last
  // record included). Reads, writes, lengths and counts behave exactly as
  // they do on disk; nothing is synced, no fault is injected and close()
  // leaves it as it is. It lets a change be computed record by record and
  // written out whole once.
  static RecordFile in_memory(std::size_t record_length, std::vector<std::uint8_t> contents = {});

  bool is_open() const { return file_.is_open() || in_memory_; }
  std::size_t record_length() const { return record_length_; }

  // Fills `out` (record_length bytes) from record `number`; the bytes of a
  // record that lies past the end of the file read as NUL bytes.
  void read(long number, std::span<std::uint8_t> out) const;
  // Writes record `number`; a gap before it is filled with NUL bytes. A write
  // the disk cannot hold leaves the file as it was.
  void write(long number, std::span<const std::uint8_t> data);
  // Writes `bytes` from the start of an empty file in one step: whole
  // records made elsewhere (a partial last record included).
  void write_contents(std::span<const std::uint8_t> bytes);
  std::uint64_t length_bytes() const { return in_memory_ ? memory_.size() : file_.length(); }
  // Number of whole records in the file.
  long record_count() const;
  // Every byte of the file.
  std::vector<std::uint8_t> contents() const;
  // Makes the written data durable; the file stays open.
  void sync() {
    if (!in_memory_) file_.sync();
  }
  // Makes the written data durable and closes the file.
  void close() { file_.close(); }
  // Closes a file that is deleted next without making its data durable.
  void close_unsynced() { file_.close_unsynced(); }

 private:
  friend class Drives;
  friend class FileCommit;
  RecordFile(OpenFile file, std::size_t record_length)
      : file_(std::move(file)), record_length_(record_length) {}

  OpenFile file_;
  std::size_t record_length_ = 0;
  bool in_memory_ = false;
  std::vector<std::uint8_t> memory_;
};

}  // namespace vocato::platform
