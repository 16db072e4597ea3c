#pragma once

#include <cstdint>

#include "records/byte_field.h"
#include "records/history_record.h"
#include "records/record_bytes.h"
#include "records/record_key.h"

namespace vocato::records {

// What a journalled change does when it is applied.
enum class JournalAction : std::uint8_t { insert = 'I', replace = 'R', remove = 'D' };

// One pending change in TEMP.DAT: the action, the key the record is filed
// under now (any value for an insert) and the complete new record image.
class JournalRecord : public RecordBytes<143> {
 public:
  static constexpr int action_position = 1;
  static constexpr Field filed_key_field = bytes_at(2, 15);
  static constexpr Field image_field = bytes_at(16, 143);

  JournalRecord() = default;
  JournalRecord(JournalAction action, const RecordKey& filed_key, const HistoryRecord& image) {
    set_action(action);
    set_filed_key(filed_key);
    set_image(image);
  }

  // The action byte as stored; anything but I, R and D is not an action.
  std::uint8_t action_code() const { return byte_at(action_position); }
  void set_action(JournalAction action) {
    set_byte_at(action_position, static_cast<std::uint8_t>(action));
  }
  RecordKey filed_key() const { return RecordKey::from_bytes(slice(filed_key_field)); }
  void set_filed_key(const RecordKey& key) { copy_in(filed_key_field.position, key.bytes()); }
  HistoryRecord image() const { return HistoryRecord(slice(image_field)); }
  void set_image(const HistoryRecord& image) { copy_in(image_field.position, image.bytes()); }
};

static_assert(sizeof(JournalRecord) == 143);

}  // namespace vocato::records
