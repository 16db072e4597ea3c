#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "records/byte_field.h"
#include "records/header_entries.h"
#include "records/position_slot.h"
#include "records/record_bytes.h"
#include "records/record_key.h"

namespace vocato::records {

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
  // The name's 16th character (byte 30) decides how person_name reads it.
  static constexpr Field name_first_half = bytes_at(15, 30);
  static constexpr Field name_second_half = bytes_at(31, 45);
  // Three groups of two characters: a catalog code "01".."25" or blanks.
  static constexpr RecordTable catalog_codes{49, 2, 3};
  static constexpr Field demographics_field = bytes_at(55, 199);
  static constexpr int present_start_position = 200;
  // Slot 1 the present position, slots 2-7 the past positions.
  static constexpr RecordTable position_slots{202, PositionSlot::size, 7};
  // One entry per concurrent position (type 30).
  static constexpr RecordTable duration_table{356, DurationEntry::size, 4};
  // One entry per additional past position (type 45), and their "to" dates.
  static constexpr RecordTable additional_position_table{388, AdditionalPositionEntry::size, 3};
  static constexpr RecordTable to_date_block{409, 2, 3};
  static constexpr RecordTable skill_usage_table{420, SkillUsage::size, 30};

  HeaderRecord() = default;  // 512 NUL bytes
  // The image a new person's .DMO starts with: person_code, 4 spaces, the
  // name padded to 31, 153 spaces, then NULs from byte 199 to 512, so that
  // every summary area starts empty.
  static HeaderRecord for_new_person(const PersonCode& person_code, std::string_view name);

  RecordKey key() const { return RecordKey::from_bytes(bytes()); }
  PersonCode person_code() const { return key().person_code(); }
  // Puts the saved key tail (10, 255, 255, 1) after the person code.
  void set_saved_key_tail() { copy_in(key_tail_field.position, saved_key_tail); }

  // The name field as stored, padding included.
  std::string name() const { return text(name_field); }
  void set_name(std::string_view name) { set_text(name_field, name); }
  // The name as printed: when its 16th character is a space, the two halves
  // (16 and 15 characters) trimmed and joined by one space, so a short name
  // ends with one space; otherwise the whole field trimmed.
  std::string person_name() const;

  // Catalog code group g (1-3): two characters, a code "01".."25" or blanks.
  std::string catalog_code(int g) const;
  void set_catalog_code(int g, std::string_view code);
  // The decimal value of group g, 0 for blanks or anything not a number.
  int catalog_code_value(int g) const;

  // Start date of the present position, 0 (two NULs) when there is none.
  std::int16_t present_start_date() const { return int16_at(present_start_position); }
  void set_present_start_date(std::int16_t date) { set_int16_at(present_start_position, date); }

  // Slot k (1-7); slot_for gives the slot of a type-20 or type-40 entry.
  PositionSlot position_slot(int k) const { return entry_in<PositionSlot>(position_slots, k); }
  void set_position_slot(int k, const PositionSlot& slot) { set_entry_in(position_slots, k, slot); }
  // Slot of occurrence `occurrence` (from 1) of a present (20) or past (40)
  // position; the sixth and later past positions share slot 7.
  static int slot_for(std::uint8_t record_type, int occurrence);

  // Duration table entry i (1-4).
  DurationEntry duration_entry(int i) const { return entry_in<DurationEntry>(duration_table, i); }
  void set_duration_entry(int i, const DurationEntry& entry) {
    set_entry_in(duration_table, i, entry);
  }

  // Additional-past-position entry i (1-3) and its "to" date.
  AdditionalPositionEntry additional_position(int i) const {
    return entry_in<AdditionalPositionEntry>(additional_position_table, i);
  }
  void set_additional_position(int i, const AdditionalPositionEntry& entry) {
    set_entry_in(additional_position_table, i, entry);
  }
  std::int16_t additional_to_date(int i) const { return int16_in(to_date_block, i); }
  void set_additional_to_date(int i, std::int16_t date) { set_int16_in(to_date_block, i, date); }

  // Usage table entry i (1-30).
  SkillUsage skill_usage(int i) const;
  void set_skill_usage(int i, SkillUsage usage);
};

static_assert(sizeof(HeaderRecord) == 512);
static_assert(HeaderRecord::catalog_codes.end() == HeaderRecord::demographics_field.position);
static_assert(HeaderRecord::position_slots.end() == HeaderRecord::duration_table.position);
static_assert(HeaderRecord::duration_table.end() ==
              HeaderRecord::additional_position_table.position);
static_assert(HeaderRecord::additional_position_table.end() ==
              HeaderRecord::to_date_block.position);
static_assert(HeaderRecord::skill_usage_table.end() == 510);

}  // namespace vocato::records
