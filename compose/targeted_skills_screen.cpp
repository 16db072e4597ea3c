/*
 * Runs the screen on which the user names up to three targeted skills. Field entry calls back into
 * check_skill whenever a field is left, and that check fills the reference of the same index, so
 * the result is built up as a side effect of typing. When all three stay empty, the user either
 * starts again or gives up the format. The tally serves both as the test for a skill and as the
 * source of the F2 list.
 */
#include "compose/targeted_skills_screen.h"

#include <algorithm>
#include <string>

#include "common/list_window.h"
#include "common/text.h"
#include "compose/field_entry.h"
#include "compose/resume_texts.h"
#include "records/byte_field.h"

namespace vocato::compose {

namespace {

// F2 lists the person's skills; the hint stands where other screens say F1.
constexpr std::string_view f2_for_list = "F2 for a list";
constexpr int f2_hint_row = 24;
constexpr int f2_hint_col = 65;

// Parsed on the first call and kept for the program's run, so the references handed out stay
// valid. The field indexes used here match those of values and references.
const std::vector<FieldPlace>& skill_fields() {
  static const auto places = *parse_field_layout("200710200810200910LASTXX");
  return places;
}

bool in_tally(const history::SkillTally& tally, long reference) {
  return std::any_of(tally.begin(), tally.end(), [reference](const history::TallyRow& row) {
    return row.skill_ref == reference;
  });
}

// Checks a field as it is left: blank is no skill; a duplicate, a name the
// table does not hold or a skill the person never used is refused.
bool check_skill(Toolkit& tk, const ResumeSkills& skills, const history::SkillTally& tally,
                 std::string_view resume_name_line, std::size_t field,
                 std::vector<std::string>& values, TargetedReferences& references) {
  const FieldPlace& place = skill_fields()[field];
  std::string& value = values[field];
  long& reference = references[field];
  // Cleared before any check, so a field that is blanked or refused after holding a good skill
  // does not keep its old reference.
  reference = no_targeted_skill;
  if (records::is_empty_field(value)) return true;
  if (!refuse_duplicate(tk, skill_fields(), field, values, true)) return false;
  // The typed name is upper-cased for the lookup only; value keeps the user's spelling for the
  // messages.
  const long found = skills.record_of_name(upper_cased(value));
  if (found == 0) {
    refuse_field(tk, place, "NOT ON FILE         ", value);
    return false;
  }
  // The skill exists in the table, but no tally row carries it. The message stays until a key is
  // pressed; then the field is blanked both on the screen and in value, so that the two agree, and
  // the message rows are cleared.
  if (!in_tally(tally, found)) {
    tk.print_at(18, 5, "**  ", Role::current, LineEnd::no);
    tk.print(value, Role::emphasis, LineEnd::no);
    tk.print_at(19, 5, "Does not exist as an experience skill for " + std::string(resume_name_line),
                Role::current, LineEnd::no);
    tk.wait_any_key(22);
    tk.print_at(place.row, place.col, std::string(20, ' '), Role::current, LineEnd::no);
    value = std::string(20, ' ');
    for (int row = 17; row <= 20; ++row) tk.clear_row(row);
    return false;
  }
  reference = found;
  return true;
}

// The names of the person's skills, sorted by name, for the F2 list.
std::vector<std::string> tally_names(const ResumeSkills& skills, const history::SkillTally& tally) {
  std::vector<std::string> names;
  for (const history::TallyRow& row : tally) {
    // Reference 0 stands for a skill without a table record, so there is no name to look up.
    if (row.skill_ref != 0) names.push_back(padded(skills.name_at(row.skill_ref), 20));
  }
  std::sort(names.begin(), names.end());
  // Several rows may yield the same name; unique removes only neighbours, which is why the sort
  // comes first.
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

// "No skills have been entered": true to enter skills again, false to
// choose another format.
bool enter_skills_again(Toolkit& tk) {
  tk.print_at(16, 10, "**", Role::emphasis, LineEnd::no);
  tk.print_at(16, 12, "  No skills have been entered.");
  tk.print_at(17, 10, "For a targeted resume at least one skill must be entered.");
  tk.print_at(18, 15, "Which would you like to do...");
  tk.print_at(19, 19, "1", Role::emphasis, LineEnd::no);
  tk.print(". Enter skills");
  tk.print_at(20, 19, "2", Role::emphasis, LineEnd::no);
  tk.print(". Choose another format");
  tk.print_at(22, 15, "Which of the above? (1 or 2) ", Role::current, LineEnd::no);
  const std::string answer = tk.input_field(22, 44, 1, "1\\2\\");
  // Anything other than "1" counts as choosing another format.
  if (answer != "1") return false;
  // Wipes the whole question, rows 16 to 22 included, so the entry fields come back on a clean
  // screen.
  for (int row = 15; row <= 22; ++row) tk.clear_row(row);
  return true;
}

}  // namespace

std::optional<TargetedReferences> ask_targeted_skills(Toolkit& tk, const ResumeSkills& skills,
                                                      const history::SkillTally& tally,
                                                      std::string_view resume_name_line) {
  tk.clear_screen();
  tk.set_frame();
  tk.draw_box(3, 1, 11, 44);
  tk.set_normal();
  tk.print_at(5, 3, "Please enter your Targeted Skills below:");
  for (int i = 1; i <= 3; ++i) tk.print_at(6 + i, 8, std::to_string(i) + ".");
  for (;;) {
    // Fresh for each round, and declared before the rules because on_leave writes into it by
    // reference while field_entry runs.
    TargetedReferences references{no_targeted_skill, no_targeted_skill, no_targeted_skill};
    FieldEntryRules rules;
    rules.on_leave = [&](std::size_t field, std::vector<std::string>& values) {
      return check_skill(tk, skills, tally, resume_name_line, field, values, references);
    };
    // The names are gathered anew at each request, and what is already typed goes along with them.
    rules.list = [&](std::size_t /*field*/, const std::string& value) {
      ListWindowRequest request;
      request.names = tally_names(skills, tally);
      request.typed = value;
      request.title = " Your Skills ";
      return choose_from_list(tk, tk.keys(), request);
    };
    tk.print_at(f2_hint_row, f2_hint_col, f2_for_list, Role::emphasis, LineEnd::no);
    // Nothing is taken from the call itself: the accepted skills are already in references when it
    // returns.
    field_entry(tk, skill_fields(), rules);
    // The hint is overwritten with as many blanks as it has characters, so it does not stay beside
    // the question that may follow.
    tk.print_at(f2_hint_row, f2_hint_col, std::string(f2_for_list.size(), ' '), Role::current,
                LineEnd::no);
    const bool none = std::all_of(references.begin(), references.end(),
                                  [](long reference) { return reference == no_targeted_skill; });
    // One accepted skill is enough; the other fields may remain no_targeted_skill.
    if (!none) return references;
    if (!enter_skills_again(tk)) return std::nullopt;
  }
}

}  // namespace vocato::compose
