/*
 * Turns stored records into the text that a page shows. load_header_values copies the demographics
 * fields straight from the header and its extension. load_group_values matches table rows to the
 * page's key fields, fetches each row's record through the caller's record_of, and hands it to
 * decode_group, which converts the fields by type up to the next key field.
 */
#include "history/stored_values.h"

#include <algorithm>
#include <vector>

#include "records/dates.h"

namespace vocato::history {

namespace {

using records::FieldDescriptor;
namespace field_type = records::field_type;

// Keeps the last two digits and pads with a zero, so 3 gives "03".
std::string two_digits(int value) {
  return {static_cast<char>('0' + value / 10 % 10), static_cast<char>('0' + value % 10)};
}

// Each NUL is replaced one for one, so the text keeps its length and columns.
std::string without_nuls(std::string text) {
  std::replace(text.begin(), text.end(), '\0', ' ');
  return text;
}

records::Field stored_field(const FieldDescriptor& field, int width) {
  return records::Field{field.start_position(), width};
}

// The number of the field after the group that key field `key_number` opens.
int group_end(const PageState& page, int key_number) {
  // Field numbers start at 1. For the last group on the page the result is page.size() + 1.
  int number = key_number + 1;
  while (number <= page.size() && !page.field(number).is_key()) ++number;
  return number;
}

}  // namespace

std::string skill_text(std::int16_t code, const records::SkillTable& skills) {
  if (code == 0) return std::string(records::skill_name_length, ' ');
  const std::optional<records::SkillRecord> skill = skills.find_by_code(code);
  return skill ? without_nuls(skill->name()) : std::string(invalid_skill_text);
}

void decode_group(PageState& page, int key_number, const records::HistoryRecord& record,
                  const records::SkillTable& skills) {
  const int end = group_end(page, key_number);
  for (int number = key_number + 1; number < end; ++number) {
    const FieldDescriptor& field = page.field(number);
    if (field.start_position() == 0) continue;
    const char type = field.type();
    if (records::is_month_type(type)) {
      const std::int16_t date = record.int16_at(field.start_position());
      const bool blank = date == 0;
      page.set_value(number, blank ? "" : two_digits(records::month_of(date)));
      // The year field takes its text from the month's date, not from a position of its own: 11903
      // fills "03" and "19". The check against end keeps a month that closes the group from
      // writing into the next group's key field.
      if (number + 1 < end) {
        page.set_value(number + 1, blank ? "" : records::two_digit_year_text(date));
      }
      ++number;  // the year belongs to the pair
    } else if (records::is_year_type(type)) {
      page.set_value(number, records::two_digit_year_text(record.int16_at(field.start_position())));
    } else if (type == field_type::skill) {
      page.set_value(number, skill_text(record.int16_at(field.start_position()), skills));
    } else {
      page.set_value(number, without_nuls(record.text(stored_field(field, field.width()))));
    }
  }
}

void load_header_values(PageState& page, const records::HeaderRecord& header,
                        const records::HeaderExtension& extension) {
  for (int number = 1; number <= page.size(); ++number) {
    const FieldDescriptor& field = page.field(number);
    if (field.is_key() || field.start_position() == 0) continue;
    page.set_value(number, without_nuls(records::demographics_text(
                               header, extension, stored_field(field, field.width()))));
  }
}

void load_group_values(PageState& page, const records::EntryTable& table,
                       const RowRecord& record_of, const records::SkillTable& skills) {
  // One flag per row lets several key fields of the same type and part take successive rows in
  // table order. Nothing is cleared here, so the page has to arrive blank.
  std::vector<bool> taken(table.size(), false);
  for (const int key_number : page.key_fields()) {
    const FieldDescriptor& key_field = page.field(key_number);
    for (std::size_t i = 0; i < table.size(); ++i) {
      const records::EntryRow& row = table.rows()[i];
      if (taken[i] || row.section != page.section() || row.occurrence != page.occurrence() ||
          row.is_deleted())
        continue;
      const records::RecordKey key = row.key();
      if (key.record_type() != key_field.record_type() ||
          key.part_number() != key_field.part_number())
        continue;
      taken[i] = true;
      // The key is remembered before the record is read, so a group whose record cannot be read
      // still has its key, with its fields left as they were.
      page.set_loaded_key(key_number, key);
      if (const std::optional<records::HistoryRecord> record = record_of(row)) {
        decode_group(page, key_number, *record, skills);
      }
      // One row per key field; without this the first key field would take all matching rows and
      // show the last.
      break;
    }
  }
}

}  // namespace vocato::history
