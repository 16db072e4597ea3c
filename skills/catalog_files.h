#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "common/program.h"
#include "records/catalog_slot.h"
#include "records/person_files.h"
#include "records/user_catalog_files.h"

namespace vocato::skills {

// The person's user catalog as the program edits it: ten entries of 20
// characters, a blank entry being a free place.
using UserCatalog = records::UserCatalogNames;

// The catalog skills of the working skill table: the names of records
// 1..m of TMP.SKL, the user-catalog records after them left out.
struct CatalogSkills {
  std::vector<std::string> names;
  long count() const { return static_cast<long>(names.size()); }
};

// "B:TMP.SKL" on the session's skill drive, and one of the files of the
// session's person on the data drive ("A:NAME.CAT").
std::string skill_table_name(const SessionBlock& session);
std::string person_file_name(const SessionBlock& session, records::PersonFile file);

// Reads the catalog skills; a working table that is missing or cannot be
// read holds none.
CatalogSkills read_catalog_skills(ProgramContext& ctx);
// Reads the person's user catalog; slots that are missing or not read are free.
UserCatalog read_user_catalog(ProgramContext& ctx);
// Whether `name` (20 characters) is one of the first `m` skills of TMP.SKL,
// found by the keyed search with the user-catalog tail left out.
bool is_catalog_skill(ProgramContext& ctx, long m, std::string_view name);

}  // namespace vocato::skills
