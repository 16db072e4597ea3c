#pragma once

#include "common/program.h"
#include "pick/person_choice.h"

namespace vocato::pick {

// The person list of the data drive and the choice of one person, or of a
// new one through the new-name dialogue. Sets session.file_name and
// session.person_name; the list stays on the screen, every file closed.
// "Quit to DOS" ends the run.
PersonChoice select_person(ProgramContext& ctx);

}  // namespace vocato::pick
