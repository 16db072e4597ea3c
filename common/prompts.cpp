/*
 * Writes a prompt on a given row, waits for one key and takes the prompt down. The three prompting
 * functions all go through next_key, which flushes the writer before it waits, so the prompt is
 * visible while the user decides.
 */
#include "common/prompts.h"

#include <array>

namespace vocato {

platform::Key next_key(ScreenWriter& writer, platform::KeySource& keys) {
  writer.flush();
  platform::Key key = keys.next_key();
  writer.key_read();
  return key;
}

platform::Key wait_any_key(ScreenWriter& writer, platform::KeySource& keys, int row) {
  writer.print_at(row, 27, "Press any key to continue", Role::current, LineEnd::no);
  platform::Key key = next_key(writer, keys);
  writer.clear_row(row);
  return key;
}

platform::Key wait_any_key_over_menu(ScreenWriter& writer, platform::KeySource& keys, int row) {
  platform::Screen& screen = writer.screen();
  // Keeps whole cells, so colours come back along with the text; columns count from 1 and the
  // array from 0.
  std::array<platform::Cell, platform::Screen::cols> held{};
  for (int col = 1; col <= platform::Screen::cols; ++col) {
    held[static_cast<std::size_t>(col - 1)] = screen.at(row, col);
  }
  writer.clear_row(row);
  platform::Key key = wait_any_key(writer, keys, row);
  for (int col = 1; col <= platform::Screen::cols; ++col) {
    screen.put(row, col, held[static_cast<std::size_t>(col - 1)]);
  }
  return key;
}

platform::Key wait_key_or_exit(ScreenWriter& writer, platform::KeySource& keys, int row) {
  writer.clear_row(row);
  writer.print_at(row, 15, "Press ", Role::current, LineEnd::no);
  writer.print("X", Role::emphasis, LineEnd::no);
  writer.print(" to Exit or any other key to continue ...", Role::current, LineEnd::no);
  platform::Key key = next_key(writer, keys);
  // Callers then have to compare with "X" alone.
  if (platform::is_char(key, 'x')) key = "X";
  writer.clear_row(row);
  return key;
}

}  // namespace vocato
