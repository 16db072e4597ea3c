#pragma once

#include <functional>
#include <string_view>

#include "common/toolkit.h"
#include "skills/catalog_files.h"

namespace vocato::skills {

// Where editing goes on after an entry: the next one, the one before, or
// nowhere (End finished the editing).
enum class EditDirection { down, up, finished };

// Whether a 20-character name is one of the catalog skills.
using CatalogSkillTest = std::function<bool(std::string_view name)>;

// Edits user-catalog entry k (1-10) in place, 20 characters in overwrite
// mode, typed letters upper-cased. An entry equal to another entry or to a
// catalog skill is refused with "DUPLICATE ON FILE" and edited again until
// it is blank or unique.
EditDirection edit_user_skill(Toolkit& toolkit, UserCatalog& catalog, int k,
                              const CatalogSkillTest& in_catalogs);

// Edits the entries from entry 1 on: Down after entry 10 or End ends the
// editing, Up on entry 1 goes on at entry 10.
void edit_user_catalog(Toolkit& toolkit, UserCatalog& catalog, const CatalogSkillTest& in_catalogs);

}  // namespace vocato::skills
