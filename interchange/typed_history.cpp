/*
 * Answers questions about typed entries, treating a field number outside the stored values as
 * blank.
 */
#include "interchange/typed_history.h"

#include <algorithm>

#include "common/text.h"

namespace vocato::interchange {

bool TypedEntry::is_blank() const {
  return std::all_of(fields.begin(), fields.end(),
                     [](const TypedValue& value) { return is_all_spaces(value.text); });
}

bool TypedEntry::has(int field) const {
  return field >= 0 && static_cast<std::size_t>(field) < fields.size() &&
         !is_all_spaces(text(field));
}

const std::string& TypedEntry::text(int field) const {
  // The shared empty string outlives the call, so the reference returned for a missing field stays
  // valid.
  static const std::string none;
  if (field < 0 || static_cast<std::size_t>(field) >= fields.size()) return none;
  return fields[static_cast<std::size_t>(field)].text;
}

}  // namespace vocato::interchange
