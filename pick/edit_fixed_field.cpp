/*
 * Lets the user edit one line of text in place on the screen and hands it back at the full field
 * width, padding included, so a caller that wants it shorter trims it.
 */
#include "pick/edit_fixed_field.h"

#include "platform/keys.h"

namespace vocato::pick {

namespace {

using platform::is_char;
using platform::is_extended;
namespace ascii = platform::ascii;
namespace scan = platform::scan;

bool ends_editing(const platform::Key& key) {
  return is_char(key, ascii::enter) || is_char(key, ascii::ctrl_f) || is_char(key, ascii::ctrl_a) ||
         is_extended(key, scan::down) || is_extended(key, scan::up) || is_extended(key, scan::end);
}

}  // namespace

std::string edit_fixed_field(Toolkit& toolkit, int row, int col, int width, std::string text) {
  text.resize(static_cast<std::size_t>(width), ' ');
  toolkit.show_cursor();
  int p = 1;
  // p is the 1-based cell under the cursor. A character typed in the last cell ends the loop too:
  // with width 8, the eighth makes p 9.
  while (p <= width) {
    toolkit.move_cursor(row, col + p - 1);
    const platform::Key key = toolkit.next_key();
    if (ends_editing(key)) break;
    if (is_char(key, ascii::backspace)) {
      // Backspace in cell 1 stays there but still blanks it.
      if (p > 1) --p;
      text[static_cast<std::size_t>(p - 1)] = ' ';
      toolkit.print_at(row, col + p - 1, " ", Role::current, LineEnd::no);
    } else if (is_extended(key, scan::left)) {
      if (p > 1) --p;
    } else if (is_extended(key, scan::right)) {
      if (p < width) ++p;
    } else if (key.size() == 1 && key[0] >= 32 && key[0] <= 126) {
      // Escape, Delete and every other key are ignored.
      text[static_cast<std::size_t>(p - 1)] = key[0];
      toolkit.print_at(row, col + p - 1, key, Role::current, LineEnd::no);
      ++p;
    }
  }
  toolkit.hide_cursor();
  toolkit.set_normal();
  return text;
}

}  // namespace vocato::pick
