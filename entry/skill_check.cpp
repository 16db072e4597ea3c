/*
 * Passes a typed skill through checks that each end the call once they decide: blank or
 * invalid-skill text, a name in the table, a full catalog, the user's answer, and last the catalog
 * write.
 */
#include "entry/skill_check.h"

#include "common/failure_cause.h"
#include "common/line_input.h"
#include "common/text.h"
#include "history/stored_values.h"
#include "platform/platform_error.h"
#include "records/letter_case.h"
#include "records/skill_files.h"

namespace vocato::entry {

history::FieldCheck check_skill(ScreenWriter& writer, platform::KeySource& keys, std::string value,
                                history::SkillFiles& skills) {
  if (trimmed_right(value).empty() || value == history::invalid_skill_text) {
    return {history::Verdict::accepted, std::move(value), {}};
  }
  // The search works on this copy because value must still be whole if a match is found; from here
  // on a refusal or an added skill returns the copy instead.
  std::string name = trimmed_right(value);
  to_upper(name);
  name = records::padded_skill_name(name);
  if (skills.table().find_by_name(name) != 0)
    return {history::Verdict::accepted, std::move(value), {}};

  const std::optional<int> slot = skills.free_user_slot();
  if (!slot) return {history::Verdict::refused, name, std::string(skill_message::catalog_full)};
  writer.print_at(23, 3, skill_message::add_question, Role::emphasis, LineEnd::no);
  if (input_field(writer, keys, 23, 64, 1, "Y\\N\\") != "Y")
    return {history::Verdict::refused, name, {}};
  writer.clear_row(23);
  try {
    skills.add_user_skill(*slot, name);
  } catch (const platform::PlatformError& error) {
    // A failed write becomes a refusal that names its cause, so a platform error here does not end
    // the form.
    return {history::Verdict::refused, name,
            "Your User Catalog could not be written: " + failure_cause(error.number()) + "."};
  }
  return {history::Verdict::accepted, name, {}};
}

}  // namespace vocato::entry
