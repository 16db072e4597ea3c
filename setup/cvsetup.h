#pragma once

#include "common/program.h"

namespace vocato::setup {

// CVSETUP, the first program of every run: the title, then the system
// configuration (date, data drive, paper, display) kept in VIDODOZ.CNF;
// hands over to CVPICK or ends the run.
void run_cvsetup(SessionBlock& session, SystemContext& system);

}  // namespace vocato::setup
