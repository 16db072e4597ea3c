/*
 * Shows one-line key prompts: each writes its text, flushes the screen so the text is visible
 * before the wait, reads one key and blanks the row.
 */
#include "common/prompts.h"

namespace vocato {

platform::Key next_key(ScreenWriter& writer, platform::KeySource& keys) {
  writer.flush();
  return keys.next_key();
}

platform::Key wait_any_key(ScreenWriter& writer, platform::KeySource& keys, int row) {
  // Without LineEnd::no, a prompt on row 24 would scroll up a row and clear_row would miss it.
  writer.print_at(row, 27, "Press any key to continue", Role::current, LineEnd::no);
  platform::Key key = next_key(writer, keys);
  writer.clear_row(row);
  return key;
}

platform::Key wait_key_or_exit(ScreenWriter& writer, platform::KeySource& keys, int row) {
  writer.clear_row(row);
  writer.print_at(row, 15, "Press ", Role::current, LineEnd::no);
  writer.print("X", Role::emphasis, LineEnd::no);
  writer.print(" to Exit or any other key to continue ...", Role::current, LineEnd::no);
  platform::Key key = next_key(writer, keys);
  if (platform::is_char(key, 'x')) key = "X";
  writer.clear_row(row);
  return key;
}

}  // namespace vocato
