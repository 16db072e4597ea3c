#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

namespace vocato::records {

// The field types of a form, as the seventh character of a descriptor.
namespace field_type {
inline constexpr char text = 'A';
inline constexpr char number = 'N';
inline constexpr char day = 'D';
inline constexpr char month = 'M';      // the next field holds its year
inline constexpr char key_month = 'm';  // a month whose pair sets the sort value
inline constexpr char year = 'Y';
inline constexpr char key_year = 'y';  // a year that sets the sort value
inline constexpr char sex = 'F';
inline constexpr char yes_no_e = 'E';
inline constexpr char choice_3 = '3';
inline constexpr char choice_4 = '4';
inline constexpr char choice_6 = '6';
inline constexpr char skill = 'S';
inline constexpr char key = 'I';
}  // namespace field_type

// The types of the fields a user types in.
inline constexpr std::string_view data_field_types = "ANDMmYyFE346S";
// The types the engine knows; any other type is a fault of the definition.
constexpr bool is_known_field_type(char type) {
  return type == field_type::key || data_field_types.find(type) != std::string_view::npos;
}
constexpr bool is_month_type(char type) {
  return type == field_type::month || type == field_type::key_month;
}
constexpr bool is_year_type(char type) {
  return type == field_type::year || type == field_type::key_year;
}
// Changing a field of these types means the group's key must be rebuilt.
constexpr bool feeds_key(char type) {
  return type == field_type::key_month || type == field_type::key_year ||
         type == field_type::choice_6;
}

// The importance letter of a field that continues the text of the data
// field before it (the line above, as wide and at the same column): typing
// carries a part-word over to it. Such a field may be left blank.
inline constexpr char continuation_mark = '+';

// One 11-character field descriptor of a form's field list.
//
//   chars  data field                     key field (type "I")
//   1-2    width                          record_type of its group
//   3-4    screen row                     part_number of its group
//   5-6    screen column                  on the first field: the page count
//   7      type                           "I"
//   8      "M" or "S": must not be blank  change mark: blank, "C" or "R"
//          "+": may be blank, and goes on
//          with the text of the field above
//   9-11   start in the stored record     not used
//          (0: not stored)
class FieldDescriptor {
 public:
  static constexpr std::size_t length = 11;
  static constexpr std::string_view end_marker_text = "LASTXXXX   ";

  FieldDescriptor() { chars_.fill(' '); }
  // The first 11 characters of `text`, padded with spaces.
  explicit FieldDescriptor(std::string_view text);
  static FieldDescriptor data_field(int width, int row, int column, char type, char importance,
                                    int start_position);
  // page_count 0 leaves chars 5-6 blank, as on every key field but the first.
  static FieldDescriptor key_field(int record_type, int part_number, int page_count);
  static FieldDescriptor end_marker() { return FieldDescriptor(end_marker_text); }

  std::string_view text() const { return {chars_.data(), chars_.size()}; }
  bool is_end_marker() const;
  char type() const { return chars_[6]; }
  bool is_key() const { return type() == field_type::key; }

  int width() const;
  int row() const;
  int column() const;
  char importance() const { return chars_[7]; }
  bool is_important() const { return importance() == 'M' || importance() == 'S'; }
  bool continues_line_above() const { return !is_key() && importance() == continuation_mark; }
  int start_position() const;  // 1-based place in the record, 0 when not stored
  // Bytes the value takes in a history record: a date or a skill is a 16-bit
  // integer, anything else its characters; 0 when it is not stored. (The
  // demographics page stores every field as its characters.)
  int history_stored_width() const;

  int record_type() const { return width(); }
  int part_number() const { return row(); }
  int page_count() const { return column(); }
  char change_mark() const { return chars_[7]; }
  void set_change_mark(char mark) { chars_[7] = mark; }

  friend bool operator==(const FieldDescriptor&, const FieldDescriptor&) = default;

 private:
  int number_at(std::size_t offset, std::size_t digits) const;

  std::array<char, length> chars_;
};

// A form page's field list: the descriptors cut from the joined texts of the
// field-list records, up to the end marker (not kept), at most 50.
class FieldList {
 public:
  static constexpr int max_fields = 50;
  // The groups of a page whose loaded keys the engine keeps.
  static constexpr int max_key_fields = 10;

  FieldList() = default;
  explicit FieldList(std::string_view joined);

  int size() const { return static_cast<int>(fields_.size()); }
  bool empty() const { return fields_.empty(); }
  // Field `number`, counted from 1 as the forms count them.
  const FieldDescriptor& field(int number) const { return fields_.at(number - 1); }
  FieldDescriptor& field(int number) { return fields_.at(number - 1); }
  std::span<const FieldDescriptor> fields() const { return fields_; }
  // The section's page count, from its first field when that is a key; 0
  // (no page) otherwise.
  int page_count() const;

 private:
  std::vector<FieldDescriptor> fields_;
};

}  // namespace vocato::records
