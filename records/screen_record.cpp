/*
 * Builds and parses the 86-byte records of the screen files. Both builders start from a record of
 * blanks and set only their own fields, and the readers take the numbers back from the same
 * decimal text.
 */
#include "records/screen_record.h"

#include "records/decimal_text.h"

namespace vocato::records {

ScreenRecord ScreenRecord::header(int section, char group, int count) {
  ScreenRecord record;
  record.set_text(number_field, decimal_field(section, 2, ' '));
  record.set_text(row_field, std::string{' ', group});
  // Bytes 5-6 are also attributes_field, so a record carries either a count or attribute letters.
  record.set_text(count_field, decimal_field(count, 2, ' '));
  return record;
}

ScreenRecord ScreenRecord::text_line(int number, int row, std::string_view attributes,
                                     std::string_view text) {
  ScreenRecord record;
  record.set_text(number_field, decimal_field(number, 2, ' '));
  record.set_text(row_field, decimal_field(row, 2, ' '));
  record.set_text(attributes_field, attributes);
  record.set_text(text_field, text);
  return record;
}

int ScreenRecord::number() const {
  return decimal_value(text(number_field));
}

// The whole two-character field must match, so a numeric screen row gives nullopt.
std::optional<char> ScreenRecord::header_group() const {
  const std::string marker = text(row_field);
  if (marker == " A") return 'A';
  if (marker == " B") return 'B';
  return std::nullopt;
}

int ScreenRecord::row() const {
  return decimal_value(text(row_field));
}

int ScreenRecord::count() const {
  return decimal_value(text(count_field));
}

}  // namespace vocato::records
