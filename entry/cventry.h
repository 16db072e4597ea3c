#pragma once

#include "common/program.h"

namespace vocato::entry {

// Data entry: the person's history typed, changed, printed and saved
// through the forms. Hands back to the main menu.
void run_cventry(SessionBlock& session, SystemContext& system);

}  // namespace vocato::entry
