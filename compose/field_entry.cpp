/*
 * Turns a layout string into field places and runs a form over them until the user confirms it.
 * field_entry hands one field at a time to edit_field, which reports how the field was left; after
 * the caller's list and on_leave callbacks have had their turn, that result picks the next field.
 * The refuse functions fit on_leave: they show a message and blank the value, and a false result
 * keeps the user on that field.
 */
#include "compose/field_entry.h"

#include <algorithm>
#include <cctype>

#include "common/fixed_field_editor.h"
#include "common/text.h"
#include "compose/resume_texts.h"
#include "platform/keys.h"
#include "records/byte_field.h"

namespace vocato::compose {

namespace {

namespace ascii = platform::ascii;
namespace scan = platform::scan;
using platform::is_char;
using platform::is_extended;

// end differs from forward only when the rules set end_ends_form.
enum class Leave { forward, backward, end, list };

// Both characters must already be known to be digits, which parse_field_layout checks for the
// whole group first: "72" gives 7 * 10 + 2.
int two_digits(std::string_view text) {
  return (text[0] - '0') * 10 + (text[1] - '0');
}

// A form's field: echoed in the data colours, Right on the last position
// moves on, and the cursor stays shown from field to field.
constexpr FieldPolicy form_field_policy{
    .echo = Role::data, .right_at_last = RightAtLast::ends, .keeps_cursor_shown = true};

bool is_f2(const platform::Key& key) {
  return is_extended(key, scan::f2);
}

// Edits one field in place from its first position; returns how it was left.
// F2 ends it too when the form lists.
Leave edit_field(Toolkit& tk, const FieldPlace& place, std::string& value, bool lists) {
  tk.print_at(place.row, place.col, value, Role::data, LineEnd::no);
  FieldPolicy policy = form_field_policy;
  // Keeps Leave::list away from forms whose rules.list is unset, where calling the empty function
  // would throw.
  if (lists) policy.also_ends = is_f2;
  const FixedFieldEnd end =
      edit_fixed_field(tk, tk.keys(), {place.row, place.col, place.length, value, 1, policy});
  value = end.text;
  if (is_char(end.key, ascii::ctrl_a) || is_extended(end.key, scan::up)) return Leave::backward;
  if (is_extended(end.key, scan::end)) return Leave::end;
  if (is_f2(end.key)) return Leave::list;
  return Leave::forward;
}

std::string blanks(const FieldPlace& place) {
  return std::string(static_cast<std::size_t>(place.length), ' ');
}

// "Are you sure?" at the end of the form: true unless N was typed.
bool confirmed(Toolkit& tk) {
  // Each accepted answer is closed by a backslash. The four extended keys count as yes, because
  // only N is compared at the end.
  static const std::string answers = [] {
    std::string list = "Y\\N\\";
    for (const char code : {scan::page_down, scan::page_up, scan::f9, scan::f10}) {
      list += platform::extended_key(code) + "\\";
    }
    return list;
  }();
  tk.print_at(23, 30, "Are you sure? [Y/N]: ", Role::current, LineEnd::no);
  const std::string answer = tk.input_field(23, 51, 1, answers);
  tk.clear_row(23);
  return answer != "N";
}

}  // namespace

std::optional<std::vector<FieldPlace>> parse_field_layout(std::string_view layout) {
  std::vector<FieldPlace> fields;
  // What follows the end group is not looked at. A layout that runs out before it fails the size
  // test below, so the loop still ends.
  while (layout.substr(0, 6) != "LASTXX") {
    if (layout.size() < 6 || !std::all_of(layout.begin(), layout.begin() + 6, [](char c) {
          // isdigit is undefined for negative values, which a plain char may hold.
          return std::isdigit(static_cast<unsigned char>(c));
        })) {
      return std::nullopt;
    }
    FieldPlace place{two_digits(layout.substr(0, 2)), two_digits(layout.substr(2, 2)),
                     two_digits(layout.substr(4, 2))};
    // Row digits 72 mean row 22.
    if (place.row > 25) place.row -= 50;
    if (place.length < 1) return std::nullopt;
    fields.push_back(place);
    layout.remove_prefix(6);
  }
  return fields;
}

std::vector<std::string> field_entry(Toolkit& tk, const std::vector<FieldPlace>& fields,
                                     const FieldEntryRules& rules) {
  std::vector<std::string> values(fields.size());
  if (fields.empty()) return values;
  for (;;) {
    // Every field starts blank on the screen too, whatever an earlier form left there.
    for (std::size_t f = 0; f < fields.size(); ++f) {
      values[f] = blanks(fields[f]);
      tk.print_at(fields[f].row, fields[f].col, values[f], Role::data, LineEnd::no);
    }
    tk.show_cursor();
    std::size_t i = 0;
    for (;;) {
      const Leave leave = edit_field(tk, fields[i], values[i], static_cast<bool>(rules.list));
      if (leave == Leave::list) {
        const std::optional<std::string> listed = rules.list(i, values[i]);
        // The value is unchanged and on_leave is not run, since the field was not left.
        if (!listed) continue;
        values[i] = padded(*listed, static_cast<std::size_t>(fields[i].length));
        tk.print_at(fields[i].row, fields[i].col, values[i], Role::data, LineEnd::no);
      }
      // Runs before the direction is acted on, so a refused value holds the user on the field even
      // after Up or End.
      if (rules.on_leave && !rules.on_leave(i, values)) continue;
      if (leave == Leave::end && rules.end_ends_form) break;
      if (leave == Leave::backward) {
        if (i > 0) --i;
        continue;
      }
      // Leaving the last field forward makes the index equal the field count, which leads to the
      // question.
      if (++i == fields.size()) break;
    }
    tk.hide_cursor();
    if (confirmed(tk)) return values;
  }
}

void refuse_field(Toolkit& tk, const FieldPlace& place, std::string_view message,
                  std::string& value) {
  tk.print_at(place.row, place.col, message, Role::current, LineEnd::no);
  tk.wait_any_key(23);
  // Blanks the width of the message, not of the field: a 13-character message over a 5-character
  // field would otherwise leave its tail on the screen.
  tk.print_at(place.row, place.col, std::string(message.size(), ' '), Role::current, LineEnd::no);
  value = blanks(place);
}

bool refuse_duplicate(Toolkit& tk, const std::vector<FieldPlace>& fields, std::size_t field,
                      std::vector<std::string>& values, bool ignore_case) {
  const auto comparable = [&](const std::string& text) {
    return ignore_case ? upper_cased(text) : text;
  };
  // Only earlier fields are compared, so the first of two equal values stays and the later one is
  // refused.
  for (std::size_t j = 0; j < field; ++j) {
    if (records::is_empty_field(values[j]) || comparable(values[j]) != comparable(values[field]))
      continue;
    refuse_field(tk, fields[field], "DUP ON SCREEN", values[field]);
    return false;
  }
  return true;
}

}  // namespace vocato::compose
