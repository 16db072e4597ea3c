/*
 * Builds a new person's header and decodes names, catalog codes and skill usage from it. Values
 * are read from the record's bytes on each call, so nothing is cached. Table indexes count from 1.
 */
#include "records/header_record.h"

#include <algorithm>

#include "records/record_types.h"

namespace vocato::records {

HeaderRecord HeaderRecord::for_new_person(const PersonCode& person_code, std::string_view name) {
  HeaderRecord header;
  header.copy_in(person_code_field.position, person_code);
  header.fill(key_tail_field, ' ');
  header.set_name(name);
  header.fill(bytes_at(46, 198), ' ');
  // Bytes 199-512 stay NUL.
  return header;
}

std::string HeaderRecord::person_name() const {
  // Byte 30 decides: "Ann Lee" is padded there, so its second half trims to nothing and the result
  // is "Ann Lee ".
  if (byte_at(name_second_half.position - 1) == ' ') {
    return trimmed_of_blanks_and_nuls(text(name_first_half)) + " " +
           trimmed_of_blanks_and_nuls(text(name_second_half));
  }
  return trimmed_of_blanks_and_nuls(text(name_field));
}

std::string HeaderRecord::catalog_code(int g) const {
  return catalog_codes.holds(g) ? text(catalog_codes.entry(g)) : "  ";
}

void HeaderRecord::set_catalog_code(int g, std::string_view code) {
  set_text(catalog_codes.entry(g), code);
}

int HeaderRecord::catalog_code_value(int g) const {
  int value = 0;
  for (const char c : catalog_code(g)) {
    // Blanks are skipped wherever they stand, so " 7" and "7 " both give 7; a NUL gives 0.
    if (c == ' ') continue;
    if (c < '0' || c > '9') return 0;
    value = value * 10 + (c - '0');
  }
  return value;
}

int HeaderRecord::slot_for(std::uint8_t type, int occurrence) {
  const int first = type == record_type::present_position ? 1 : 2;
  // Past occurrence 1 gives slot 2 and 6 gives 7; occurrence 7 would give 8 and is clamped to 7.
  return std::clamp(first + std::max(occurrence, 1) - 1, 1, position_slots.count);
}

SkillUsage HeaderRecord::skill_usage(int i) const {
  if (!skill_usage_table.holds(i)) return {};
  // One less than the entry's start, as the offsets count from 1: entry 2 starts at 423, so its
  // mask is byte 422 + 1.
  const int at = skill_usage_table.entry(i).position - 1;
  return {byte_at(at + SkillUsage::mask_position), int16_at(at + SkillUsage::code_position)};
}

void HeaderRecord::set_skill_usage(int i, SkillUsage usage) {
  if (!skill_usage_table.holds(i)) return;
  const int at = skill_usage_table.entry(i).position - 1;
  set_byte_at(at + SkillUsage::mask_position, usage.mask);
  set_int16_at(at + SkillUsage::code_position, usage.code);
}

}  // namespace vocato::records
