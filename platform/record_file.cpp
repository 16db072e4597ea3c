/*
 * Serves fixed-length records either from a byte image in memory or straight from an OpenFile;
 * has_image() picks the path in each read and write. Changing a file's image only lowers
 * changed_from_, the mark of the first byte the disk lacks. write_back() sends everything from
 * that mark to the end and then clears it, so the disk lags behind until sync(), close() or the
 * destructor runs.
 */
#include "platform/record_file.h"

#include <algorithm>
#include <utility>

#include "platform/platform_error.h"

namespace vocato::platform {

namespace {

// Records count from 1: with 128-byte records, number 3 starts at byte 256. Callers turn away
// numbers below 1 first, which would give a negative offset.
off_t offset_of(long number, std::size_t record_length) {
  return static_cast<off_t>(number - 1) * static_cast<off_t>(record_length);
}

}  // namespace

RecordFile::RecordFile(OpenFile file, std::size_t record_length)
    : file_(std::move(file)), record_length_(record_length) {
  const std::uint64_t length = file_.length();
  // The choice is made once, at the open: an image that later grows past the limit stays in
  // memory.
  if (length > whole_file_limit) return;
  memory_.resize(static_cast<std::size_t>(length));
  if (!memory_.empty()) memory_.resize(file_.read_at(0, memory_));
  whole_ = true;
}

RecordFile& RecordFile::operator=(RecordFile&& other) noexcept {
  if (this != &other) {
    // Must come before file_ and the image are replaced, or the changes of the file held so far
    // would be lost.
    write_back_quietly();
    file_ = std::move(other.file_);
    record_length_ = other.record_length_;
    in_memory_ = other.in_memory_;
    whole_ = other.whole_;
    memory_ = std::move(other.memory_);
    changed_from_ = std::exchange(other.changed_from_, unchanged);
  }
  return *this;
}

RecordFile::~RecordFile() {
  write_back_quietly();
}

RecordFile RecordFile::in_memory(std::size_t record_length, std::vector<std::uint8_t> contents) {
  RecordFile file;
  file.record_length_ = record_length;
  file.in_memory_ = true;
  file.memory_ = std::move(contents);
  return file;
}

void RecordFile::read(long number, std::span<std::uint8_t> out) const {
  if (!in_memory_) file_.check_fault(Operation::read);
  // Zeroed first, so that bytes the file does not cover stay NUL: with 4-byte records, record 3 of
  // a 10-byte image gives two bytes and two NULs.
  std::fill(out.begin(), out.end(), std::uint8_t{0});
  if (number < 1) return;
  const off_t offset = offset_of(number, record_length_);
  const std::span<std::uint8_t> record = out.first(std::min(out.size(), record_length_));
  if (!has_image()) {
    file_.read_at(offset, record);
    return;
  }
  const auto at = static_cast<std::size_t>(offset);
  if (at >= memory_.size()) return;
  std::copy_n(memory_.begin() + static_cast<std::ptrdiff_t>(at),
              std::min(record.size(), memory_.size() - at), record.begin());
}

void RecordFile::write(long number, std::span<const std::uint8_t> data) {
  if (!in_memory_) file_.check_fault(Operation::write);
  if (number < 1) return;
  const off_t offset = offset_of(number, record_length_);
  const std::span<const std::uint8_t> record = data.first(std::min(data.size(), record_length_));
  if (!has_image()) {
    file_.write_at(offset, record);
    return;
  }
  const auto at = static_cast<std::size_t>(offset);
  const auto place = memory_.begin() + static_cast<std::ptrdiff_t>(std::min(at, memory_.size()));
  // A record written as it already stands changes nothing to write back.
  if (at + record.size() <= memory_.size() && std::equal(record.begin(), record.end(), place))
    return;
  // A record past the end also creates the gap before it, so the mark goes no higher than the old
  // end. Writing 4-byte record 5 into an 8-byte image marks from 8, not 16, and the NULs between
  // reach the disk too.
  changed_from_ = std::min({changed_from_, at, memory_.size()});
  if (memory_.size() < at + record.size()) memory_.resize(at + record.size(), 0);
  std::copy(record.begin(), record.end(), memory_.begin() + static_cast<std::ptrdiff_t>(at));
}

void RecordFile::write_contents(std::span<const std::uint8_t> bytes) {
  if (!in_memory_) file_.check_fault(Operation::write);
  if (!has_image()) {
    file_.write_at(0, bytes);
    return;
  }
  memory_.assign(bytes.begin(), bytes.end());
  if (!in_memory_) changed_from_ = 0;
}

std::vector<std::uint8_t> RecordFile::contents() const {
  if (!in_memory_) file_.check_fault(Operation::read);
  if (has_image()) return memory_;
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(file_.length()));
  bytes.resize(file_.read_at(0, bytes));
  return bytes;
}

long RecordFile::record_count() const {
  // A partial last record is not counted: 10 bytes of 4-byte records make 2. The zero test spares
  // a default-constructed object a division by zero.
  return record_length_ == 0 ? 0 : static_cast<long>(length_bytes() / record_length_);
}

void RecordFile::write_back() {
  if (!whole_ || changed_from_ == unchanged || !file_.is_open()) return;
  file_.write_at(static_cast<off_t>(changed_from_),
                 std::span<const std::uint8_t>(memory_).subspan(changed_from_));
  // Reached only when write_at did not throw; otherwise the mark stays and the next call sends the
  // same bytes again.
  changed_from_ = unchanged;
}

void RecordFile::write_back_quietly() noexcept {
  try {
    write_back();
  } catch (const PlatformError&) {
    // Nobody is left to tell: the file keeps the length it had.
  }
}

void RecordFile::sync() {
  if (in_memory_) return;
  write_back();
  file_.sync();
}

void RecordFile::close() {
  write_back();
  file_.close();
}

void RecordFile::close_unsynced() {
  changed_from_ = unchanged;
  file_.close_unsynced();
}

}  // namespace vocato::platform
