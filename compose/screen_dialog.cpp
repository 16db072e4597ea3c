/*
 * Puts the composition's questions and notices on the screen through the toolkit in ctx_ and turns
 * the answers into return values. Notices and most questions start with begin_notices, which
 * shares notice_shown_ between them so that the screen is cleared at most once on their behalf.
 * The skills question instead clears the screen for its table and repeats its form until the
 * numbers are valid. A missing position can also end in a hand-over to the main menu.
 */
#include "compose/screen_dialog.h"

#include <charconv>
#include <set>

#include "common/lightbar_menu.h"
#include "common/program_names.h"
#include "common/text.h"
#include "common/typed_line.h"
#include "compose/field_entry.h"

namespace vocato::compose {

namespace {

// The skills table holds two columns of twelve.
constexpr int table_rows = 12;

// The number a two-character field holds, 0 when it holds none.
int field_number(std::string_view field) {
  // Blanks are cut from both ends first because from_chars does not skip them: " 7" and "7 " both
  // give 7.
  const auto first = field.find_first_not_of(' ');
  const auto last = field.find_last_not_of(' ');
  // This check must come before substr, which throws when it starts at npos.
  if (first == std::string_view::npos) return 0;
  const std::string_view digits = field.substr(first, last - first + 1);
  int number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  // The whole field must be used up, so "1x" gives 0 and not 1. 0 can stand for "no number"
  // because valid choices start at 1.
  return error == std::errc{} && end == digits.data() + digits.size() ? number : 0;
}

// Three different numbers from 1 to `candidates`, or nullopt.
std::optional<std::array<int, 3>> chosen_numbers(const std::vector<std::string>& values,
                                                 int candidates) {
  std::array<int, 3> chosen{};
  std::set<int> seen;
  for (std::size_t i = 0; i < chosen.size(); ++i) {
    chosen[i] = i < values.size() ? field_number(values[i]) : 0;
    // The order matters: a number enters `seen` only after it has passed the range check, and the
    // insert fails on a repeat. With 3, 7, 3 the third number ends the search. A value that is not
    // there counts as 0 and is refused here too.
    if (chosen[i] < 1 || chosen[i] > candidates || !seen.insert(chosen[i]).second)
      return std::nullopt;
  }
  return chosen;
}

}  // namespace

// The flag is set even when `clear` is off, so the first caller decides for all later ones whether
// the screen is cleared.
void ScreenDialog::begin_notices(bool clear) {
  if (!notice_shown_) {
    notice_shown_ = true;
    if (clear) ctx_.toolkit.clear_screen();
  }
  // A notice starts at column 1 of a line of its own, also after an answer
  // typed at the cursor.
  if (ctx_.toolkit.screen().cursor_col() != 1) ctx_.toolkit.print("");
}

// begin_notices has to run before the first line is printed, since it may clear the screen. The
// two empty lines at the end set the notice apart from whatever follows.
void ScreenDialog::notice(const std::vector<std::string>& lines, bool clear) {
  begin_notices(clear);
  for (const std::string& line : lines) ctx_.toolkit.print(line);
  ctx_.toolkit.print("");
  ctx_.toolkit.print("");
}

ObjectiveHeading ScreenDialog::objective_heading() {
  Toolkit& tk = ctx_.toolkit;
  tk.clear_screen();
  // The screen has just been cleared, so this call passes false. It still sets the flag, which
  // keeps a later notice from clearing the screen again.
  begin_notices(false);
  tk.print_at(1, 1, "Which Objective heading would you prefer:");
  const MenuResult chosen =
      tk.lightbar_menu(vertical_list(lettered_items({"Career Objective", "Job Objective"}), 3, 10));
  // Every selection other than 1 gives the job heading.
  return chosen.selection == 1 ? ObjectiveHeading::career : ObjectiveHeading::job;
}

void ScreenDialog::show_skills_table(const std::vector<SkillCandidate>& candidates) {
  Toolkit& tk = ctx_.toolkit;
  tk.clear_screen();
  tk.print_at(2, 10, "Which skills do you want to include in the summary?");
  tk.print_at(4, 2, "....... SKILL ......... YR MO P/S ............ SKILL ......... YR MO P/S.",
              Role::data);
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    const SkillCandidate& candidate = candidates[i];
    const int q = static_cast<int>(i) + 1;
    // Numbers 1 to 12 go to rows 5 to 16 at column 1, and 13 to 24 to the same rows at column 40:
    // 13 - 8 = 5 and 24 - 8 = 16. Row 17 belongs to the legend, so the layout is good for up to 24
    // candidates.
    const int col = q <= table_rows ? 1 : 40;
    const int row = q <= table_rows ? 4 + q : q - 8;
    tk.print_at(row, col, number_text(q) + ".", Role::current, LineEnd::no);
    tk.print_at(row, col + 4, candidate.name, Role::current, LineEnd::no);
    // Months are split into years and remaining months: 30 is shown as "2  6".
    tk.print_at(
        row, col + 25,
        number_text(candidate.total_months / 12) + "  " + number_text(candidate.total_months % 12),
        Role::current, LineEnd::no);
    tk.print_at(row, col + 32, number_text(candidate.ps_code), Role::current, LineEnd::no);
  }
  tk.print_at(17, 4, "* P/S CODE: 4 - Prim. Only | 3 - Prim. Dominance | 2 - Second. Dominance");
  tk.print_at(19, 5, "Please select by number the top 3 skills to display on the summary...");
}

