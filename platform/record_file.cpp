#include "platform/record_file.h"

#include <algorithm>

namespace vocato::platform {

namespace {

off_t offset_of(long number, std::size_t record_length) {
  return static_cast<off_t>(number - 1) * static_cast<off_t>(record_length);
}

}  // namespace

void RecordFile::read(long number, std::span<std::uint8_t> out) const {
  file_.check_fault(Operation::read);
  std::fill(out.begin(), out.end(), std::uint8_t{0});
  if (number < 1) return;
  file_.read_at(offset_of(number, record_length_), out.first(std::min(out.size(), record_length_)));
}

void RecordFile::write(long number, std::span<const std::uint8_t> data) {
  file_.check_fault(Operation::write);
  if (number < 1) return;
  file_.write_at(offset_of(number, record_length_),
                 data.first(std::min(data.size(), record_length_)));
}

long RecordFile::record_count() const {
  return record_length_ == 0 ? 0 : static_cast<long>(length_bytes() / record_length_);
}

}  // namespace vocato::platform
