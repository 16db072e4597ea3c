#pragma once

#include <cstdint>
#include <span>

#include "records/byte_field.h"
#include "records/record_bytes.h"
#include "records/record_key.h"
#include "records/record_types.h"

namespace vocato::records {

// One part of one history entry in the .OMN file: the key, then the entry's
// fields at the places the form definition gives. Dates are 16-bit integers
// at the month (or year) field's position, skills their 16-bit codes.
class HistoryRecord : public RecordBytes<128> {
 public:
  static constexpr Field key_field = bytes_at(1, 14);
  static constexpr int record_type_position = 11;

  HistoryRecord() : RecordBytes(' ') {}  // bytes no field covers are spaces
  explicit HistoryRecord(std::span<const std::uint8_t> bytes) : RecordBytes(' ') {
    copy_in(1, bytes);
  }

  RecordKey key() const { return RecordKey::from_bytes(bytes()); }
  void set_key(const RecordKey& key) { copy_in(key_field.position, key.bytes()); }
  std::uint8_t record_type() const { return byte_at(record_type_position); }
  bool is_deleted() const { return record_type() == record_type::deleted; }
  // A deleted record keeps its content; only its type becomes 99.
  void mark_deleted() { set_byte_at(record_type_position, record_type::deleted); }

  // The skill code of a skill-bearing record type, 0 for other types.
  std::int16_t skill_code() const;
};

static_assert(sizeof(HistoryRecord) == 128);

}  // namespace vocato::records
