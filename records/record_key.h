#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <span>
#include <string_view>

namespace vocato::records {

inline constexpr std::size_t person_code_length = 10;
using PersonCode = std::array<std::uint8_t, person_code_length>;
// The two sort-value bytes exactly as stored (big-endian for every type but 90).
using SortBytes = std::array<std::uint8_t, 2>;

// The 14-byte key that begins every header, history record and index entry:
// person_code (1-10), record_type (11), sort_value (12-13, big-endian) and
// part_number (14). Keys order byte by byte as unsigned characters.
class RecordKey {
 public:
  static constexpr std::size_t size = 14;
  static constexpr std::size_t record_type_offset = 10;
  static constexpr std::size_t sort_value_offset = 11;
  static constexpr std::size_t part_number_offset = 13;
  // person_code and record_type: what find_first and find_next match.
  static constexpr std::size_t type_prefix_length = 11;

  RecordKey() = default;  // 14 NUL bytes, the end marker of an index
  RecordKey(const PersonCode& person_code, std::uint8_t record_type, SortBytes sort_bytes,
            std::uint8_t part_number);
  static RecordKey from_bytes(std::span<const std::uint8_t> bytes);  // first 14 bytes

  std::span<const std::uint8_t, size> bytes() const { return bytes_; }
  PersonCode person_code() const;
  std::uint8_t record_type() const { return bytes_[record_type_offset]; }
  // The sort value read high byte first.
  std::uint16_t sort_value() const;
  SortBytes sort_bytes() const {
    return {bytes_[sort_value_offset], bytes_[sort_value_offset + 1]};
  }
  std::uint8_t part_number() const { return bytes_[part_number_offset]; }

  void set_person_code(const PersonCode& code);
  void set_record_type(std::uint8_t type) { bytes_[record_type_offset] = type; }
  void set_sort_value(std::uint16_t value);
  void set_sort_bytes(SortBytes sort_bytes);
  void set_part_number(std::uint8_t part) { bytes_[part_number_offset] = part; }

  bool is_blank() const;  // 14 NUL bytes
  // Whether person_code and record_type equal the given ones.
  bool has_prefix(const PersonCode& person_code, std::uint8_t record_type) const;
  std::string_view as_text() const;

  friend bool operator==(const RecordKey&, const RecordKey&) = default;
  // std::array compares element-wise as std::uint8_t: the unsigned byte order.
  // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy 14 misreads the defaulted comparison.
  friend std::strong_ordering operator<=>(const RecordKey&, const RecordKey&) = default;

 private:
  std::array<std::uint8_t, size> bytes_{};
};

// A person code given as text: its first 10 characters, padded with spaces.
PersonCode person_code_from(std::string_view text);

}  // namespace vocato::records
