/*
 * Holds the values, deletion flags and change marks of one form page. Fields fall into groups,
 * each led by a key field, and an edit is recorded as a mark on the key field that governs it. The
 * loaded keys run parallel to the list of key fields, and a blank one tells a new group from a
 * stored one.
 */
#include "history/page_state.h"

#include <algorithm>
#include <stdexcept>

#include "common/text.h"

namespace vocato::history {

PageState::PageState(int section, int occurrence, records::FieldList fields)
    : section_(section), occurrence_(occurrence), fields_(std::move(fields)) {
  // The parameter has been moved from by now, so the member is read. Every vector must have its
  // size before clear(), which writes to them by index.
  const auto n = static_cast<std::size_t>(fields_.size());
  values_.resize(n);
  deleted_.resize(n);
  for (int number = 1; number <= fields_.size(); ++number) {
    if (fields_.field(number).is_key()) key_fields_.push_back(number);
  }
  loaded_keys_.resize(key_fields_.size());
  clear();
}

std::size_t PageState::key_index(int key_number) const {
  const auto at = std::find(key_fields_.begin(), key_fields_.end(), key_number);
  if (at == key_fields_.end()) throw std::out_of_range("not a key field");
  return static_cast<std::size_t>(at - key_fields_.begin());
}

const records::RecordKey& PageState::loaded_key(int key_number) const {
  return loaded_keys_.at(key_index(key_number));
}

void PageState::set_loaded_key(int key_number, const records::RecordKey& key) {
  loaded_keys_.at(key_index(key_number)) = key;
}

void PageState::mark_change(int number) {
  const int key = governing_key(number);
  if (key == 0) return;
  // The field right after a key month counts as part of the key, although its own type need not
  // say so.
  const bool feeds_key = records::feeds_key(field(number).type()) ||
                         (number > 1 && field(number - 1).type() == records::field_type::key_month);
  if (feeds_key) {
    set_mark(key, ChangeMark::rekeyed);
  } else if (mark(key) != static_cast<char>(ChangeMark::rekeyed)) {
    set_mark(key, ChangeMark::changed);
  }
}

void PageState::mark_filed_groups(ChangeMark mark) {
  for (const int key : key_fields_) {
    if (!loaded_key(key).is_blank()) set_mark(key, mark);
  }
}

void PageState::mark_all_groups(ChangeMark mark) {
  for (const int key : key_fields_) set_mark(key, mark);
}

void PageState::set_value(int number, std::string_view text) {
  const records::FieldDescriptor& descriptor = field(number);
  std::string& value = values_.at(index(number));
  // The value of a key field therefore stays an empty string, not padded spaces.
  if (descriptor.is_key()) return;
  // With a width of 4, "ab" becomes "ab" and two spaces, and "abcdef" becomes "abcd". A negative
  // width counts as 0.
  value.assign(text.substr(
      0, std::min(text.size(), static_cast<std::size_t>(std::max(descriptor.width(), 0)))));
  value.resize(static_cast<std::size_t>(std::max(descriptor.width(), 0)), ' ');
}

bool PageState::is_blank(int number) const {
  return is_all_spaces(value(number));
}

int PageState::governing_key(int number) const {
  int governing = 0;
  // The constructor collects the key fields in ascending order, so the search can stop early. With
  // keys at 1 and 13, field 12 gives 1 and field 13 gives 13.
  for (const int key : key_fields_) {
    if (key > number) break;
    governing = key;
  }
  return governing;
}

void PageState::clear() {
  for (int number = 1; number <= size(); ++number) {
    set_value(number, "");
    set_deleted(number, false);
    if (field(number).is_key()) set_mark(number, ChangeMark::none);
  }
  std::fill(loaded_keys_.begin(), loaded_keys_.end(), records::RecordKey{});
}

}  // namespace vocato::history
