/*
 * Edits one fixed-width screen field by overwriting. The position p, counted from 1, drives a
 * loop: each pass places the cursor, reads a key and then ends, moves or changes one character in
 * both the text and the screen. The given text is not drawn here, so what already stands on the
 * screen has to match it.
 */
#include "common/fixed_field_editor.h"

#include <algorithm>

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

FixedFieldEnd edit_fixed_field(ScreenWriter& writer, platform::KeySource& keys,
                               const FixedFieldEdit& edit) {
  const int width = edit.width;
  FixedFieldEnd end;
  end.text = edit.text;
  // Pads or cuts the text to the width, so index p - 1 exists for every p the loop reaches.
  end.text.resize(static_cast<std::size_t>(width), ' ');
  std::string& text = end.text;
  writer.show_cursor();
  // max(width, 1) keeps the clamp bounds in order for a width of 0, when the loop does not run at
  // all.
  int p = std::clamp(edit.start_position, 1, std::max(width, 1));
  while (p <= width) {
    writer.move_cursor(edit.row, edit.col + p - 1);
    const platform::Key key = next_key(writer, keys);
    if (ends_editing(key) || (edit.also_ends != nullptr && edit.also_ends(key))) {
      end.key = key;
      break;
    }
    if (is_char(key, ascii::backspace)) {
      if (p > 1) --p;
      text[static_cast<std::size_t>(p - 1)] = ' ';
      writer.print_at(edit.row, edit.col + p - 1, " ", Role::current, LineEnd::no);
    } else if (is_extended(key, scan::left)) {
      if (p > 1) --p;
    } else if (is_extended(key, scan::right)) {
      if (p < width) ++p;
    } else if (platform::types_a_character(key)) {
      // Escape, Delete and every other key are ignored.
      text[static_cast<std::size_t>(p - 1)] = key[0];
      writer.print_at(edit.row, edit.col + p - 1, key, Role::current, LineEnd::no);
      ++p;
    }
  }
  // Typing into position 8 of 8 leaves p at 9, which is reported as 8.
  end.position = std::min(p, std::max(width, 1));
  writer.hide_cursor();
  writer.set_normal();
  return end;
}

std::string edit_fixed_field(ScreenWriter& writer, platform::KeySource& keys, int row, int col,
                             int width, std::string text) {
  return edit_fixed_field(writer, keys, FixedFieldEdit{row, col, width, std::move(text)}).text;
}

}  // namespace vocato
