#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/toolkit.h"

namespace vocato::compose {

// One field of a form: its length and where it stands.
struct FieldPlace {
  int length = 0;
  int row = 0;
  int col = 0;
  friend bool operator==(const FieldPlace&, const FieldPlace&) = default;
};

// A FieldLayout: groups of six digits (length, row, column, two each) up to
// the group "LASTXX"; a row above 25 is lowered by 50. nullopt for a layout
// that is not of that form.
std::optional<std::vector<FieldPlace>> parse_field_layout(std::string_view layout);

struct FieldEntryRules {
  // End on any field ends the form at once (else it leaves the field forward).
  bool end_ends_form = false;
  // Runs when field `field` (from 0) is left; false refuses its value: the
  // check has blanked it, and the field is entered again.
  std::function<bool(std::size_t field, std::vector<std::string>& values)> on_leave;
  // F2 on field `field` holding `value`: the text to put in (then the field
  // is left forward and checked as if typed), or nullopt to edit it on as it
  // was. Unset: F2 does nothing.
  std::function<std::optional<std::string>(std::size_t field, const std::string& value)> list;
};

// field_entry: the small multi-field editor. Fields start blank and are
// typed over; Enter, Down and Ctrl+F go forward, Up and Ctrl+A back; leaving
// the last field forward asks "Are you sure?", where N starts the form
// again with every field blank. Returns the field values.
std::vector<std::string> field_entry(Toolkit& toolkit, const std::vector<FieldPlace>& fields,
                                     const FieldEntryRules& rules);

// The duplicate check: a field equal to an earlier one that is not blank
// (compared upper-cased when `ignore_case`) shows "DUP ON SCREEN", waits
// for a key and is blanked. Returns false when it refused the field.
bool refuse_duplicate(Toolkit& toolkit, const std::vector<FieldPlace>& fields, std::size_t field,
                      std::vector<std::string>& values, bool ignore_case);

// Refuses field `field` with `message` shown in its place until a key; the
// field is blanked.
void refuse_field(Toolkit& toolkit, const FieldPlace& place, std::string_view message,
                  std::string& value);

}  // namespace vocato::compose
