#pragma once

#include "common/program.h"

namespace vocato::hub {

// The main menu: the hub every work program returns to.
void run_cvhub(SessionBlock& session, SystemContext& system);

}  // namespace vocato::hub
