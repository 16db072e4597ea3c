#pragma once

#include "common/program.h"

namespace vocato::pick {

// CVPICK: chooses or creates the person's file set, chooses the skill
// catalogs, builds the working skill table and hands over to CVHUB.
void run_cvpick(SessionBlock& session, SystemContext& system);

}  // namespace vocato::pick
