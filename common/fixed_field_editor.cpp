#include "common/fixed_field_editor.h"

#include "common/prompts.h"

namespace vocato {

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

std::string edit_fixed_field(ScreenWriter& writer, platform::KeySource& keys, int row, int col,
                             int width, std::string text) {
  text.resize(static_cast<std::size_t>(width), ' ');
  writer.show_cursor();
  int p = 1;
  while (p <= width) {
    writer.move_cursor(row, col + p - 1);
    const platform::Key key = next_key(writer, keys);
    if (ends_editing(key)) break;
    if (is_char(key, ascii::backspace)) {
      if (p > 1) --p;
      text[static_cast<std::size_t>(p - 1)] = ' ';
      writer.print_at(row, col + p - 1, " ", Role::current, LineEnd::no);
    } else if (is_extended(key, scan::left)) {
      if (p > 1) --p;
    } else if (is_extended(key, scan::right)) {
      if (p < width) ++p;
    } else if (platform::types_a_character(key)) {
      // Escape, Delete and every other key are ignored.
      text[static_cast<std::size_t>(p - 1)] = key[0];
      writer.print_at(row, col + p - 1, key, Role::current, LineEnd::no);
      ++p;
    }
  }
  writer.hide_cursor();
  writer.set_normal();
  return text;
}

}  // namespace vocato
