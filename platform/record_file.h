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
// A file up to whole_file_limit is read whole when it is opened: its reads
// are served from memory, and its writes change that image, which sync() and
// close() write back to the disk in one write. Failures throw PlatformError
// with the layer's error number. The file is closed when the object is
// destroyed (what cannot be written back then is lost: callers that care
// call close() themselves).
class RecordFile {
 public:
  RecordFile() = default;
  RecordFile(RecordFile&& other) noexcept = default;
  // Writes back and closes the file this one held first.
  RecordFile& operator=(RecordFile&& other) noexcept;
  ~RecordFile();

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
  // Writes record `number`; a gap before it is filled with NUL bytes.
  void write(long number, std::span<const std::uint8_t> data);
  // Writes `bytes` from the start of an empty file in one step: whole
  // records made elsewhere (a partial last record included).
  void write_contents(std::span<const std::uint8_t> bytes);
  std::uint64_t length_bytes() const { return has_image() ? memory_.size() : file_.length(); }
  // Number of whole records in the file.
  long record_count() const;
  // Every byte of the file.
  std::vector<std::uint8_t> contents() const;
  // Writes back what changed and makes it durable; the file stays open. A
  // write the disk cannot hold leaves the file with the length it had, and
  // the changes wait for the next sync() or close().
  void sync();
  // Writes back what changed, makes it durable and closes the file. When the
  // write-back fails the file stays open with its changes, so that close()
  // can be called again.
  void close();
  // Closes a file that is deleted next: what was written since the last
  // sync() is dropped, and nothing is made durable.
  void close_unsynced();

 private:
  friend class Drives;
  friend class FileCommit;
  // Reads the file whole when it is no bigger than whole_file_limit.
  RecordFile(OpenFile file, std::size_t record_length);

  bool has_image() const { return in_memory_ || whole_; }
  // Writes the image from the first changed byte to its end to the disk.
  void write_back();
  // write_back() for a file that is being let go, where no failure can be reported.
  void write_back_quietly() noexcept;

  static constexpr std::size_t unchanged = static_cast<std::size_t>(-1);

  OpenFile file_;
  std::size_t record_length_ = 0;
  bool in_memory_ = false;  // no file behind the image
  bool whole_ = false;      // the image holds every byte of file_
  std::vector<std::uint8_t> memory_;
  // The first byte of the image the disk does not have yet.
  std::size_t changed_from_ = unchanged;
};

}  // namespace vocato::platform
