#pragma once

#include <vector>

#include "common/toolkit.h"
#include "pick/catalog_list.h"
#include "platform/keys.h"

namespace vocato::pick {

// The highlight over a list of 10 or more catalogs, moved by the arrow keys
// over rows 1-10 and the columns of the layout. It keeps its place from one
// call to the next.
class CatalogGrid {
 public:
  CatalogGrid(Toolkit& toolkit, const CatalogLayout& layout, const std::vector<CatalogEntry>& list)
      : toolkit_(toolkit), layout_(layout), list_(list) {}

  // Waits for RETURN or SPACE; returns the highlighted entry number and the key.
  int choose(platform::Key& key);

 private:
  bool occupied(int column, int row) const;
  int last_row_of(int column) const;
  void move(const platform::Key& key);
  int entry() const { return (column_ - 1) * 10 + row_; }

  Toolkit& toolkit_;
  const CatalogLayout& layout_;
  const std::vector<CatalogEntry>& list_;
  bool shown_ = false;
  int column_ = 1;
  int row_ = 1;
};

}  // namespace vocato::pick
