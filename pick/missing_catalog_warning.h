#pragma once

#include <array>

#include "common/program.h"

namespace vocato::pick {

// Warns that catalogs the person's data was entered with are missing from
// the skill drive. Answer 1 ends the run; answer 2 returns with rows 16-23
// cleared.
void missing_catalog_warning(ProgramContext& ctx, const std::array<int, 3>& codes);

}  // namespace vocato::pick
