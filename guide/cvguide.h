#pragma once

#include "common/program.h"

namespace vocato::guide {

// The help program: the sample person Lee B. Example on the screen and on
// paper, and the page on how to get help.
void run_cvguide(SessionBlock& session, SystemContext& system);

}  // namespace vocato::guide
