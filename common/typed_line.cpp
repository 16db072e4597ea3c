/*
 * Edits one line in place on the screen: a loop takes key after key, keeps the text in `line` and
 * derives the cursor column from its length, until Enter ends it. The yes-or-no question is the
 * same loop limited to one character.
 */
#include "common/typed_line.h"

#include <algorithm>

#include "common/prompts.h"

namespace vocato {

std::string read_typed_line(ScreenWriter& writer, platform::KeySource& keys,
                            std::string_view prompt, std::size_t max_length) {
  writer.print(prompt, Role::current, LineEnd::no);
  const int row = writer.screen().cursor_row();
  const int col = writer.screen().cursor_col();
  // The last column stays free, so typing never wraps onto the next row.
  const auto room = static_cast<std::size_t>(std::max(0, platform::Screen::cols - col));
  // When the prompt ends so that col is 72 on an 80-column row, room is 8 and a max_length of 60
  // becomes 8.
  max_length = std::min(max_length, room);
  writer.show_input_cursor();
  std::string line;
  for (;;) {
    writer.move_cursor(row, col + static_cast<int>(line.size()));
    const platform::Key key = next_key(writer, keys);
    if (platform::is_extended(key) || key.size() != 1) continue;
    if (platform::is_char(key, platform::ascii::enter)) break;
    if (platform::is_char(key, platform::ascii::backspace)) {
      if (line.empty()) continue;
      // The text is shortened first, so its new size gives the column of the character to blank.
      line.pop_back();
      writer.print_at(row, col + static_cast<int>(line.size()), " ", Role::current, LineEnd::no);
      continue;
    }
    if (!platform::types_a_character(key) || line.size() >= max_length) continue;
    // Drawn before it is appended, so the size is still the column offset of the new character.
    writer.print_at(row, col + static_cast<int>(line.size()), key, Role::emphasis, LineEnd::no);
    line += key;
  }
  writer.hide_cursor();
  writer.print("", Role::current, LineEnd::yes);
  return line;
}

bool typed_line_says_yes(ScreenWriter& writer, platform::KeySource& keys, std::string_view prompt) {
  const std::string answer = read_typed_line(writer, keys, prompt, 1);
  return answer == "Y" || answer == "y";
}

}  // namespace vocato
