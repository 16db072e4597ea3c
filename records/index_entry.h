#pragma once

#include <algorithm>
#include <cstdint>

#include "records/record_bytes.h"
#include "records/record_key.h"

namespace vocato::records {

// An entry of the .OKY index: a history record's key and its .OMN record
// number. An entry whose key is 14 NUL bytes ends the index.
class IndexEntry : public RecordBytes<16> {
 public:
  static constexpr int record_number_position = 15;

  IndexEntry() = default;
  IndexEntry(const RecordKey& key, std::int16_t record_number) {
    set_key(key);
    set_record_number(record_number);
  }

  RecordKey key() const { return RecordKey::from_bytes(bytes()); }
  void set_key(const RecordKey& key) { copy_in(1, key.bytes()); }
  std::int16_t record_number() const { return int16_at(record_number_position); }
  void set_record_number(std::int16_t number) { set_int16_at(record_number_position, number); }
  std::uint8_t record_type() const { return bytes()[RecordKey::record_type_offset]; }
  bool ends_index() const {
    const auto key_bytes = bytes().first<RecordKey::size>();
    return std::all_of(key_bytes.begin(), key_bytes.end(), [](std::uint8_t b) { return b == 0; });
  }
};

static_assert(sizeof(IndexEntry) == 16);

}  // namespace vocato::records
