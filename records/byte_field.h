#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace vocato::records {

// A field of a record: its first byte as a 1-based record position, as the
// layouts and the form definitions count, and its width in bytes.
struct Field {
  int position = 1;
  int width = 0;
};

// The field covering bytes `first` to `last` (1-based, inclusive).
constexpr Field bytes_at(int first, int last) {
  return Field{first, last - first + 1};
}

// A table of `count` entries of `entry_size` bytes each, the first one at
// record position `position`: the summary tables of the person's header.
struct RecordTable {
  int position = 1;
  int entry_size = 0;
  int count = 0;

  constexpr bool holds(int i) const { return i >= 1 && i <= count; }
  // Entry i (from 1); an entry the table does not hold is a field of width
  // 0, which reads as nothing and is never written.
  constexpr Field entry(int i) const {
    return holds(i) ? Field{position + entry_size * (i - 1), entry_size} : Field{};
  }
  // The record position just after the last entry.
  constexpr int end() const { return position + entry_size * count; }
};

// The part of `field` that lies inside a record of `size` bytes, as a
// 0-based offset and length; a field reaching past the record is cut there,
// so a bad position taken from a data file never touches other memory.
struct Clipped {
  std::size_t offset = 0;
  std::size_t length = 0;
};
constexpr Clipped clip(Field field, std::size_t size) {
  if (field.position < 1 || field.width <= 0) return {};
  const auto offset = static_cast<std::size_t>(field.position - 1);
  if (offset >= size) return {};
  return {offset, std::min(static_cast<std::size_t>(field.width), size - offset)};
}

// 16-bit little-endian two's-complement integers, the form of every integer
// inside a record.
inline std::int16_t get_int16(std::span<const std::uint8_t> bytes, std::size_t offset) {
  if (offset + 2 > bytes.size()) return 0;
  return static_cast<std::int16_t>(
      static_cast<std::uint16_t>(bytes[offset] | bytes[offset + 1] << 8));
}
inline void put_int16(std::span<std::uint8_t> bytes, std::size_t offset, std::int16_t value) {
  if (offset + 2 > bytes.size()) return;
  const auto raw = static_cast<std::uint16_t>(value);
  bytes[offset] = static_cast<std::uint8_t>(raw & 0xFF);
  bytes[offset + 1] = static_cast<std::uint8_t>(raw >> 8);
}

// The same integers as two-character texts, as the in-memory sort tables
// of the skill build carry them after their keys.
inline std::string int16_text(std::int16_t value) {
  const auto raw = static_cast<std::uint16_t>(value);
  return {static_cast<char>(raw & 0xFF), static_cast<char>(raw >> 8)};
}
inline std::int16_t int16_of_text(std::string_view two_bytes) {
  if (two_bytes.size() < 2) return 0;
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(
      static_cast<unsigned char>(two_bytes[0]) | static_cast<unsigned char>(two_bytes[1]) << 8));
}

// 16-bit big-endian unsigned integers: the key's sort value, stored high byte
// first so that keys compare byte by byte in numeric order.
inline std::uint16_t get_uint16_be(std::span<const std::uint8_t> bytes, std::size_t offset) {
  if (offset + 2 > bytes.size()) return 0;
  return static_cast<std::uint16_t>(bytes[offset] << 8 | bytes[offset + 1]);
}
inline void put_uint16_be(std::span<std::uint8_t> bytes, std::size_t offset, std::uint16_t value) {
  if (offset + 2 > bytes.size()) return;
  bytes[offset] = static_cast<std::uint8_t>(value >> 8);
  bytes[offset + 1] = static_cast<std::uint8_t>(value & 0xFF);
}

// The bytes of `field` as text, unchanged (padding included).
inline std::string get_text(std::span<const std::uint8_t> bytes, Field field) {
  const Clipped c = clip(field, bytes.size());
  return std::string(reinterpret_cast<const char*>(bytes.data()) + c.offset, c.length);
}
// Stores `text` in `field`, cut to the field's width and padded with spaces.
inline void put_text(std::span<std::uint8_t> bytes, Field field, std::string_view text) {
  const Clipped c = clip(field, bytes.size());
  const std::span<std::uint8_t> target = bytes.subspan(c.offset, c.length);
  const std::size_t copied = std::min(text.size(), target.size());
  std::transform(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(copied), target.begin(),
                 [](char ch) { return static_cast<std::uint8_t>(ch); });
  std::fill(target.begin() + static_cast<std::ptrdiff_t>(copied), target.end(), std::uint8_t{' '});
}
// A text field without the spaces and NUL bytes that pad it on the right
// (the bytes of a record past the end of a short file read as NULs).
inline std::string trimmed_of_blanks_and_nuls(std::string_view text) {
  const auto end = text.find_last_not_of(std::string_view(" \0", 2));
  return std::string(end == std::string_view::npos ? std::string_view{} : text.substr(0, end + 1));
}
// Whether a text field holds nothing but the spaces and NULs that pad it.
inline bool is_empty_field(std::string_view text) {
  return text.find_first_not_of(std::string_view(" \0", 2)) == std::string_view::npos;
}
inline void fill_bytes(std::span<std::uint8_t> bytes, Field field, std::uint8_t value) {
  const Clipped c = clip(field, bytes.size());
  std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(c.offset), c.length, value);
}
inline bool all_bytes_are(std::span<const std::uint8_t> bytes, Field field, std::uint8_t value) {
  const Clipped c = clip(field, bytes.size());
  return std::all_of(bytes.begin() + static_cast<std::ptrdiff_t>(c.offset),
                     bytes.begin() + static_cast<std::ptrdiff_t>(c.offset + c.length),
                     [value](std::uint8_t b) { return b == value; });
}

}  // namespace vocato::records
