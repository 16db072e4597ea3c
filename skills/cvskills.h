#pragma once

#include "common/program.h"

namespace vocato::skills {

// The skills catalog: the working skill table forty skills to a page, its
// printout, and the person's user catalog, saved on Quit.
void run_cvskills(SessionBlock& session, SystemContext& system);

}  // namespace vocato::skills
