/*
 * The title is printed after the box because it overwrites part of the box's top border.
 */
#include "entry/menu_screen.h"

namespace vocato::entry {

void draw_menu_box(Toolkit& tk, const MenuBox& box) {
  tk.set_normal();
  tk.clear_screen();
  tk.set_frame();
  tk.draw_box(box.top, box.left, box.bottom, box.right);
  tk.set_normal();
  tk.print_at(box.top, box.title_col, box.title, Role::bar);
}

}  // namespace vocato::entry
