#include "platform/record_file.h"

#include <algorithm>

namespace vocato::platform {

namespace {

off_t offset_of(long number, std::size_t record_length) {
  return static_cast<off_t>(number - 1) * static_cast<off_t>(record_length);
}

}  // namespace

RecordFile RecordFile::in_memory(std::size_t record_length, std::vector<std::uint8_t> contents) {
  RecordFile file;
  file.record_length_ = record_length;
  file.in_memory_ = true;
  file.memory_ = std::move(contents);
  return file;
}

void RecordFile::read(long number, std::span<std::uint8_t> out) const {
  if (!in_memory_) file_.check_fault(Operation::read);
  std::fill(out.begin(), out.end(), std::uint8_t{0});
  if (number < 1) return;
  const off_t offset = offset_of(number, record_length_);
  const std::span<std::uint8_t> record = out.first(std::min(out.size(), record_length_));
  if (!in_memory_) {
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
  if (!in_memory_) {
    file_.write_at(offset, record);
    return;
  }
  const auto at = static_cast<std::size_t>(offset);
  if (memory_.size() < at + record.size()) memory_.resize(at + record.size(), 0);
  std::copy(record.begin(), record.end(), memory_.begin() + static_cast<std::ptrdiff_t>(at));
}

void RecordFile::write_contents(std::span<const std::uint8_t> bytes) {
  if (!in_memory_) {
    file_.check_fault(Operation::write);
    file_.write_at(0, bytes);
    return;
  }
  memory_.assign(bytes.begin(), bytes.end());
}

std::vector<std::uint8_t> RecordFile::contents() const {
  if (in_memory_) return memory_;
  file_.check_fault(Operation::read);
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(file_.length()));
  bytes.resize(file_.read_at(0, bytes));
  return bytes;
}

long RecordFile::record_count() const {
  return record_length_ == 0 ? 0 : static_cast<long>(length_bytes() / record_length_);
}

}  // namespace vocato::platform
