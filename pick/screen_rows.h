#pragma once

#include "common/toolkit.h"

namespace vocato::pick {

// clear_row on every row from `first` to `last`.
inline void clear_rows(Toolkit& toolkit, int first, int last) {
  for (int row = first; row <= last; ++row) toolkit.clear_row(row);
}

}  // namespace vocato::pick
