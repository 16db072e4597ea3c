#pragma once

#include "common/program.h"

namespace vocato::output {

// The résumé output: screen pages, printing and the export to NAME.RES;
// RESTEXT.DAT is deleted on the way back to CVBUILD.
void run_cvoutput(SessionBlock& session, SystemContext& system);

}  // namespace vocato::output
