/*
 * Edits a form page field by field and keeps the page state, the screen and the groups' change
 * marks in step. A pass of the loop edits one field, moves a part-word off a filled text line,
 * checks the text, stores and redraws it, and then either asks for the same field again or chooses
 * the next one. Three things outlive a pass: the value the field had on entry, the month last
 * accepted and the position where typing starts.
 */
#include "entry/page_editor.h"

#include <algorithm>
#include <optional>

#include "common/prompts.h"
#include "common/text.h"
#include "entry/form_screen.h"
#include "entry/skill_check.h"
#include "entry/word_carry.h"
#include "history/field_checks.h"
#include "records/screen_definitions.h"

namespace vocato::entry {

namespace {

namespace field_type = records::field_type;

// The next data field after `number` in the direction given; 0 past either end.
int step(const history::PageState& page, int number, int direction) {
  // Fields count from 1 and key fields are stepped over, so 0 is free to mean that there is no
  // further field.
  for (int next = number + direction; next >= 1 && next <= page.size(); next += direction) {
    if (!page.field(next).is_key()) return next;
  }
  return 0;
}

history::FieldCheck check(const FormKeys& form, const history::PageState& page, int number,
                          std::string text, bool deleted, std::optional<int> month,
                          history::SkillFiles& skills) {
  const records::FieldDescriptor& field = page.field(number);
  const bool blank = trimmed_right(text).empty();
  // A deleted blank passes before the type check, which might refuse an empty value, and before
  // the test for importance.
  if (deleted && blank) return {history::Verdict::accepted, std::move(text), {}};
  history::FieldCheck result = field.type() == field_type::skill
                                   ? check_skill(form.writer, form.keys, std::move(text), skills)
                                   : history::check_field(field, std::move(text), month);
  // Importance is tested after the type check and on accepted blanks alone, so a refusal by type
  // keeps its own message.
  if (result.verdict == history::Verdict::accepted && blank && field.is_important()) {
    result.verdict = history::Verdict::refused;
    result.message = history::field_message::important;
  }
  return result;
}

// The data field after `number` when it goes on with its text, else 0.
int continuation_of(const history::PageState& page, int number) {
  // Because step passes over key fields, the continuing line may belong to the next group.
  const int next = step(page, number, 1);
  return next != 0 && page.field(next).continues_line_above() ? next : 0;
}

// Where typing goes on at the end of a line's text: after its last
// character that is not a blank, within the line.
int end_of_text(const history::PageState& page, int number) {
  const auto length = static_cast<int>(trimmed_right(page.value(number)).size());
  return std::min(length + 1, std::max(page.field(number).width(), 1));
}

}  // namespace

void show_refusal(ScreenWriter& writer, platform::KeySource& keys, std::string_view message,
                  PromptRow row) {
  // A message of 45 characters starts at 40 - 22 = 18; from 78 characters on the column is held at
  // 1.
  const int col = std::max(1, 40 - static_cast<int>(message.size()) / 2);
  writer.print_at(23, col, message, Role::emphasis, LineEnd::no);
  if (row == PromptRow::menu) {
    wait_any_key_over_menu(writer, keys, 22);
  } else {
    wait_any_key(writer, keys, 22);
  }
  writer.clear_row(23);
}

void edit_page(const FormKeys& form, history::PageState& page, history::SkillFiles& skills) {
  const bool enter_date_page = page.section() == records::section::enter_date;
  if (!enter_date_page) form.writer.print_at(24, 40, end_key_prompt, Role::emphasis, LineEnd::no);
  std::optional<int> month;  // the month last entered, for a day field
  int number = first_data_field(page);
  // Kept over a refusal, so the value finally accepted is compared with the one the field had on
  // entry and not with the refused text.
  std::string before = number != 0 ? page.value(number) : std::string();
  int start = 1;
  while (number != 0) {
    FieldEditOutcome edited = edit_form_field(form, page, number, start);
    // The start position serves for one edit; after it a field starts at 1 unless the code at the
    // end of the loop sets another place.
    start = 1;
    // A line filled in the middle of a word hands the part-word on to the
    // line that continues it; typing goes on there after it.
    const int continuation = edited.filled ? continuation_of(page, number) : 0;
    // The part-word is cut from the line before the check, so the shortened line is what gets
    // checked and stored.
    std::optional<CarriedWord> carried;
    if (continuation != 0 && page.field(number).type() == field_type::text) {
      carried = carry_part_word(edited.text, page.value(continuation));
      if (carried) edited.text = carried->line;
    }
    // A deletion from an earlier visit still counts, so passing over the blank field again does
    // not bring up the importance message.
    const bool deleted = edited.deleted || page.deleted(number);
    history::FieldCheck result = check(form, page, number, edited.text, deleted, month, skills);
    if (result.verdict == history::Verdict::undefined_type) {
      show_refusal(form.writer, form.keys, result.message);
      throw UndefinedFieldType();
    }
    // Stored before the verdict is acted on: after a refusal the user goes on from the refused
    // text.
    page.set_value(number, result.value);
    show_value(form.writer, page, number);
    if (result.verdict == history::Verdict::refused) {
      show_refusal(form.writer, form.keys, result.message, PromptRow::menu);
      continue;  // the same field again
    }
    // Text typed into a deleted field ends its deleted state.
    page.set_deleted(number, deleted && page.is_blank(number));
    if (page.value(number) != before) page.mark_change(number);
    if (records::is_month_type(page.field(number).type()))
      month = history::month_value(page.value(number));
    if (edited.move == FieldMove::end_page) break;
    const bool back =
        edited.move == FieldMove::previous || edited.move == FieldMove::previous_line_end;
    const int next = step(page, number, back ? -1 : 1);
    // Going back from the first data field edits that field again instead of ending the page.
    if (next == 0 && back) continue;
    number = next;
    if (number == 0) break;
    before = page.value(number);
    // `before` was read above, ahead of the carried word, so the word counts as a change to the
    // line that receives it.
    if (carried) {
      page.set_value(number, carried->next);
      show_value(form.writer, page, number);
      start = carried->next_position;
    } else if (edited.move == FieldMove::previous_line_end) {
      start = end_of_text(page, number);
    }
  }
  if (!enter_date_page)
    form.writer.print_at(24, 40, std::string(36, ' '), Role::current, LineEnd::no);
}

}  // namespace vocato::entry
