#include "records/header_record.h"

#include <algorithm>

namespace vocato::records {

namespace {

bool in_range(int i, int count) {
  return i >= 1 && i <= count;
}

}  // namespace

HeaderRecord HeaderRecord::for_new_person(const PersonCode& person_code, std::string_view name) {
  HeaderRecord header;
  header.copy_in(person_code_field.position, person_code);
  header.fill(key_tail_field, ' ');
  header.set_name(name);
  header.fill(bytes_at(46, 198), ' ');
  // Bytes 199-512 stay NUL.
  return header;
}

std::string HeaderRecord::catalog_code(int g) const {
  if (!in_range(g, catalog_code_count)) return "  ";
  return text(Field{catalog_codes_field.position + 2 * (g - 1), 2});
}

void HeaderRecord::set_catalog_code(int g, std::string_view code) {
  if (in_range(g, catalog_code_count))
    set_text(Field{catalog_codes_field.position + 2 * (g - 1), 2}, code);
}

int HeaderRecord::catalog_code_value(int g) const {
  int value = 0;
  for (const char c : catalog_code(g)) {
    if (c == ' ') continue;
    if (c < '0' || c > '9') return 0;
    value = value * 10 + (c - '0');
  }
  return value;
}

PositionSlot HeaderRecord::position_slot(int k) const {
  if (!in_range(k, position_slot_count)) return PositionSlot{};
  return PositionSlot(slice(Field{position_slots_position + 22 * (k - 1), 22}));
}

void HeaderRecord::set_position_slot(int k, const PositionSlot& slot) {
  if (in_range(k, position_slot_count))
    copy_in(position_slots_position + 22 * (k - 1), slot.bytes());
}

int HeaderRecord::slot_for(std::uint8_t record_type, int occurrence) {
  const int first = record_type == 20 ? 1 : 2;
  return std::clamp(first + std::max(occurrence, 1) - 1, 1, position_slot_count);
}

int HeaderRecord::duration_entry_position(int i) const {
  return in_range(i, duration_entry_count) ? duration_table_position + duration_entry_size * (i - 1)
                                           : 0;
}

std::int16_t HeaderRecord::duration_entry_months(int i) const {
  const int at = duration_entry_position(i);
  return at == 0 ? std::int16_t{0} : int16_at(at);
}

int HeaderRecord::additional_entry_position(int i) const {
  return in_range(i, additional_entry_count)
             ? additional_table_position + additional_entry_size * (i - 1)
             : 0;
}

std::int16_t HeaderRecord::additional_from_date(int i) const {
  const int at = additional_entry_position(i);
  return at == 0 ? std::int16_t{0} : int16_at(at);
}

std::int16_t HeaderRecord::additional_skill_code(int i) const {
  const int at = additional_entry_position(i);
  return at == 0 ? std::int16_t{0} : int16_at(at + 2);
}

std::uint8_t HeaderRecord::additional_supervision(int i) const {
  const int at = additional_entry_position(i);
  return at == 0 ? std::uint8_t{0} : byte_at(at + 5);
}

std::uint8_t HeaderRecord::additional_training(int i) const {
  const int at = additional_entry_position(i);
  return at == 0 ? std::uint8_t{0} : byte_at(at + 6);
}

std::int16_t HeaderRecord::additional_to_date(int i) const {
  return in_range(i, additional_entry_count) ? int16_at(additional_to_dates_position + 2 * (i - 1))
                                             : std::int16_t{0};
}

void HeaderRecord::set_additional_to_date(int i, std::int16_t date) {
  if (in_range(i, additional_entry_count))
    set_int16_at(additional_to_dates_position + 2 * (i - 1), date);
}

int HeaderRecord::skill_usage_entry_position(int i) const {
  return in_range(i, skill_usage_count) ? skill_usage_position + skill_usage_entry_size * (i - 1)
                                        : 0;
}

SkillUsage HeaderRecord::skill_usage(int i) const {
  const int at = skill_usage_entry_position(i);
  if (at == 0) return {};
  return {byte_at(at), int16_at(at + 1)};
}

void HeaderRecord::set_skill_usage(int i, SkillUsage usage) {
  const int at = skill_usage_entry_position(i);
  if (at == 0) return;
  set_byte_at(at, usage.mask);
  set_int16_at(at + 1, usage.code);
}

}  // namespace vocato::records
