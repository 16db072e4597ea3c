#include "pick/edit_fixed_field.h"

#include "platform/keys.h"

namespace vocato::pick {

namespace {

bool is_extended(const platform::Key& key, char scan_code) {
  return key.size() == 2 && key[0] == '\0' && key[1] == scan_code;
}

bool ends_editing(const platform::Key& key) {
  namespace scan = platform::scan;
  if (key.size() == 1) return key[0] == pc::enter || key[0] == pc::ctrl_f || key[0] == pc::ctrl_a;
  return is_extended(key, scan::down) || is_extended(key, scan::up) || is_extended(key, scan::end);
}

}  // namespace

std::string edit_fixed_field(Toolkit& toolkit, int row, int col, int width, std::string text) {
  text.resize(static_cast<std::size_t>(width), ' ');
  toolkit.show_cursor();
  int p = 1;
  while (p <= width) {
    toolkit.move_cursor(row, col + p - 1);
    const platform::Key key = toolkit.next_key();
    if (ends_editing(key)) break;
    if (key.size() == 1 && key[0] == pc::backspace) {
      if (p > 1) --p;
      text[static_cast<std::size_t>(p - 1)] = ' ';
      toolkit.print_at(row, col + p - 1, " ", Role::current, LineEnd::no);
    } else if (is_extended(key, platform::scan::left)) {
      if (p > 1) --p;
    } else if (is_extended(key, platform::scan::right)) {
      if (p < width) ++p;
    } else if (platform::types_a_character(key)) {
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
