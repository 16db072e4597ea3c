#pragma once

#include <string_view>

#include "common/toolkit.h"
#include "skills/catalog_files.h"

namespace vocato::skills {

inline constexpr int skills_per_page = 40;

// Pages of 40 for m catalog skills (none for m = 0).
int page_count(long m);

// The catalog frame: the box, its title and the ">" marks of both columns.
void draw_catalog_frame(Toolkit& toolkit);
// All 40 places of page `page` (from 1); places after the last skill are blank.
void show_page(Toolkit& toolkit, const CatalogSkills& skills, int page);
// "Enter Unique / Skills Below" with its arrows, then the user-catalog box.
void draw_user_panel(Toolkit& toolkit, const UserCatalog& catalog);
// The user-catalog box with its title and the ten entries.
void draw_user_catalog_box(Toolkit& toolkit, const UserCatalog& catalog);

// Row of user-catalog entry k (1-10) and the column of its first character.
constexpr int user_entry_row(int k) {
  return 8 + k;
}
inline constexpr int user_entry_col = 56;
void show_user_entry(Toolkit& toolkit, int k, std::string_view entry, Role role);

}  // namespace vocato::skills
