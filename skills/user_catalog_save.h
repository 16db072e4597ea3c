#pragma once

#include "common/program.h"
#include "skills/catalog_files.h"

namespace vocato::skills {

// Writes the user catalog into slots 1-10 of the person's .CAT (entry k with
// the code 32000 + k) and into records m+1..m+10 of TMP.SKL, all ten,
// changed or not, both files in one commit. A disk error is not asked about
// again: the user is told why the two files were not saved, and the result
// is false, so the program goes on with the catalog still in hand.
bool save_user_catalog(ProgramContext& ctx, const UserCatalog& catalog, long m);

}  // namespace vocato::skills
