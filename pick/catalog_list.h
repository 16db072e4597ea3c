#pragma once

#include <vector>

#include "common/program.h"
#include "records/category_table.h"

namespace vocato::pick {

// A catalog file found on the skill drive, and whether it is chosen.
struct CatalogEntry {
  const records::Category* category = nullptr;
  bool marked = false;
};

// Where the entries of a list of `count` catalogs stand: entry j (from 1) in
// column (j-1) div 10 + 1, row (j-1) mod 10 + 1 of up to three columns of
// `width` (38, 19 or 12) screen columns.
struct CatalogLayout {
  explicit CatalogLayout(int count);

  int count;
  int columns;
  int width;

  static int grid_row(int j) { return (j - 1) % 10 + 1; }
  static int grid_column(int j) { return (j - 1) / 10 + 1; }
  int screen_row(int j) const { return 2 + grid_row(j); }
  int name_col(int j) const { return 38 + (grid_column(j) - 1) * width; }
  int mark_col(int j) const { return 36 + (grid_column(j) - 1) * width; }
};

// The catalog files of the skill drive in listing order. Only files named by
// a catalog code ("01" to "25") are catalogs; other .SKL files are left out.
std::vector<CatalogEntry> catalog_list(ProgramContext& ctx);

void show_catalog_name(Toolkit& toolkit, const CatalogLayout& layout,
                       const std::vector<CatalogEntry>& list, int j, Role role);
// "*" in the emphasis colours for a marked entry, a blank for an unmarked one.
void show_catalog_mark(Toolkit& toolkit, const CatalogLayout& layout,
                       const std::vector<CatalogEntry>& list, int j);
// Every entry with its mark; unmarked entries leave their mark place alone.
void show_catalog_list(Toolkit& toolkit, const CatalogLayout& layout,
                       const std::vector<CatalogEntry>& list);

}  // namespace vocato::pick
