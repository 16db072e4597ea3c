#pragma once

#include <string>

#include "common/screen_writer.h"
#include "history/field_checks.h"
#include "history/skill_files.h"
#include "platform/keys.h"

namespace vocato::entry {

// The skill refusals and the user-catalog question.
namespace skill_message {
inline constexpr std::string_view catalog_full =
    "That Skill is not On File and Your User Catalog is Full. Please Re-Enter";
inline constexpr std::string_view add_question =
    "Would you like to add that skill to your User Catalog? [Y/N] ";
}  // namespace skill_message

// Checks a skill field's value: blank, or a skill of the working table
// (upper-cased for the search; the field keeps what was typed), is
// accepted. A skill not on file takes its upper-case form and, when the
// user catalog has a free slot, the user is asked at row 23 whether to add
// it: "Y" adds it and accepts, "N" refuses without a message. A full
// catalog refuses with its message, and so does a catalog that cannot be
// written (the files stay as they were). The invalid-skill text a stored skill
// shows is accepted as it stands, so a skill the catalogs no longer hold
// keeps its code until its group changes.
history::FieldCheck check_skill(ScreenWriter& writer, platform::KeySource& keys, std::string value,
                                history::SkillFiles& skills);

}  // namespace vocato::entry
