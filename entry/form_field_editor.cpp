/*
 * Edits one form field in a loop around edit_fixed_field, which returns whenever a key ends it.
 * Del, F1 and a cancelled F2 are dealt with and editing goes on, with the text and cursor position
 * kept in edit; a moving key or a chosen skill name leaves the loop. The result goes back in a
 * FieldEditOutcome and the page is not touched, so storing the text is left to the caller.
 */
#include "entry/form_field_editor.h"

#include <optional>

#include "common/fixed_field_editor.h"
#include "common/line_input.h"
#include "common/list_window.h"
#include "common/text.h"
#include "records/screen_definitions.h"

namespace vocato::entry {

namespace {

using platform::is_char;
using platform::is_extended;
namespace ascii = platform::ascii;
namespace scan = platform::scan;

constexpr std::string_view f1_for_help = "F1 for HELP";
constexpr std::string_view f2_for_list = "F2 for a list";
// The 13 characters of the F2 hint fill columns 50 to 62, which leaves it clear of the F1 hint at
// column 65.
constexpr int f2_hint_col = 50;
constexpr std::string_view confirm_delete = "Confirm Field Delete [Y/N]: ";

// The three tests below widen step by step. Which one is used decides the extra keys that can end
// the field, so F1 and F2 reach the loop only where they have something to do.
bool del_or_f1(const platform::Key& key) {
  return is_extended(key, scan::del) || is_extended(key, scan::f1);
}
bool del_only(const platform::Key& key) {
  return is_extended(key, scan::del);
}
bool del_f1_or_f2(const platform::Key& key) {
  return del_or_f1(key) || is_extended(key, scan::f2);
}

bool goes_back(const platform::Key& key) {
  return is_extended(key, scan::up) || is_char(key, ascii::ctrl_a);
}

void show_text(ScreenWriter& writer, const records::FieldDescriptor& field, std::string_view text,
               Role role) {
  writer.print_at(field.row(), field.column(), text, role, LineEnd::no);
}

void show_help_hint(ScreenWriter& writer, bool lists) {
  writer.print_at(23, 65, f1_for_help, Role::emphasis, LineEnd::no);
  if (lists) writer.print_at(23, f2_hint_col, f2_for_list, Role::emphasis, LineEnd::no);
}

// The skill list over the form, starting with what the field holds; the
// name chosen, padded to the field's width.
std::optional<std::string> chosen_skill(const FormKeys& form, const records::FieldDescriptor& field,
                                        const std::string& text) {
  ListWindowRequest request;
  request.names = form.skill_names();
  request.typed = text;
  request.title = " Skills ";
  const std::optional<std::string> chosen = choose_from_list(form.writer, form.keys, request);
  if (!chosen) return std::nullopt;
  // A negative width is raised to 0 first, since casting it to size_t would ask for an enormous
  // padding.
  return padded(trimmed_right(*chosen), static_cast<std::size_t>(std::max(field.width(), 0)));
}

}  // namespace

int first_data_field(const history::PageState& page) {
  for (int number = 1; number <= page.size(); ++number) {
    if (!page.field(number).is_key()) return number;
  }
  // Field numbers start at 1, so 0 cannot match a real field.
  return 0;
}

FieldEditOutcome edit_form_field(const FormKeys& form, const history::PageState& page, int number,
                                 int start_position) {
  ScreenWriter& writer = form.writer;
  const records::FieldDescriptor& field = page.field(number);
  const bool has_help = page.section() != records::section::enter_date;
  const bool first_field = number == first_data_field(page);
  // An empty skill_names function counts as no list, so F2 neither ends the field nor shows its
  // hint.
  const bool lists = has_help && field.type() == records::field_type::skill && form.skill_names;

  FieldEditOutcome outcome;
  FixedFieldEdit edit{field.row(), field.column(), field.width(), page.value(number),
                      start_position};
  edit.policy.echo = Role::data;
  edit.policy.backspace_at_start_ends = field.continues_line_above();
  edit.policy.also_ends = lists ? del_f1_or_f2 : has_help ? del_or_f1 : del_only;
  if (has_help) show_help_hint(writer, lists);
  for (;;) {
    // The field is repainted on each pass because Del leaves it in the field colours.
    show_text(writer, field, edit.text, Role::data);
    const FixedFieldEnd end = edit_fixed_field(writer, form.keys, edit);
    edit.text = end.text;
    if (is_extended(end.key, scan::del)) {
      show_text(writer, field, edit.text, Role::bar);
      // The question is 28 characters long and covers columns 27 to 54, so the answer is read at
      // column 55. It runs over the start of the F2 hint, which is why row 23 is cleared and the
      // hints are written again afterwards.
      writer.print_at(23, 27, confirm_delete, Role::emphasis, LineEnd::no);
      if (input_field(writer, form.keys, 23, 55, 1, "Y\\N\\") == "Y") {
        // Only the characters change, not the length. Del and "Y" on "ABC  " give five blanks with
        // deleted set; typing X and pressing Enter then gives "X    ", and deleted is taken back
        // below.
        edit.text.assign(edit.text.size(), ' ');
        outcome.deleted = true;
      }
      writer.clear_row(23);
      show_text(writer, field, edit.text, Role::field);
      if (has_help) show_help_hint(writer, lists);
      edit.start_position = 1;
      continue;
    }
    if (is_extended(end.key, scan::f1)) {
      if (form.help) form.help();
      // The hints and the End key reminder are written again once the help window has closed, and
      // the cursor returns to where it stood.
      show_help_hint(writer, lists);
      writer.print_at(24, 40, end_key_prompt, Role::emphasis, LineEnd::no);
      edit.start_position = end.position;
      continue;
    }
    if (is_extended(end.key, scan::f2)) {
      const std::optional<std::string> chosen = chosen_skill(form, field, edit.text);
      if (!chosen) {
        edit.start_position = end.position;
        continue;
      }
      edit.text = *chosen;
      break;  // left as with Enter: the name is checked like a typed one
    }
    // This has to come before the moves below, or Up on the first data field would leave it with
    // nowhere to go. Backspace is not caught here.
    if (goes_back(end.key) && first_field) {
      edit.start_position = 1;
      continue;
    }
    // A key that matches none of these, such as Enter or Down, leaves move at its default, next.
    if (is_extended(end.key, scan::end)) {
      outcome.move = FieldMove::end_page;
    } else if (goes_back(end.key)) {
      outcome.move = FieldMove::previous;
    } else if (is_char(end.key, ascii::backspace)) {
      outcome.move = FieldMove::previous_line_end;
    }
    // A name picked with F2 leaves the loop before this line, so it is not reported as filled.
    outcome.filled = end.filled();
    break;
  }
  outcome.text = padded(edit.text, static_cast<std::size_t>(std::max(field.width(), 0)));
  // A field marked deleted and typed into again is no longer deleted.
  if (outcome.deleted && !trimmed_right(outcome.text).empty()) outcome.deleted = false;
  show_text(writer, field, outcome.text, Role::field);
  // Eleven blanks wipe exactly the length of "F1 for HELP".
  if (has_help) writer.print_at(23, 65, std::string(11, ' '), Role::current, LineEnd::no);
  if (lists)
    writer.print_at(23, f2_hint_col, std::string(f2_for_list.size(), ' '), Role::current,
                    LineEnd::no);
  return outcome;
}

}  // namespace vocato::entry
