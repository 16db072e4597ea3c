#pragma once

#include <string>
#include <vector>

#include "common/program.h"
#include "pick/person_choice.h"

namespace vocato::pick {

// Asks for a new person's name and file name, creates his .CAT and .DMO and
// sets session.file_name and session.person_name. `person_list` is the list
// on the screen; a name already in it is refused as a duplicate. Asks again
// until a file name is accepted.
PersonChoice new_name_dialogue(ProgramContext& ctx, const std::vector<std::string>& person_list);

}  // namespace vocato::pick
