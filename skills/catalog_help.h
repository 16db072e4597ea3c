#pragma once

#include "common/toolkit.h"

namespace vocato::skills {

// The F1 help: row 23 cleared, one block of text over the catalog frame and
// one over the user-catalog box, then a key. The caller redraws its screen.
void show_catalog_help(Toolkit& toolkit);

}  // namespace vocato::skills