// The user picks the summary's three skills from the candidates by number.
std::optional<std::array<int, 3>> ScreenDialog::summary_skills(
    const std::vector<SkillCandidate>& candidates) {
  Toolkit& tk = ctx_.toolkit;
  show_skills_table(candidates);
  // Parsed on the first call and kept for later ones. The result is dereferenced without a check,
  // so the layout text must stay one that parse_field_layout accepts.
  static const auto places = *parse_field_layout("022019022022022025LASTXX");
  FieldEntryRules rules;
  rules.end_ends_form = true;
  // This hook runs on single fields while the form is being filled in. chosen_numbers checks range
  // and repeats again once the form has ended, so the result does not depend on the hook.
  rules.on_leave = [&](std::size_t field, std::vector<std::string>& values) {
    return refuse_duplicate(tk, places, field, values, false);
  };
  const auto count = static_cast<int>(candidates.size());
  // The only return is with three different valid numbers, so the caller must pass at least three
  // candidates; with two, no answer could pass.
  for (;;) {
    tk.print_at(20, 10, "SKILL #:", Role::current, LineEnd::no);
    const auto values = field_entry(tk, places, rules);
    if (const auto chosen = chosen_numbers(values, count)) return chosen;
    tk.print_at(22, 34, "INVALID SKILLS", Role::emphasis, LineEnd::no);
    tk.beep();
    // The message stays until a key is pressed and its row is then cleared, so the next attempt
    // starts without it.
    tk.wait_any_key(23);
    tk.clear_row(22);
  }
}

// Shows one rendered line of the high-school entry and asks whether to include it. Earlier notices
// stay on the screen because the clear is off.
bool ScreenDialog::include_high_school(std::string_view shown) {
  Toolkit& tk = ctx_.toolkit;
  begin_notices(false);
  tk.print("ATTENTION: No Post Secondary Education entries...");
  tk.print("           High School Education entry shows:");
  tk.print("EDUCATION:");
  tk.print(shown);
  tk.print("Do you want High School Education entry in the resume? [Y/", Role::current,
           LineEnd::no);
  // The question is printed in pieces on one line so that the N alone can be emphasised; the
  // closing bracket is handed to typed_line_says_yes.
  tk.print("N", Role::emphasis, LineEnd::no);
  const bool wanted = typed_line_says_yes(tk, tk.keys(), "]: ");
  tk.print("");
  tk.print("");
  return wanted;
}

bool ScreenDialog::references_on_request() {
  Toolkit& tk = ctx_.toolkit;
  // The screen is cleared only if no earlier notice or question has set the flag.
  begin_notices(true);
  tk.print("No REFERENCES on record.");
  tk.print("Would you like to show the");
  tk.print("(REFERENCES AVAILABLE UPON REQUEST) message [Y/", Role::current, LineEnd::no);
  tk.print("N", Role::emphasis, LineEnd::no);
  const bool wanted = typed_line_says_yes(tk, tk.keys(), "]: ");
  tk.print("");
  tk.print("");
  return wanted;
}

// No present or no former position: the user goes on without it, or back
// to the main menu to enter it.
void ScreenDialog::position_missing(std::string_view subject) {
  Toolkit& tk = ctx_.toolkit;
  begin_notices(true);
  tk.print("");
  tk.print("");
  // `subject` has to bring its own trailing blank, as in "PRESENT POSITION ", because "in record."
  // follows directly.
  tk.print("ATTENTION: No " + std::string(subject) + "in record.");
  tk.print(" IF THIS IS WRONG, PLEASE CHECK DATABASE BY");
  tk.print(" EXITING TO MAIN MENU AND CALLING FOR");
  tk.print("        * DATA ENTRY (to update files)");
  tk.print(" Which do you want to do:  1. Continue with Resume");
  tk.print("                           2. Exit to Menu");
  for (int i = 0; i < 3; ++i) tk.print("");
  tk.print_at(21, 22, "Which of the above do you want to do? ", Role::current, LineEnd::no);
  // Only the answer "2" leads to the main menu; after any other the method simply returns and the
  // caller goes on.
  if (tk.input_field(21, 60, 1, "1\\2\\") == "2") ctx_.hand_over(program_names::hub);
}

}  // namespace vocato::compose
