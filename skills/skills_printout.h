#pragma once

#include <string>

#include "common/program.h"
#include "records/header_record.h"
#include "skills/catalog_files.h"

namespace vocato::skills {

// "Skill Sets: Baseset" and the names of the person's catalogs, in the order
// of the header's catalog codes, up to the first blank one.
std::string skill_sets_line(const records::HeaderRecord& header);

// The printed skills list, after the ready-printer prompt ("Q" cancels):
// page 1 has two columns of 50 skills and the user catalog, every later
// page three columns. Nothing is printed without catalog skills. Then the
// prompt row says where the pages went.
void print_skills_list(ProgramContext& ctx, const CatalogSkills& skills,
                       const UserCatalog& catalog);

}  // namespace vocato::skills
