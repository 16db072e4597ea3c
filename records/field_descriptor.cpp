/*
 * Packs form field definitions into fixed 11-character texts and reads them back. The factories
 * write zero-filled numbers at fixed offsets, and the accessors parse those same offsets on each
 * call, so the characters are the only state. FieldList cuts a joined text into such descriptors
 * and stops at the end marker.
 */
#include "records/field_descriptor.h"

#include <algorithm>
#include <string>

#include "records/decimal_text.h"

namespace vocato::records {

// Delegating to the default constructor fills all characters with spaces first, so a short text
// leaves the rest blank.
FieldDescriptor::FieldDescriptor(std::string_view text) : FieldDescriptor() {
  std::copy_n(text.begin(), std::min(text.size(), length), chars_.begin());
}

FieldDescriptor FieldDescriptor::data_field(int width, int row, int column, char type,
                                            char importance, int start_position) {
  // Width 8, row 5, column 12, type A, importance M and start 33 give "080512AM033". A number too
  // wide for its slot loses its leading digits, so later offsets never shift.
  return FieldDescriptor(decimal_field(width, 2, '0') + decimal_field(row, 2, '0') +
                         decimal_field(column, 2, '0') + type + importance +
                         decimal_field(start_position, 3, '0'));
}

FieldDescriptor FieldDescriptor::key_field(int record_type, int part_number, int page_count) {
  const std::string pages = page_count > 0 ? decimal_field(page_count, 2, '0') : "  ";
  return FieldDescriptor(decimal_field(record_type, 2, '0') + decimal_field(part_number, 2, '0') +
                         pages + field_type::key);
}

// The marker's last three characters are blanks that a damaged file may not
// keep, so its first eight decide.
bool FieldDescriptor::is_end_marker() const {
  return text().starts_with(end_marker_text.substr(0, 8));
}

int FieldDescriptor::number_at(std::size_t offset, std::size_t digits) const {
  // Blank digits read as 0, so a key field with no page count reports 0.
  return decimal_value(text().substr(offset, digits));
}

int FieldDescriptor::width() const {
  return number_at(0, 2);
}
int FieldDescriptor::row() const {
  return number_at(2, 2);
}
int FieldDescriptor::column() const {
  return number_at(4, 2);
}
int FieldDescriptor::start_position() const {
  return number_at(8, 3);
}

int FieldDescriptor::history_stored_width() const {
  // Keys are ruled out first because their last three characters hold no start position.
  if (is_key() || start_position() == 0) return 0;
  if (is_month_type(type()) || is_year_type(type()) || type() == field_type::skill) return 2;
  return width();
}

FieldList::FieldList(std::string_view joined) {
  // A leftover piece shorter than one descriptor is ignored.
  for (std::size_t at = 0; at + FieldDescriptor::length <= joined.size();
       at += FieldDescriptor::length) {
    const FieldDescriptor field(joined.substr(at, FieldDescriptor::length));
    if (field.is_end_marker() || size() == max_fields) break;
    fields_.push_back(field);
  }
}

int FieldList::page_count() const {
  // The key test matters because the same characters hold the screen column in a data field.
  if (fields_.empty() || !fields_.front().is_key()) return 0;
  return fields_.front().page_count();
}

}  // namespace vocato::records
