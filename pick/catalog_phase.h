#pragma once

#include "common/program.h"
#include "pick/person_choice.h"

namespace vocato::pick {

// After the person is chosen: checks the base set, lets the user confirm or
// change the person's catalogs (at most three) and builds the working skill
// table. Ends the run when the base set is missing, on "Quit to DOS", on
// answer 1 of the missing-catalog warning and when the skill drive is full.
void catalog_phase(ProgramContext& ctx, PersonChoice& person);

}  // namespace vocato::pick
