#pragma once

#include "common/program.h"

namespace vocato::compose {

// The résumé composition: format, sections and their order, targeted
// skills, then RESTEXT.DAT written for CVOUTPUT.
void run_cvbuild(SessionBlock& session, SystemContext& system);

}  // namespace vocato::compose
