#pragma once

#include <optional>
#include <string_view>

#include "build/resume_skills.h"
#include "build/skill_tally.h"
#include "build/targeted_skills.h"
#include "common/toolkit.h"

namespace vocato::build {

// The targeted-skills screen: up to three skills, each one the table holds
// and the person has experience in. Returns their TMP.SKL record numbers
// (no_targeted_skill for a field left empty), or nullopt when the user
// chose another format.
std::optional<TargetedReferences> ask_targeted_skills(Toolkit& toolkit, const ResumeSkills& skills,
                                                      const SkillTally& tally,
                                                      std::string_view resume_name_line);

}  // namespace vocato::build
