#pragma once

#include <string_view>

#include "common/toolkit.h"

namespace vocato::entry {

// The screen of a menu of data entry: cleared, a double-line box in the
// frame colour, and its title in light-bar colours on the box's top row.
struct MenuBox {
  int top = 1;
  int left = 1;
  int bottom = 1;
  int right = 1;
  int title_col = 1;
  std::string_view title;
};
void draw_menu_box(Toolkit& tk, const MenuBox& box);

}  // namespace vocato::entry
