/*
 * Turns the skill files of a drive into a list of known catalogs and draws that list in columns of
 * ten. A file name is kept only as its category, from which the drawing code later takes the text.
 * Entry numbers count from 1 and are shifted by one at each vector access, so callers must pass a
 * number within the list.
 */
#include "pick/catalog_list.h"

#include <string>

#include "pick/disk_services.h"
#include "records/skill_files.h"

namespace vocato::pick {

// A part-filled column counts as a whole one: 25 catalogs give 2 + 1 = 3 columns of 38 / 3 = 12.
// An empty list has 0 columns and keeps width 38, which avoids dividing by zero.
CatalogLayout::CatalogLayout(int catalog_count)
    : count(catalog_count),
      columns(catalog_count / 10 + (catalog_count % 10 != 0 ? 1 : 0)),
      width(columns == 0 ? 38 : 38 / columns) {}

std::vector<CatalogEntry> catalog_list(ProgramContext& ctx) {
  std::vector<CatalogEntry> list;
  const auto names =
      list_files(ctx, ctx.session.skill_drive, "." + std::string(records::catalog_extension));
  for (const std::string& name : names) {
    if (const records::Category* category = records::category_for_code(name)) {
      list.push_back(CatalogEntry{category, false});
    }
  }
  return list;
}

void show_catalog_name(Toolkit& toolkit, const CatalogLayout& layout,
                       const std::vector<CatalogEntry>& list, int j, Role role) {
  toolkit.print_at(layout.screen_row(j), layout.name_col(j),
                   list[static_cast<std::size_t>(j - 1)].category->name, role);
}

void show_catalog_mark(Toolkit& toolkit, const CatalogLayout& layout,
                       const std::vector<CatalogEntry>& list, int j) {
  const bool marked = list[static_cast<std::size_t>(j - 1)].marked;
  toolkit.print_at(layout.screen_row(j), layout.mark_col(j), marked ? "*" : " ",
                   marked ? Role::emphasis : Role::current, LineEnd::no);
}

void show_catalog_list(Toolkit& toolkit, const CatalogLayout& layout,
                       const std::vector<CatalogEntry>& list) {
  for (int j = 1; j <= static_cast<int>(list.size()); ++j) {
    show_catalog_name(toolkit, layout, list, j, Role::current);
    if (list[static_cast<std::size_t>(j - 1)].marked) show_catalog_mark(toolkit, layout, list, j);
  }
}

}  // namespace vocato::pick
