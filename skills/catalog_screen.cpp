/*
 * Draws the parts of the catalog screen: a frame with two columns of skill names on the left, and
 * the user catalog in a box on the right. The frame, the names and the box are separate calls, so
 * turning a page rewrites the names alone, while a return from help can redraw just what was
 * covered. The functions keep no state; page, skills and entries come from the caller.
 */
#include "skills/catalog_screen.h"

#include <string>

#include "records/skill_record.h"

namespace vocato::skills {

namespace {

constexpr int first_place_row = 2;
constexpr int places_per_column = 20;
constexpr int left_place_col = 6;
constexpr int right_place_col = 31;

}  // namespace

int page_count(long m) {
  // Rounds up: 40 skills give 79 / 40 = 1 page, 41 give 80 / 40 = 2, and 0 give 39 / 40 = 0.
  return static_cast<int>((m + skills_per_page - 1) / skills_per_page);
}

void draw_catalog_frame(Toolkit& toolkit) {
  toolkit.set_frame();
  toolkit.draw_box(1, 2, 22, 53);
  toolkit.set_normal();
  toolkit.print_at(1, 13, "   Vocato!  Catalog   ", Role::bar);
  for (int row = first_place_row; row < first_place_row + places_per_column; ++row) {
    toolkit.print_at(row, left_place_col - 1, ">", Role::current, LineEnd::no);
    toolkit.print_at(row, right_place_col - 1, ">", Role::current, LineEnd::no);
  }
}

void show_page(Toolkit& toolkit, const CatalogSkills& skills, int page) {
  // Named here rather than built in the loop because `name` is bound to it by reference. Writing
  // blanks also wipes the names of the page shown before.
  const std::string blank(records::skill_name_length, ' ');
  for (int place = 1; place <= skills_per_page; ++place) {
    // Places run down the left column, then down the right. Place 21 of page 2 has index 40 + 20 =
    // 60, the 61st skill, and lands on row 2 at column 31.
    const long index = static_cast<long>(page - 1) * skills_per_page + place - 1;
    const std::string& name =
        index < skills.count() ? skills.names[static_cast<std::size_t>(index)] : blank;
    const int row = first_place_row + (place - 1) % places_per_column;
    const int col = place <= places_per_column ? left_place_col : right_place_col;
    toolkit.print_at(row, col, name, Role::current, LineEnd::no);
  }
}

void draw_user_panel(Toolkit& toolkit, const UserCatalog& catalog) {
  toolkit.print_at(3, 58, "  Enter Unique  ", Role::bar);
  toolkit.print_at(4, 58, "  Skills Below  ", Role::bar);
  toolkit.print_at(5, 58,
                   std::string(4, ' ') + pc::arrow_down + std::string(6, ' ') + pc::arrow_down +
                       std::string(4, ' '));
  draw_user_catalog_box(toolkit, catalog);
}

void draw_user_catalog_box(Toolkit& toolkit, const UserCatalog& catalog) {
  toolkit.set_frame();
  toolkit.draw_box(7, 54, 19, 78);
  toolkit.set_normal();
  toolkit.print_at(7, 58, "  User Catalog  ", Role::bar);
  for (int k = 1; k <= records::user_catalog_size; ++k) {
    show_user_entry(toolkit, k, catalog[static_cast<std::size_t>(k - 1)], Role::current);
  }
}

void show_user_entry(Toolkit& toolkit, int k, std::string_view entry, Role role) {
  toolkit.print_at(user_entry_row(k), user_entry_col, entry, role, LineEnd::no);
}

}  // namespace vocato::skills
