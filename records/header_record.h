#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "records/byte_field.h"
#include "records/position_slot.h"
#include "records/record_bytes.h"
#include "records/record_key.h"

namespace vocato::records {

// A skill of the header's usage table: one bit per record type that uses
// the skill, and its code; code 0 marks a free entry.
struct SkillUsage {
  std::uint8_t mask = 0;
  std::int16_t code = 0;
  friend bool operator==(const SkillUsage&, const SkillUsage&) = default;
};

// The person's one 512-byte record of the .DMO file: the key, the printed
// name, the chosen catalogs, the demographics fields and the summaries the
// save keeps for composing the résumé.
class HeaderRecord : public RecordBytes<512> {
 public:
  static constexpr Field key_field = bytes_at(1, 14);
  static constexpr Field person_code_field = bytes_at(1, 10);
  static constexpr Field key_tail_field = bytes_at(11, 14);
  // Bytes 11-14 of every saved header: type 10, sort value 255 255, part 1.
  static constexpr std::array<std::uint8_t, 4> saved_key_tail{10, 255, 255, 1};
  static constexpr Field name_field = bytes_at(15, 45);
  static constexpr Field catalog_codes_field = bytes_at(49, 54);
  static constexpr int catalog_code_count = 3;
  static constexpr Field demographics_field = bytes_at(55, 199);
  static constexpr int present_start_position = 200;
  static constexpr int position_slots_position = 202;
  static constexpr int position_slot_count = 7;  // slot 1 present, 2-7 past positions
  static constexpr int duration_table_position = 356;
  static constexpr int duration_entry_size = 8;
  static constexpr int duration_entry_count = 4;
  static constexpr int additional_table_position = 388;
  static constexpr int additional_entry_size = 7;
  static constexpr int additional_entry_count = 3;
  static constexpr int additional_to_dates_position = 409;
  static constexpr int skill_usage_position = 420;
  static constexpr int skill_usage_entry_size = 3;
  static constexpr int skill_usage_count = 30;

  HeaderRecord() = default;  // 512 NUL bytes
  // The image a new person's .DMO starts with: person_code, 4 spaces, the
  // name padded to 31, 153 spaces, then NULs from byte 199 to 512, so that
  // every summary area starts empty.
  static HeaderRecord for_new_person(const PersonCode& person_code, std::string_view name);

  RecordKey key() const { return RecordKey::from_bytes(bytes()); }
  PersonCode person_code() const { return key().person_code(); }
  // Puts the saved key tail (10, 255, 255, 1) after the person code.
  void set_saved_key_tail() { copy_in(key_tail_field.position, saved_key_tail); }

  std::string name() const { return text(name_field); }
  void set_name(std::string_view name) { set_text(name_field, name); }

  // Catalog code group g (1-3): two characters, a code "01".."25" or blanks.
  std::string catalog_code(int g) const;
  void set_catalog_code(int g, std::string_view code);
  // The decimal value of group g, 0 for blanks or anything not a number.
  int catalog_code_value(int g) const;

  // Start date of the present position, 0 (two NULs) when there is none.
  std::int16_t present_start_date() const { return int16_at(present_start_position); }
  void set_present_start_date(std::int16_t date) { set_int16_at(present_start_position, date); }

  // Slot k (1-7); slot_for gives the slot of a type-20 or type-40 entry.
  PositionSlot position_slot(int k) const;
  void set_position_slot(int k, const PositionSlot& slot);
  // Slot of occurrence `occurrence` (from 1) of a present (20) or past (40)
  // position; the sixth and later past positions share slot 7.
  static int slot_for(std::uint8_t record_type, int occurrence);

  // Type-30 table entry i (1-4): duration in months, then 6 record bytes.
  std::int16_t duration_entry_months(int i) const;
  int duration_entry_position(int i) const;  // 0 when i is out of range

  // Type-45 table entry i (1-3): "from" date, skill code, three detail bytes
  // (supervision, training mark, one more), and its "to" date kept apart.
  int additional_entry_position(int i) const;  // 0 when i is out of range
  std::int16_t additional_from_date(int i) const;
  std::int16_t additional_skill_code(int i) const;
  std::uint8_t additional_supervision(int i) const;
  std::uint8_t additional_training(int i) const;
  std::int16_t additional_to_date(int i) const;
  void set_additional_to_date(int i, std::int16_t date);

  // Usage table entry i (1-30).
  SkillUsage skill_usage(int i) const;
  void set_skill_usage(int i, SkillUsage usage);
  int skill_usage_entry_position(int i) const;  // 0 when i is out of range
};

static_assert(sizeof(HeaderRecord) == 512);
static_assert(HeaderRecord::position_slots_position +
                  HeaderRecord::position_slot_count * PositionSlot::size ==
              HeaderRecord::duration_table_position);
static_assert(HeaderRecord::duration_table_position +
                  HeaderRecord::duration_entry_count * HeaderRecord::duration_entry_size ==
              HeaderRecord::additional_table_position);
static_assert(HeaderRecord::additional_table_position +
                  HeaderRecord::additional_entry_count * HeaderRecord::additional_entry_size ==
              HeaderRecord::additional_to_dates_position);
static_assert(HeaderRecord::skill_usage_position +
                  HeaderRecord::skill_usage_count * HeaderRecord::skill_usage_entry_size ==
              510);

}  // namespace vocato::records
