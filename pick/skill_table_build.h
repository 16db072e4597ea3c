#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/program.h"
#include "pick/person_choice.h"

namespace vocato::pick {

// Records the chosen catalogs (codes in list order) in the person's header
// and builds TMP.SKL and SKILL.TBL on the skill drive from BASESET, those
// catalogs and the person's user catalog. Ends the run when the skill drive
// has no room.
void build_skill_table(ProgramContext& ctx, PersonChoice& person,
                       const std::vector<std::string_view>& catalog_codes);

}  // namespace vocato::pick
