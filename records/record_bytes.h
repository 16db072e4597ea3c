#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/record_file.h"
#include "records/byte_field.h"

namespace vocato::records {

// The exact bytes of one fixed-length record of N bytes, readable from and
// writable to a RecordFile of that record length. Record types derive from
// it and name their fields; the generic accessors serve fields whose place
// comes from a form definition. Every access is clipped to the record.
template <std::size_t N>
class RecordBytes {
 public:
  static constexpr std::size_t size = N;

  std::span<const std::uint8_t, N> bytes() const { return bytes_; }
  std::span<std::uint8_t, N> bytes() { return bytes_; }

  // Reads record `number`; a record past the end of the file reads as NULs.
  void read_from(const platform::RecordFile& file, long number) {
    check_length(file);
    file.read(number, bytes_);
  }
  // Writes record `number`; numbers below 1 are never written.
  void write_to(platform::RecordFile& file, long number) const {
    check_length(file);
    if (number < 1) return;
    file.write(number, bytes_);
  }

  std::string text(Field field) const { return get_text(bytes_, field); }
  void set_text(Field field, std::string_view value) { put_text(bytes_, field, value); }
  // The 16-bit integer at 1-based record position `position`.
  std::int16_t int16_at(int position) const {
    return position < 1 ? std::int16_t{0}
                        : get_int16(bytes_, static_cast<std::size_t>(position - 1));
  }
  void set_int16_at(int position, std::int16_t value) {
    if (position >= 1) put_int16(bytes_, static_cast<std::size_t>(position - 1), value);
  }
  std::uint8_t byte_at(int position) const {
    return position >= 1 && static_cast<std::size_t>(position) <= N ? bytes_[position - 1] : 0;
  }
  void set_byte_at(int position, std::uint8_t value) {
    if (position >= 1 && static_cast<std::size_t>(position) <= N) bytes_[position - 1] = value;
  }
  void fill(Field field, std::uint8_t value) { fill_bytes(bytes_, field, value); }
  bool all(Field field, std::uint8_t value) const { return all_bytes_are(bytes_, field, value); }
  // Copies `source` into the record from `position` on, clipped to the record.
  void copy_in(int position, std::span<const std::uint8_t> source) {
    const Clipped c = clip(Field{position, static_cast<int>(source.size())}, N);
    std::copy_n(source.begin(), c.length, bytes_.begin() + static_cast<std::ptrdiff_t>(c.offset));
  }
  std::span<const std::uint8_t> slice(Field field) const {
    const Clipped c = clip(field, N);
    return std::span<const std::uint8_t>(bytes_).subspan(c.offset, c.length);
  }

  // The 16-bit integer that is entry i of a table of 2-byte entries; 0 for
  // an entry the table does not hold, which is never written either.
  std::int16_t int16_in(const RecordTable& table, int i) const {
    return table.holds(i) ? int16_at(table.entry(i).position) : std::int16_t{0};
  }
  void set_int16_in(const RecordTable& table, int i, std::int16_t value) {
    if (table.holds(i)) set_int16_at(table.entry(i).position, value);
  }
  // Entry i of `table` as the record type Entry of the entry's size (built
  // from its bytes); Entry() for an entry the table does not hold.
  template <class Entry>
  Entry entry_in(const RecordTable& table, int i) const {
    return table.holds(i) ? Entry(slice(table.entry(i))) : Entry();
  }
  template <class Entry>
  void set_entry_in(const RecordTable& table, int i, const Entry& entry) {
    if (table.holds(i)) copy_in(table.entry(i).position, entry.bytes().first(table.entry_size));
  }

  friend bool operator==(const RecordBytes&, const RecordBytes&) = default;

 protected:
  RecordBytes() = default;
  explicit RecordBytes(std::uint8_t fill_value) { bytes_.fill(fill_value); }

 private:
  static void check_length(const platform::RecordFile& file) {
    // A record type used on a file of another record length is a program fault.
    if (file.record_length() != N) throw std::invalid_argument("record length mismatch");
  }

  std::array<std::uint8_t, N> bytes_{};
};

}  // namespace vocato::records
