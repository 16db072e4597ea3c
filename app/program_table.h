#pragma once

#include "common/program.h"

namespace vocato::app {

// The programs this build of the system contains.
ProgramRegistry system_programs();

}  // namespace vocato::app
