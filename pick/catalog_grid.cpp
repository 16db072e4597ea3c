/*
 * Moves a highlight over a grid filled column by column and reports the entry chosen with RETURN
 * or SPACE. The loop paints the bar, reads a key, then either returns or restores the entry's
 * plain look before moving. Position and the drawn flag outlive a call, so the next one resumes in
 * place without redrawing the list.
 */
#include "pick/catalog_grid.h"

namespace vocato::pick {

namespace {

constexpr int grid_rows = 10;

using platform::is_extended;
namespace scan = platform::scan;

}  // namespace

bool CatalogGrid::occupied(int column, int row) const {
  return (column - 1) * grid_rows + row <= static_cast<int>(list_.size());
}

int CatalogGrid::last_row_of(int column) const {
  int row = grid_rows;
  while (row > 1 && !occupied(column, row)) --row;
  return row;
}

void CatalogGrid::move(const platform::Key& key) {
  if (is_extended(key, scan::up)) {
    row_ = row_ == 1 ? grid_rows : row_ - 1;
    if (!occupied(column_, row_)) row_ = last_row_of(column_);
  } else if (is_extended(key, scan::down)) {
    ++row_;
    if (row_ > grid_rows || !occupied(column_, row_)) row_ = 1;
  } else if (is_extended(key, scan::left)) {
    column_ = column_ == 1 ? layout_.columns : column_ - 1;
    // The last column may be shorter: the highlight goes to its last entry.
    if (!occupied(column_, row_)) row_ = last_row_of(column_);
  } else if (is_extended(key, scan::right)) {
    ++column_;
    // An empty cell wraps as the edge does: from entry 16 of 25 the next cell would be 26, so the
    // highlight returns to column 1, still in row 6.
    if (column_ > layout_.columns || !occupied(column_, row_)) column_ = 1;
  }
}

int CatalogGrid::choose(platform::Key& key) {
  if (!shown_) {
    show_catalog_list(toolkit_, layout_, list_);
    shown_ = true;
  }
  for (;;) {
    show_catalog_name(toolkit_, layout_, list_, entry(), Role::bar);
    key = toolkit_.next_key();
    if (platform::is_char(key, platform::ascii::enter) ||
        platform::is_char(key, platform::ascii::space)) {
      return entry();
    }
    // Must come before move, because entry() follows the position and would name the new entry
    // afterwards.
    show_catalog_name(toolkit_, layout_, list_, entry(), Role::current);
    move(key);
  }
}

}  // namespace vocato::pick
