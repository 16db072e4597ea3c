#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/drives.h"
#include "records/catalog_slot.h"

namespace vocato::records {

// The names of a person's user catalog, slot 1 first.
using UserCatalogNames = std::array<std::string, user_catalog_size>;

// Writes the user catalog into both files that hold it, changed or not:
// slots 1-10 of the person's .CAT (slot k with the code 32000 + k) and
// records m+1..m+10 of TMP.SKL, every other byte of the two files kept. The
// two are put in place in one commit, so that a crash, a kill or a full disk
// at any instant leaves, once recover_interrupted_commits has run, both as
// they were or both new. Fails with the file layer's PlatformError; a
// failure before the commit's marker leaves both files as they were.
void commit_user_catalog(platform::Drives& drives, std::string_view catalog_file,
                         std::string_view skill_table_file, long catalog_skills,
                         const UserCatalogNames& names);

// Writes one skill into user-catalog slot k (code 32000 + k) of both files
// in the same way: every other slot of the .CAT and record of TMP.SKL is
// kept as it was, byte for byte.
void commit_user_skill(platform::Drives& drives, std::string_view catalog_file,
                       std::string_view skill_table_file, long catalog_skills, int slot,
                       std::string_view name);

}  // namespace vocato::records
