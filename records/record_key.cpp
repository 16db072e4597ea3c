/*
 * Builds and takes apart the 14-byte key, keeping the bytes themselves as the sole state so that
 * comparing keys is comparing stored bytes. The sort value is stored high byte first, which makes
 * byte order agree with numeric order: 255 is 00 FF and sorts before 256, 01 00.
 */
#include "records/record_key.h"

#include <algorithm>

#include "records/byte_field.h"

namespace vocato::records {

RecordKey::RecordKey(const PersonCode& person_code, std::uint8_t record_type, SortBytes sort_bytes,
                     std::uint8_t part_number) {
  set_person_code(person_code);
  set_record_type(record_type);
  set_sort_bytes(sort_bytes);
  set_part_number(part_number);
}

RecordKey RecordKey::from_bytes(std::span<const std::uint8_t> bytes) {
  RecordKey key;
  // Shorter input leaves the remaining key bytes NUL; bytes after the 14th are ignored.
  std::copy_n(bytes.begin(), std::min(bytes.size(), size), key.bytes_.begin());
  return key;
}

PersonCode RecordKey::person_code() const {
  PersonCode code{};
  std::copy_n(bytes_.begin(), person_code_length, code.begin());
  return code;
}

std::uint16_t RecordKey::sort_value() const {
  return get_uint16_be(bytes_, sort_value_offset);
}

void RecordKey::set_person_code(const PersonCode& code) {
  std::copy(code.begin(), code.end(), bytes_.begin());
}

void RecordKey::set_sort_value(std::uint16_t value) {
  put_uint16_be(bytes_, sort_value_offset, value);
}

// Stores the pair as given, without the byte order that set_sort_value imposes.
void RecordKey::set_sort_bytes(SortBytes sort_bytes) {
  bytes_[sort_value_offset] = sort_bytes[0];
  bytes_[sort_value_offset + 1] = sort_bytes[1];
}

bool RecordKey::is_blank() const {
  return std::all_of(bytes_.begin(), bytes_.end(), [](std::uint8_t b) { return b == 0; });
}

bool RecordKey::has_prefix(const PersonCode& person_code, std::uint8_t record_type) const {
  return std::equal(person_code.begin(), person_code.end(), bytes_.begin()) &&
         bytes_[record_type_offset] == record_type;
}

// The view points into this key, so it must not outlive the key.
std::string_view RecordKey::as_text() const {
  return std::string_view(reinterpret_cast<const char*>(bytes_.data()), size);
}

PersonCode person_code_from(std::string_view text) {
  PersonCode code{};
  code.fill(' ');
  // "LEE" fills three bytes and leaves seven spaces; an eleventh character is dropped.
  for (std::size_t i = 0; i < code.size() && i < text.size(); ++i) {
    code[i] = static_cast<std::uint8_t>(text[i]);
  }
  return code;
}

}  // namespace vocato::records
