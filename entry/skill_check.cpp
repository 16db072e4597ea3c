/*
 * Settles one typed skill through a chain of early returns: pass-through text, table lookup, free
 * slot, question, write. Values accepted without a question go back as typed, while the later
 * returns carry the padded upper-case name. The writer and the key source are touched only once a
 * free slot is known.
 */
#include "entry/skill_check.h"

#include "common/failure_cause.h"
#include "common/line_input.h"
#include "common/text.h"
#include "entry/stored_values.h"
#include "platform/platform_error.h"
#include "records/skill_files.h"

namespace vocato::entry {

FieldCheck check_skill(ScreenWriter& writer, platform::KeySource& keys, std::string value,
                       SkillFiles& skills) {
  if (trimmed_right(value).empty() || value == invalid_skill_text) {
    return {Verdict::accepted, std::move(value), {}};
  }
  std::string name = trimmed_right(value);
  to_upper(name);
  name = records::padded_skill_name(name);
  if (skills.table().find_by_name(name) != 0) return {Verdict::accepted, std::move(value), {}};

  const std::optional<int> slot = skills.free_user_slot();
  if (!slot) return {Verdict::refused, name, std::string(skill_message::catalog_full)};
  writer.print_at(23, 3, skill_message::add_question, Role::emphasis, LineEnd::no);
  if (input_field(writer, keys, 23, 64, 1, "Y\\N\\") != "Y") return {Verdict::refused, name, {}};
  writer.clear_row(23);
  // A PlatformError becomes a refusal with its cause; other exceptions pass through to the caller.
  try {
    skills.add_user_skill(*slot, name);
  } catch (const platform::PlatformError& error) {
    return {Verdict::refused, name,
            "Your User Catalog could not be written: " + failure_cause(error.number()) + "."};
  }
  return {Verdict::accepted, name, {}};
}

}  // namespace vocato::entry
