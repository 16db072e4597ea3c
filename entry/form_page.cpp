/*
 * Keeps the state of one form page in vectors that run parallel to its field list, with fields
 * numbered from 1. Key fields carry the mark of their group and data fields carry text, and the
 * list of key fields links a data field to the key that governs it.
 */
#include "entry/form_page.h"

#include <algorithm>

namespace vocato::entry {

FormPage::FormPage(int section, int occurrence, records::FieldList fields)
    : section_(section), occurrence_(occurrence), fields_(std::move(fields)) {
  // Counts from the member, as the parameter has been moved from. The vectors must have their size
  // before clear() writes to them.
  const auto n = static_cast<std::size_t>(fields_.size());
  values_.resize(n);
  deleted_.resize(n);
  loaded_keys_.resize(n);
  for (int number = 1; number <= fields_.size(); ++number) {
    if (fields_.field(number).is_key()) key_fields_.push_back(number);
  }
  clear();
}

// Leaves key fields alone and cuts or pads other text to the width: "ab" in a field of 4 becomes
// "ab  ".
void FormPage::set_value(int number, std::string_view text) {
  const records::FieldDescriptor& descriptor = field(number);
  std::string& value = values_.at(index(number));
  if (descriptor.is_key()) return;
  value.assign(text.substr(
      0, std::min(text.size(), static_cast<std::size_t>(std::max(descriptor.width(), 0)))));
  value.resize(static_cast<std::size_t>(std::max(descriptor.width(), 0)), ' ');
}

bool FormPage::is_blank(int number) const {
  const std::string& text = value(number);
  return std::all_of(text.begin(), text.end(), [](char c) { return c == ' '; });
}

// Relies on the key numbers being in rising order. With keys at 1 and 5, field 3 gives 1 and field
// 5 gives 5; a field before the first key gives 0.
int FormPage::governing_key(int number) const {
  int governing = 0;
  for (const int key : key_fields_) {
    if (key > number) break;
    governing = key;
  }
  return governing;
}

void FormPage::clear() {
  for (int number = 1; number <= size(); ++number) {
    set_value(number, "");
    set_deleted(number, false);
    set_loaded_key(number, records::RecordKey{});
    if (field(number).is_key()) set_mark(number, change_mark::none);
  }
}

}  // namespace vocato::entry
