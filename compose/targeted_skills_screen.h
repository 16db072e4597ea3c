#pragma once

#include <optional>
#include <string_view>

#include "common/toolkit.h"
#include "compose/resume_skills.h"
#include "compose/targeted_skills.h"
#include "history/skill_tally.h"

namespace vocato::compose {

// The targeted-skills screen: up to three skills, each one the table holds
// and the person has experience in. Returns their TMP.SKL record numbers
// (no_targeted_skill for a field left empty), or nullopt when the user
// chose another format.
std::optional<TargetedReferences> ask_targeted_skills(Toolkit& toolkit, const ResumeSkills& skills,
                                                      const history::SkillTally& tally,
                                                      std::string_view resume_name_line);

}  // namespace vocato::compose
